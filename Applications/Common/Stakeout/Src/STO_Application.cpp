/*
 * Runs the application as a loop between job selection and staking. The constructor creates one
 * configuration controller for each sensor that has a factory, and job selection and staking work
 * with the configuration models of those controllers. OnControllerClosed decides from the closed
 * controller and its exit code whether to change sensor, start staking, return to job selection or
 * end. StakeoutNoDtmApplC can skip job selection when a start request brings a point along.
 */
#include "STO_Application.hpp"

#include "GUI_Gui.hpp"
#include "SDI_SystemState.hpp"
#include "STO_ControllerFactory.hpp"
#include "STO_SelectJob.hpp"
#include "Stake/STO_StakeoutController.hpp"
#include "Start/QAF_Events.hpp"
#include "Start/QAF_StartRequest.hpp"

namespace STO {
namespace {

constexpr std::pair<SDI::MeasSysT, StakeoutApplC::ControllerT> SENSORS[] = {
    {SDI::MS_Tps, StakeoutApplC::CTL_Palmvira}, {SDI::MS_Gnss, StakeoutApplC::CTL_Palmviro}};

const ControllerFactoryI* GetFactory(SDI::MeasSysT eSensor)
{
    return ControllerFactoryContainerC::Instance().GetFactory(eSensor);
}

} // namespace

StakeoutApplC::StakeoutApplC(DtmModeT eDtmMode) : ApplicationC(APPLICATION), m_eDtmMode(eDtmMode)
{
    CreateConfigModels();
    m_oEventObserver.Attach(QAF::GetApplicationEvents());
}

void StakeoutApplC::CreateConfigModels()
{
    for (const auto& [eSensor, eId] : SENSORS) {
        // Sensors without a factory get no entry, so a null result from GetConfigModel also tells
        // that a sensor is not supported.
        if (!GetFactory(eSensor))
            continue;
        const auto& poController = m_oConfigControllers[eSensor] = GetFactory(eSensor)->CreateConfigController(nullptr);
        poController->GetStakeConfig().Set(&SettingsC::eDtmMode, m_eDtmMode);
        poController->StoreConfigData();
    }
    // The mergers link the model of one sensor with the controller of the other, so they exist
    // only when both sensors do.
    if (m_oConfigControllers.size() == std::size(SENSORS)) {
        m_oTpsToGnssMerger.emplace(*GetConfigModel(SDI::MS_Tps), *m_oConfigControllers[SDI::MS_Gnss]);
        m_oGnssToTpsMerger.emplace(*GetConfigModel(SDI::MS_Gnss), *m_oConfigControllers[SDI::MS_Tps]);
    }
}

ConfigModelC* StakeoutApplC::GetConfigModel(SDI::MeasSysT eSensor) const
{
    const auto itController = m_oConfigControllers.find(eSensor);
    return itController == m_oConfigControllers.end() ? nullptr : &itController->second->GetStakeConfig();
}

void StakeoutApplC::OnActivate()
{
    if (m_oConfigControllers.empty()) {
        GUI::ShowError(M_SO_NO_SENSOR);
        Close(EC_KEY_ESC);
        return;
    }
    RunSelectJob();
}

void StakeoutApplC::RunSelectJob()
{
    // The old staking controllers go first, as RunStakeout adds new ones under the same ids after
    // the job has been confirmed.
    RemoveController(CTL_Palmviro);
    RemoveController(CTL_Palmvira);
    RunController(CTL_SelectJob, std::make_unique<SelectJobControllerC>(m_eDtmMode, GetConfigModel(SDI::MS_Tps),
                                                                        GetConfigModel(SDI::MS_Gnss)));
}

void StakeoutApplC::CreateStakeoutControllers()
{
    for (const auto& [eSensor, eId] : SENSORS)
        if (ConfigModelC* poConfig = GetConfigModel(eSensor))
            AddController(eId, GetFactory(eSensor)->CreateStakeoutController(poConfig))->AddCadCommands();
    // Changing sensor while staking needs a controller on both sides.
    if (GetController(CTL_Palmviro) && GetController(CTL_Palmvira))
        VERIFY(QAF::MeasSysUtilC::SetupMeasSysChange(GetController(CTL_Palmviro), GetController(CTL_Palmvira)));
}

bool StakeoutApplC::RunStakeout()
{
    // Tested before any controller is created. On false, OnControllerClosed returns to job
    // selection.
    if (!GetConfigModel(SDI::SystemStateC::Instance().GetActiveMeasSys())) {
        GUI::ShowError(M_SO_NO_SENSOR);
        return false;
    }
    CreateStakeoutControllers();
    SetActiveController(m_oCtrlSelector.GetGnssTpsCtrl());
    return true;
}

void StakeoutApplC::OnControllerClosed(int nId, int nExitCode)
{
    // Has to come first, or the exit code of a sensor change would be taken for an ordinary close.
    if (m_oCtrlSelector.IsMeasSysChange(nId, nExitCode))
        SetActiveController(m_oCtrlSelector.GetCtrlMeasSysNew());
    else if (nExitCode != (nId == CTL_SelectJob ? EC_KEY_CONT : EC_KEY_ESC))
        Close(nExitCode);
    else if (nId != CTL_SelectJob || !RunStakeout())
        RunSelectJob();
}

/// Another application may have stored or changed the points that the guidance is oriented to.
void StakeoutApplC::OnApplicationEvent(int nCode, int /*nValue*/)
{
    if (nCode != QAF::AE_ApplicationDone)
        return;
    // During job selection the cast gives null and there is nothing to refresh.
    if (auto* poController = dynamic_cast<StakeoutControllerC*>(GetActiveController()))
        poController->RefreshReferenceData();
}

void StakeoutNoDtmApplC::OnActivate()
{
    // The entries are copied before the request is cleared, and clearing keeps a later activation
    // from acting on them again.
    const std::vector<QAF::StartRequestC::EntryC> aoEntries = QAF::StartRequestC::Current().aoEntries;
    QAF::StartRequestC::Clear();
    if (aoEntries.empty() || !RunStakeout()) {
        StakeoutApplC::OnActivate();
        return;
    }
    // Only the first entry is selected for staking; it is looked up by record id in the data job.
    if (auto* poController = dynamic_cast<StakeoutControllerC*>(GetActiveController()))
        poController->SelectPoint(ODM::PointRefC(poController->GetDataJob(), aoEntries.front().nRecordId));
}

} // namespace STO
