/*
 * Offers the steps that follow the survey, and shows and stores what the model computes. The
 * selection has the model calculate before it opens a results or points controller, so those pages
 * only fetch values already worked out. When such a child closes, the choice moves on: angles,
 * distances, points, exit. More sets can be measured from here too, by way of the number of sets
 * and then the survey. Storing goes through the model and needs an application record, which is
 * created if there is none yet.
 */
#include "SOA_Calculation.hpp"

#include "GUI_Config.hpp"

#include "GUI_Message.hpp"
#include "QAF_Texts.hpp"
#include "SOA_Help.hpp"
#include "SOA_MapView.hpp"
#include "SOA_ResultTables.hpp"
#include "SOA_SetsNumber.hpp"
#include "SOA_Survey.hpp"
#include "SOA_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>

namespace SOA {
namespace {

constexpr int DLG_Selection = 0;
constexpr int MSG_CannotCalculate = 5909;
constexpr int MSG_Stored = 5911;
constexpr int MSG_StoreResults = 5912;
constexpr int MSG_AffixEmpty = 66;
constexpr int MAX_AFFIX = 4;
constexpr int ANGLE_DECIMALS = 4;
constexpr int DEVIATION_DECIMALS = 5;

const StringC NOT_AVAILABLE_TEXT("-----");

/// A result shows at least as many decimals as the readings it comes from, and at least the given ones.
StringC FormatOrMissing(bool bAvailable, UTL::QuantityT eQuantity, double dValue, int nLeastDecimals)
{
    const GUI::DisplaySettingsC& oSettings = GUI::ConfigC::Get();
    const int nOwn = eQuantity == UTL::Q_Distance ? oSettings.nDistanceDecimals : oSettings.nAngleDecimals;
    // The larger count wins: where 4 decimals are asked for, a display setting of 3 still gives 4,
    // and a setting of 5 gives 5. Angles and directions both follow the angle setting.
    return bAvailable ? UTL::FormatWithUnit(eQuantity, dValue, std::max(nLeastDecimals, nOwn)) : NOT_AVAILABLE_TEXT;
}

/// The counts and deviations of one observation.
class DeviationPageC : public GUI::DialogC {
public:
    DeviationPageC(SetsModelC& oModel, ObservationT eKind) : m_oModel(oModel), m_eKind(eKind) {}

protected:
    void CreateCtrls() override
    {
        m_poTargets = &AddOutput(IC_Integer, P_TARGETS_USED);
        m_poSets = &AddOutput(IC_Integer, P_SETS_USED);
        AddSpacer();
        m_poSingle = &AddOutput(IC_String, P_STDDEV_SINGLE);
        m_poMean = &AddOutput(IC_String, P_STDDEV_MEAN);
    }

    void UpdateFromModel() override
    {
        // The horizontal and the vertical page both count by the angles used and so show the same
        // two counts; only the slope distance goes by the distances used.
        const bool bDistance = m_eKind == OBS_SlopeDist;
        m_poTargets->SetValue(m_oModel.GetTargetCount(bDistance ? TK_DistUsed : TK_AngleUsed));
        m_poSets->SetValue(m_oModel.GetSetCount(bDistance ? SK_DistUsed : SK_AngleUsed));
        const UTL::QuantityT eQuantity = bDistance ? UTL::Q_Distance : UTL::Q_Angle;
        const int nDecimals = DEVIATION_DECIMALS;
        // The first pass fills the line of the single observation, the second that of the mean.
        // Each is judged on its own, so one can show a value while the other shows dashes.
        for (const bool bMean : {false, true}) {
            double dValue = NOT_AVAILABLE;
            const bool bAvailable = m_oModel.GetStdDev(dValue, m_eKind, bMean);
            (bMean ? m_poMean : m_poSingle)->SetString(FormatOrMissing(bAvailable, eQuantity, dValue, nDecimals));
        }
    }

private:
    SetsModelC& m_oModel;
    ObservationT m_eKind;
    // These pointers are null until CreateCtrls has run. UpdateFromModel uses them without a test,
    // so it must not be called earlier.
    GUI::ComboLineCtrlC* m_poTargets = nullptr;
    GUI::ComboLineCtrlC* m_poSets = nullptr;
    GUI::ComboLineCtrlC* m_poSingle = nullptr;
    GUI::ComboLineCtrlC* m_poMean = nullptr;
};

/// Each target's averages, one line each.
class AveragesPageC : public GUI::DialogC {
public:
    AveragesPageC(SetsModelC& oModel, CalcKindT eKind) : m_oModel(oModel), m_eKind(eKind) {}

protected:
    // The lines are built on showing and not in CreateCtrls, because their number depends on the
    // targets and their values on the latest calculation. The old ones are deleted first;
    // otherwise a second showing would add the same lines again.
    void OnShow() override
    {
        DeleteAllCtrls();
        // Targets count from 1. Three targets give 9 lines for angles (id, horizontal and vertical
        // average of each) and 6 for distances (id and average).
        for (std::uint16_t unTarget = 1; unTarget <= m_oModel.GetTargetCount(); ++unTarget) {
            AddOutput(IC_String, UTL::Format("%s %d", C_TARGET, unTarget)).SetString(m_oModel.GetTargetId(unTarget));
            const auto fnAdd = [&](const UTL::TextC& oLabel, ObservationT eKind, UTL::QuantityT eQuantity,
                                   int nDecimals) {
                // A target without an average keeps its line and shows dashes, so the lines of the
                // other targets stay in step with their numbers.
                double dValue = NOT_AVAILABLE;
                const bool bAvailable = m_oModel.GetAvg(dValue, eKind, unTarget);
                AddOutput(IC_String, UTL::Format("%s %d", oLabel, unTarget))
                    .SetString(FormatOrMissing(bAvailable, eQuantity, dValue, nDecimals));
            };
            if (m_eKind == CALC_Angle) {
                fnAdd(C_HZ_AVERAGE, OBS_HorizAngle, UTL::Q_Direction, ANGLE_DECIMALS);
                fnAdd(C_V_AVERAGE, OBS_VertAngle, UTL::Q_Angle, ANGLE_DECIMALS);
            } else {
                fnAdd(C_DIST_AVERAGE, OBS_SlopeDist, UTL::Q_Distance, ANGLE_DECIMALS);
            }
        }
    }

private:
    SetsModelC& m_oModel;
    CalcKindT m_eKind;
};

} // namespace

// ---- Calculation selection

CalculationSelectionControllerC::CalculationSelectionControllerC(SetsModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

void CalculationSelectionControllerC::OnInitialize()
{
    // The title names the point list that the sets were measured on.
    const StringC strList = m_oModel.GetPointListName();
    GUI::DialogC& oDialog = MakeDialog(DLG_Selection, strList.IsEmpty() ? StringC(T_CALCULATION)
                                                                        : UTL::Format("%s %s", T_CALCULATION, strList));
    oDialog.SetHelpId(HELP_Results);
    m_poSetsInfo = &oDialog.AddOutput(GUI::IC_Integer, StringC(P_SETS_MEASURED));
    UpdateSetsInfo();
    m_poChoice = &oDialog.AddChoice(GUI::NO_ID, StringC(P_NEXT_STEP),
                                    {{V_MEASURE_MORE_SETS, DS_MeasureMoreSets},
                                     {V_CALCULATE_ANGLES, DS_CalculateAngles},
                                     {V_CALCULATE_DISTANCES, DS_CalculateDistances},
                                     {V_COMPUTE_POINTS, DS_ComputePoints},
                                     {V_EXIT, DS_Exit}});
    m_poChoice->SetSelectedId(DS_CalculateAngles);
    SetKey(GUI::FK_F1, K_CONTINUE, [this] { OnF1Pressed(); });
}

// Called while the dialog is built and again after more sets were measured, since the line does
// not follow the model by itself.
void CalculationSelectionControllerC::UpdateSetsInfo()
{
    // Only whole sets are kept once the survey ends, so every set counts.
    if (m_poSetsInfo)
        m_poSetsInfo->SetValue(m_oModel.GetSetCount());
}

// OnControllerClosed leaves a closed child in place, so one from an earlier run may still hold the
// id. Removing it first makes each run start with a new controller and the present state of the
// model.
void CalculationSelectionControllerC::RunChild(ChildT eId, std::unique_ptr<GUI::ControllerC> poChild)
{
    RemoveController(eId);
    AddController(eId, std::move(poChild));
    SetActiveController(eId);
}

void CalculationSelectionControllerC::OnF1Pressed()
{
    const int nChoice = m_poChoice->GetSelectedId();
    switch (nChoice) {
    case DS_MeasureMoreSets: RunChild(SOA_MeasureSets, std::make_unique<SetsNumberInputControllerC>(m_oModel)); return;
    case DS_CalculateAngles:
    case DS_CalculateDistances: {
        const CalcKindT eKind = nChoice == DS_CalculateAngles ? CALC_Angle : CALC_Distance;
        // The calculation has to come before the child is made, since the result pages only read
        // from the model. If it fails, the selection stays open and another step can be chosen.
        if (!m_oModel.Calculate(eKind)) {
            GUI::ShowError(M_CANNOT_CALCULATE, MSG_CannotCalculate);
            return;
        }
        RunChild(nChoice == DS_CalculateAngles ? SOA_CalculateAngle : SOA_CalculateDistance,
                 std::make_unique<ResultsControllerC>(m_oModel, eKind));
        return;
    }
    // The test stops at the first failure: if the angles cannot be calculated, the distances are
    // not tried. Either failure gives the same message.
    case DS_ComputePoints:
        // Points come from the averages of both.
        if (!m_oModel.Calculate(CALC_Angle) || !m_oModel.Calculate(CALC_Distance)) {
            GUI::ShowError(M_CANNOT_CALCULATE, MSG_CannotCalculate);
            return;
        }
        RunChild(SOA_ComputePoints, std::make_unique<ComputePointsControllerC>(m_oModel));
        return;
    // Exit ends here. The application closes itself when this controller closes, whatever the exit
    // code.
    default: Close(GUI::EC_KEY_CONT);
    }
}

void CalculationSelectionControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == SOA_MeasureSets) {
        // Only a confirmed number of sets leads on to the survey; after Esc the choice stays as it
        // was.
        if (nExitCode == GUI::EC_KEY_CONT)
            RunChild(SOA_SetsSurvey, std::make_unique<SetsSurveyControllerC>(m_oModel));
        return;
    }
    if (nId == SOA_SetsSurvey) {
        // An incomplete last set is dropped before the count is shown again, provided there are at
        // least two sets. The choice then returns to the angles, because the added sets call for a
        // new calculation.
        if (m_oModel.IsLastSetIncomplete() && m_oModel.GetSetCount() >= 2)
            VERIFY(m_oModel.Delete(LIST_Set, m_oModel.GetSetCount()));
        m_poChoice->SetSelectedId(DS_CalculateAngles);
        UpdateSetsInfo();
        return;
    }
    // The exit code plays no part: leaving the angle results with Esc also proposes the distances
    // next. An id that is not in the map leaves the choice alone.
    const std::map<int, int> NEXT = {{SOA_CalculateAngle, DS_CalculateDistances},
                                     {SOA_CalculateDistance, DS_ComputePoints},
                                     {SOA_ComputePoints, DS_Exit}};
    if (const auto it = NEXT.find(nId); it != NEXT.end())
        m_poChoice->SetSelectedId(it->second);
}

// ---- Results

ResultsControllerC::ResultsControllerC(SetsModelC& oModel, CalcKindT eKind) : m_oModel(oModel), m_eKind(eKind)
{
    SetModel(&oModel);
    SetTitle(eKind == CALC_Angle ? T_ANGLE_RESULTS : T_DISTANCE_RESULTS);
    // Angles get one deviation page each for horizontal and vertical, distances a single one. With
    // the targets and the map this makes 4 pages for angles and 3 for distances.
    if (eKind == CALC_Angle) {
        AddPage(std::make_unique<DeviationPageC>(oModel, OBS_HorizAngle), TT_HZ)->SetHelpId(HELP_Results);
        AddPage(std::make_unique<DeviationPageC>(oModel, OBS_VertAngle), TT_V)->SetHelpId(HELP_Results);
    } else {
        AddPage(std::make_unique<DeviationPageC>(oModel, OBS_SlopeDist), TT_DISTANCE)->SetHelpId(HELP_Results);
    }
    AddPage(std::make_unique<AveragesPageC>(oModel, eKind), TT_TARGETS)->SetHelpId(HELP_Results);
    AddPage(std::make_unique<MapViewControllerC>(oModel), QAF::TT_MAP_TOK)->SetHelpId(HELP_Map);
    SetKey(GUI::FK_F5, K_PER_SET, [this] {
        const auto eMode =
            m_eKind == CALC_Angle ? ViewResultControllerC::RV_AngleSets : ViewResultControllerC::RV_DistSets;
        m_oModel.SetResultView(eMode);
        VERIFY(RunController(CTL_ResultsPerSet, std::make_unique<ViewResultControllerC>(m_oModel, eMode)));
    });
    // The screen closes only after a successful store. By then m_bStored is set, so CanClose does
    // not ask about storing again.
    SetKey(GUI::FK_F1, QAF::K_STORE_TOK, [this] {
        if (StoreResults())
            Close(GUI::EC_KEY_CONT);
    });
}

void ResultsControllerC::OnControllerClosed(int nId, int /*nExitCode*/)
{
    if (nId != CTL_ResultsPerSet)
        return;
    RemoveController(nId);
    // What was switched in or out has been computed anew.
    if (GUI::TabbedDialogC* poFrame = GetTabbedDialog())
        poFrame->Refresh();
}

// The results need an application record to belong to. It is created only when the model has none,
// so angles and distances stored one after the other share it; if it cannot be created, nothing is
// stored.
bool ResultsControllerC::StoreResults()
{
    if (m_oModel.GetApplRef().IsNull() && !m_oModel.CreateApplRecord())
        return false;
    const bool bStored = m_eKind == CALC_Angle ? m_oModel.StoreAngleResult() : m_oModel.StoreDistResult();
    // The flag gathers successes: once a store has worked, a later one that fails does not clear
    // it.
    m_bStored = m_bStored || bStored;
    if (bStored)
        GUI::ShowStatus(M_RESULTS_STORED);
    return bStored;
}

// The question comes only when bAsked is set and nothing has been stored from this screen. No
// leaves without storing, Cancel stays.
bool ResultsControllerC::CanClose(bool bAsked)
{
    if (!bAsked || m_bStored)
        return true;
    const int nAnswer = GUI::ShowMessage(GUI::MK_Question, MSG_StoreResults, M_STORE_RESULTS,
                                         GUI::MB_Yes | GUI::MB_No | GUI::MB_Cancel);
    if (nAnswer == GUI::MB_Cancel)
        return false;
    // A failed store keeps the screen.
    return nAnswer == GUI::MB_No || StoreResults();
}

// ---- Computed points

ComputePointsControllerC::ComputePointsControllerC(SetsModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

void ComputePointsControllerC::OnInitialize()
{
    SetTitle(T_COMPUTE_POINTS);
    GUI::DialogC& oDialog = *AddPage(std::make_unique<GUI::DialogC>(), T_COMPUTE_POINTS);
    oDialog.SetHelpId(HELP_ComputePoints);
    AddPage(std::make_unique<MapViewControllerC>(m_oModel), QAF::TT_MAP_TOK)->SetHelpId(HELP_Map);
    // The points come from the distances' averages: these are the targets and sets that enter them.
    oDialog.AddOutput(GUI::IC_Integer, StringC(P_TARGETS_USED)).SetValue(m_oModel.GetTargetCount(TK_DistUsed));
    oDialog.AddOutput(GUI::IC_Integer, StringC(P_SETS_USED)).SetValue(m_oModel.GetSetCount(SK_DistUsed));
    oDialog.AddSpacer();
    // The field itself accepts an empty text; it is OnCompute that turns it down, with a message.
    m_poAffix = &oDialog.AddLine(GUI::IC_String, P_AFFIX).MaxChars(MAX_AFFIX).MayBeEmpty();
    m_poAffix->SetString(m_oModel.GetPrefixSuffix());
    // The ids 1 and 0 are the model's prefix flag as a number; OnCompute compares with 1 to turn
    // the choice back into the flag.
    m_poPlace = &oDialog.AddChoice(P_AFFIX_PLACE, {{V_PREFIX, 1}, {V_SUFFIX, 0}});
    m_poPlace->SetSelectedId(m_oModel.IsPrefix() ? 1 : 0);
    SetKey(GUI::FK_F1, V_COMPUTE_POINTS, [this] { OnCompute(); });
}

void ComputePointsControllerC::OnCompute()
{
    // Both entries go into the model before the check, so they are kept even if it fails. Trimming
    // makes an affix of blanks alone count as empty.
    m_oModel.SetPrefixSuffix(m_poAffix->GetString().Trimmed());
    m_oModel.SetPrefix(m_poPlace->GetSelectedId() == 1);
    // Without one the points would take the targets' own ids and replace the measured points.
    if (m_oModel.GetPrefixSuffix().IsEmpty()) {
        GUI::ShowError(M_AFFIX_EMPTY, MSG_AffixEmpty);
        return;
    }
    // A record made when the results were stored earlier is used again; without any record the
    // screen stays open.
    if (m_oModel.GetApplRef().IsNull() && !m_oModel.CreateApplRecord())
        return;
    // The results that the points come from are stored with them, in place of those stored before.
    if (!m_oModel.StoreAngleResult() || !m_oModel.StoreDistResult() || !m_oModel.StoreComputePoints())
        return;
    // Reached only when angles, distances and points were stored, in that order. The first failure
    // returns above, skips the rest and leaves the screen open.
    GUI::ShowInformation(M_POINTS_COMPUTED, MSG_Stored);
    Close(GUI::EC_KEY_CONT);
}

} // namespace SOA
