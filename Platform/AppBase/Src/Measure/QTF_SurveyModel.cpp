/*
 * Holds the latest total station measurement with its position and stores it as a point together
 * with the setup.
 */
#include "Measure/QTF_SurveyModel.hpp"

#include "Measure/QAF_SurveyRecords.hpp"

namespace QTF {

void SurveyModelC::SetMeasurement(const SDI::TPSMeasDataC& oMeas, const SDI::PositionC& oPosition)
{
    m_oMeasurement = oMeas;
    SetPosition(oPosition);
}

void SurveyModelC::SetTargetHeight(double dHeight)
{
    SDI::TargetSettingsC oConfig = GetMeasConfig();
    oConfig.dReflectorHeight = dHeight;
    // The height is marked as keyed in, and the other target settings are kept.
    oConfig.eReflectorHeightKind = SDI::TargetSettingsC::RH_Keyed;
    TPI::Sensor()->SetMeasConfig(oConfig);
}

ODM::PointRefC SurveyModelC::AddToJob(const ODM::DbDatabaseC& oJob, ODM::DbPointC oPoint) const
{
    oPoint.oPosition = GetPointPosition();
    // Without a distance there may be no position; the point then keeps its angles alone.
    oPoint.eClass = oPoint.oPosition.IsEmpty() ? ODM::PC_AnglesOnly : ODM::PC_Measured;
    return QAF::AddMeasuredPoint(oJob, oPoint, GetSetup(), m_oMeasurement);
}

} // namespace QTF
