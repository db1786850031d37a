#pragma once

#include "Run/EXP_Settings.hpp"

namespace EXP {

/// How an export ended. The numbers are also those of the messages that tell the surveyor.
enum ResultT {
    R_Done = 8001,
    R_CannotWrite = 8003,
    R_JobNotOpened = 8005,
    R_DatabaseError = 8006,
    R_NoSpace = 8007,
    R_Cancelled = 8009,
    R_TransformFailed = 8011,
};

/// What an export leaves free on its device, in bytes.
constexpr std::uint64_t MIN_FREE_BYTES = 500 * 1024;

struct RequestC {
    ODM::DbDatabaseInfoC oJob;
    StringC strOutputPath;
    SettingsC oSettings{};
    /// If there is one, the file holds what this sheet makes of the LandXML.
    StringC strStyleSheetPath{};
};

struct ReportC {
    ResultT eResult = R_Done;
    StringC strReason;     ///< of a failure, where more is known than its result
    int nPoints = 0;       ///< each point once, however many records it has
    int nPointRecords = 0; ///< each written as a point element of its own
    int nLines = 0;
    int nAreas = 0;
    int nAlignments = 0;
    int nImages = 0;
};

/// Follows an export. As it stands it shows nothing and never cancels.
class ProgressC {
public:
    virtual ~ProgressC() = default;

    virtual void OnProgress(int /*nPercent*/) {}
    virtual void OnImageProgress(int /*nPercent*/) {}
    /// Asked before every record.
    virtual bool IsConversionCanceled() { return false; }
};

/// Writes a job as LandXML. Only a finished file replaces an older one; a cancelled export leaves what it had written
/// if there was none. Needs no screen, and does not change the job.
ReportC Export(const RequestC& oRequest, ProgressC& oProgress);

} // namespace EXP
