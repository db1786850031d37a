/*
 * Builds the panel for the offsets to apply to the design, with switches that enable the lines
 * below them. RoadOffsetsMeasDialogC picks the lines for the active method, while
 * OffsetsMeasDialogC creates them and sets their states. A changed switch in the set-out model
 * leads to UpdateFromModel, which refreshes the values and then calls UpdateCtrlStates.
 */
#include "Measure/KVX_OffsetsMeasDialog.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "Lines/KVX_DefinitionLines.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {

OffsetsMeasDialogC::OffsetsMeasDialogC() : BaseMeasDialogC(DLG_MeasOffsets) {}

std::unique_ptr<GUI::BaseCtrlC> OffsetsMeasDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_Apply: return std::make_unique<ApplyDefOffCheckBoxC>();
    case LID_ApplyOffset: return MakeIndented<ApplyDefHosStkRefCheckBoxC>();
    case LID_Offset: return MakeIndented<DefHosStkRefComboLineC>();
    case LID_HeightOffset: return MakeIndented<DefVosStkRefComboLineC>();
    case LID_PoleSide: return MakeIndented<ApplyTogHosCheckBoxC>();
    case LID_ApplyAngle: return MakeIndented<ApplyDefOffAngToCtlCheckBoxC>();
    case LID_Angle: return MakeIndented<DefOffsetAngleToCtlInOutComboLineC>(2);
    case LID_Apply2ndLine: return std::make_unique<ApplyDefOff2ndLineCheckBoxC>();
    case LID_2ndLineOffset: return MakeIndented<DefHos2ndLinComboLineC>();
    case LID_2ndLineHeightOffset: return MakeIndented<DefVos2ndLinComboLineC>();
    default: return nullptr;
    }
}

// An offset reads 0 while its switch is off, so the lines are filled again too.
void OffsetsMeasDialogC::OnSetoutModelChanged(int nCode, int /*nValue*/)
{
    if (nCode == MVI_ApplyDefOff || nCode == MVI_ApplyDefOffAngToCtl || nCode == MVI_ApplyDefHosStkRef ||
        nCode == MVI_ApplyDefOff2ndLine)
        UpdateFromModel();
}

void OffsetsMeasDialogC::UpdateFromModel()
{
    // Without a second line in the project its switch can't stay on. It is cleared before the
    // refresh, so the lines already show the cleared state. A panel that lacks the switch leaves
    // the model's value alone.
    if (FindCtrl(LID_Apply2ndLine) && !ActiveWizard().GetProj2ndLine())
        GetSetoutModel().SetBool(MVI_ApplyDefOff2ndLine, false);
    BaseMeasDialogC::UpdateFromModel();
}

void OffsetsMeasDialogC::UpdateCtrlStates()
{
    const SetoutModelC& oModel = GetSetoutModel();
    const bool bApply = oModel.GetBool(MVI_ApplyDefOff);
    // These four depend on the main switch alone, while the offset and the angle below also need
    // their own switch.
    for (const int nLineId : {LID_ApplyOffset, LID_HeightOffset, LID_PoleSide, LID_ApplyAngle})
        SwitchLine(nLineId, bApply);
    SwitchLine(LID_Offset, bApply && oModel.GetBool(MVI_ApplyDefHosStkRef));
    SwitchLine(LID_Angle, bApply && oModel.GetBool(MVI_ApplyDefOffAngToCtl));

    // Counts as off on a panel without the switch, whatever the model holds.
    const bool bFrom2ndLine = FindCtrl(LID_Apply2ndLine) && oModel.GetBool(MVI_ApplyDefOff2ndLine);
    SwitchLine(LID_Apply2ndLine, ActiveWizard().GetProj2ndLine());
    SwitchLine(LID_2ndLineOffset, bFrom2ndLine);
    SwitchLine(LID_2ndLineHeightOffset, bFrom2ndLine);
}

int RoadOffsetsMeasDialogC::GetLineId(int nPosition) const
{
    // Puts a method's own lines between the common offsets and those of the second line. A
    // stringline to stake gets apply, offset, height offset, pole side, angle switch, angle and
    // then the three second-line entries.
    const auto PickAround = [nPosition](std::initializer_list<int> anOwn) {
        std::vector<int> anLineIds{LID_Apply, LID_Offset, LID_HeightOffset};
        anLineIds.insert(anLineIds.end(), anOwn);
        anLineIds.insert(anLineIds.end(), {LID_Apply2ndLine, LID_2ndLineOffset, LID_2ndLineHeightOffset});
        return PickLine(anLineIds, nPosition);
    };
    const bool bStaking = IsRoadStakeMethod(ActiveMethodId());
    switch (GetMethodKind(ActiveMethodId())) {
    case KIND_Stringline:
        return bStaking ? PickAround({LID_PoleSide, LID_ApplyAngle, LID_Angle}) : PickAround({LID_PoleSide});
    // The angle is offered for staking alone; otherwise this kind has no lines of its own.
    case KIND_ManualSlope: return bStaking ? PickAround({LID_ApplyAngle, LID_Angle}) : PickAround({});
    case KIND_XSlope:
    case KIND_Crown: return PickAround({LID_PoleSide});
    // Here the height offset comes first and the horizontal offset gets a switch of its own.
    // PickAround is not used, so layers and terrain models show no second-line entries.
    case KIND_Layer: return PickLine({LID_Apply, LID_HeightOffset, LID_ApplyOffset, LID_Offset}, nPosition);
    case KIND_Dtm: return PickLine({LID_Apply, LID_HeightOffset}, nPosition);
    default: return PickAround({LID_Gap});
    }
}

std::unique_ptr<GUI::BaseCtrlC> RoadOffsetsMeasDialogC::CreateLineCtrl(int nLineId)
{
    // On a layer the offset stands below its own switch, which is itself indented, so it takes the
    // indent of 2 that the angle has under its switch.
    if (nLineId == LID_Offset && GetMethodKind(ActiveMethodId()) == KIND_Layer)
        return MakeIndented<DefHosStkRefComboLineC>(2);
    return OffsetsMeasDialogC::CreateLineCtrl(nLineId);
}

} // namespace KVX
