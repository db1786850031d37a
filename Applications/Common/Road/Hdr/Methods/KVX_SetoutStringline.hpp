#pragma once

#include "Methods/KVX_RoadSetoutMethod.hpp"

namespace KVX {

/// Stakes and checks against one line, the wizard's LINE_Mid.
class StringlineSetoutMethodC : public RoadSetoutMethodI {
public:
    explicit StringlineSetoutMethodC(int nMethodId = SO_None);

    ResultT ComputeDesignPoint(bool bNewChainage) override { return PlaceDesignPoint(bNewChainage, SL_AsDefined); }
    ResultT ApplyDefinedPoint() override;

    /// Puts the crossings with the second line into MVI_ActIntRes, in order along this line. Each has the second
    /// line's direction. KVX_UnsupportedGeometry if that line is curved.
    ResultT ComputeIntersectionPoints();
    /// Makes crossing MVI_ActIntIdx the point to stake, with offsets that count along the second line.
    void StakeIntersectionPoint();

protected:
    void CheckNamedItems() override;
    void ComputeMeasuredPoint() override;

private:
    ResultT PlaceDesignPoint(bool bNewChainage, StakeLineT eKind);
    void IntersectSegment(const RoadStringlineC& oLine, const GMP::LineC& oSegment, IntersectionsT& aspResults) const;
    /// False if the crossing has no chainage.
    bool ApplyIntersectionPoint(const KSN::Intersect3DResultC& oCrossing);
    void ChooseIntersectionHeight(const ValueC& oOwn, const ValueC& oSecond) const;
};

} // namespace KVX
