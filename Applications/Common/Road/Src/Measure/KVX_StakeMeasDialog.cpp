/*
 * Builds the measure page for staking: a set of short value lines with a bull's-eye below or
 * beside them. The lines are named by ids, which the layout walks in order and a switch turns into
 * controls. Which ids a road method shows, and in what order, is picked by position from a fixed
 * list. The page follows the models before its first layout.
 */
#include "Measure/KVX_StakeMeasDialog.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "GUI_Screen.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_MeasureTexts.hpp"
#include "Lines/KVX_CentrelineLines.hpp"
#include "Lines/KVX_InfoLines.hpp"
#include "Measure/QAF_BullsEyeDrawCtrl.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutItems.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

std::unique_ptr<GUI::BaseCtrlC> CreateShortLine(int nItemId, const UTL::TextC& oLabel)
{
    std::unique_ptr<GUI::BaseCtrlC> poLine = CreateInfoLine(nItemId);
    poLine->SetLabel(oLabel);
    return poLine;
}

} // namespace

StakeMeasDialogC::StakeMeasDialogC() : BaseMeasDialogC(DLG_MeasStake) {}

void StakeMeasDialogC::CreateCtrls()
{
    FollowModels();
    LayoutPage();
}

void StakeMeasDialogC::LayoutPage()
{
    // The layout starts from an empty page, so it can run again without adding a line twice.
    DeleteAllCtrls();
    // Upright, gaps group the lines above the bull's-eye; in landscape the lines stand close in a column beside it.
    const bool bGaps = GUI::IsPortrait();
    for (const int nLineId : GetLineIds()) {
        // A half gap becomes a spacer here, while a full gap goes through CreateLine like any
        // other id. In landscape both are dropped.
        if (nLineId == LID_HalfGap) {
            if (bGaps)
                AddSpacer(GUI::SpacerCtrlC::GAP / 2);
        } else if (nLineId != LID_Gap || bGaps) {
            CreateLine(nLineId);
        }
    }
    VERIFY(AddCtrl(GetModelAs<RoadModelC>()->CreateBullsEye(), LID_BullsEye));
}

std::unique_ptr<GUI::BaseCtrlC> StakeMeasDialogC::CreateLineCtrl(int nLineId)
{
    switch (nLineId) {
    case LID_Chainage: return CreateShortLine(MVI_ActSta, P_KVX_SHORT_CHAINAGE);
    case LID_Offset: return CreateShortLine(MVI_ActHosPntCtl, P_KVX_SHORT_OFFSET);
    case LID_DeltaOne: return std::make_unique<DelValOneComboLineC>();
    case LID_DeltaTwo: return std::make_unique<DelValTwoComboLineC>();
    case LID_DeltaThree: return std::make_unique<DelValThreeComboLineC>();
    case LID_DeltaFour: return std::make_unique<DelValFourComboLineC>();
    // The quality line has a control only while GNSS is active; otherwise it gets null, like an id
    // that the switch does not know.
    case LID_Quality: return IsGnssActive() ? CreateShortLine(MVI_3DCoordQuality, P_KVX_SHORT_QUALITY) : nullptr;
    case LID_TangentPoint: return CreateShortLine(MVI_DelStaNeaHzTng, P_KVX_SHORT_TANGENT_POINT);
    default: return nullptr;
    }
}

void StakeMeasDialogC::UpdateFromModel()
{
    // The notice goes out on each update for as long as the orientation is set to a known point,
    // and before the base class refreshes the page.
    if (ActiveSettings().GetOrientation() == ORIENTATE_KnownPoint)
        ActiveSettings().GetSubject().Notify(EV_KnownPointWanted);
    BaseMeasDialogC::UpdateFromModel();
}

int RoadStakeMeasDialogC::GetLineId(int nPosition) const
{
    // With a method that is not a road stake method the list ends at once.
    if (!VERIFY(IsRoadStakeMethod(ActiveMethodId())))
        return LID_End;
    // A crown has two height differences, one for each side, so its list holds two delta lines
    // where the other methods have gaps.
    if (ActiveMethodId() == SO_StakeCrown)
        return PickLine({LID_Chainage, LID_Gap, LID_Offset, LID_HalfGap, LID_DeltaThree, LID_DeltaFour, LID_HalfGap,
                         LID_TangentPoint},
                        nPosition);
    return PickLine({LID_Chainage, LID_Gap, LID_Offset, LID_Gap, LID_Gap, LID_Gap, LID_TangentPoint}, nPosition);
}

} // namespace KVX
