/*
 * Shared handling of a start point's input, which can be typed, picked from the measurement job or
 * measured. Picked and measured points both pass through TakePoint, and F1 or Reset hands the
 * input to Apply. m_bModified records input not yet applied, and CanClose asks about it.
 */
#include "KVE_StartPoint.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVE_EditorModel.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "UTL_Verify.hpp"

namespace KVE {

StartPointControllerC::StartPointControllerC(KVEditorModelC& oModel)
{
    SetModel(&oModel);
}

KVEditorModelC* StartPointControllerC::GetKVEModel() const
{
    auto* poModel = GetModelAs<KVEditorModelC>();
    VERIFY(0 != poModel);
    return poModel;
}

void StartPointControllerC::OnF1Pressed()
{
    if (!Apply())
        return;
    // Cleared before closing, so that CanClose finds nothing left to ask about.
    m_bModified = false;
    Close(EC_KEY_CONT);
}

void StartPointControllerC::Reset()
{
    m_poChainage->SetChainage(m_dSavedChainage);
    RestoreSaved();
    // If the saved values are refused, the input still counts as modified.
    if (Apply())
        m_bModified = false;
}

bool StartPointControllerC::CanClose(bool bAsked)
{
    return !bAsked || !m_bModified || GetKVEModel()->AskYesNo();
}

void StartPointControllerC::OnF4Pressed()
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    if (!oJob.IsOpen() || !TakesPoint())
        return;
    RunController(CTL_DataManagement, std::make_unique<QAF::DataManagementControllerC>(oJob));
}

void StartPointControllerC::OnF5Pressed()
{
    if (TakesPoint())
        m_oMeasurement.Start();
}

void StartPointControllerC::OnControllerClosed(int nId, int nExitCode)
{
    ODM::PointRefC oMeasured;
    // The measurement sees the closing first and claims its own two ids. The point can be null
    // even then, after an escape or a change of system.
    if (m_oMeasurement.OnControllerClosed(nId, nExitCode, oMeasured)) {
        TakePoint(oMeasured);
        return;
    }
    if (nId != CTL_DataManagement || nExitCode != EC_KEY_CONT)
        return;
    if (const auto* poList = GetController<QAF::DataManagementControllerC>(CTL_DataManagement); VERIFY(poList))
        TakePoint(poList->GetSelectedPointRef());
}

void StartPointControllerC::TakePoint(const ODM::PointRefC& oPoint)
{
    GMP::Point3DC oPosition;
    if (!GetKVEModel()->ReadChosenPosition(oPoint, TakesHeight(), oPosition))
        return;
    if (TakePosition(oPosition))
        m_bModified = true;
}

} // namespace KVE
