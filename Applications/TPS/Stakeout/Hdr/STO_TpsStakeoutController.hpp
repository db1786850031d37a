#pragma once

#include "MAT_Survey.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "STO_TpsConfig.hpp"
#include "Stake/STO_StakeoutController.hpp"

namespace STO::TPS {

using TpsStakeoutModelC = SensorStakeoutModelC<QTF::SurveyModelC>;

/// Stakes out with the total station.
class TpsStakeoutControllerC : public StakeoutControllerC, protected QTF::MeasurementC {
public:
    static constexpr int CONTROLLER_ID = 1002;
    /// With "StoreClose": the point was stored when its distance arrived, or by the key itself.
    enum ExitT { EC_StoredOnDistance = 1003, EC_StoredOnKey = 1004 };

    /// Without a configuration model it makes and loads one.
    explicit TpsStakeoutControllerC(TpsConfigModelC* poConfig = nullptr, const StakeoutOptionsC& oOptions = {});
    /// Works on the caller's model, which it holds by count.
    explicit TpsStakeoutControllerC(TpsStakeoutModelC& oModel, const StakeoutOptionsC& oOptions = {});

protected:
    QAF::MeasurementBaseC& GetMeasurement() override { return *this; }
    RSC::PictureT GetTargetBitmapIndex() const override { return RSC::PIC_Reflector; }
    std::unique_ptr<StakePageDialogC> CreateStakePage() override;
    std::unique_ptr<ConfigControllerC> CreateConfigController() const override;
    DiffCheckControllerC::PolarLinesC GetPolarLines() const override;
    void LayOutKeys() override;
    void OnTrigger() override;
    void FeedBullsEye() override;
    double GetMeasAzimuth() const override;
    bool IsRefreshDue() override { return !GetTpsSettings().bDistMode || HasDistance(); }
    void OnBeepStateChanged(bool bSilent) override { SetSignal(bSilent || !IsTracking()); }
    void OnTargetChanged() override;
    bool IsResultStoreWanted() const override { return !GetStakeModel().IsSet(Keys::NO_RESULT_STORE); }
    bool IsManualStoreWanted() const override;
    bool CanStoreAtAll() const override;
    void ApplyPresets() override;
    void OnConfigChanged(int nItem, int nValue) override;

    void OnInitialize() override;
    void OnEnter() override;
    bool CanClose(bool bAsked) override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnDialogClosed(int nId, int nExitCode) override;

    void SetMeasKeys(int nState) override;
    void OnMeasUpdate(TPI::MeasHandleT nHandle) override;
    bool Store() override { return StoreStakedPoint(); }
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;
    void ReportAveraging() override;

    TpsConfigModelC& GetTpsConfigModel() const;
    const TpsSettingsC& GetTpsSettings() const { return GetTpsConfigModel().GetTpsSettings(); }
    void OnStoreKey();
    void PositionTelescope(bool bVerticallyToo);

private:
    SDI::PositionC GetStation() const;
    /// From the telescope to the reflector on the target.
    MAT::InverseC ComputeTelescopeTarget() const;

    void SetIdleKeys();
    void OnMeasureKey();
    void ShowMessageLine();

    bool m_bTrackingInterrupted = false;
    /// Whether the last distance was measured while staking the current target.
    bool m_bDistanceOfTarget = false;
    UTL::TimerC m_oMessageTimer{[this] { ShowMessageLine(); }};
};

} // namespace STO::TPS
