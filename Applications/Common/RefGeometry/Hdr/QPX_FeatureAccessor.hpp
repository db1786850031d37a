#pragma once

#include "ODM_Accessor.hpp"

namespace QPX {

/// The chainages of a reference kept beside its job feature. The last chainage and offset, which the reference line
/// applications remember, have no default.
class QpxFeatureAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("QpxAccessor");

    ODM_FIELD(Length, StartChainage, "_QPX_StartChain");
    ODM_FIELD(Length, EndChainage, "_QPX_EndChain");
    ODM_FIELD(Length, Length, "_QPX_Length");
    /// The three-dimensional polyline is a closed area.
    ODM_FIELD(Bool, Area3D, "_QPX_Area3D");
    ODM_FIELD(Length, LastChainage, "_QPX_LastChain");
    ODM_FIELD(Length, LastOffset, "_QPX_LastOffset");

    void SetDefaultValues() override
    {
        SetStartChainage(0.0);
        SetEndChainage(0.0);
        SetLength(0.0);
        SetArea3D(false);
    }
};

} // namespace QPX
