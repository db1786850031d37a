/*
 * Opens the cogo tool and leads from its start dialog to the alignment info. F1 in that dialog
 * runs a second controller, which picks the data job to work on and starts the alignment info tabs
 * with it. The chosen job is remembered in a config set of the active configuration.
 * EC_COGO_FINISHED is handed upwards: a controller that gets it from its child closes itself with
 * the same code, so the whole chain ends at once, while other exit codes leave the dialog open.
 */
#include "Cogo/KVX_CogoRoadRailController.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Cogo/KVX_CogoAlignmentInfo.hpp"
#include "Cogo/KVX_CogoConfig.hpp"
#include "Config/KVX_ConfigContainer.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_JobComboLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_CogoTexts.hpp"
#include "KVX_Ids.hpp"
#include "KVX_Routines.hpp"
#include "Methods/KVX_MethodPictures.hpp"
#include "ODM_Application.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

constexpr int SET_COGO_JOB = 29;
// StoreCfgSetData stamps this number and LoadCfgSetData takes no other, so a change to the stored
// fields or their order needs a new one.
constexpr std::uint32_t COGO_JOB_VERSION = 2;

// A scale factor counts as applied once it differs from 1 by more than 1e-10, so that rounding
// noise raises no warning: 1.0002 warns, 1.00000000000001 does not.
bool IsCogoWarningNeeded()
{
    return ActiveWizard().GetShiftHoriz().m_bApply || ActiveWizard().GetShiftVert().m_bApply ||
           std::abs(GetScaleFactor() - 1.0) > 1e-10;
}

RSC::PictureT GetToolPicture()
{
    if (ActiveConfig().GetConfigId() != ODM::DbApplicationC::AT_Rail)
        return GetMethodPicture(SO_CheckStringline);
    return RSC::AddPicture("cogo-rail", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" fill="none">
<path d="M6 10h22M6 19h22M6 28h22M6 37h22" stroke="#8a6d4b" stroke-width="3"/>
<path d="M11 4v40M23 4v40" stroke="#333" stroke-width="2"/>
<path d="M17 24h22" stroke="#1565c0" stroke-width="2" stroke-dasharray="3 2"/><circle cx="40" cy="24" r="4" fill="#d32f2f"/>
</svg>)");
}

/// The job is the tool's own: choosing it changes none of the current jobs.
class CogoJobSelectionControllerC : public GUI::ControllerC {
public:
    CogoJobSelectionControllerC()
    {
        auto& oLine = MakeDialog(DLG_CogoJobSelection, GetPanelInfoTitle(DLG_CogoJobSelection))
                          .Add<QAF::JobComboLineC>(GUI::NO_ID, QAF::AppSystemInfoC::JM_DataJob);
        oLine.SetLabel(P_KVX_COGO_JOB);
        m_poJobs = &oLine.GetBox();
        m_poJobs->SetActivating(false);
        LoadCfgSetData();
        SetKey(FK_F1, GUI::K_CONT_TOK);
    }

    void OnF1Pressed() override
    {
        if (!m_poJobs->HasJob())
            return GUI::ShowInformation(M_KVX_COGO_NO_JOB);
        // The choice is stored before the job is opened, so it is remembered even if reading the
        // job fails.
        VERIFY(StoreCfgSetData());
        // The job is opened inside ReadFromJob, and the tabs start only if that succeeded.
        if (ODM::DbDatabaseC oJob; QAF::ReadFromJob([&] { oJob = ODM::DbDatabaseC(m_poJobs->GetDatabaseInfo()); }))
            VERIFY(RunController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_INFO,
                                 std::make_unique<CogoAlignmentInfoTabControllerC>(oJob)));
    }

protected:
    void OnControllerClosed(int nId, int nExitCode) override
    {
        RemoveController(nId);
        if (nExitCode == EC_COGO_FINISHED)
            Close(nExitCode);
    }

private:
    // Leaves the box as it is if nothing is stored, the version differs or the job can no longer
    // be found on its device.
    void LoadCfgSetData()
    {
        CPI::ConfigSetArchiveC oArchive(ActiveConfig().GetConfigId(), SET_COGO_JOB);
        if (!oArchive.Load() || oArchive.GetVersionNumber() != COGO_JOB_VERSION)
            return;
        // Name first, then device, as StoreCfgSetData writes them.
        const StringC strName = oArchive.ReadString();
        const auto eDevice = static_cast<CPI::DeviceT>(oArchive.ReadShort());
        const ODM::DbDatabaseInfoC oJob =
            QAF::FindJob(eDevice, QAF::AppSystemInfoC::GetSubKind(QAF::AppSystemInfoC::JM_DataJob), strName);
        if (!oJob.strName.IsEmpty())
            m_poJobs->GetJobs().SelectJob(oJob);
    }

    bool StoreCfgSetData() const
    {
        CPI::ConfigSetArchiveC oArchive(ActiveConfig().GetConfigId(), SET_COGO_JOB, COGO_JOB_VERSION);
        oArchive.Write(m_poJobs->GetJobName());
        oArchive.Write(m_poJobs->GetDevice());
        return oArchive.Store();
    }

    // Points into the dialog's job line, which the constructor adds; not owned here.
    QAF::JobComboBoxC* m_poJobs;
};

} // namespace

CogoRoadRailControllerC::CogoRoadRailControllerC()
{
    MakeDialog<GUI::BitmapTextSelectDialogC>(DLG_Cogo, P_KVX_COGO_TOOL, GetPanelInfoTitle(DLG_Cogo))
        .AddItem(V_KVX_COGO_ALIGNMENT_INFO, V_KVX_COGO_ALIGNMENT_INFO_HINT, CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_INFO,
                 GetToolPicture());
    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_ShiftF2, GUI::K_CONF_TOK,
           [this] { VERIFY(RunController(CTL_ID_COGO_ROAD_RAIL_CONFIG, std::make_unique<CogoConfigControllerC>())); });
}

void CogoRoadRailControllerC::OnF1Pressed()
{
    // The warning only informs; the job selection follows in any case.
    if (IsCogoWarningNeeded())
        GUI::ShowWarning(M_KVX_COGO_SHIFT_IGNORED, MSG_COGO);
    VERIFY(RunController(CTL_ID_COGO_ROAD_RAIL_SELECT_JOB, std::make_unique<CogoJobSelectionControllerC>()));
}

void CogoRoadRailControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    if (nExitCode == EC_COGO_FINISHED)
        Close(nExitCode);
}

} // namespace KVX
