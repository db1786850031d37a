#include "REP_TPS_Application.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "REP_TPS_Survey.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Undefined.hpp"

namespace REP::TPS {

RepTpsRefPlaneModelC::RepTpsRefPlaneModelC() : RefPlaneModelC(QAF::GetMeasJob()) {}

RepTpsRefPlaneModelC::~RepTpsRefPlaneModelC() = default;

bool RepTpsRefPlaneModelC::IsCurrentPositionInvalid() const
{
    return !m_poSurvey->GetMeasurement().HasDistance();
}

SDI::PositionC RepTpsRefPlaneModelC::GetStationPosition() const
{
    const SDI::PositionC oSet = RefPlaneModelC::GetStationPosition();
    if (!oSet.IsEmpty())
        return oSet;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    return oSetup.eMethod == SDI::SetupDataC::SM_None ? SDI::PositionC() : oSetup.oStation;
}

ODM::PointRefC RepTpsRefPlaneModelC::GetStationRef() const
{
    if (const ODM::PointRefC oSet = RefPlaneModelC::GetStationRef())
        return oSet;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    ODM::PointRefC oStation;
    if (oSetup.eMethod != SDI::SetupDataC::SM_None && !oSetup.strStationId.IsEmpty())
        QAF::ReadFromJob([&] { oStation = ODM::FindPoint(GetDatabase(), oSetup.strStationId); });
    return oStation;
}

void RepTpsRefPlaneModelC::UpdateCurrentDeltasFromSensor()
{
    if (!IsCurrentPositionInvalid()) {
        UpdateCurrentDeltas(m_poSurvey->GetPosition());
        return;
    }
    UpdateCurrentDeltas({});
    const SDI::TPSMeasDataC& oMeas = m_poSurvey->GetMeasurement();
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    SDI::PositionC oOnPlane;
    if (!GetPlane().IsEmpty() && !IsUndefined(oMeas.dHz) && !IsUndefined(oMeas.dV) &&
        GetPlane().IntersectLineOfSight(oSetup.ToBearing(oMeas.dHz), oMeas.dV, oSetup.oStation,
                                        oSetup.dInstrumentHeight, oOnPlane)) {
        SetCurrentGridPosition(oOnPlane);
        GetSubject().Notify(NT_CurrentDeltasChanged);
    }
}

RepTpsRefPlaneApplC::RepTpsRefPlaneApplC() : RefPlaneApplC(new RepTpsRefPlaneModelC) {}

std::unique_ptr<GUI::ControllerC> RepTpsRefPlaneApplC::CreateSurveyController()
{
    return std::make_unique<RepTpsSurveyControllerC>(GetTpsModel());
}

std::unique_ptr<GUI::ControllerC> RepTpsRefPlaneApplC::CreateScanSettingsController()
{
    return nullptr;
}

std::unique_ptr<GUI::ControllerC> RepTpsRefPlaneApplC::CreateScanController()
{
    return nullptr;
}

} // namespace REP::TPS
