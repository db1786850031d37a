#pragma once

#include "UTL_String.hpp"

#include <array>
#include <functional>

namespace SAE {

// The values of these two are stored.
enum DelimiterT : int { DLT_Comma, DLT_Space, DLT_Tab, DLT_SemiColon };

enum PointDataT : int {
    PTD_None,
    PTD_PointID,
    PTD_Easting,
    PTD_Northing,
    PTD_Elevation,
    PTD_Code,
    PTD_Description,
    PTD_Attribute1,
    PTD_Attribute2,
    PTD_Attribute3,
    PTD_Attribute4,
    PTD_Linework,
    PTD_PointInfo,
    PTD_CodeAndPointInfo,
};

/// The layout of a line of the export.
struct ConfigModelC {
    DelimiterT eDelimiter = DLT_Comma;
    std::array<PointDataT, 8> aeColumns{PTD_PointID, PTD_Easting, PTD_Northing, PTD_Elevation};

    /// An entry that is missing or of another version gives the defaults.
    void LoadConfig();
    bool StoreConfig() const;

    /// The values up to the last column that is in use; a value that holds the delimiter, a double quote or a line
    /// end is quoted.
    StringC BuildLine(const std::function<StringC(PointDataT)>& fnValue) const;
    /// A line of titles, in which a tab is a slash.
    StringC BuildExample() const;
};

} // namespace SAE
