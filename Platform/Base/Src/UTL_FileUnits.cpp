#include "UTL_FileUnits.hpp"

#include "UTL_Units.hpp"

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

bool IsMetric(FileLengthUnitT eUnit)
{
    return eUnit < FLU_Foot || eUnit > FLU_Mile;
}

} // namespace UTL
