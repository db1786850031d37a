/*
 * Plays a GNSS receiver on top of the simulated site: the pole's place, the site's fault and the
 * corrections switch decide which fix it gives. Solve works the fix out afresh from these on each
 * call, and the fix state, the position stream and the initialisation build on it. The stream
 * stores the latest fix before it tells the observers. The initialisation runs on a timer and
 * reports its outcome as an event, so StartInitialisation itself returns nothing.
 */
#include "SDI_SimulatedInstruments.hpp"

#include "CVT_CoordinateSystem.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_SimulatedSite.hpp"
#include "UTL_Clock.hpp"

#include <numbers>

namespace SDI {

namespace {

constexpr int BASE_ID = 1;
constexpr int INITIALISATION_MS = 400;
constexpr double KNOWN_POINT_TOLERANCE = 0.05;
// The standard deviation of each coordinate, as the receiver states it.
constexpr double PHASE_PRECISION = 0.008;
constexpr double CODE_PRECISION = 1.5;

SimulatedSiteC& Site()
{
    return SimulatedSiteC::Instance();
}

/// The site lies in the grid of the measurement job or, where that has none, in the plain local one.
CVT::ConverterC GetSiteConverter()
{
    const CVT::ConverterC oActive;
    if (oActive.HasGrid())
        return oActive;
    static const CVT::ConverterC oPlain(CVT::CoordinateSystemC::PlainLocal());
    return oPlain;
}

/// Empty for a place that the coordinate system cannot put on the globe.
PositionC ToWgs84(const SimulatedSiteC::PointC& oPoint)
{
    try {
        return Convert(PositionC::FromEastNorth(oPoint.dEast, oPoint.dNorth, oPoint.dHeight), CVT::TG_Wgs84Geodetic,
                       GetSiteConverter());
    } catch (const CVT::ErrorC&) {
        return {};
    }
}

GnssObservationC Observe(const AntennaHeightC& oAntenna)
{
    RtkInfoC oRtk;
    oRtk.eDataFormat = RtkInfoC::DF_Rtcm3;
    oRtk.nReferenceStationsUsed = 1;
    oRtk.nPositionsUsed = 1;
    return {.oDop = DopC{.dHdop = 0.8, .dGdop = 1.9, .dPdop = 1.7, .dVdop = 1.5, .dTdop = 0.8},
            .oGps = SatelliteCountC{10, 9},
            .oGalileo = SatelliteCountC{7, 6},
            .oGlonass = SatelliteCountC{6, 5},
            .oAntenna = oAntenna,
            .oRtk = oRtk,
            .dTime = UTL::ClockC::Now()};
}

} // namespace

ReceiverI* Receiver()
{
    return &SimulatedReceiverC::Instance();
}

SimulatedReceiverC& SimulatedReceiverC::Instance()
{
    // Never destroyed, so that its timers cannot outlive the queue.
    static auto* poInstance = new SimulatedReceiverC;
    return *poInstance;
}

void SimulatedReceiverC::Reset()
{
    m_oAntenna = {.dHeight = 2.0, .eReference = AntennaHeightC::AR_Mount, .dPhaseCentreOffset = 0.1};
    m_bCorrectionsOn = true;
    m_oFix = {};
    m_oInitTimer.Stop();
}

InstrumentInfoC SimulatedReceiverC::GetInstrumentInfo() const
{
    return {InstrumentInfoC::IK_Gnss, "Simulated GNSS receiver", "200001"};
}

void SimulatedReceiverC::SetAntenna(const AntennaHeightC& oAntenna)
{
    // An unchanged antenna raises no event, and a height that is not finite is dropped silently.
    if (oAntenna == m_oAntenna || !IsFinite(oAntenna.dHeight))
        return;
    m_oAntenna = oAntenna;
    GetSubject().Notify(EV_SettingsChanged);
}

void SimulatedReceiverC::SetCorrectionsOn(bool bOn)
{
    // The exchange stores the new state and yields the old one, so observers hear only of a real
    // change.
    if (std::exchange(m_bCorrectionsOn, bOn) != bOn)
        GetSubject().Notify(EV_SettingsChanged);
}

GnssFixC SimulatedReceiverC::Solve() const
{
    const SimulatedSiteC::FaultT eFault = Site().GetFault();
    PositionC oPosition = ToWgs84(Site().GetPole());
    // Tested before the faults below are put in, since they alter a position that must exist
    // first.
    if (eFault == SimulatedSiteC::FT_NoFix || oPosition.IsEmpty())
        return {};

    // No coordinate system takes a latitude beyond the pole.
    if (eFault == SimulatedSiteC::FT_Conversion)
        oPosition.dNorth = std::numbers::pi;
    if (eFault == SimulatedSiteC::FT_NoHeight)
        oPosition.SetHeight(UNDEFINED);
    const double dPrecision = m_bCorrectionsOn ? PHASE_PRECISION : CODE_PRECISION;
    const double dVariance = dPrecision * dPrecision;
    oPosition.eSubclass = m_bCorrectionsOn ? SC_GnssPhase : SC_GnssCode;
    // The upper triangle of the covariance matrix: equal variances on the diagonal, no
    // correlation. With corrections the variance is 0.008² = 0.000064, without them 1.5² = 2.25.
    oPosition.oQuality = {{dVariance, 0.0, 0.0, dVariance, 0.0, dVariance}, dPrecision};

    GnssFixC oFix{oPosition, Observe(m_oAntenna)};
    // Observe fills in the RTK data in either case, so a code solution has to drop it again.
    if (!m_bCorrectionsOn)
        oFix.oObservation.oRtk.reset();
    return oFix;
}

ReceiverI::FixStateT SimulatedReceiverC::GetFixState() const
{
    const PositionC oPosition = Solve().oPosition;
    if (oPosition.IsEmpty())
        return FS_None;
    return oPosition.eSubclass == SC_GnssPhase ? FS_Phase : FS_Code;
}

void SimulatedReceiverC::OnStreamTick()
{
    m_oFix = Solve();
    GetSubject().Notify(EV_Position);
}

void SimulatedReceiverC::StartInitialisation(InitKindT eKind, const PositionC& oKnownPoint)
{
    // Any other kind clears the point of an earlier run; otherwise OnInitialised would check
    // against it.
    m_oKnownPoint = eKind == INIT_KnownPoint ? std::optional(oKnownPoint) : std::nullopt;
    m_oInitTimer.Start(INITIALISATION_MS);
}

void SimulatedReceiverC::OnInitialised()
{
    // Judged when the timer ends, so corrections or a fix lost during the wait make the
    // initialisation fail.
    bool bSucceeded = m_bCorrectionsOn && !Solve().oPosition.IsEmpty();
    if (bSucceeded && m_oKnownPoint) {
        const PositionC oKnown = TryToGrid(*m_oKnownPoint, GetSiteConverter()).value_or(PositionC{});
        const SimulatedSiteC::PointC oPole = Site().GetPole();
        // Plan distance only; heights are not compared. Offsets of 0.03 and 0.03 give 0.042 and
        // pass, 0.04 and 0.04 give 0.057 and fail.
        bSucceeded = std::hypot(oKnown.dEast - oPole.dEast, oKnown.dNorth - oPole.dNorth) <= KNOWN_POINT_TOLERANCE;
    }
    GetSubject().Notify(EV_Initialised, bSucceeded);
}

int SimulatedReceiverC::GetReferenceId() const
{
    // The id 0 means that no station is in use: corrections are off or the fix is lost.
    return m_bCorrectionsOn && Site().GetFault() != SimulatedSiteC::FT_NoFix ? BASE_ID : 0;
}

std::optional<ReferenceStationC> SimulatedReceiverC::GetReferenceStation(int nId) const
{
    const PositionC oBase = ToWgs84(Site().GetStation());
    if (nId != BASE_ID || oBase.IsEmpty())
        return std::nullopt;
    return ReferenceStationC{"BASE1", oBase, Site().GetInstrumentHeight()};
}

} // namespace SDI
