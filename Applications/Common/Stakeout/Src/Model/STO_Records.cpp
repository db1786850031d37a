#include "Model/STO_Records.hpp"

#include "Model/STO_Deltas.hpp"
#include "STO_Texts.hpp"

namespace STO {

void DbStakeOutApplSettingsAccessorC::SetDefaultValues()
{
    SetDTM_JobName({});
    SetDTM_LayerName({});
}

/// Coordinates and differences have no default: one that was not known, such as the height difference of a design
/// point without a height or the azimuth of a receiver, stays absent rather than reading as a difference of 0.
void DbStakeOutPointResultAccessorC::SetDefaultValues()
{
    SetDTMHgt(false);
    SetDesignPtID({});
    SetCutFill({});
    SetHeightOffset(0.0);
}

void DbStakeOutPointResultAccessorC::SetDeltas(const DeltasC& oDeltas)
{
    WriteKnown(CoordDiff1d, oDeltas.dHeight);
    WriteKnown(CoordDiff2d, oDeltas.dPlanDistance);
    WriteKnown(CoordDiff3d, oDeltas.dSpatialDistance);
    WriteKnown(StakeDiffEast, oDeltas.dEast);
    WriteKnown(StakeDiffNorth, oDeltas.dNorth);
    WriteKnown(StakeDiffHeight, oDeltas.dHeight);
    WriteKnown(Azimuth, oDeltas.dMeasAzimuth);
    WriteKnown(DiffInOut, oDeltas.dInOut);
    WriteKnown(DiffLeftRight, oDeltas.dLeftRight);
    if (!IsUndefined(oDeltas.dHeight))
        SetCutFill(oDeltas.dHeight < 0.0 ? P_SO_CUT : P_SO_FILL);
}

void DbStakeOutPointResultAccessorC::SetDesign(const StringC& strId, const SDI::PositionC& oPosition)
{
    SetDesignPtID(strId);
    if (oPosition.HasPlan()) {
        SetDesignPtEast(oPosition.dEast);
        SetDesignPtNorh(oPosition.dNorth);
    }
    WriteKnown(DesignPtOrthoHt, oPosition.GetOrthometricHeight());
    WriteKnown(DesignPtEllHt, oPosition.GetEllipsoidalHeight());
    SetCrsKind(oPosition.eSystem);
    SetHeightKind(oPosition.eHeightKind);
    SetGeodeticDatum(oPosition.eDatum);
}

} // namespace STO
