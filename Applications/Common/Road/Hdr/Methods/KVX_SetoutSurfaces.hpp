#pragma once

#include "Methods/KVX_RoadSetoutMethod.hpp"

/// The methods that stake and check heights on a surface.
namespace KVX {

/// The plane between two lines. Offsets and the horizontal shift count from the one that is the reference.
class XSlopeSetoutMethodC : public RoadSetoutMethodI {
public:
    explicit XSlopeSetoutMethodC(int nMethodId = SO_None);

    ResultT ComputeDesignPoint(bool bNewChainage) override;

protected:
    void CheckNamedItems() override;
    void ComputeMeasuredPoint() override;
    void AddDtmSectionEdges() override;
};

/// Two cross slopes that meet in a middle line. A point on that line counts as on the right.
class CrownSetoutMethodC : public RoadSetoutMethodI {
public:
    explicit CrownSetoutMethodC(int nMethodId = SO_None);

    ResultT ComputeDesignPoint(bool bNewChainage) override;

protected:
    void CheckNamedItems() override;
    void ComputeMeasuredPoint() override;
    void AddDtmSectionEdges() override;

private:
    struct SideC;

    /// Writes that side's items.
    SideC ComputeSide(bool bRight) const;
};

/// The whole surface of a layer. Unless an offset is given, the point to stake follows the pole across the road.
class LayerSetoutMethodC : public RoadSetoutMethodI {
public:
    explicit LayerSetoutMethodC(int nMethodId = SO_None);

    ResultT ComputeDesignPoint(bool bNewChainage) override;

protected:
    void CheckNamedItems() override { CheckLines({}); }
    void ComputeMeasuredPoint() override;
    void AddDtmSectionEdges() override;

private:
    bool IsOffsetGiven() const { return IsOn(MVI_ApplyDefOff) && IsOn(MVI_ApplyDefHosStkRef); }
    void LetDesignPointFollow(const ValueC& oSurfaceHeight) const;
};

/// The selected terrain model. It needs no road.
class CheckDTMSetoutMethodC : public RoadSetoutMethodI {
public:
    CheckDTMSetoutMethodC();

    ResultT ComputeDesignPoint(bool /*bNewChainage*/) override { return KVX_OK; }

protected:
    void ComputeMeasuredPoint() override;
};

} // namespace KVX
