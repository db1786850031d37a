/*
 * Turns a typed bearing and distance from the station into the model's stake target. The dialog
 * lines are bound to file-level values that outlive the controller, so the next entry starts from
 * the last one. F1 closes with EC_KEY_CONT only after the target is set, so the caller can take
 * that code as a new target.
 */
#include "STO_TpsManualEntry.hpp"

#include "GUI_Gui.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "SDI_Survey.hpp"
#include "STO_TpsTexts.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

namespace STO::TPS {
namespace {

constexpr int DLG_Target = 0;

double g_dLastDirection = UNDEFINED;
double g_dLastDistance = UNDEFINED;
double g_dLastHeight = UNDEFINED;

bool CheckFilled(GUI::ComboLineCtrlC& oLine, const UTL::TextC& oWhat)
{
    if (!oLine.IsEmpty())
        return true;
    GUI::ShowNameEmpty(oWhat);
    oLine.SetFocus();
    return false;
}

} // namespace

ManualEntryControllerC::ManualEntryControllerC(StakeoutModelC& oModel, const SDI::PositionC& oStation)
    : m_oModel(oModel), m_oStation(oStation), m_oIdGenerator(QAF::IdGeneratorC::IK_TpsPoints, &oModel.GetSurveyModel())
{
    m_oIdGenerator.Reset();
    GUI::DialogC& oDialog = MakeDialog(DLG_Target, T_SO_MANUAL);
    m_poPtIdCtrl = &QAF::AddStockLine(oDialog, QAF::SMC_TYP_PointId, &oModel.GetSurveyModel());
    m_poDirection = &oDialog.AddLine(IC_AngleHz, P_SO_MANUAL_DIRECTION).MayBeEmpty().Bind(g_dLastDirection);
    m_poDistance =
        &oDialog.AddLine(IC_Distance, P_SO_MANUAL_DISTANCE).Range(0.0, UNDEFINED).MayBeEmpty().Bind(g_dLastDistance);
    m_poHeight = &oDialog.AddLine(IC_Distance, P_SO_HEIGHT).MayBeEmpty().Bind(g_dLastHeight);
    SetKey(FK_F1, K_SO_STAKE);
    SetIdKey();
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
}

void ManualEntryControllerC::SetIdKey()
{
    // The key's text depends on the generator's mode, so each toggle sets the key anew.
    SetKey(FK_ShiftF5, m_oIdGenerator.GetToggleKeyText(), [this] {
        m_oIdGenerator.ToggleIndividual();
        SetIdKey();
    });
}

void ManualEntryControllerC::OnF1Pressed()
{
    // Evaluation stops at the first empty line, so a single message appears and the focus stays
    // there. The height may be left out.
    if (!CheckFilled(*m_poPtIdCtrl, V_SO_THE_ID) || !CheckFilled(*m_poDirection, V_SO_THE_DIRECTION) ||
        !CheckFilled(*m_poDistance, V_SO_THE_DISTANCE))
        return;
    SDI::PositionC oTarget = SDI::ComputePolar(m_oStation, m_poDirection->GetValue(), m_poDistance->GetValue());
    oTarget.SetHeight(m_poHeight->GetValue());
    // A height of 12.5 gives SC_PositionAndHeight, an empty one SC_PositionOnly.
    oTarget.eSubclass = oTarget.HasHeight() ? SDI::SC_PositionAndHeight : SDI::SC_PositionOnly;
    m_oModel.SetStakePt(oTarget);
    Close(EC_KEY_CONT);
}

} // namespace STO::TPS
