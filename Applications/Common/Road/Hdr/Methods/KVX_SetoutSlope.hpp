#pragma once

#include "Methods/KVX_RoadSetoutMethod.hpp"

#include <optional>

namespace KVX {

/// The values of MVI_ActSlpTyp, which are stored.
enum SlopeTypeT { SLOPETYPE_CutRight, SLOPETYPE_CutLeft, SLOPETYPE_FillRight, SLOPETYPE_FillLeft };

/// A slope that runs from a hinge to a second line of the design, or at the surveyor's own cut or fill.
///
/// There is no point to stake before a measurement: the catch point is where the slope has the height of the pole, and
/// the surveyor closes in on it by measuring again.
class SlopeSetoutMethodC : public RoadSetoutMethodI {
public:
    explicit SlopeSetoutMethodC(int nMethodId = SO_None);

    void Reset() override;
    ResultT ComputeDesignPoint(bool bNewChainage) override;

    /// Makes the slope from the hinge to the pole the manual cut or fill.
    void TakeCurrentSlope();
    /// Whether the pole is behind the hinge.
    bool IsPointOppositeSlope() const;
    /// The side to which the design slope runs from its hinge at the chainage in hand, known before any measurement
    /// where the section gives both lines' offsets. None while a manual slope is in use.
    std::optional<int> GetDesignDirection() const;

protected:
    void CheckNamedItems() override;
    void ComputeMeasuredPoint() override;
    void AddDtmSectionEdges() override;

    SectionPointC m_oHinge;
    /// The second line or, on a manual slope, its point at the height of the pole.
    SectionPointC m_oSlopePoint;

private:
    struct PegC;

    bool IsManual() const;
    /// The hinge type that counts: while no hinge is defined, the line itself is the hinge.
    HingeHeightT GetHingeType() const;
    bool RunsRight() const { return GetSetoutModel()->GetLong(MVI_DefSlpDir) == DIRECTION_RIGHT; }

    // Both set the members, and give the slope as seen from the pole.
    ShiftedLineC FindDesignSlope();
    ShiftedLineC FindManualSlope();
    SectionPointC FindManualHinge() const;

    PegC ComputePeg(const ShiftedLineC& oSlope) const;
    PegC ComputeRailPeg(const ShiftedLineC& oSlope) const;
    GMP::Point3DC ComputeStakePosition(const ValueC& oOffset) const;
    void WriteSlopeValues(const ShiftedLineC& oSlope) const;

    ResultT CheckCutFillSide();
    ResultT CheckSlopeSide();

    bool m_bOutsideSlopeWarned = false;
    bool m_bCutFillWarned = false;
    std::optional<int> m_oDesignDirection;
};

/// Its slope is always the surveyor's, from the wizard's LINE_Mid.
class ManualSlopeSetoutMethodC : public SlopeSetoutMethodC {
public:
    using SlopeSetoutMethodC::SlopeSetoutMethodC;

protected:
    void CheckNamedItems() override;
    void AddDtmSectionEdges() override;
};

} // namespace KVX
