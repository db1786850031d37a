/*
 * Stakes to the line on top of the stakeout's controller: the line supplies the targets and
 * limits, the stakeout measures and stores. A measurement beyond the line's limits opens a check
 * that is built afresh with the current differences. Store notes whether a point was really
 * stored, and the handlers for measuring, the store key and the closed check use that note to
 * decide whether to go on. Going on from the check means the next point in a grid, and otherwise
 * closing with an exit code that tells how it ended.
 */
#include "REF_TPS_Stakeout.hpp"

#include "STO_Texts.hpp"
#include "STO_TpsTexts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF::TPS {

// The check

namespace {

/// The stakeout's own lines know only its own limits, which are off while staking to the line: the line's mark
/// goes on the height's line and on the 2D difference's.
void MarkStakeoutLines(GUI::DialogC& oDialog, const RefStakeoutControllerC::ExceededC& oExceeded)
{
    // The lines are found by their label texts, so this has to run while the labels are still
    // unchanged. A cut line, for example, gets the over-limit text in brackets and the alert when
    // bHeight is set; a label that matches none of the texts is left alone.
    for (GUI::BaseCtrlC* poCtrl : oDialog.GetCtrls()) {
        const StringC& strLabel = poCtrl->GetLabel();
        const bool bHeight = strLabel == StringC(STO::P_SO_FILL) || strLabel == StringC(STO::P_SO_CUT) ||
                             strLabel == StringC(STO::P_SO_CUT_OR_FILL_TOK);
        const bool bPlan = strLabel == StringC(STO::P_SO_DIFF_2D);
        if ((bHeight && oExceeded.bHeight) || (bPlan && oExceeded.bPosition)) {
            poCtrl->SetLabel(UTL::Format("%s (%s)", strLabel, STO::V_SO_OVER_LIMIT));
            poCtrl->SetAlert(true);
        }
    }
}

} // namespace

RefTpsDiffCheckControllerC::RefTpsDiffCheckControllerC(RefTpsStakeoutModelC& oModel, const PolarLinesC& oPolarLines,
                                                       const RefStakeoutControllerC::ExceededC& oExceeded)
    : DiffCheckControllerC(oModel, oPolarLines)
{
    GUI::DialogC* poDialog = GetDialog<GUI::DialogC>(0);
    // Without the dialog there is nothing to mark or add to, and the check stays as the stakeout
    // built it.
    if (!VERIFY(poDialog != nullptr))
        return;
    poDialog->SetTitle(StringC(T_LINE_DIFF_CHECK));
    poDialog->SetInfoText(StringC(I_LINE_DIFF_CHECK));
    poDialog->SetHelpId(HLP_DiffCheck);
    MarkStakeoutLines(*poDialog, oExceeded);
    // A value that is not valid is shown empty rather than as a number. The mark follows bOver
    // alone.
    const auto fnAdd = [&](const UTL::TextC& oLabel, const OptionalValueC& oValue, bool bOver) {
        const StringC strLabel = bOver ? UTL::Format("%s (%s)", oLabel, STO::V_SO_OVER_LIMIT) : StringC(oLabel);
        poDialog->AddOutput(GUI::IC_Distance, strLabel)
            .Value(oValue.m_bValid ? GUI::ItemValueC(oValue.m_dValue) : GUI::ItemValueC())
            .SetAlert(bOver);
    };
    poDialog->AddSpacer();
    fnAdd(P_CHECK_ALONG, oModel.GetDeltaDistAlong(), oExceeded.bChainage);
    fnAdd(P_CHECK_ACROSS, oModel.GetDeltaOffset(), oExceeded.bOffset);
}

// The controller

RefTpsStakeoutControllerC::RefTpsStakeoutControllerC(RefLineModelC& oModel, RefTpsStakeoutModelC& oStake)
    : TpsLineStakeoutBaseC(oModel, oStake, TPS_ALONG_LINE)
{
}

std::unique_ptr<STO::StakePageDialogC> RefTpsStakeoutControllerC::CreateStakePage()
{
    return CreateLinePage(std::make_unique<QTF::BullsEyeDrawCtrlC>(), QAF::SMC_TYP_ReflectorHeight,
                          STO::TPS::P_SO_REFLECTOR_HEIGHT);
}

void RefTpsStakeoutControllerC::OnEnter()
{
    TpsLineStakeoutBaseC::OnEnter();
    // Once the screen is up, the telescope turns to the first target when the settings say so.
    m_oStartTimer.Start(1);
}

void RefTpsStakeoutControllerC::OnLeave(int nExitCode)
{
    // A timer still running would call OnTargetChanged after the controller was left.
    m_oStartTimer.Stop();
    TpsStakeoutControllerC::OnLeave(nExitCode);
}

void RefTpsStakeoutControllerC::LayOutKeys()
{
    // The stakeout's keys are laid out first, and the ones below replace them. While the
    // instrument is busy or cannot measure distances, F1 and F2 stay as the stakeout set them.
    TpsStakeoutControllerC::LayOutKeys();
    if (!IsBusy() && TPI::Sensor()->HasCapability(TPI::CAP_Distance)) {
        // Before it measures, the instrument is checked as measuring to the line checks it.
        SetFunctionKey(FK_F1, K_MEASURE_AND_STORE_LINE, [this] {
            // The target is checked first, so the message about the level appears only when there
            // is something to measure to.
            if (CheckTarget() && CheckInstrumentLevel(m_poModel->GetSensorConfigModel()))
                MeasureAndStore();
        });
        SetFunctionKey(FK_F2, STO::TPS::K_SO_DISTANCE, [this] {
            if (CheckTarget() && CheckInstrumentLevel(m_poModel->GetSensorConfigModel()))
                StartDist();
        });
    }
    if (!IsBusy())
        SetFunctionKey(FK_F3, STO::TPS::K_SO_RECORD, [this] { OnStoreKeyPressed(); });
    // Only a target with an id of its own gives a name to come back to.
    if (!IsBusy() && !GetTargetPointId().IsEmpty()) {
        // Back from an id of the surveyor's own, the grid point is named by its place again.
        QAF::IdGeneratorC& oIds = *GetMeasurement().GetIdGenerator();
        SetFunctionKey(FK_ShiftF5, oIds.GetToggleKeyText(), [this, &oIds] {
            oIds.ToggleIndividual();
            if (!oIds.IsIndividual())
                m_poModel->GetSurveyModel().SetPointId(GetTargetPointId());
            LayOutKeys();
        });
    }
    // Laid out in every state, busy or not.
    LayOutStepKeys();
}

bool RefTpsStakeoutControllerC::IsCheckDue()
{
    if (FindExceededLimits().empty())
        return false;
    // The check shows the differences as they are now, so it is made anew each time.
    AddController(CTL_DIFF_CHECK,
                  std::make_unique<RefTpsDiffCheckControllerC>(*m_poModel, GetPolarLines(), FindExceeded()));
    return true;
}

bool RefTpsStakeoutControllerC::Store()
{
    // The outcome is noted and handed on unchanged, so the stakeout sees the same result while the
    // line's handlers can ask for it later.
    return NoteStored(TpsStakeoutControllerC::Store());
}

void RefTpsStakeoutControllerC::OnTargetPointMeasFinished(MeasStatusT eStatus)
{
    // When the point was stored and the line goes on, the stakeout's own ending is left out;
    // otherwise it runs as usual.
    if (!GoOnIfStored(EC_StoredAfterMeasuring))
        TpsStakeoutControllerC::OnTargetPointMeasFinished(eStatus);
}

void RefTpsStakeoutControllerC::OnStoreKeyPressed()
{
    OnStoreKey();
    GoOnIfStored(EC_StoredByKey);
}

void RefTpsStakeoutControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The stakeout handles the closing first; the line's part then judges the result.
    TpsLineStakeoutBaseC::OnControllerClosed(nId, nExitCode);
    if (nId == CTL_DIFF_CHECK)
        OnDiffCheckClosed(nExitCode);
}

void RefTpsStakeoutControllerC::OnDiffCheckClosed(int nExitCode)
{
    // Taken before the exit code is looked at, so that every way out of the check takes the note.
    const bool bStored = TakeStored();
    // Back keeps the target for another measurement, and so does Store when the point was not
    // stored, so no target is passed over by a failed store.
    if (nExitCode == STO::DiffCheckControllerC::EC_Back ||
        (nExitCode == STO::DiffCheckControllerC::EC_Store && !bStored))
        return;
    if (nExitCode != STO::DiffCheckControllerC::EC_Store && nExitCode != STO::DiffCheckControllerC::EC_Skip)
        return;
    // A grid goes on to its next point after Store and Skip alike, and the controller stays open.
    if (GetRefLineModel()->GetTask() == TSK_GRIDSTAKE_LINE) {
        GridNextPoint();
        ShowNewTarget();
        return;
    }
    // Outside a grid the caller learns the outcome from the code: 1006 after storing, 1005 after
    // skipping.
    Close(nExitCode == STO::DiffCheckControllerC::EC_Store ? EC_CheckStored : EC_CheckSkipped);
}

} // namespace REF::TPS
