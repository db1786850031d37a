#pragma once

#include "Measure/QAF_SurveyModel.hpp"
#include "SDI_Receiver.hpp"

namespace QGF {

/// The survey model of a GNSS receiver. Its position is in WGS84, for the antenna height that it was measured with.
class SurveyModelC : public QAF::SurveyModelC {
public:
    /// The state of the measurement object that works on this model; `MODE_Off` while none is active.
    enum ModeT { MODE_Off = 0, MODE_Ready = 1, MODE_Occupying = 2, MODE_Held = 3 };

    const SDI::GnssObservationC& GetMeasData() const { return m_oObservation; }
    /// Sets observation and position with one announcement.
    void SetFix(const SDI::GnssFixC& oFix);

    ModeT GetMode() const { return m_eMode; }
    void SetMode(ModeT eMode) { m_eMode = eMode; }
    /// The position is that of a finished occupation, which whoever throttles updates may not have seen yet.
    bool IsPositionHeld() const { return m_eMode == MODE_Held; }

    /// The current antenna height minus the one that the position was measured with.
    double GetAntennaHeightChange() const;

    SDI::MeasSysT GetMeasSys() const override { return SDI::MS_Gnss; }
    double GetTargetHeight() const override { return SDI::Receiver()->GetAntenna().dHeight; }
    void SetTargetHeight(double dHeight) override;
    /// The position, lowered by `GetAntennaHeightChange`.
    SDI::PositionC GetPointPosition() const override;
    ODM::PointRefC AddToJob(const ODM::DbDatabaseC& oJob, ODM::DbPointC oPoint) const override;

private:
    SDI::GnssObservationC m_oObservation;
    ModeT m_eMode = MODE_Off;
};

} // namespace QGF
