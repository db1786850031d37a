/*
 * Joins the reference plane application to the total station. The model loads the scan settings
 * when built and writes them back when destroyed, and takes station and measurement from the
 * sensor where the base model has none set. The controllers for surveying, defining a scan and
 * scanning work on this one model by reference, so it must outlive them. The surface scan
 * controller owns a model of its own and runs the definition first, then the scan.
 */
#include "REP_TPS_Application.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "REP_Config.hpp"
#include "REP_TPS_DefScanParam.hpp"
#include "REP_TPS_FaceScan.hpp"
#include "REP_TPS_Survey.hpp"
#include "REP_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

namespace REP::TPS {

namespace {

constexpr int SCAN_SET = 2;
// Version 1 ends after the job name of the start id; version 2 adds the surface spacings, range,
// measuring mode and border.
constexpr std::uint32_t SCAN_VERSION = 2;

} // namespace

RepTpsRefPlaneModelC::RepTpsRefPlaneModelC() : RefPlaneModelC(QAF::GetMeasJob())
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SCAN_SET);
    if (!oArchive.Load())
        return;
    // Without a version, or with one below 1, the defaults of the struct stay in force.
    const std::optional<std::uint32_t> oVersion = oArchive.GetVersionNumber();
    if (!VERIFY(oVersion) || *oVersion < 1)
        return;
    ScanArchiveDataC& o = m_oScan;
    // Values are read in the order in which StoreScanSettings writes them; each read passes the
    // present value as its default.
    o.dPlaneSpacing1 = oArchive.ReadDouble(o.dPlaneSpacing1);
    o.dPlaneSpacing2 = oArchive.ReadDouble(o.dPlaneSpacing2);
    o.strStartPtId = oArchive.ReadString(o.strStartPtId);
    o.ulPtIdInc = static_cast<std::uint32_t>(oArchive.ReadLong(static_cast<std::int32_t>(o.ulPtIdInc)));
    o.strStartPtIdJob = oArchive.ReadString();
    // Any version but the current one, a higher one too, gives only the five values above; the
    // rest keep their defaults.
    if (*oVersion != SCAN_VERSION)
        return;
    o.dSurfaceSpacing1 = oArchive.ReadDouble(o.dSurfaceSpacing1);
    o.dSurfaceSpacing2 = oArchive.ReadDouble(o.dSurfaceSpacing2);
    o.dDistBasedRange = oArchive.ReadDouble(o.dDistBasedRange);
    o.eScanMeasMode = oArchive.ReadLong(o.eScanMeasMode);
    o.bScanBoundary = oArchive.ReadBool(o.bScanBoundary);
}

RepTpsRefPlaneModelC::~RepTpsRefPlaneModelC()
{
    VERIFY(StoreScanSettings());
}

bool RepTpsRefPlaneModelC::StoreScanSettings() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SCAN_SET, SCAN_VERSION);
    const ScanArchiveDataC& o = m_oScan;
    oArchive.WriteDouble(o.dPlaneSpacing1);
    oArchive.WriteDouble(o.dPlaneSpacing2);
    oArchive.WriteString(o.strStartPtId);
    oArchive.WriteLong(static_cast<std::int32_t>(o.ulPtIdInc));
    oArchive.WriteString(o.strStartPtIdJob);
    oArchive.WriteDouble(o.dSurfaceSpacing1);
    oArchive.WriteDouble(o.dSurfaceSpacing2);
    oArchive.WriteDouble(o.dDistBasedRange);
    oArchive.WriteLong(o.eScanMeasMode);
    oArchive.WriteBool(o.bScanBoundary);
    return oArchive.Store();
}

StringC RepTpsRefPlaneModelC::GetStartPtId()
{
    // The job name is left alone here, so in another job each call gives the default id until
    // SetStartPtId ties an id to that job.
    if (m_oScan.strStartPtIdJob != GetDatabase().GetName())
        m_oScan.strStartPtId = StringC("Scan0001");
    return m_oScan.strStartPtId;
}

void RepTpsRefPlaneModelC::SetStartPtId(const StringC& strId)
{
    m_oScan.strStartPtId = strId;
    m_oScan.strStartPtIdJob = GetDatabase().GetName();
}

bool RepTpsRefPlaneModelC::IsCurrentPositionInvalid() const
{
    return !m_poSurvey->GetMeasurement().HasDistance();
}

SDI::PositionC RepTpsRefPlaneModelC::GetStationPosition() const
{
    // A station set in the base model takes precedence over the instrument's setup.
    const SDI::PositionC oSet = RefPlaneModelC::GetStationPosition();
    if (!oSet.IsEmpty())
        return oSet;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    if (oSetup.eMethod == SDI::SetupDataC::SM_None || oSetup.oStation.IsEmpty())
        return {};
    // The instrument stands its height above the mark.
    SDI::PositionC oInstrument = oSetup.oStation;
    // A mark at 400.000 with an instrument height of 1.550 gives 401.550; a station without height
    // stays without one.
    if (oInstrument.HasHeight())
        oInstrument.dHeight += oSetup.dInstrumentHeight;
    return oInstrument;
}

std::optional<SDI::PositionC> RepTpsRefPlaneModelC::GetSetupStation() const
{
    // This is the mark itself, without the instrument height that GetStationPosition adds. No
    // setup gives an empty position, not an empty optional.
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    if (oSetup.eMethod == SDI::SetupDataC::SM_None)
        return SDI::PositionC();
    return oSetup.oStation;
}

ODM::PointRefC RepTpsRefPlaneModelC::GetStationRef() const
{
    if (const ODM::PointRefC oSet = RefPlaneModelC::GetStationRef())
        return oSet;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    ODM::PointRefC oStation;
    // The reference stays empty without a setup or a station id, and the job is then not read.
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
    // Clears the differences first, so that those of an earlier point do not stand beside a
    // position that was only aimed at.
    UpdateCurrentDeltas({});
    const SDI::TPSMeasDataC& oMeas = m_poSurvey->GetMeasurement();
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    SDI::PositionC oOnPlane;
    // The undefined checks must precede ToBearing, which works on the angle. The mark and the
    // instrument height go in separately; passing GetStationPosition here would count the height
    // twice.
    if (!GetPlane().IsEmpty() && !IsUndefined(oMeas.dHz) && !IsUndefined(oMeas.dV) &&
        GetPlane().IntersectLineOfSight(oSetup.ToBearing(oMeas.dHz), oMeas.dV, oSetup.oStation,
                                        oSetup.dInstrumentHeight, oOnPlane)) {
        SetCurrentGridPosition(oOnPlane);
        // Sent after the position is set, so that observers read the new one.
        GetSubject().Notify(NT_CurrentDeltasChanged);
    }
}

SurfaceScanControllerC::SurfaceScanControllerC()
{
    SetTitle(TT_SURFACE_SCAN);
    SetModel(m_poModel.get());
    m_poModel->SetSelectedTask(RefPlaneModelC::TSK_ScanSurface);
}

void SurfaceScanControllerC::OnActivate()
{
    // A surface scan needs none of the limits, only settings to record with its run.
    if (!GetLastUsedConfigModel())
        m_poConfig = UTL::RefPtrC<ConfigModelC>(new ConfigModelC);
    // The job is set before the definition starts, because GetStartPtId compares its name with
    // that of the stored start id.
    m_poModel->SetDatabase(QAF::GetMeasJob());
    RunController(CTL_Settings, std::make_unique<DefScanParamControllerC>(*m_poModel));
}

void SurfaceScanControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // Only a definition left with the continue code leads on to the scan; the scan's own end
    // always falls through to Close.
    if (nId == CTL_Settings && nExitCode == EC_KEY_CONT) {
        RunController(CTL_Scan, std::make_unique<FaceScanTabbedControllerC>(*m_poModel));
        return;
    }
    // A scan left by back, or one that could not record its run, has nothing for the caller to take.
    Close(nExitCode);
}

// GetTpsModel casts the base's model to this type without a check, so the model handed over here
// must be a RepTpsRefPlaneModelC.
RepTpsRefPlaneApplC::RepTpsRefPlaneApplC() : RefPlaneApplC(new RepTpsRefPlaneModelC) {}

std::unique_ptr<GUI::ControllerC> RepTpsRefPlaneApplC::CreateSurveyController()
{
    return std::make_unique<RepTpsSurveyControllerC>(GetTpsModel());
}

std::unique_ptr<GUI::ControllerC> RepTpsRefPlaneApplC::CreateScanSettingsController()
{
    return std::make_unique<DefScanParamControllerC>(GetTpsModel());
}

std::unique_ptr<GUI::ControllerC> RepTpsRefPlaneApplC::CreateScanController()
{
    return std::make_unique<FaceScanTabbedControllerC>(GetTpsModel());
}

} // namespace REP::TPS
