#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "REF_StakeoutController.hpp"
#include "REF_TPS_Models.hpp"

namespace REF::TPS {

/// Stakes the defined place beside the line with the total station: every distance shows the differences along,
/// across and in height; the store key checks them against their limits and writes the point with both results.
/// With increments it then steps on to the next place, otherwise it goes back to the point's definition.
class RefTpsStakeoutControllerC : public GUI::TabbedControllerC,
                                  protected QTF::MeasurementC,
                                  protected RefStakeoutControllerC {
public:
    RefTpsStakeoutControllerC(RefLineModelC& oModel, RefTpsStakeoutModelC& oStake);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override { return StopBeforeClosing(bAsked); }
    void OnDialogClosed(int nId, int nExitCode) override;

    void SetMeasKeys(int nState) override;
    bool Store() override;

    StakeoutModelC* GetStakeoutModel() const override { return &m_oStake; }
    void SetStakeTarget(const GMP::Point3DC& oTarget) override { m_oTarget = oTarget; }

private:
    enum { CTL_MeasStart = 4, DLG_DistAvg = 7 };

    void OnPosition();
    void ShowTarget();

    RefLineModelC& m_oModel;
    RefTpsStakeoutModelC& m_oStake;
    QTF::SurveyModelC* m_poSurvey;
    GMP::Point3DC m_oTarget;
    GUI::DialogC* m_poValues = nullptr;
    GUI::DialogC* m_poInfo = nullptr;
    OBS::ObserverC m_oPositionObserver{[this](int, int) { OnPosition(); }};
};

} // namespace REF::TPS
