/*
 * Gives the size in metres of a file's length unit and its LandXML name, and finds the unit for
 * such a name. Metre is the default in both tables, so an unknown value is treated as metre too.
 */
#include "UTL_FileUnits.hpp"

#include "UTL_Units.hpp"

#include <algorithm>
#include <cctype>

namespace UTL {

double GetMetresPerUnit(FileLengthUnitT eUnit)
{
    switch (eUnit) {
    case FLU_Millimetre: return 0.001;
    case FLU_Centimetre: return 0.01;
    case FLU_Kilometre: return 1000.0;
    case FLU_Foot: return METRES_PER_FOOT;
    case FLU_UsSurveyFoot: return METRES_PER_US_FOOT;
    case FLU_Inch: return 0.0254;
    case FLU_Mile: return METRES_PER_US_MILE;
    default: return 1.0;
    }
}

const char* GetLandXmlUnitName(FileLengthUnitT eUnit)
{
    switch (eUnit) {
    case FLU_Millimetre: return "millimeter";
    case FLU_Centimetre: return "centimeter";
    case FLU_Kilometre: return "kilometer";
    case FLU_Foot: return "foot";
    case FLU_UsSurveyFoot: return "USSurveyFoot";
    case FLU_Inch: return "inch";
    case FLU_Mile: return "mile";
    default: return "meter";
    }
}

std::optional<FileLengthUnitT> FindLandXmlUnit(std::string_view strName)
{
    const auto EqualsNoCase = [](std::string_view strA, std::string_view strB) {
        // tolower is undefined for negative values, hence the unsigned characters.
        return std::ranges::equal(strA, strB,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    for (int nUnit = FLU_Millimetre; nUnit <= FLU_Mile; ++nUnit) {
        const auto eUnit = static_cast<FileLengthUnitT>(nUnit);
        // Metre is passed over: "meter" gives nothing, just as an unknown name does.
        if (eUnit != FLU_Metre && EqualsNoCase(strName, GetLandXmlUnitName(eUnit)))
            return eUnit;
    }
    return std::nullopt;
}

bool IsMetric(FileLengthUnitT eUnit)
{
    // Relies on the order of the enumeration, where the units from foot to mile stand together.
    return eUnit < FLU_Foot || eUnit > FLU_Mile;
}

} // namespace UTL
