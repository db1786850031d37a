#pragma once

#include "REF_Config.hpp"
#include "STO_TpsConfig.hpp"

namespace REF::TPS {

/// The settings of the reference line with the total station: the stakeout's with that sensor, the reference line's,
/// and whether the instrument is checked before it measures. Kept under set 0.
class ConfigModelC : public STO::TPS::TpsConfigModelC, public RefLineConfigC {
public:
    ConfigModelC();

    STO::ConfigModelC& GetStakeConfig() override { return *this; }
    int GetDefaultOrientation() const override { return STO::ORI_FromStation; }
    void SetDefaultValues() override;

    /// 1, the default, measures at once; 0 checks the instrument first.
    int GetSensorCheckOff() const { return m_nSensorCheckOff; }
    void SetSensorCheckOff(int nOff);

private:
    int m_nSensorCheckOff = 1;
};

/// Whether measuring may begin: with the check switched on in the settings, only while the instrument stands level;
/// otherwise it says so (473) and answers false. Measuring to and staking to the line ask it alike.
bool CheckInstrumentLevel(const ConfigModelC* poConfig);

/// The general page with the total station's own lines: refreshing with every measurement, turning to the target and
/// how, and the check of the instrument.
class RefTpsGeneralPageDialogC : public GeneralPageDialogC {
public:
    explicit RefTpsGeneralPageDialogC(ConfigModelC& oModel);

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void UpdateModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    enum { ID_MeasOption = 10, ID_AutoPos = 11, ID_AutoPosMode = 12, ID_SensorCheck = 13 };

    void UpdateAutoPosState();

    ConfigModelC& m_oModel;
};

/// The guidance page of the total station. Directions and distances are given from the instrument only, so the stake
/// mode is offered only with an orientation to or from it.
class RefTpsGraphicsPageDialogC : public GraphicsPageDialogC {
public:
    explicit RefTpsGraphicsPageDialogC(ConfigModelC& oModel) : GraphicsPageDialogC(oModel) {}

protected:
    std::vector<GUI::ChoiceC> GetOrientations() const override;
    void OnOrientationChanged(int eOrientation) override;
};

class TpsConfigControllerC : public ConfigControllerC {
public:
    TpsConfigControllerC(ConfigModelC& oModel, bool bStakePages);

protected:
    std::unique_ptr<GeneralPageDialogC> CreateGeneralPage() override;
    std::unique_ptr<GraphicsPageDialogC> CreateGraphicsPage() override;
    void ReadSensorValues(CPI::ConfigSetArchiveC* poArchive) override;
    void WriteSensorValues(CPI::ConfigSetArchiveC& oArchive) override;

private:
    ConfigModelC& m_oModel;
};

} // namespace REF::TPS
