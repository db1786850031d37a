#pragma once

#include "UTL_FileUnits.hpp"
#include "UTL_String.hpp"

namespace CNV {

/// Stored in the importers' settings.
enum LinearUnitE {
    UD_NotSet = UTL::FLU_NotSet,
    UD_Millimeter = UTL::FLU_Millimetre,
    UD_Centimeter = UTL::FLU_Centimetre,
    UD_Meter = UTL::FLU_Metre,
    UD_Kilometer = UTL::FLU_Kilometre,
    UD_IntFoot = UTL::FLU_Foot,
    UD_USFoot = UTL::FLU_UsSurveyFoot,
    UD_Inch = UTL::FLU_Inch,
    UD_Mile = UTL::FLU_Mile
};

enum AngularUnitE { UA_NotSet = 0, UA_Radian = 1, UA_Gon = 2, UA_DecimalDegrees = 3, UA_SexagesimalDegrees = 4 };

enum JobTypeE { J_Unknown = 0, J_Road = 1, J_Rail = 2 };

/// Metres per unit; 1 for any other value.
inline double LinearUnitFactor(LinearUnitE eUnit)
{
    return UTL::GetMetresPerUnit(static_cast<UTL::FileLengthUnitT>(eUnit));
}

/// The job being imported. The application fills it in, and a reader adds what its file says.
struct JobPropertiesC {
    StringC strName;
    StringC strDescription;
    StringC strAuthor;
    LinearUnitE eLinearUnit = UD_NotSet;
    AngularUnitE eAngularUnit = UA_NotSet;
    JobTypeE eJobType = J_Unknown;
};

} // namespace CNV
