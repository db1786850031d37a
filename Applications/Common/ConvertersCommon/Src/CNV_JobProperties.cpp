/*
 * Turns a linear unit into metres per unit, so 250 centimetres times 0.01 gives 2.5. Metres and
 * UD_NotSet both take the default of 1.
 */
#include "CNV_JobProperties.hpp"

#include "UTL_Units.hpp"

namespace CNV {

double LinearUnitFactor(LinearUnitE eUnit)
{
    switch (eUnit) {
    case UD_Millimeter: return 0.001;
    case UD_Centimeter: return 0.01;
    case UD_Kilometer: return 1000.0;
    case UD_IntFoot: return UTL::METRES_PER_FOOT;
    case UD_USFoot: return UTL::METRES_PER_US_FOOT;
    case UD_Inch: return 0.0254;
    case UD_Mile: return UTL::METRES_PER_US_MILE;
    default: return 1.0;
    }
}

} // namespace CNV
