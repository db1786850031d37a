#pragma once

#include "UTL_String.hpp"

namespace CNV {

/// Stored in the importers' settings.
enum LinearUnitE {
    UD_NotSet = 0,
    UD_Millimeter = 1,
    UD_Centimeter = 2,
    UD_Meter = 3,
    UD_Kilometer = 4,
    UD_IntFoot = 5,
    UD_USFoot = 6,
    UD_Inch = 7,
    UD_Mile = 8
};

enum AngularUnitE { UA_NotSet = 0, UA_Radian = 1, UA_Gon = 2, UA_DecimalDegrees = 3, UA_SexagesimalDegrees = 4 };

enum JobTypeE { J_Unknown = 0, J_Road = 1, J_Rail = 2 };

/// Metres per unit; 1 for any other value.
double LinearUnitFactor(LinearUnitE eUnit);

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
