#pragma once

#include "Config/STO_ConfigController.hpp"
#include "GUI_Application.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Start/QAF_Start.hpp"

namespace STO {

/// A stakeout can always be started; what it lacks, it says on its own screens.
using StakeoutExecTesterC = QAF::DefaultExecuteTesterC;

/// Job selection, then staking with the active sensor. It works with whichever sensor libraries are loaded.
class StakeoutApplC : public GUI::ApplicationC {
public:
    enum ControllerT { CTL_SelectJob = 0, CTL_Palmviro = 1, CTL_Palmvira = 2 };

    explicit StakeoutApplC(DtmModeT eDtmMode);

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

    /// False, after a message, if the library of the active sensor is not loaded.
    bool RunStakeout();

private:
    void CreateConfigModels();
    void CreateStakeoutControllers();
    void RunSelectJob();
    ConfigModelC* GetConfigModel(SDI::MeasSysT eSensor) const;
    void OnApplicationEvent(int nCode, int nValue);

    DtmModeT m_eDtmMode;
    /// Never shown: they hold the models, and store what the mergers copy.
    std::map<SDI::MeasSysT, std::unique_ptr<ConfigControllerC>> m_oConfigControllers;
    std::optional<ConfigMergerC> m_oTpsToGnssMerger;
    std::optional<ConfigMergerC> m_oGnssToTpsMerger;
    QAF::MeasSysUtilC m_oCtrlSelector{CTL_Palmviro, CTL_Palmvira};
    OBS::ObserverC m_oEventObserver{this, &StakeoutApplC::OnApplicationEvent};
};

/// Stakes points. Where the start request names one, it begins with that, in place of job selection.
class StakeoutNoDtmApplC : public StakeoutApplC {
public:
    StakeoutNoDtmApplC() : StakeoutApplC(DTM_None) {}

protected:
    void OnActivate() override;
};

class StakeoutDtmOnlyApplC : public StakeoutApplC {
public:
    StakeoutDtmOnlyApplC() : StakeoutApplC(DTM_Only) {}
};

class StakeoutDtmAndPointsApplC : public StakeoutApplC {
public:
    StakeoutDtmAndPointsApplC() : StakeoutApplC(DTM_AndPoints) {}
};

} // namespace STO
