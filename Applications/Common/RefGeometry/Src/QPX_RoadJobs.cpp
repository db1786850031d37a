/*
 * Narrows the general job list, combo box and combo line to the model's kind of road job and hides
 * the keys for which the model forbids creating or deleting.
 */
#include "QPX_RoadJobs.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "QPX_Texts.hpp"

namespace QPX {

RoadJobManagementControllerC::RoadJobManagementControllerC(UTL::RefPtrC<QpxModelC> poModel,
                                                           const ODM::DbDatabaseInfoC& oSelected)
    : JobManagementControllerC(poModel->m_eRoadJobSubKind, oSelected), m_poModel(std::move(poModel))
{
    // While the base constructor runs, a virtual call cannot reach this class, so the keys are set
    // once more when m_poModel exists.
    UpdateTitleAndKeys();
}

void RoadJobManagementControllerC::UpdateTitleAndKeys()
{
    // The base goes first, as its own key settings would otherwise undo the two below.
    JobManagementControllerC::UpdateTitleAndKeys();
    if (!m_poModel)
        return;
    ShowKey(GUI::FK_F2, !m_poModel->m_bNoCreateOrDelete);
    ShowKey(GUI::FK_F4, !m_poModel->m_bNoCreateOrDelete);
}

RoadJobComboBoxC::RoadJobComboBoxC(UTL::RefPtrC<QpxModelC> poModel)
    : JobComboBoxC(QAF::AppSystemInfoC::GetJobMode(poModel->m_eRoadJobSubKind)), m_poModel(std::move(poModel))
{
}

void RoadJobComboBoxC::OpenList()
{
    auto poList = std::make_unique<RoadJobManagementControllerC>(m_poModel, GetDatabaseInfo());
    poList->ShowDevice(QAF::AppSystemInfoC::GetAvailableDevice(GetDevice()));
    ODM::DbJobC oNew;
    // A job created from this list gets the same kind as the jobs it shows.
    oNew.eSubKind = m_poModel->m_eRoadJobSubKind;
    poList->SetNewJobDefaults(oNew);
    RunController(CTL_Jobs, std::move(poList));
}

RoadJobComboLineC::RoadJobComboLineC(UTL::RefPtrC<QpxModelC> poModel)
    : JobComboLineC(std::make_unique<RoadJobComboBoxC>(std::move(poModel)))
{
    SetLabel(T_ROAD_JOB_LABEL);
}

} // namespace QPX
