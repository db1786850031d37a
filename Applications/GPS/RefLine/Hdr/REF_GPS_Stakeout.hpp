#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QGF_Measurement.hpp"
#include "REF_GPS_Models.hpp"
#include "REF_StakeoutController.hpp"

namespace REF::GPS {

/// Stakes the defined place beside the line with the receiver: every position shows the differences along,
/// across and in height; the store key checks them against their limits and writes the point with both results.
/// With increments it then steps on to the next place, otherwise it goes back to the point's definition.
class RefGpsStakeoutControllerC : public GUI::TabbedControllerC,
                                  protected QGF::MeasurementC,
                                  protected RefStakeoutControllerC {
public:
    RefGpsStakeoutControllerC(RefLineModelC& oModel, RefGpsStakeoutModelC& oStake);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override { return CanCloseMeasurement(bAsked); }

    void SetMeasKeys(int nState) override;
    bool Store() override;

    StakeoutModelC* GetStakeoutModel() const override { return &m_oStake; }
    void SetStakeTarget(const GMP::Point3DC& oTarget) override { m_oTarget = oTarget; }

private:
    enum { CTL_MeasStart = 4 };

    void OnPosition();
    void ShowTarget();

    RefLineModelC& m_oModel;
    RefGpsStakeoutModelC& m_oStake;
    QGF::SurveyModelC* m_poSurvey;
    GMP::Point3DC m_oTarget;
    GUI::DialogC* m_poValues = nullptr;
    GUI::DialogC* m_poInfo = nullptr;
    OBS::ObserverC m_oPositionObserver{[this](int, int) { OnPosition(); }};
};

} // namespace REF::GPS
