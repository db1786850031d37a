#pragma once

#include "CPI_ConfigSetArchive.hpp"

namespace GUI {

/// Added to the application's number, so that a tag never meets one of the application's own sets.
enum RememberedKindT { RK_MenuRow = 1000000, RK_ColumnSet = 2000000 };

/// A tag is (application, number).
inline std::optional<int> Recall(RememberedKindT eKind, std::pair<int, int> oTag)
{
    CPI::ConfigSetArchiveC oArchive(eKind + oTag.first, oTag.second);
    int nValue = 0;
    return oArchive.Load() && oArchive.Read(nValue) ? std::optional(nValue) : std::nullopt;
}

inline void Remember(RememberedKindT eKind, std::pair<int, int> oTag, int nValue)
{
    if (Recall(eKind, oTag) == nValue)
        return;
    CPI::ConfigSetArchiveC oArchive(eKind + oTag.first, oTag.second, 0);
    oArchive.Write(nValue);
    oArchive.Store();
}

} // namespace GUI
