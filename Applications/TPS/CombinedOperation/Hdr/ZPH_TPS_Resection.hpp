#pragma once

#include "MAT_FreeStation.hpp"
#include "SDI_TpsData.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace ZPH::TPS {

/// A GNSS position of the prism and what the total station measured to it at that moment. A height of -9999 marks a
/// position without height; the resection is in plan only, so every point must be such.
struct ResectionPointC {
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
    double dHz = 0.0;
    double dV = 0.0;
    double dSlope = 0.0;
};

/// The outcome that the GNSS side is told.
enum ResectionResultT {
    RR_HasHeight = 0,  ///< a point has a height: only resections in plan are made
    RR_NotApplied = 1, ///< fewer than three points, no solution, or a standard deviation too large
    RR_Applied = 3,    ///< the new station is set
    RR_Refused = 4,    ///< the computation took none of the points
};

/// The set-up that an applied resection gives: the station's east, north and orientation, with its accuracy in plan
/// from both variances. The height stays the station's, without an accuracy of its own.
SDI::SetupDataC ToResectedSetup(SDI::SetupDataC oSetup, const MAT::FreeStationResultC& oStation);

/// Holds up to three points and resects the station from them. After a computation that was not applied, the next
/// point takes the place of the one whose distance fits worst.
class CalcResectionC {
public:
    static constexpr double NO_HEIGHT = -9999.0;
    /// Neither standard deviation may reach this, in metres.
    static constexpr double LARGEST_STD_DEV_M = 0.05;

    /// Starts collecting again.
    void Reset();
    void AddPoint(const ResectionPointC& oPoint);
    int GetCount() const { return m_nCount; }

    /// The accuracy of the GNSS positions, in metres; none until the GNSS side has sent it.
    void SetAccuracy(double dAccuracy) { m_oAccuracy = dAccuracy; }
    bool HasAccuracy() const { return m_oAccuracy.has_value(); }

    /// Resects; fnApply writes the station (east, north, orientation) and says whether it could. What was applied
    /// starts a new collection. While a resection of this side still sets the station, a new one is neither applied
    /// nor reported: nothing comes back then.
    using ApplyT = std::function<bool(const MAT::FreeStationResultC&)>;
    /// The station's height, which a resection in plan keeps, goes only into the protocol log.
    std::optional<ResectionResultT> Compute(bool bAlreadyApplied, const ApplyT& fnApply, double dStationHeight = 0.0);

private:
    void TraceStation(const MAT::FreeStationResultC& oResult, double dStationHeight) const;
    /// Traces how each point fits and chooses the one that the next point replaces.
    void ReportResiduals(const MAT::FreeStationResultC& oResult);

    std::array<ResectionPointC, 3> m_aPoints{};
    int m_nCount = 0;
    int m_nReplace = 0;
    std::optional<double> m_oAccuracy;
};

} // namespace ZPH::TPS
