/*
 * Lets the user pick a job in a combo box, whose list opens as a child controller and hands the
 * chosen job back when it closes. The box starts on the job that AppSystemInfoC holds for its
 * mode. With activating switched on it also follows changes of that job, and a new choice is put
 * into use at once, or taken back if the job does not open. For terrain jobs, a job taken from the
 * list is activated and may be followed by a second list for its surface. The stock line factories
 * build such boxes with activating on.
 */
#include "Jobs/QAF_JobComboLine.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "Jobs/QAF_JobManagement.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Feature.hpp"
#include "QAF_JobTexts.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_Events.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

constexpr int DLG_Surfaces = 0;
constexpr int COL_Name = 0;

using SystemC = AppSystemInfoC;

// Indexed by JobModeT, so the order has to follow the values of that enumeration; an entry left
// out at the end would still compile.
constexpr std::array<UTL::TextC, SystemC::JM_Count> LABELS{P_MEAS_JOB, P_DATA_JOB, P_DTM_JOB,
                                                           P_ROAD_JOB, P_RAIL_JOB, P_TUNNEL_JOB};

class StockJobLineFactoryC : public ComboLineFactoryI {
public:
    StockJobLineFactoryC(StockLineT eLine, SystemC::JobModeT eMode)
        : ComboLineFactoryI(eLine, LABELS[eMode]), m_eMode(eMode)
    {
    }

    std::unique_ptr<GUI::ComboLineCtrlC> Create() const override
    {
        // The terrain mode needs its own box, since taking a job there can lead on to the choice
        // of a surface.
        std::unique_ptr<JobComboBoxC> poBox = m_eMode == SystemC::JM_DtmJob ? std::make_unique<DTMJobComboBoxC>()
                                                                            : std::make_unique<JobComboBoxC>(m_eMode);
        // Switched on after construction, so that the selection made in the constructor cannot
        // itself activate a job.
        poBox->SetActivating(true);
        return std::make_unique<JobComboLineC>(std::move(poBox));
    }

private:
    SystemC::JobModeT m_eMode;
};

const StockJobLineFactoryC s_aoStockLines[] = {{SMC_TYP_DataJob, SystemC::JM_DataJob},
                                               {SMC_TYP_DtmJob, SystemC::JM_DtmJob},
                                               {SMC_TYP_MeasJob, SystemC::JM_MeasJob}};

// Reads from the terrain job the system holds now, so a newly chosen job must be activated before
// the call. Without an open terrain job the list is empty.
std::vector<StringC> ListSurfaces()
{
    std::vector<StringC> astrSurfaces;
    const ODM::DbDatabaseC oJob = SystemC::Instance()->GetJobDatabase(SystemC::JM_DtmJob);
    const auto fnRead = [&] {
        for (const ODM::FeatureRefC oSurface : ODM::SelectFeatures(oJob, {.eRole = ODM::FR_TerrainModel}))
            astrSurfaces.push_back(oSurface.GetName());
    };
    if (oJob)
        ReadFromJob(fnRead);
    return astrSurfaces;
}

/// Makes the surface that the surveyor takes the current one.
class SurfaceControllerC : public GUI::ControllerC {
public:
    explicit SurfaceControllerC(const std::vector<StringC>& astrSurfaces)
        : m_oList(MakeDialog<GUI::TableDialogC>(DLG_Surfaces, T_DTM_SURFACES).MakeList())
    {
        m_oList.AddCol(P_NAME_TOK, COL_Name);
        for (const StringC& strSurface : astrSurfaces)
            m_oList.AddRow(m_oList.GetRowCount(), {strSurface});
        m_oList.SetSelectedStr(SystemC::Instance()->GetDtmName());
        m_oList.ConfirmWithKey();
        SetKey(FK_F1, GUI::K_OK_TOK);
    }

protected:
    void OnLeave(int nExitCode) override
    {
        // Leaving in another way than with the confirming key keeps the surface that was current
        // before.
        if (nExitCode == EC_KEY_CONT)
            SystemC::Instance()->SetDtmName(m_oList.GetSelectedRow().GetItemText(COL_Name));
    }

private:
    GUI::ListMultiColCtrlC& m_oList;
};

} // namespace

JobComboBoxC::JobComboBoxC(JobModeT eMode, bool bWithNone)
    : ComboBoxDynCtrlC(
          new DatabaseListIteratorC(SystemC::Instance()->GetJobDevice(eMode), SystemC::GetSubKind(eMode), bWithNone)),
      m_eMode(eMode)
{
    ShowCurrentJob();
}

bool JobComboBoxC::ActivateJob(const ODM::DbDatabaseInfoC& oInfo, JobModeT eMode)
{
    return SystemC::Instance()->SetDatabase(oInfo, eMode);
}

// The attached observer doubles as the flag that Fire() checks: a box without it neither follows
// application events nor activates what is chosen in it.
void JobComboBoxC::SetActivating(bool bActivating)
{
    if (bActivating)
        m_oEventObserver.Attach(GetApplicationEvents());
    else
        m_oEventObserver.DetachAll();
}

// Choosing the "none" entry releases the job of this mode and counts as success; false can come
// only from SetDatabase().
bool JobComboBoxC::Activate()
{
    if (!GetJobs().IsNoneSelected())
        return ActivateJob(GetDatabaseInfo(), m_eMode);
    SystemC::Instance()->ReleaseJob(m_eMode);
    return true;
}

StringC JobComboBoxC::GetCoordSystemName() const
{
    // Opens the chosen job in a helper of its own, so asking for the name leaves the system's
    // current job as it is.
    JobHelperC oJob;
    oJob.Open(GetDatabaseInfo());
    return oJob.GetCoordSystemName();
}

void JobComboBoxC::Fire(int nEvent)
{
    // The order matters: the message names the refused job, so it has to be built before
    // ShowCurrentJob() puts the box back. The base class gets the event last, when the box already
    // shows the job that holds.
    if (nEvent == CE_ChoiceChanged && m_oEventObserver.IsAttached() && !Activate()) {
        GUI::ShowError(UTL::Format(M_JOB_NOT_OPENED, GetDatabaseInfo().strName));
        ShowCurrentJob();
    }
    ComboBoxDynCtrlC::Fire(nEvent);
}

void JobComboBoxC::OpenList()
{
    auto poList =
        std::make_unique<JobManagementControllerC>(GetJobs().GetSubKind(), GetDatabaseInfo(), GetJobs().HasNoneEntry());
    // The controller starts on the device of the selected job, which need not be the one this box
    // shows, so the device is set once more here.
    poList->ShowDevice(SystemC::GetAvailableDevice(GetDevice()));
    poList->SetNewJobDefaults(m_oNewJob);
    poList->SetQuitEndsHere(m_bQuitLeavesList);
    RunController(CTL_Jobs, std::move(poList));
}

void JobComboBoxC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId != CTL_Jobs)
        return;
    // Jobs may have been created, renamed or deleted in the list even if none was taken, so the
    // box is refreshed on the other exits too.
    if (nExitCode == EC_KEY_CONT)
        GetJobs().SelectJob(GetController<JobManagementControllerC>(CTL_Jobs)->GetDatabaseInfo());
    else
        GetJobs().Refresh();
}

void JobComboBoxC::ShowCurrentJob()
{
    GetJobs().SelectJob(SystemC::Instance()->GetJobInfo(m_eMode));
}

void JobComboBoxC::OnApplicationEvent(int nCode, int /*nValue*/)
{
    // Relies on the job events lying one after another in the order of JobModeT: the mode with
    // value 2 answers to AE_MeasJobChanged + 2.
    if (nCode == AE_MeasJobChanged + static_cast<int>(m_eMode))
        ShowCurrentJob();
}

DTMJobComboBoxC::DTMJobComboBoxC() : JobComboBoxC(SystemC::JM_DtmJob, true) {}

void DTMJobComboBoxC::OnControllerClosed(int nId, int nExitCode)
{
    JobComboBoxC::OnControllerClosed(nId, nExitCode);
    // Activates even when SetActivating() is off, because ListSurfaces() reads the system's
    // terrain job and not the choice in the box.
    if (nId != CTL_Jobs || nExitCode != EC_KEY_CONT || !Activate())
        return;
    // With no surface or a single one there is nothing to choose, so the list appears from two on.
    if (const std::vector<StringC> astrSurfaces = ListSurfaces(); astrSurfaces.size() > 1)
        RunController(CTL_Surfaces, std::make_unique<SurfaceControllerC>(astrSurfaces));
}

JobComboLineC::JobComboLineC(SystemC::JobModeT eMode, bool bWithNone)
    : JobComboLineC(std::make_unique<JobComboBoxC>(eMode, bWithNone))
{
    SetLabel(LABELS[eMode]);
}

JobComboLineC::JobComboLineC(std::unique_ptr<JobComboBoxC> poBox)
    : ComboLineCtrlC(IC_ComboBoxDyn), m_poBox(SetInputCtrl(std::move(poBox)))
{
}

// Gives null for a null line as well as for a line with another kind of input control, so it can
// be asked of any line.
JobComboBoxC* GetJobComboBox(const GUI::ComboLineCtrlC* poLine)
{
    return poLine ? dynamic_cast<JobComboBoxC*>(poLine->GetInputCtrl()) : nullptr;
}

} // namespace QAF
