#include "SDI_SimulatedSite.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "MAT_Angle.hpp"
#include "SDI_SimulatedInstruments.hpp"
#include "UTL_Clock.hpp"

namespace SDI {

using MAT::PI;

namespace {

constexpr SimulatedSiteC::FaultNameC FAULT_NAMES[] = {
    {SimulatedSiteC::FT_None, "none"},          {SimulatedSiteC::FT_NoPrism, "no-prism"},
    {SimulatedSiteC::FT_NoFix, "no-fix"},       {SimulatedSiteC::FT_Conversion, "conversion"},
    {SimulatedSiteC::FT_NoHeight, "no-height"}, {SimulatedSiteC::FT_Motor, "motor"},
    {SimulatedSiteC::FT_Slow, "slow"},
};

/// A beam that would travel further than this to a surface misses it.
constexpr double REFLECTORLESS_RANGE = 1e6;

constexpr int SENSOR_SETTINGS = 101;
constexpr int SET_Site = 1;
constexpr std::uint32_t SITE_VERSION = 1;

/// What outlasts a run.
struct KeptC {
    SetupDataC oSetup = TPI::Sensor()->GetSetup();
    TargetSettingsC oConfig = TPI::Sensor()->GetMeasConfig();
    AntennaHeightC oAntenna = Receiver()->GetAntenna();
    SimulatedSiteC::PointC oPole = SimulatedSiteC::Instance().GetPole();

    /// In the order of the archive.
    auto Tie()
    {
        return std::tie(oSetup.strStationId, oSetup.oStation.dEast, oSetup.oStation.dNorth, oSetup.oStation.dHeight,
                        oSetup.dInstrumentHeight, oSetup.dOrientation, oSetup.eMethod, oSetup.dTime,
                        oConfig.dReflectorHeight, oAntenna.dHeight, oPole.dEast, oPole.dNorth, oPole.dHeight);
    }
};

double Dot(const SimulatedSiteC::PointC& oA, const SimulatedSiteC::PointC& oB)
{
    return oA.dEast * oB.dEast + oA.dNorth * oB.dNorth + oA.dHeight * oB.dHeight;
}

} // namespace

SimulatedSiteC& SimulatedSiteC::Instance()
{
    static SimulatedSiteC oInstance;
    return oInstance;
}

void SimulatedSiteC::Reset()
{
    *this = SimulatedSiteC();
    SimulatedTotalStationC::Instance().Reset();
    SimulatedReceiverC::Instance().Reset();
    m_oSubject.Notify();
}

void SimulatedSiteC::Load()
{
    Reset();
    CPI::ConfigSetArchiveC oArchive(SENSOR_SETTINGS, SET_Site);
    KeptC oKept;
    if (!oArchive.Load() || oArchive.GetVersionNumber() != SITE_VERSION ||
        !std::apply([&](auto&... aValues) { return (oArchive.Read(aValues) && ...); }, oKept.Tie()))
        return;
    TPI::Sensor()->SetSetup(oKept.oSetup);
    TPI::Sensor()->SetMeasConfig(oKept.oConfig);
    Receiver()->SetAntenna(oKept.oAntenna);
    SetPole(oKept.oPole.dEast, oKept.oPole.dNorth, oKept.oPole.dHeight);
}

bool SimulatedSiteC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(SENSOR_SETTINGS, SET_Site, SITE_VERSION);
    KeptC oKept;
    std::apply([&](const auto&... aValues) { (oArchive.Write(aValues), ...); }, oKept.Tie());
    return oArchive.Store();
}

void SimulatedSiteC::SetStation(double dEast, double dNorth, double dHeight, double dInstrumentHeight)
{
    SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.oStation = PositionC::FromEastNorth(dEast, dNorth, dHeight);
    if (!IsUndefined(dInstrumentHeight))
        oSetup.dInstrumentHeight = dInstrumentHeight;
    oSetup.dOrientation = m_dCircleOrientation;
    oSetup.eMethod = SetupDataC::SM_KnownAzimuth;
    oSetup.dTime = UTL::ClockC::Now();
    TPI::Sensor()->SetSetup(oSetup);
}

void SimulatedSiteC::PlaceInstrument(const SetupDataC& oSetup)
{
    m_oStation.dEast = oSetup.oStation.dEast;
    m_oStation.dNorth = oSetup.oStation.dNorth;
    if (oSetup.oStation.HasHeight())
        m_oStation.dHeight = oSetup.oStation.dHeight;
    m_dInstrumentHeight = oSetup.dInstrumentHeight;
    m_oSubject.Notify();
}

void SimulatedSiteC::SetCircleOrientation(double dBearing)
{
    m_dCircleOrientation = dBearing;
    m_oSubject.Notify();
}

void SimulatedSiteC::SetPole(double dEast, double dNorth, double dHeight)
{
    m_oPole = {dEast, dNorth, dHeight};
    m_oAimedHeight.reset();
    m_bReadingTyped = false;
    m_oPointing.reset();
    m_oSubject.Notify();
}

void SimulatedSiteC::SetReading(double dHz, double dV, double dSlopeDist)
{
    m_oPointing = ReadingC{dHz, dV, dSlopeDist};
    m_bReadingTyped = true;
    m_oSubject.Notify();
}

void SimulatedSiteC::PointTelescope(double dHz, double dV)
{
    m_oPointing = ReadingC{dHz, dV};
    m_bReadingTyped = false;
    m_bFace2 = MAT::WrapAngle(dV) > PI;
    m_oSubject.Notify();
}

void SimulatedSiteC::AimForDistance(bool bToPrism, double dReflectorHeight)
{
    m_oAimedHeight = dReflectorHeight;
    if (!bToPrism || m_bReadingTyped || !m_oPointing)
        return;
    m_oPointing.reset();
    m_oSubject.Notify();
}

double SimulatedSiteC::GetTelescopeBearing() const
{
    return MAT::WrapAngle(TPI::Sensor()->GetAngles().InFace1().dHz + m_dCircleOrientation);
}

void SimulatedSiteC::AddSurface(const PointC& oPoint, const PointC& oNormal)
{
    m_aoSurfaces.push_back({oPoint, oNormal});
    m_oSubject.Notify();
}

void SimulatedSiteC::ClearSurfaces()
{
    m_aoSurfaces.clear();
    m_oSubject.Notify();
}

void SimulatedSiteC::SetFault(FaultT eFault)
{
    m_eFault = eFault;
    m_oSubject.Notify();
}

bool SimulatedSiteC::SetFault(std::string_view strName)
{
    const auto itFault = std::ranges::find(FAULT_NAMES, strName, &FaultNameC::strName);
    if (itFault == std::end(FAULT_NAMES))
        return false;
    SetFault(itFault->eFault);
    return true;
}

SimulatedSiteC::ReadingC SimulatedSiteC::Read(double dReflectorHeight) const
{
    if (!m_oPointing)
        return ReadPole(m_oAimedHeight.value_or(dReflectorHeight));
    if (m_bReadingTyped)
        return *m_oPointing;
    return {m_oPointing->dHz, m_oPointing->dV, CastBeam(m_oPointing->dHz, m_oPointing->dV)};
}

SimulatedSiteC::ReadingC SimulatedSiteC::ReadPole(double dReflectorHeight) const
{
    const double dEast = m_oPole.dEast - m_oStation.dEast;
    const double dNorth = m_oPole.dNorth - m_oStation.dNorth;
    const double dRise = (m_oPole.dHeight - m_oStation.dHeight) + (dReflectorHeight - m_dInstrumentHeight);
    const double dHz = std::atan2(dEast, dNorth) - m_dCircleOrientation;
    const double dV = std::atan2(std::hypot(dEast, dNorth), dRise);
    const double dSlopeDist = std::hypot(dEast, dNorth, dRise);
    return m_bFace2 ? ReadingC{dHz + PI, 2.0 * PI - dV, dSlopeDist} : ReadingC{dHz, dV, dSlopeDist};
}

double SimulatedSiteC::CastBeam(double dHz, double dV) const
{
    const double dBearing = dHz + m_dCircleOrientation;
    const PointC oBeam{std::sin(dV) * std::sin(dBearing), std::sin(dV) * std::cos(dBearing), std::cos(dV)};
    const std::vector<SurfaceC> aoGround{{m_oPole, {0.0, 0.0, 1.0}}};

    double dNearest = UNDEFINED;
    for (const SurfaceC& oSurface : m_aoSurfaces.empty() ? aoGround : m_aoSurfaces) {
        const PointC oToSurface{oSurface.oPoint.dEast - m_oStation.dEast, oSurface.oPoint.dNorth - m_oStation.dNorth,
                                oSurface.oPoint.dHeight - m_oStation.dHeight - m_dInstrumentHeight};
        const double dDistance = Dot(oToSurface, oSurface.oNormal) / Dot(oBeam, oSurface.oNormal);
        if (dDistance > 0.0 && dDistance < REFLECTORLESS_RANGE)
            dNearest = std::fmin(dNearest, dDistance);
    }
    return dNearest;
}

} // namespace SDI
