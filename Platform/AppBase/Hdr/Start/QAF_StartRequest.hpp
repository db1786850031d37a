#pragma once

#include "ODM_Database.hpp"
#include "SDI_Position.hpp"

#include <vector>

namespace QAF {

/// What an application is to begin with, in place of its first screens. Whoever starts the application fills it in
/// beforehand; the application reads it from its constructor on, and clears it.
struct StartRequestC {
    enum JobTypeT { JT_Measurement = 0, JT_Data = 1, JT_Alignment = 3 };

    /// A point or line that the surveyor picked.
    struct EntryC {
        ODM::UniqueIdT nRecordId = 0;
        ODM::DbDatabaseC oJob{};
        JobTypeT eJobType = JT_Data;

        bool IsInDataJob() const { return eJobType != JT_Alignment; }
    };

    char cCode = 0; ///< 0 is a normal start; each application gives the others their meaning.
    std::vector<EntryC> aoEntries{};
    bool bHasDtmJob = false;
    bool bHasAlignmentJob = false;
    StringC strDtmName{};
    StringC strLayerName{};
    int nLayerIndex = 0;
    SDI::PositionC oPosition{};
    ODM::DbDatabaseC oAlignmentJob{}; ///< Lent to the application, which copies the handle.

    static StartRequestC& Current();
    static void Clear();
};

} // namespace QAF
