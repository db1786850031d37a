/*
 * Runs the application as a chain of controllers: Run opens one, and OnControllerClosed picks the
 * next from the id and exit code of the one that closed. The controllers share one model, apart
 * from the telescope positioning, which is handed its angles. What the model holds also steers the
 * way: whether monitoring is on, whether the last set is whole, and how many sets there are. After
 * the survey the telescope may first turn to the first target; then RunAfterSets goes on.
 */
#include "SOA_Application.hpp"

#include "GUI_Message.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "SOA_Calculation.hpp"
#include "SOA_ConfigController.hpp"
#include "SOA_MonitTimer.hpp"
#include "SOA_PointsSelection.hpp"
#include "SOA_SetsNumber.hpp"
#include "SOA_Survey.hpp"
#include "SOA_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace SOA {
namespace {

constexpr int MSG_Quit = 5918;

} // namespace

// ConfigControllerC loads as it is constructed, so the local object needs no further call and may
// go when this constructor returns.
SetsApplicationC::SetsApplicationC() : ApplicationC(APPLICATION)
{
    SetModel(m_poModel.get());
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
    // Loads the settings.
    ConfigControllerC oLoader(*m_poConfig);
}

void SetsApplicationC::OnActivate()
{
    // The settings that took their defaults are named by the start, over the first screen.
    VERIFY(Run(SOA_PointsSelection));
}

// The question is put only when bAsked is set; otherwise closing is allowed at once. An answer
// other than Yes keeps the application open.
bool SetsApplicationC::CanClose(bool bAsked)
{
    return !bAsked || GUI::ShowMessage(GUI::MK_Question, MSG_Quit, M_QUIT, GUI::MB_YesNo) == GUI::MB_Yes;
}

std::unique_ptr<GUI::ControllerC> SetsApplicationC::CreateController(ControllerT eId)
{
    switch (eId) {
    case SOA_PointsSelection: return std::make_unique<PointsSelectionControllerC>(*m_poModel);
    case SOA_MeasureSets: return std::make_unique<SetsNumberInputControllerC>(*m_poModel);
    case SOA_SetsSurvey: return std::make_unique<SetsSurveyControllerC>(*m_poModel);
    case SOA_CalculationSelection: return std::make_unique<CalculationSelectionControllerC>(*m_poModel);
    case SOA_SetsDefMonitTimer: return std::make_unique<DefMonitTimerControllerC>(*m_poModel);
    case SOA_PositTelescope: return std::make_unique<QTF::PositTelescopeControllerC>();
    }
    VERIFY(!"Not supported controller");
    return {};
}

// A controller is made on first use and kept until RemoveController. The point selection is not
// removed when it closes, so a later Run brings back the same object with its state, while the
// others start anew.
bool SetsApplicationC::Run(ControllerT eId)
{
    if (!GetController(eId))
        AddController(eId, CreateController(eId));
    return SetActiveController(eId);
}

void SetsApplicationC::OnControllerClosed(int nId, int nExitCode)
{
    SetsModelC& oModel = *m_poModel;
    const bool bBack = nExitCode == GUI::EC_KEY_ESC;
    switch (nId) {
    case SOA_PointsSelection:
    case SOA_MeasureSets:
    case SOA_SetsDefMonitTimer:
        if (nExitCode == GUI::EC_KEY_QUIT) {
            Close(GUI::EC_KEY_CONT);
        } else if (bBack) {
            // When the surveyor declines to quit, the controller that has just closed is made
            // active again; without this no screen would be left in charge.
            if (!Close(GUI::EC_KEY_QUIT, true))
                SetActiveController(nId, false);
        } else if (nId == SOA_PointsSelection) {
            VERIFY(Run(oModel.IsMonitoring() ? SOA_SetsDefMonitTimer : SOA_MeasureSets));
        } else {
            RemoveController(nId);
            // A timer given up leaves the number of sets to the surveyor.
            VERIFY(Run(nId == SOA_SetsDefMonitTimer && !oModel.IsMonitoring() ? SOA_MeasureSets : SOA_SetsSurvey));
        }
        break;
    case SOA_SetsSurvey:
        RemoveController(SOA_SetsSurvey);
        if (nExitCode == GUI::EC_KEY_QUIT) {
            Close(GUI::EC_KEY_CONT);
            break;
        }
        if (bBack) {
            // Esc drops an incomplete last set only when there are at least two: of 3 sets with
            // the third incomplete, 2 remain, while a sole incomplete set is kept.
            if (oModel.IsLastSetIncomplete() && oModel.GetSetCount() >= 2)
                VERIFY(oModel.Delete(LIST_Set, oModel.GetSetCount()));
            VERIFY(Run(SOA_MeasureSets));
            break;
        }
        if (nExitCode != GUI::EC_KEY_CONT)
            break;
        // Here even a sole incomplete set goes, which can leave 0 sets and so leads RunAfterSets
        // to the point selection.
        if (oModel.IsLastSetIncomplete())
            VERIFY(oModel.Delete(LIST_Set, oModel.GetSetCount()));
        // If positioning has started, RunAfterSets must wait until that controller closes; it is
        // called here only when there is nothing to position.
        if (!PositTelescopeToFirstTarget())
            RunAfterSets();
        break;
    case SOA_PositTelescope:
        RemoveController(SOA_PositTelescope);
        RunAfterSets();
        break;
    case SOA_CalculationSelection:
        RemoveController(SOA_CalculationSelection);
        Close(GUI::EC_KEY_CONT);
        break;
    default: break;
    }
}

// With 0 or 1 set the way leads back to the point selection, with 2 or more to the calculation.
void SetsApplicationC::RunAfterSets()
{
    VERIFY(Run(m_poModel->GetSetCount() < 2 ? SOA_PointsSelection : SOA_CalculationSelection));
}

// The angles are those of the first target's first measurement. False means that no positioning
// was started and the caller has to go on by itself. The vector is tested for being empty before
// front(), which is undefined on an empty one.
bool SetsApplicationC::PositTelescopeToFirstTarget()
{
    const TargetC* poFirst = m_poModel->GetTarget(1);
    if (!poFirst || !poFirst->m_bAngleUsed || poFirst->m_vecMeasurements.empty() ||
        !IsAvailable(poFirst->m_vecMeasurements.front().m_dHorizAngle))
        return false;
    const MeasInfoC& oSet1 = poFirst->m_vecMeasurements.front();
    if (!GetController(SOA_PositTelescope))
        AddController(SOA_PositTelescope, CreateController(SOA_PositTelescope));
    auto* poPosit = GetController<QTF::PositTelescopeControllerC>(SOA_PositTelescope);
    if (!VERIFY(poPosit))
        return false;
    poPosit->SetTarget(oSet1.m_dHorizAngle, oSet1.m_dVertAngle);
    return VERIFY(SetActiveController(SOA_PositTelescope));
}

} // namespace SOA
