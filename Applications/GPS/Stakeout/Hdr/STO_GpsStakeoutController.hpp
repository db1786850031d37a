#pragma once

#include "Measure/QGF_Measurement.hpp"
#include "STO_GpsConfig.hpp"
#include "Stake/STO_StakeoutController.hpp"

namespace STO::GPS {

using StoGpsStakeoutModelC = SensorStakeoutModelC<QGF::SurveyModelC>;

/// Stakes out with the GNSS receiver. With "StoreClose" it closes with `DiffCheckControllerC::EC_Store`.
class GpsStakeoutControllerC : public StakeoutControllerC, protected QGF::MeasurementC {
public:
    static constexpr int CONTROLLER_ID = 1001;

    /// Without a configuration model it makes and loads one.
    explicit GpsStakeoutControllerC(StoGpsConfigModelC* poConfig = nullptr, const StakeoutOptionsC& oOptions = {});
    /// Works on the caller's model, which it holds by count.
    explicit GpsStakeoutControllerC(StoGpsStakeoutModelC& oModel, const StakeoutOptionsC& oOptions = {});

protected:
    QAF::MeasurementBaseC& GetMeasurement() override { return *this; }
    RSC::PictureT GetTargetBitmapIndex() const override { return RSC::PIC_GnssTarget; }
    std::unique_ptr<StakePageDialogC> CreateStakePage() override;
    std::unique_ptr<ConfigControllerC> CreateConfigController() const override;
    DiffCheckControllerC::PolarLinesC GetPolarLines() const override;
    void LayOutKeys() override;
    void OnTrigger() override;
    void FeedBullsEye() override;
    bool IsRefreshDue() override;
    bool IsBeepWanted() const override { return !IsBusy(); }

    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    void SetMeasKeys(int /*nState*/) override { LayOutKeys(); }
    bool Store() override;
    void ReportAveraging() override;

    void RunInitialisation();

private:
    void SelectNearestPoint();
    void ToggleReverseView();

    std::int64_t m_lLastRefresh = 0;
};

} // namespace STO::GPS
