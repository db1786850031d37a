/*
 * Fills the lines that show the defined chainage and how far the surveyor still has to go to the
 * point. The values come from the shared setout model, while stake mode, orientation and active
 * method decide which item, label and sign a go line shows. DelValComboLineC holds what the go
 * lines share: their Refresh picks a value and ends in Show, which sets the label and then the
 * value. Clearing the defined chainage also clears the position derived from it, tells the other
 * lines and recomputes.
 */
#include "Lines/KVX_CentrelineLines.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QAF_Guidance.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVX {
namespace {

// ShowValue blanks a distance that reaches the limit, so 9999.9999 itself is no longer shown.
// Angles are not limited.
constexpr double LIMIT_ALONG = 9999.9999;
constexpr double LIMIT_ACROSS = 999.9999;

int GetStakeMode()
{
    return ActiveSettings().GetItemInt(RoadConfigModelC::MI_nStakeModeType);
}

bool IsCrownActive()
{
    return GetMethodKind(ActiveMethodId()) == KIND_Crown;
}

/// A point behind the surveyor gets the angle from straight back, on the same side.
ValueC FoldAngle(const ValueC& oAngle)
{
    // With an angle of 3/4 PI the result is PI - 3/4 PI = PI/4, and with -3/4 PI it is -PI/4.
    // Exactly HALF_PI stays as it is.
    const double dAngle = oAngle.GetDbl();
    return std::abs(dAngle) > MAT::HALF_PI ? std::copysign(MAT::PI, dAngle) - dAngle : dAngle;
}

ValueC GetPolarAngle(const SetoutModelC& oModel)
{
    switch (ActiveSettings().GetOrientation()) {
    case ORIENTATE_North: return oModel.GetDouble(MVI_ActDirPntDefPnt);
    case ORIENTATE_FromStation:
    case ORIENTATE_ToStation: return oModel.GetDouble(MVI_BlsAngPnt);
    default: return FoldAngle(oModel.GetDouble(MVI_BlsAngPnt));
    }
}

} // namespace

ActTypCtlComboLineC::ActTypCtlComboLineC() : OutComboLineC(GetItemLabel(MVI_ActTypCtl), MVI_ActTypCtl) {}

void ActTypCtlComboLineC::Refresh()
{
    SetString(GetSegmentTypeText(GetSetoutModel().GetLong(MVI_ActTypCtl)));
}

DefStaComboLineC::DefStaComboLineC()
    : RoadInComboLineC(IC_Chainage, GetItemLabel(MVI_DefSta), MVI_DefSta, SCALE_Applied)
{
    // An empty entry is a valid way to drop the defined chainage; OnInputChanged handles it.
    MayBeEmpty();
}

// The typed number carries no scope, so the scope id is taken from the chainage still stored in
// the model.
ChainageC DefStaComboLineC::GetTypedChainage() const
{
    ChainageC oChainage = FromShownChainage(GetValue());
    oChainage.SetScopeId(GetSetoutModel().GetChainage(MVI_DefSta).GetScopeId());
    return oChainage;
}

void DefStaComboLineC::OnInputChanged()
{
    // A typed chainage is not stored here. The observers of the line are told and can fetch it
    // with GetTypedChainage.
    if (!IsEmpty())
        return GetSubject().Notify(EV_LineEdited, GetId());

    SetoutModelC& oModel = GetSetoutModel();
    oModel.SetItemsEmpty({MVI_DefSta, MVI_DefStaPrv, MVI_DefEst, MVI_DefNor, MVI_OffDirPnt});
    // A manual height does not depend on the chainage and so outlives it.
    if (!oModel.GetBool(MVI_DefUseManualHeight))
        oModel.SetItemEmpty(MVI_DefHgt);
    // Both notifications are needed: input lines react only to their own item, output lines also
    // to EV_ValuesComputed.
    AnnounceItem();
    oModel.GetNotifier().Notify(EV_ValuesComputed);
    RecomputeActiveMethod();
}

// The label belongs to MVI_DefStaOut, but the value is that of MVI_DefSta.
DefStaOutComboLineC::DefStaOutComboLineC() : OutComboLineC(GetItemLabel(MVI_DefStaOut), MVI_DefSta, SCALE_Applied) {}

DefStaIncComboLineC::DefStaIncComboLineC() : InComboLineC(GetItemLabel(MVI_DefStaInc), MVI_DefStaInc, SCALE_Applied) {}

void DefStaIncComboLineC::OnInputChanged()
{
    InComboLineC::OnInputChanged();
    // Each entry also sets MVI_DefStaAcc back to the chainage in MVI_DefSta, replacing what it
    // held.
    GetSetoutModel().SetChainage(MVI_DefStaAcc, GetSetoutModel().GetChainage(MVI_DefSta));
}

DelValComboLineC::DelValComboLineC(double dDisplayLimit) : OutComboLineC({}, MVI_DelSta)
{
    // Label and value change with the mode, so the label starts empty and the settings are
    // observed as well as the model.
    SetDisplayLimit(dDisplayLimit);
    m_oConfigObserver.Attach(ActiveSettings().GetSubject());
}

void DelValComboLineC::Show(const StringC& strLabel, const ValueC& oValue)
{
    SetLabel(strLabel);
    ShowValue(oValue);
}

// Facing the station, the setout model gives the way across as the surveyor faces, but the way along as seen from the
// station: only that is turned round.
void DelValComboLineC::ShowOrthogonal(int nItemId, const UTL::TextC& oPositive, const UTL::TextC& oNegative)
{
    // Facing the station, 2.5 along becomes -2.5, which picks the negative label. The value is
    // still shown as 2.5, because the label already tells the direction.
    const ValueC oValue = ApplyScaleFactor(GetSetoutModel().GetDouble(nItemId));
    const bool bTurned = nItemId == MVI_BlsDelAlg && ActiveSettings().GetOrientation() == ORIENTATE_ToStation;
    const double dShown = bTurned ? -oValue.GetDbl() : oValue.GetDbl();
    Show(QAF::IsShownNegative(UTL::Q_Distance, dShown) ? oNegative : oPositive, oValue.Abs());
}

void DelValComboLineC::ShowHeight(const ValueC& oUp, const UTL::TextC& oToGo, const UTL::TextC& oCut,
                                  const UTL::TextC& oFill)
{
    // In this mode one label serves both directions, so the sign stays on the value. The other
    // modes put it into the label: +0.12 shows as 0.12 to fill, -0.12 as 0.12 to cut. An invalid
    // height takes the cut label.
    if (GetStakeMode() == STAKE_ChainOffset)
        Show(oToGo, oUp);
    else
        Show(!oUp.IsValid() || QAF::IsShownNegative(UTL::Q_Distance, oUp.GetDbl()) ? oCut : oFill, oUp.Abs());
}

void DelValComboLineC::OnConfigChanged(int nCode, int /*nValue*/)
{
    if (nCode == EV_StakeMode || nCode == EV_Orientation)
        Refresh();
}

DelValOneComboLineC::DelValOneComboLineC() : DelValComboLineC(LIMIT_ALONG) {}

void DelValOneComboLineC::Refresh()
{
    const int nMode = GetStakeMode();
    // The kind must be set before the value, since ShowValue reads it to decide whether the
    // display limit applies.
    SetInputKind(nMode == STAKE_Polar ? IC_Angle : IC_Distance);
    if (nMode == STAKE_Polar)
        Show(IsGnssActive() ? P_KVX_GO_DIRECTION : P_KVX_GO_TURN, GetPolarAngle(GetSetoutModel()));
    else if (nMode == STAKE_Orthogonal)
        ShowOrthogonal(MVI_BlsDelAlg, P_KVX_GO_FORWARD, P_KVX_GO_BACK);
    else
        Show(P_KVX_GO_CHAINAGE, ApplyScaleFactor(GetSetoutModel().GetDouble(MVI_DelSta)));

    // For a layer the line is on only in the chainage and offset mode.
    if (GetMethodKind(ActiveMethodId()) == KIND_Layer)
        SetSwitchedOff(nMode != STAKE_ChainOffset);
}

DelValTwoComboLineC::DelValTwoComboLineC() : DelValComboLineC(LIMIT_ACROSS) {}

void DelValTwoComboLineC::Refresh()
{
    const SetoutModelC& oModel = GetSetoutModel();
    if (GetStakeMode() == STAKE_Polar)
        Show(IsGnssActive() ? P_KVX_GO_DISTANCE : P_KVX_GO_FURTHER, ApplyScaleFactor(oModel.GetDouble(MVI_BlsDstPnt)));
    else if (GetStakeMode() == STAKE_Orthogonal)
        ShowOrthogonal(MVI_BlsDelAcr, P_KVX_GO_RIGHT, P_KVX_GO_LEFT);
    else
        Show(P_KVX_GO_OFFSET, ApplyScaleFactor(oModel.GetDouble(MVI_DelHosPntStk)));
}

DelValThreeComboLineC::DelValThreeComboLineC() : DelValComboLineC(LIMIT_ACROSS) {}

void DelValThreeComboLineC::Refresh()
{
    // A crown has two heights: the left one is shown here and the right one in
    // DelValFourComboLineC. Other methods have just one.
    if (IsCrownActive())
        ShowHeight(GetSetoutModel().GetDouble(MVI_DelVosPntXslLft), P_KVX_GO_HEIGHT_LEFT, P_KVX_GO_CUT_LEFT,
                   P_KVX_GO_FILL_LEFT);
    else
        ShowHeight(GetSetoutModel().GetDouble(MVI_BlsCutFil), P_KVX_GO_HEIGHT, P_KVX_GO_CUT, P_KVX_GO_FILL);
}

void DelValFourComboLineC::Refresh()
{
    if (IsCrownActive())
        ShowHeight(GetSetoutModel().GetDouble(MVI_DelVosPntXslRht), P_KVX_GO_HEIGHT_RIGHT, P_KVX_GO_CUT_RIGHT,
                   P_KVX_GO_FILL_RIGHT);
    else
        Show(P_KVX_GO_HEIGHT_RIGHT, ValueC());
}

} // namespace KVX
