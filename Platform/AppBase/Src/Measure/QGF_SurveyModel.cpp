/*
 * Keeps the latest GNSS fix and stores it as a point. The antenna height may be changed after the
 * fix: the stored position is then lowered by the difference, and the observation is written with
 * the antenna as it is now, so that both agree.
 */
#include "Measure/QGF_SurveyModel.hpp"

#include "Measure/QAF_SurveyRecords.hpp"

namespace QGF {

void SurveyModelC::SetFix(const SDI::GnssFixC& oFix)
{
    m_oObservation = oFix.oObservation;
    SetPosition(oFix.oPosition);
}

double SurveyModelC::GetAntennaHeightChange() const
{
    const std::optional<SDI::AntennaHeightC>& oMeasured = m_oObservation.oAntenna;
    // Measured with 1.80 and now set to 2.00, the change is 0.20 and GetPointPosition() lowers the
    // point by 0.20. A fix without antenna data is left as it is.
    return oMeasured ? SDI::Receiver()->GetAntenna().GetHeight(oMeasured->eReference) - oMeasured->dHeight : 0.0;
}

void SurveyModelC::SetTargetHeight(double dHeight)
{
    SDI::AntennaHeightC oAntenna = SDI::Receiver()->GetAntenna();
    oAntenna.dHeight = dHeight;
    SDI::Receiver()->SetAntenna(oAntenna);
}

SDI::PositionC SurveyModelC::GetPointPosition() const
{
    SDI::PositionC oPosition = GetPosition();
    oPosition.Raise(-GetAntennaHeightChange());
    return oPosition;
}

ODM::PointRefC SurveyModelC::AddToJob(const ODM::DbDatabaseC& oJob, ODM::DbPointC oPoint) const
{
    oPoint.oPosition = GetPointPosition();
    oPoint.eClass = oPoint.oPosition.eSubclass == SDI::SC_GnssCode ? ODM::PC_Navigated : ODM::PC_Measured;
    SDI::GnssObservationC oObservation = m_oObservation;
    oObservation.oAntenna = SDI::Receiver()->GetAntenna();
    return QAF::AddMeasuredPoint(oJob, oPoint, oObservation);
}

} // namespace QGF
