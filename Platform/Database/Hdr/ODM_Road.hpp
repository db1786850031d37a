#pragma once

#include "ODM_Feature.hpp"

#include <cmath>

namespace ODM {

/// Stations are stored as whole tenths of a millimetre.
using StationT = std::int64_t;
inline constexpr double STATIONS_PER_METRE = 10000.0;

inline StationT ToStation(double dMetres)
{
    return std::llround(dMetres * STATIONS_PER_METRE);
}

inline double ToMetres(StationT nStation)
{
    return static_cast<double>(nStation) / STATIONS_PER_METRE;
}

struct DbStationEquationC {
    StationT nAhead = 0;
    StationT nBack = 0;
    int nNumber = 0;

    bool operator==(const DbStationEquationC&) const = default;
};

/// What makes a line feature a stringline. No station here includes the shift (`DbStringlineAccessorC`).
struct DbStationingC {
    StationT nStartStation = 0;
    std::vector<double> adPartStations{}; ///< metres; they count only when there is one for each path
    std::vector<DbStationEquationC> aoEquations{};

    bool operator==(const DbStationingC&) const = default;
};

/// Empty for a feature that never got one.
std::optional<DbStationingC> GetStationing(const FeatureRefC& oLine);
void SetStationing(const FeatureRefC& oLine, const DbStationingC& oStationing);

/// Attached to a line feature.
class DbStringlineAccessorC : public DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_FIELD(Length, StationShift, "_StaShift");
};

struct DbLayerC {
    using RefT = LayerRefC;

    StringC strName{};
    bool bSorted = false; ///< its lines are in order from left to right
};

/// A line's membership of a layer.
struct DbLayerLineC {
    enum FlagT : std::uint32_t { LF_Centreline = 4, LF_NotUsed = 8, LF_Rail = 0x10 };

    FeatureRefC oLine;
    std::uint32_t nFlags = 0;
};

/// `oJob.SelectAll<LayerRefC>()` gives a job's layers in their stable order.
class LayerRefC : public RecordRefC<DbLayerC, RK_Layer> {
public:
    using RecordRefC::RecordRefC;

    StringC GetName() const { return Get().strName; }

    /// Appends the line; one that is in the layer already keeps its place and gains the flags.
    void AddLine(const FeatureRefC& oLine, std::uint32_t nFlags = 0) const;
    /// In the order of adding.
    std::vector<DbLayerLineC> GetLines() const;
    /// False if the line is not in the layer.
    bool SetLineFlags(UniqueIdT nLineId, std::uint32_t nSet, std::uint32_t nClear) const;
    FeatureRefC GetCentreline() const;
};

/// Attached to a layer of a tunnel job.
class DbTunnelLayerAccessorC : public DbGenericResultAccessorC {
public:
    enum ProfileTypeT { PT_Vertical = 0, PT_Perpendicular = 1, PT_Horizontal = 2 };

    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_FIELD(Int32, ProfileType, "_TunnelProfT");
    ODM_FIELD(Bool, RotateProfile, "_RotateProf");
};

/// Places a tunnel profile at a station of the axis.
struct DbProfileAssignmentC {
    using RefT = ProfileAssignmentRefC;

    FeatureRefC oProfile{};
    FeatureRefC oAxis{};
    StationT nStation = 0;
};

/// The rotation of a layer's profiles from a station on, about a centre given relative to the axis.
struct DbRoadSuperElevationC {
    using RefT = SuperElevationRefC;

    LayerRefC oLayer{};
    double dStation = 0;
    double dAngle = 0;
    double dCentreOffset = 0;
    double dCentreHeight = 0;
};

/// By rising station.
SelectionC<ProfileAssignmentRefC> SelectProfileAssignments(const DbDatabaseC& oJob);
/// By layer, then by rising station.
SelectionC<SuperElevationRefC> SelectSuperElevations(const DbDatabaseC& oJob);
SelectionC<SuperElevationRefC> SelectSuperElevations(const LayerRefC& oLayer);

} // namespace ODM
