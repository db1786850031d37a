/*
 * Shows the remaining differences beside the plot as up to three values: along, across and up.
 * Refresh fills them from the set-out model after each computation and when the chainage increment
 * changes. A direction is told by the label, so the number beside it has no sign. The terrain
 * check has no value along and shows a terrain height in the place of the one across.
 */
#include "Measure/KVX_PlotDeltaValueCtrl.hpp"

#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "Measure/QAF_Guidance.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVX {

PlotDeltaValueCtrlC::PlotDeltaValueCtrlC() : SetoutItemHandlerC(MVI_DefStaInc)
{
    // Refresh makes the same distinction and doesn't fill VALUE_Along for the terrain check.
    if (ActiveMethodId() != SO_CheckDTM)
        AddItem(VALUE_Along, IC_Distance);
    AddItem(VALUE_Across, IC_Distance);
    AddItem(VALUE_Up, IC_Distance);
}

void PlotDeltaValueCtrlC::OnModelChanged(int nCode, int /*nValue*/)
{
    // The sign of the increment decides between left and right, so a change of it needs a refresh
    // without new values.
    if (nCode == EV_ValuesComputed || nCode == MVI_DefStaInc)
        Refresh();
}

void PlotDeltaValueCtrlC::Refresh()
{
    if (ActiveMethodId() == SO_CheckDTM) {
        Show(VALUE_Across, P_KVX_SHORT_TERRAIN, GetSetoutModel().GetDouble(MVI_ActHgtDtm));
    } else {
        ShowAlong();
        ShowAcross();
    }
    ShowSigned(VALUE_Up, GetSetoutModel().GetDouble(MVI_DelVosPntStk), P_KVX_STRIP_CUT, P_KVX_STRIP_FILL);
}

void PlotDeltaValueCtrlC::Show(int nId, const StringC& strLabel, const ValueC& oValue)
{
    SetText(nId, strLabel);
    SetValue(nId, oValue.GetDbl());
}

// A value of -0.12 shows as 0.12 with the text for negative. An invalid value gets an empty label.
void PlotDeltaValueCtrlC::ShowSigned(int nId, const ValueC& oValue, const UTL::TextC& oNegative,
                                     const UTL::TextC& oOther)
{
    const bool bNegative = QAF::IsShownNegative(UTL::Q_Distance, oValue.GetDbl());
    Show(nId, oValue.IsValid() ? StringC(bNegative ? oNegative : oOther) : StringC(), oValue.Abs());
}

void PlotDeltaValueCtrlC::ShowAlong()
{
    const ValueC oToGo = GetSetoutModel().GetDouble(MVI_DelSta);
    // While checking, or with no valid difference, the measured chainage takes the place of the
    // distance to go.
    if (!IsChecking() && oToGo.IsValid())
        Show(VALUE_Along, P_KVX_GO_CHAINAGE, ApplyScaleFactor(oToGo));
    else
        Show(VALUE_Along, P_KVX_SHORT_CHAINAGE, ToShownChainage(GetSetoutModel().GetChainage(MVI_ActSta).GetValue()));
}

void PlotDeltaValueCtrlC::ShowAcross()
{
    const SetoutModelC& oModel = GetSetoutModel();
    // Unless both switches are on, a layer has no offset to stake, so the measured offset is
    // shown.
    if (GetMethodKind(ActiveMethodId()) == KIND_Layer &&
        !(oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_ApplyDefHosStkRef)))
        return Show(VALUE_Across, P_KVX_SHORT_OFFSET, ApplyScaleFactor(oModel.GetDouble(MVI_ActHosPntCtl)));

    // Left and right are as the surveyor walks.
    const ValueC oToGo = ApplyScaleFactor(oModel.GetDouble(MVI_DelHosPntStk));
    ShowSigned(VALUE_Across, oModel.GetDouble(MVI_DefStaInc) < 0.0 ? -oToGo : oToGo, P_KVX_STRIP_LEFT,
               P_KVX_STRIP_RIGHT);
}

} // namespace KVX
