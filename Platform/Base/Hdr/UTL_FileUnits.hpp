#pragma once

#include <optional>
#include <string_view>

/// The units of length that design and exchange files are written in. Their numbers are those that the settings and
/// the converters store; 0 is a file that has not said.
namespace UTL {

enum FileLengthUnitT : int {
    FLU_NotSet = 0,
    FLU_Millimetre = 1,
    FLU_Centimetre,
    FLU_Metre,
    FLU_Kilometre,
    FLU_Foot, ///< the international foot
    FLU_UsSurveyFoot,
    FLU_Inch,
    FLU_Mile, ///< the US survey mile, as everywhere in the system
};

/// 1 for a number that names no unit.
double GetMetresPerUnit(FileLengthUnitT eUnit);
/// LandXML's name of the unit, such as "USSurveyFoot"; "meter" for a number that names no unit.
const char* GetLandXmlUnitName(FileLengthUnitT eUnit);
/// The unit that LandXML calls so, ignoring case; none for "meter" or a name it does not give.
std::optional<FileLengthUnitT> FindLandXmlUnit(std::string_view strName);
/// LandXML files metric units under "Metric", the others under "Imperial".
bool IsMetric(FileLengthUnitT eUnit);

} // namespace UTL
