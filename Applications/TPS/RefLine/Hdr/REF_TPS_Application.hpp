#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "REF_Application.hpp"
#include "REF_StakeoutController.hpp"
#include "REF_Survey.hpp"

namespace REF::TPS {

/// Measures points against the line with the total station: every distance shows chainage, offset and height
/// difference, and the store key writes the point with its result against the line.
class MeasureLineControllerC : public GUI::TabbedControllerC, protected QTF::MeasurementC {
public:
    explicit MeasureLineControllerC(RefLineModelC& oModel);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override { return StopBeforeClosing(bAsked); }
    void OnDialogClosed(int nId, int nExitCode) override;

    void SetMeasKeys(int nState) override;
    bool Store() override;

private:
    enum { CTL_MeasStart = 4, DLG_DistAvg = 7 };

    void OnPosition();

    RefLineModelC& m_oModel;
    UTL::RefPtrC<QTF::SurveyModelC> m_poSurvey{new QTF::SurveyModelC};
    SurveyComputationC m_oComputation;
    GUI::DialogC* m_poValues = nullptr;
    GUI::DialogC* m_poInfo = nullptr;
    OBS::ObserverC m_oPositionObserver{[this](int, int) { OnPosition(); }};
};

/// Stakes the defined place beside the line with the total station: every distance shows the differences along,
/// across and in height; the store key checks them against their limits and writes the point with both results.
/// With increments it then steps on to the next place, otherwise it goes back to the point's definition.
class StakeLineControllerC : public GUI::TabbedControllerC,
                             protected QTF::MeasurementC,
                             protected RefStakeoutControllerC {
public:
    explicit StakeLineControllerC(RefLineModelC& oModel);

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
    UTL::RefPtrC<QTF::SurveyModelC> m_poSurvey{new QTF::SurveyModelC};
    mutable StakeoutModelC m_oStake;
    GMP::Point3DC m_oTarget;
    GUI::DialogC* m_poValues = nullptr;
    GUI::DialogC* m_poInfo = nullptr;
    OBS::ObserverC m_oPositionObserver{[this](int, int) { OnPosition(); }};
};

/// The total station's builds of measuring to the line and staking to it.
using MeasureApplC = SensorLineApplC<MeasureLineControllerC, StakeLineControllerC, false>;
using StakeApplC = SensorLineApplC<MeasureLineControllerC, StakeLineControllerC, true>;

} // namespace REF::TPS
