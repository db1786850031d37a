#pragma once

#include "Config/STO_ConfigController.hpp"

namespace STO::TPS {

/// The settings that only a total station has, with their defaults.
struct TpsSettingsC {
    enum AutoPosT { AP_2D = 0, AP_3D = 1 };
    enum MsgLineInfoT { ML_FromStation = 0, ML_FromLastPoint = 1 };

    bool bAutoPos = false;
    AutoPosT eAutoPos = AP_2D;
    bool bDistMode = false; ///< The guidance changes only with a new distance.
    bool bMsgLine = false;
    MsgLineInfoT eMsgLineInfo = ML_FromStation;
    bool bAutoDist = false; ///< Storing measures a missing distance itself.
};

class TpsConfigModelC : public ConfigModelC {
public:
    static constexpr int SET_NUMBER = 0;

    TpsConfigModelC() : ConfigModelC(SET_NUMBER, SDI::MS_Tps, ORI_FromStation) {}

    const TpsSettingsC& GetTpsSettings() const { return m_oTpsSettings; }
    void SetTpsSettings(const TpsSettingsC& oSettings);

protected:
    void ReadSensorValues(CPI::ConfigSetArchiveC* poArchive) override;
    void WriteSensorValues(CPI::ConfigSetArchiveC& oArchive) const override;

private:
    TpsSettingsC m_oTpsSettings;
};

class TpsConfigControllerC : public ConfigControllerC {
public:
    explicit TpsConfigControllerC(TpsConfigModelC* poModel = nullptr)
        : ConfigControllerC(poModel ? poModel : new TpsConfigModelC)
    {
    }

protected:
    std::unique_ptr<GeneralPageDialogC> CreateGeneralPage() const override;
    std::vector<GUI::ChoiceC> GetOrientations() const override;
};

} // namespace STO::TPS
