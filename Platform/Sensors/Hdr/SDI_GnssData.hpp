#pragma once

#include "SDI_Position.hpp"
#include "UTL_String.hpp"

#include <cstdint>
#include <optional>

namespace SDI {

/// The height of a GNSS antenna above the point.
struct AntennaHeightC {
    /// To where on the antenna the height is measured.
    enum ReferenceT { AR_Mount = 1, AR_PhaseCentre = 2 };

    double dHeight = 0.0;
    ReferenceT eReference = AR_Mount;
    double dPhaseCentreOffset = 0.0; ///< Of the phase centre above the mount.

    /// The same height, measured to another reference.
    double GetHeight(ReferenceT eTo) const
    {
        if (eTo == eReference)
            return dHeight;
        return eTo == AR_PhaseCentre ? dHeight + dPhaseCentreOffset : dHeight - dPhaseCentreOffset;
    }
    bool operator==(const AntennaHeightC&) const = default;
};

/// Dilutions of precision.
struct DopC {
    double dHdop = 0.0;
    double dGdop = 0.0;
    double dPdop = 0.0;
    double dVdop = 0.0;
    double dTdop = 0.0;

    bool operator==(const DopC&) const = default;
};

struct SatelliteCountC {
    int nTracked = 0;
    int nUsed = 0;

    bool operator==(const SatelliteCountC&) const = default;
};

/// Where the real-time corrections of a position came from.
struct RtkInfoC {
    enum NetworkTypeT { NT_None = 0, NT_Vrs = 1, NT_Fkp = 2, NT_Ovix = 4, NT_Mac = 5 };
    enum DataFormatT {
        DF_None = 0,
        DF_Native = 1,
        DF_Native4G = 2,
        DF_Rtcm3 = 3,
        DF_Cmr = 4,
        DF_Rtcm2Messages1And2 = 5,
        DF_Rtcm2Messages9And2 = 6,
        DF_Rtcm2Messages18And19 = 7,
        DF_Rtcm2Messages20And21 = 8,
        DF_Sbas = 9
    };

    std::uint32_t ulReferenceStationId = 0; ///< In a job, the id of its reference-station record; 0 is none.
    bool bNetworkSolution = false;
    bool bInsideNetwork = false;
    NetworkTypeT eNetworkType = NT_None;
    DataFormatT eDataFormat = DF_None;
    StringC strIpAddress;
    int nPort = 0;
    StringC strMountPoint;
    StringC strGpuId;
    int nReferenceStationsUsed = 0;
    int nPositionsUsed = 0;

    bool operator==(const RtkInfoC&) const = default;
};

/// What a receiver knew when it computed a position. Each part may be absent.
struct GnssObservationC {
    std::optional<DopC> oDop;
    std::optional<SatelliteCountC> oGps;
    std::optional<SatelliteCountC> oGalileo;
    std::optional<SatelliteCountC> oGlonass;
    std::optional<AntennaHeightC> oAntenna; ///< The height by which the position was reduced to the ground.
    std::optional<RtkInfoC> oRtk;
    double dTime = 0.0; ///< Days; 0 is none.

    bool operator==(const GnssObservationC&) const = default;
};

/// A base station that sends corrections.
struct ReferenceStationC {
    StringC strPointId;
    PositionC oPosition; ///< WGS84.
    double dAntennaHeight = 0.0;

    bool operator==(const ReferenceStationC&) const = default;
};

} // namespace SDI
