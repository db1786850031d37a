#pragma once

#include "UTL_FileUnits.hpp"
#include "UTL_String.hpp"

namespace CNV {

enum AngularUnitE { UA_NotSet = 0, UA_Radian = 1, UA_Gon = 2, UA_DecimalDegrees = 3, UA_SexagesimalDegrees = 4 };

enum JobTypeE { J_Unknown = 0, J_Road = 1, J_Rail = 2 };

/// Metres per unit; 1 for any other value.
inline double LinearUnitFactor(UTL::FileLengthUnitT eUnit)
{
    return UTL::GetMetresPerUnit(eUnit);
}

/// The job being imported. The application fills it in, and a reader adds what its file says.
struct JobPropertiesC {
    StringC strName;
    StringC strDescription;
    StringC strAuthor;
    UTL::FileLengthUnitT eLinearUnit = UTL::FLU_NotSet;
    AngularUnitE eAngularUnit = UA_NotSet;
    JobTypeE eJobType = J_Unknown;
};

} // namespace CNV
