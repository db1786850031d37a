/*
 * Leads the surveyor through measuring R1, R2 and, where the rod has one, R3. Store keeps the
 * position of the current reflector in the model, and once the measurement is done JudgeReflector
 * compares it with the reflectors before it. Its verdict repeats the reflector, starts again from
 * R1, or goes on, closing with EC_Next after the last one. A countdown of measurement updates, set
 * anew for each reflector, delays the prompt to aim at it.
 */
#include "THP_SurveyController.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "THP_MeasurementResultAccessor.hpp"
#include "THP_SurveyPage.hpp"
#include "THP_Texts.hpp"
#include "UTL_Format.hpp"

namespace THP {
namespace {

constexpr int CTL_MeasStart = 0;
constexpr int DLG_DistAvg = 1;

constexpr int MSG_NothingToStore = 261;
constexpr int MSG_NotInLine = 5306;

// These count measurement updates, not seconds: OnMeasUpdate takes one off each time and shows the
// prompt when the count reaches 0.
constexpr int UPDATES_BEFORE_FIRST_PROMPT = 7;
constexpr int UPDATES_BEFORE_PROMPT = 4;
constexpr int UPDATES_AFTER_STORE = 6;

/// True to accept. Back rejects, so that no doubtful measurement is kept by accident.
bool AskToAccept(int nNumber, const StringC& strText, const UTL::TextC& oRejectKey)
{
    GUI::MessageDialogC oQuestion(GUI::MK_Warning, nNumber, strText);
    return oQuestion.SetKey(GUI::FK_F1, K_ACCEPT).SetKey(GUI::FK_F6, oRejectKey).Run() == GUI::FK_F1;
}

bool AskToAcceptSpacing(const SpacingErrorC& oError, double dTolerance)
{
    static constexpr struct {
        int nNumber;
        UTL::TextC oAllowed, oFound;
    } MESSAGES[] = {{5301, M_R1_R2_ALLOWED, M_R1_R2_FOUND},
                    {5302, M_R1_R3_ALLOWED, M_R1_R3_FOUND},
                    {5303, M_R2_R3_ALLOWED, M_R2_R3_FOUND}};

    // The pair is the index into the table, so the rows must stay in the order of PairT.
    const auto& oMessage = MESSAGES[oError.ePair];
    return AskToAccept(oMessage.nNumber,
                       UTL::Format("%s %s,%s %s\n%s", oMessage.oAllowed, UTL::FormatDistance(dTolerance),
                                   oMessage.oFound, UTL::FormatDistance(oError.dDifference) + ".",
                                   M_ACCEPT_OR_REMEASURE),
                       K_REMEASURE);
}

} // namespace

HptSurveyControllerC::HptSurveyControllerC(THPModelC& oModel)
    : THPMeasurementC(oModel, QAF::IdGeneratorC::IK_AuxiliaryPoints)
{
    // The trigger key has two uses: while a measurement runs it stores the distance already held,
    // otherwise it measures and stores in one go.
    SetTabbedDialog(std::make_unique<HptSurveyDialogC>(oModel, [this] {
        if (IsBusy())
            StoreHeldDistance();
        else
            MeasureAndStore();
    }));
    AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(&oModel));
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    SetUpdateOnlyWithDistance(true);
}

void HptSurveyControllerC::OnEnter()
{
    ActivateMeasurement();
    AskForReflector(UPDATES_BEFORE_FIRST_PROMPT);
    CreateDbApplication();
}

bool HptSurveyControllerC::CanClose(bool bAsked)
{
    return StopBeforeClosing(bAsked);
}

void HptSurveyControllerC::OnDialogClosed(int nId, int nExitCode)
{
    // Escape from the averaging dialog ends the measurement behind it as well; other exits leave
    // it alone.
    if (nId == DLG_DistAvg && nExitCode == EC_KEY_ESC)
        StopMeasurement();
}

void HptSurveyControllerC::SetMeasKeys(int nState)
{
    SetStandardMeasKeys(*this);
    // Help stays while a measurement runs, as it was when it started.
    if (nState == MS_Idle)
        SetKey(FK_ShiftF1, GUI::K_HELP_TOK, [] { GUI::ShowHelp(); });
    if (nState != MS_Averaging)
        SetKey(FK_F3, QAF::K_STORE_MEASUREMENT, [this] { StoreHeldDistance(); });
    SetSideKeys();
    UpdateDistAvgDialog(*this, DLG_DistAvg);
}

void HptSurveyControllerC::SetSideKeys()
{
    const bool bOnMap = GetActivePageId() == HptSurveyDialogC::PAGE_Map;
    SetKey(FK_ShiftF2, GUI::K_CONF_TOK, [this] { Close(EC_Configure); });
    // Off the map, the settings can be opened only while R1 is the current reflector; on the map,
    // whenever no measurement runs.
    ShowKey(FK_ShiftF2, !IsBusy() && (bOnMap || GetThpModel().GetReflector() == R1));
    SetIdKey(*this);
    ShowKey(FK_ShiftF5, !IsBusy() && !bOnMap);
}

void HptSurveyControllerC::AskForReflector(int nUpdatesToPrompt)
{
    THPModelC& oModel = GetThpModel();
    GetIdGenerator()->Reset();
    // A reflector whose entry already has a point ID takes it again when it is measured anew, in
    // place of the next one from the generator.
    if (const StringC& strOldId = oModel.GetEntry(oModel.GetReflector()).strPointId; !strOldId.IsEmpty())
        oModel.SetPointId(strOldId);

    SetTitle(T_MEASURE_REFLECTOR[oModel.GetReflector()]);
    SetSideKeys();
    m_nUpdatesToPrompt = nUpdatesToPrompt;
}

/// A prompt still to come waits for the news of the store.
void HptSurveyControllerC::StoreHeldDistance()
{
    // Only a prompt still pending is put off. A count of 0 means that none is due, and it must
    // stay 0 or the prompt would appear again.
    if (m_nUpdatesToPrompt > 0)
        m_nUpdatesToPrompt = UPDATES_AFTER_STORE;
    MeasTargetPoint({STEP_Store});
}

bool HptSurveyControllerC::MayMeasureDistance()
{
    GetThpModel().SuspendReflectorHeight();
    return true;
}

void HptSurveyControllerC::OnMeasUpdate(TPI::MeasHandleT nHandle)
{
    THPMeasurementC::OnMeasUpdate(nHandle);
    if (m_nUpdatesToPrompt > 0 && --m_nUpdatesToPrompt == 0)
        GUI::ShowStatus(I_AIM_AT_REFLECTOR[GetThpModel().GetReflector()]);
}

bool HptSurveyControllerC::CanStore()
{
    if (!HasDistance())
        GUI::ShowError(M_NOTHING_TO_STORE, MSG_NothingToStore);
    return HasDistance();
}

bool HptSurveyControllerC::Store()
{
    THPModelC& oModel = GetThpModel();
    if (!CanStore() || !CheckPointId() || !CreateDbApplication())
        return false;

    // A display mask may have let the surveyor type a reflector height since the distance was measured.
    oModel.SuspendReflectorHeight();
    SDI::TPSMeasDataC oMeas = oModel.GetMeasurement();
    // The position has to be that of the prism itself, since the spacings on the rod run from
    // prism to prism. The height is therefore cleared before the distance is set again and the
    // point computed from it.
    oMeas.dReflectorHeight = 0.0;
    oMeas.SetDistance(oMeas.dSlopeDist, oModel.GetSetup().dInstrumentHeight);
    oModel.SetMeasurement(oMeas, TPI::Sensor()->GetPoint(oMeas));

    DbTHPMeasurementResultAccessorC(oModel.GetResultContainer()).SetHidePointFlag(false);
    if (!GetMeasResult().Store())
        return false;
    const StringC strPointId = oModel.GetPointId();
    // Reached only after a successful store, so a failed one leaves the entry of this reflector as
    // it was.
    oModel.SetCurrentEntry({strPointId, oModel.GetPosition(), GetMeasResult().GetStoredPoint()});
    FinishStore();
    // Otherwise the surveyor looks in vain for the reflector points in the job afterwards.
    if (oModel.GetSettings().bDelAuxPt && !GetMeasResult().IsAveraging())
        GUI::ShowStatus(UTL::Format(M_REFLECTOR_STORED, strPointId));
    return true;
}

void HptSurveyControllerC::OnTargetPointMeasFinished(MeasStatusT eStatus)
{
    if (eStatus != MEAS_Done)
        return;

    THPModelC& oModel = GetThpModel();
    switch (JudgeReflector()) {
    case VERDICT_MeasureAgain:
        oModel.MeasureAgainFrom(oModel.GetReflector());
        AskForReflector(UPDATES_BEFORE_PROMPT);
        break;
    case VERDICT_StartAgain:
        // Both this verdict and the acceptance of the last reflector return early, past the
        // refresh of the dialog at the end.
        if (oModel.MeasureAgainFrom(R1))
            Close(EC_StartAgain);
        return;
    case VERDICT_Accept:
        if (oModel.GetReflector() >= oModel.GetSettings().GetLastReflector()) {
            Close(EC_Next);
            return;
        }
        GoOnToNextReflector();
    }
    GetTabbedDialog()->Refresh();
}

HptSurveyControllerC::VerdictT HptSurveyControllerC::JudgeReflector() const
{
    const RodC& oRod = GetThpModel().GetSettings();
    const ReflectorsT aoAt = GetThpModel().GetReflectors();
    const ReflectorT eMeasured = GetThpModel().GetReflector();

    // This test has to come first: CheckRodConsistency divides by the measured spacing of R2 and
    // R3, which would be close to 0 if the same prism had been measured for both.
    if (IsMeasuredTwice(aoAt, eMeasured)) {
        GUI::ShowError(M_SAME_REFLECTOR);
        return VERDICT_MeasureAgain;
    }
    const std::optional<SpacingErrorC> oError = oRod.CheckSpacings(aoAt, eMeasured);
    if (oError && !AskToAcceptSpacing(*oError, oRod.dMeasTolerance))
        return VERDICT_MeasureAgain;
    // Whether the reflectors are in line can be judged only once R3 completes the three, and the
    // surveyor is asked only if they are not.
    if (eMeasured == R3 && !oRod.CheckRodConsistency(aoAt) && !AskToAccept(MSG_NotInLine, M_NOT_IN_LINE, K_START_AGAIN))
        return VERDICT_StartAgain;
    return VERDICT_Accept;
}

void HptSurveyControllerC::GoOnToNextReflector()
{
    THPModelC& oModel = GetThpModel();
    oModel.NextReflector();
    AskForReflector(UPDATES_BEFORE_PROMPT);

    const SettingsC& oSettings = oModel.GetSettings();
    // Only R3 can be aimed at automatically, because its place follows from R1 and R2: with R1-R3
    // at 0.4 m and R1-R2 at 1.0 m it is 0.4 of the way from R1.
    if (oModel.GetReflector() == R3 && oSettings.bAutoPosition && ConfigModelC::GetCanAutoPosition()) {
        const SDI::TPSMeasDataC oAim =
            ComputeMeasValues(oSettings.PredictR3(oModel.GetReflectors()), oModel.GetSetup());
        // Just the two angles are taken from the computed values, so the corrections of the
        // distance do not matter here.
        MeasTargetPoint({STEP_TurnFace1}, oAim.dHz, oAim.dV);
    }
}

} // namespace THP
