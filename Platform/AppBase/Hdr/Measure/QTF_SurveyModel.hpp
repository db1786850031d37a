#pragma once

#include "Measure/QAF_SurveyModel.hpp"
#include "TPI_Sensor.hpp"

namespace QTF {

/// The survey model of a total station.
class SurveyModelC : public QAF::SurveyModelC {
public:
    enum ModeT { MODE_Single = 1, MODE_Tracking = 2 };

    const SDI::TPSMeasDataC& GetMeasurement() const { return m_oMeasurement; }
    /// Leaves the position as it is, and announces it.
    void SetMeasurement(const SDI::TPSMeasDataC& oMeas) { SetMeasurement(oMeas, GetPosition()); }
    /// Sets both with one announcement.
    void SetMeasurement(const SDI::TPSMeasDataC& oMeas, const SDI::PositionC& oPosition);

    const SDI::SetupDataC& GetSetup() const { return TPI::Sensor()->GetSetup(); }
    const SDI::TargetSettingsC& GetMeasConfig() const { return TPI::Sensor()->GetMeasConfig(); }

    ModeT GetMode() const { return m_eMode; }
    void SetMode(ModeT eMode) { m_eMode = eMode; }

    SDI::MeasSysT GetMeasSys() const override { return SDI::MS_Tps; }
    double GetTargetHeight() const override { return GetMeasConfig().dReflectorHeight; }
    void SetTargetHeight(double dHeight) override;
    ODM::PointRefC AddToJob(const ODM::DbDatabaseC& oJob, ODM::DbPointC oPoint) const override;

private:
    SDI::TPSMeasDataC m_oMeasurement;
    ModeT m_eMode = MODE_Single;
};

} // namespace QTF
