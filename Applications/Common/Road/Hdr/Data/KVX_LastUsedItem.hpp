#pragma once

#include "UTL_Clock.hpp"
#include "UTL_String.hpp"

#include <cstdint>

namespace KVX {

/// Something that the surveyor used before, and may want again.
struct LastUsedItemC {
    StringC m_strName;
    UTL::TimeStampT m_dSortKey = 0.0;  ///< When it was last used.
    UTL::TimeStampT m_dDateTime = 0.0; ///< When it was made.
};

/// A saved task, as the list shows it.
struct TaskItemC : LastUsedItemC {
    std::uint32_t m_ulTaskId = 0;
    StringC m_strCreator;
    StringC m_strDescription;
};

/// Stored in the settings.
enum ListKindT { LIST_ByName = 1, LIST_NewestFirst = 2 };

struct LastUsedItemOrderC {
    ListKindT m_eKind;

    bool operator()(const LastUsedItemC& oA, const LastUsedItemC& oB) const
    {
        return m_eKind == LIST_ByName ? oA.m_strName.CompareNoCase(oB.m_strName) < 0 : oA.m_dSortKey > oB.m_dSortKey;
    }
};

} // namespace KVX
