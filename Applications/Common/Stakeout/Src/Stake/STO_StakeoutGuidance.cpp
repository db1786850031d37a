// The stakeout controller's differences, bull's-eye and beep.
#include "GUI_Gui.hpp"
#include "Stake/STO_StakeoutController.hpp"

namespace STO {
namespace {

constexpr int OFF_DTM_MILLISECONDS = 20000;

// Several orientations share one kind: both reference points become OR_Point, and the three lines
// OR_Alignment. SetUpBullsEye relies on this when it asks the control for OR_Alignment to decide
// whether a line is needed.
QAF::GuidanceC::OrientationT GetBullsEyeKind(OrientationT eOrientation)
{
    using enum QAF::GuidanceC::OrientationT;
    switch (eOrientation) {
    case ORI_Arrow: return OR_Arrow;
    case ORI_LastPoint: return OR_LastPoint;
    case ORI_StakePoint:
    case ORI_StorePoint: return OR_Point;
    case ORI_StakeLine:
    case ORI_StoreLine:
    case ORI_GivenLine: return OR_Alignment;
    case ORI_FromStation: return OR_FromStation;
    case ORI_ToStation: return OR_ToStation;
    case ORI_Instrument: return OR_Instrument;
    case ORI_Sun: return OR_Sun;
    default: return OR_North;
    }
}

} // namespace

// The beep follows each position even when the display is not due; it then works with the
// differences of the last UpdateStakeout. During auto refresh the page's timer feeds the
// bull's-eye, and an update here would overwrite it.
void StakeoutControllerC::OnPositionUpdate()
{
    if (!GetStakePage().IsAutoRefresh() && IsRefreshDue())
        UpdateStakeout();
    UpdateBeep();
}

// The bull's-eye does the computing: it needs its settings, the target and the measured position
// before GetDifferences is read. The result has to be in the model before RefreshCtrls and
// RefreshView, as the map draws from it.
void StakeoutControllerC::UpdateStakeout()
{
    StakeoutModelC& oModel = GetStakeModel();
    QAF::BullsEyeDrawCtrlC& oBullsEye = GetStakePage().GetBullsEyeCtrl();
    FeedBullsEye();
    SetUpBullsEye();
    const SDI::PositionC oPosition = oModel.ToGrid(oModel.GetSurveyModel().GetPointPosition());
    const SDI::PositionC oDesign = FindDesignPoint(oPosition);
    oBullsEye.SetDesignPoint(oDesign);
    oBullsEye.SetMeasuredPosition(oPosition);
    AdjustBullsEye(oBullsEye);

    const double dAzimuth = ComputeAzimuth(oDesign, oPosition, oModel.GetData().oGridConverter.IsMirrored());
    oModel.GetData().oDeltas = {oBullsEye.GetDifferences(), dAzimuth, GetMeasAzimuth()};
    GetStakePage().RefreshCtrls(oPosition.GetHeight());
    RefreshView();
    OnStakeoutUpdated();
}

/// With the height offset. On a bare terrain the target is wherever the pole is. The target that the model keeps has
/// the design height without the offset, the terrain's as a point's or a keyed one, as it is shown and stored.
SDI::PositionC StakeoutControllerC::FindDesignPoint(const SDI::PositionC& oPosition)
{
    StakeoutModelC& oModel = GetStakeModel();
    const bool bFromTerrain = oModel.IsDtmOnly() && !oModel.GetData().bDesignHeightKeyed;
    SDI::PositionC oDesign = oModel.IsDtmOnly() ? oPosition : oModel.ToGrid(oModel.GetStakePt());
    if (bFromTerrain)
        ComputeDtmHeightAt(oDesign);
    else if (oModel.IsDtmOnly())
        oDesign.SetHeight(oModel.GetStakePt().GetHeight());
    if (bFromTerrain)
        oModel.SetStakePt(oDesign);
    // Raised last and only in the local copy: with a terrain height of 100.00 and an offset of
    // 0.50 the model keeps 100.00, while the bull's-eye gets 100.50.
    oDesign.Raise(GetSettings().GetHeightOffsetInUse());
    return oDesign;
}

void StakeoutControllerC::ComputeDtmHeightAt(SDI::PositionC& oPoint)
{
    TerrainC& oDtm = GetStakeModel().GetData().oDtm;
    // The height is computed first in the condition, so oPoint gets it whenever there is one. The
    // timer runs only for a known position on a loaded terrain that yields no height, and is not
    // started again while it runs; a restart at each position would put the message off time after
    // time.
    if (oDtm.ComputeDtmHeight(oPoint) || !oDtm.IsLoaded() || !oPoint.HasPlan())
        m_oDtmTimer.Stop();
    else if (!m_oDtmTimer.IsRunning())
        m_oDtmTimer.Start(OFF_DTM_MILLISECONDS, OFF_DTM_MILLISECONDS);
}

void StakeoutControllerC::OnDtmTimeout()
{
    GUI::ShowStatus(I_SO_OFF_DTM);
}

void StakeoutControllerC::SetUpBullsEye()
{
    const SettingsC& oSettings = GetSettings();
    const StakeoutModelC& oModel = GetStakeModel();
    QAF::BullsEyeDrawCtrlC& oBullsEye = GetStakePage().GetBullsEyeCtrl();
    oBullsEye.SetPolar(oSettings.eStakeMode == SM_Polar);
    oBullsEye.SetNearestHalfMetre(oSettings.bBullsEye);
    // One limit serves both ways: 0.05 allows from -0.05 to +0.05.
    oBullsEye.SetHeightLimits(oSettings.bHeightCheck, oSettings.dHeightLimit, -oSettings.dHeightLimit);
    oBullsEye.SetToleranceFigure(oSettings.bPosCheck ? QAF::GuidanceC::TF_Circle : QAF::GuidanceC::TF_None,
                                 oSettings.dPosLimit);

    // Set before the branches below, since the last of them asks the control for its orientation.
    oBullsEye.SetOrientation(GetBullsEyeKind(oSettings.eOrientation));
    if (oSettings.eOrientation == ORI_LastPoint)
        oBullsEye.SetOrientationPoint(oModel.ToGrid(oModel.GetData().oLastPt), oModel.GetData().strLastPtId);
    else if (oSettings.IsOrientedToPoint())
        oBullsEye.SetOrientationPoint(oModel.ToGrid(m_oOriRefPoint), oSettings.GetOrientationReference());
    else if (oBullsEye.GetOrientation() == QAF::GuidanceC::OR_Alignment)
        oBullsEye.SetAlignment(oModel.GetData().oOriLine);
}

void StakeoutControllerC::UpdateBeep()
{
    // No value stands for silence, be it switched off, not wanted or without a percentage. Play is
    // called with it as well, so that a beep still sounding hears of the change.
    const std::optional<int> oPercent = GetSettings().bBeep && IsBeepWanted()
                                            ? ComputeBeepPercent(GetSettings(), GetStakeModel().GetDeltas())
                                            : std::nullopt;
    OnBeepStateChanged(!oPercent);
    if (m_oBeep.Play(oPercent))
        GUI::ShowStatus(I_SO_ON_TARGET);
}

} // namespace STO
