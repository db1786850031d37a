#pragma once

#include "REF_Config.hpp"
#include "STO_GpsConfig.hpp"

namespace REF::GPS {

/// The settings of the reference line with the receiver: the stakeout's with that sensor and the reference line's.
/// Kept under set 1.
class ConfigModelC : public STO::GPS::StoGpsConfigModelC, public RefLineConfigC {
public:
    ConfigModelC();

    STO::ConfigModelC& GetStakeConfig() override { return *this; }
    int GetDefaultOrientation() const override { return STO::ORI_North; }
    void SetDefaultValues() override { SetSharedDefaults(); }
};

/// The guidance page of the receiver.
class RefGpsGraphicsPageDialogC : public GraphicsPageDialogC {
public:
    explicit RefGpsGraphicsPageDialogC(ConfigModelC& oModel) : GraphicsPageDialogC(oModel) {}

    /// What the receiver stores for the orientation along the line.
    static constexpr int ORI_AlongLine = 6;

protected:
    std::vector<GUI::ChoiceC> GetOrientations() const override;
};

class GpsConfigControllerC : public ConfigControllerC {
public:
    GpsConfigControllerC(ConfigModelC& oModel, bool bStakePages);

protected:
    std::unique_ptr<GraphicsPageDialogC> CreateGraphicsPage() override;
    void ReadSensorValues(CPI::ConfigSetArchiveC* poArchive) override;
    void WriteSensorValues(CPI::ConfigSetArchiveC& oArchive) override;

private:
    ConfigModelC& m_oModel;
};

} // namespace REF::GPS
