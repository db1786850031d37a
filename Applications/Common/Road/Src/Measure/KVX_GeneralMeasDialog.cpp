/*
 * Builds the panel with point, target height, chainage and manual height. GetLineId chooses which
 * lines the active method gets, and CreateLineCtrl makes the control for a line id. The manual
 * height line follows its check box through the set-out model: the change arrives in
 * OnSetoutModelChanged, which sets the line states again.
 */
#include "Measure/KVX_GeneralMeasDialog.hpp"

#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "Lines/KVX_CentrelineLines.hpp"
#include "Lines/KVX_DefinitionLines.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

namespace KVX {

GeneralMeasDialogC::GeneralMeasDialogC() : BaseMeasDialogC(DLG_MeasGeneral) {}

// The controls are made first if need be, since the line could not be found otherwise. Returns
// false if the panel has no chainage line, as while checking.
bool GeneralMeasDialogC::GreyOutDefinedChainage(bool bGrey)
{
    EnsureCtrls();
    GUI::BaseCtrlC* poLine = FindCtrl(LID_Chainage);
    return poLine && poLine->SetCtrlState(bGrey ? CS_Disabled : CS_ReadWrite);
}

std::unique_ptr<GUI::BaseCtrlC> GeneralMeasDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_PointId: return QAF::CreateComboLine(QAF::SMC_TYP_PointId, GetSurveyModel());
    case LID_TargetHeight:
        return QAF::CreateComboLine(IsGnssActive() ? QAF::SMC_TYP_AntennaHeight : QAF::SMC_TYP_ReflectorHeight,
                                    GetSurveyModel());
    case LID_Chainage: return std::make_unique<DefStaComboLineC>();
    case LID_Increment: return std::make_unique<DefStaIncComboLineC>();
    case LID_UseManualHeight: return std::make_unique<DefUseManualHeightInOutCheckBoxC>();
    case LID_ManualHeight: return MakeIndented<DefManualHeightInOutCombolineC>();
    default: return nullptr;
    }
}

void GeneralMeasDialogC::OnSetoutModelChanged(int nCode, int /*nValue*/)
{
    if (nCode == MVI_DefUseManualHeight)
        UpdateCtrlStates();
}

void GeneralMeasDialogC::UpdateCtrlStates()
{
    SwitchLine(LID_ManualHeight, GetSetoutModel().GetBool(MVI_DefUseManualHeight));
}

void GeneralMeasDialogC::UpdateFromModel()
{
    // Must precede the base class's refresh, so that the increment line shows 0 and not an invalid
    // value.
    if (FindCtrl(LID_Increment) && !GetSetoutModel().GetDouble(MVI_DefStaInc).IsValid())
        GetSetoutModel().SetDouble(MVI_DefStaInc, 0.0);
    BaseMeasDialogC::UpdateFromModel();
}

// Checking drops chainage and increment, and a slope method drops the manual height. With both,
// point and target height are all that remain.
int RoadGeneralMeasDialogC::GetLineId(int nPosition) const
{
    std::vector<int> anLineIds{LID_PointId, LID_TargetHeight};
    if (!IsChecking())
        anLineIds.insert(anLineIds.end(), {LID_Chainage, LID_Increment});
    if (!IsSlopeMethod(ActiveMethodId()))
        anLineIds.insert(anLineIds.end(), {LID_Gap, LID_UseManualHeight, LID_ManualHeight});
    return PickLine(anLineIds, nPosition);
}

} // namespace KVX
