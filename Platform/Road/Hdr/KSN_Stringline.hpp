#pragma once

#include "GMP_Line.hpp"
#include "GMP_Polycurve.hpp"
#include "KSN_Result.hpp"

namespace KSN {

class AlignmentC;

/// The id of the job record that a line, layer or terrain model was loaded from; 0 is none.
using UniqueIdT = std::uint32_t;

/// Designs come rounded to the millimetre, so a place this close beyond an end of a line or profile counts as on it.
inline constexpr double END_TOLERANCE = 0.001;

struct StationEquationC {
    double dBack = 0.0;
    double dAhead = 0.0;
};

/// How the chainages run along a line.
struct StationingC {
    double dStart = 0.0;
    /// The station, regardless of equations, at which each path starts. They count only if there is one for each
    /// path; then the first replaces the start, and a gap is as long as they say. Otherwise gaps have no length.
    std::vector<double> adPartStations;
    /// In order along the line.
    std::vector<StationEquationC> aoEquations;
    /// Added to all of the above.
    double dShift = 0.0;
};

/// The stretch from the start or an equation to the next equation or the end.
struct ScopeC {
    ScopeIdT unId = NO_SCOPE;
    ChainageC oStart;
    ChainageC oEnd;
    ChainageC oBack;  ///< of the equation that opens it; empty in the first scope
    ChainageC oAhead; ///< likewise
    double dStartDistance = 0.0;
};

struct ChainageInfoC {
    ChainageC oBegin;
    ChainageC oEnd;
    ChainageC oMinimum;
    ChainageC oMaximum;
    ChainageC oReference; ///< the chainage of distance 0, about which a scale factor applies
};

/// What a stringline is apart from its geometry.
struct LinePropertiesC {
    StringC strName;
    UniqueIdT ulUniqueId = 0;
    bool bInUse = true;          ///< false if its layer excludes it from the surface
    bool bSorted = false;        ///< its layer lists its lines from left to right
    bool bTunnelProfile = false; ///< it lies in (offset, height), so nothing projects onto it or cuts it
    bool bRail = false;          ///< its layer is a track, and it is one of the track's rails
    std::uint32_t ulColour = 0;  ///< 0xRRGGBB
    int nStyle = 0;
    int nWidth = 1;
};

/// A design line: a plan of paths, heights, and chainages. Distances are measured in plan from its start. Curves are
/// evaluated exactly and found through a search tree; copies share both.
///
/// With extensions on, the plan and the profile go on along their end tangents, and every projection has a result.
/// With them off nothing is found beyond the ends of the plan, and beyond those of the profile there is no height.
/// A gap in the plan is bridged by a straight whose results have the status EXT_Gap.
class StringlineC : public GMP::RefCountC {
public:
    StringlineC();
    ~StringlineC() override;
    StringlineC(const StringlineC& oOther);
    StringlineC& operator=(const StringlineC& oOther);

    /// Keeps the curve, which must not change afterwards. Heights come from the profile of a Polyline3DC, and from the
    /// vertices of any other curve. False, leaving the line without geometry, if the curve is null or not valid.
    bool SetGeometry(const GMP::RefCountPtrC<GMP::PolycurveC>& spCurve, const StationingC& oStationing = {});
    const GMP::RefCountPtrC<GMP::PolycurveC>& GetGeometry() const { return m_spCurve; }
    virtual bool IsEmpty() const;
    virtual void Clear();

    const LinePropertiesC& GetProperties() const { return m_oProperties; }
    LinePropertiesC& GetProperties() { return m_oProperties; }
    const StringC& GetName() const { return m_oProperties.strName; }
    UniqueIdT GetUniqueId() const { return m_oProperties.ulUniqueId; }
    bool IsInUse() const { return m_oProperties.bInUse; }
    bool IsShown() const { return !m_oProperties.bTunnelProfile; }
    bool IsInLayerSurface() const { return IsInUse() && IsShown(); }

    bool AreExtensionsUsed() const { return m_bExtended; }
    void SetExtensionsUsed(bool bUsed) { m_bExtended = bUsed; }

    /// The distance of the end, gaps included.
    double GetLength() const;
    bool HasVerticalAlignment() const;
    /// The segments and gaps in order, without segments of length 0.
    const std::vector<ElementC>& GetElements(AlignmentE eAlignment) const;

    /// Empty if the distance is off the line. At an equation it is the ahead chainage.
    ChainageC GetChainage(ValueC oDistance) const;
    /// Empty if the chainage is not in its scope or, without a scope, not in exactly one place.
    ValueC GetDistance(const ChainageC& oChainage) const;
    /// None for an empty line. For a tunnel profile all five chainages are the same.
    std::optional<ChainageInfoC> GetChainageInfo() const;
    /// The scopes that hold a chainage value; the extensions only where the line itself does not.
    CollectionC<ScopeC> GetScopes(ValueC oChainage) const;

    /// The place at a distance; null where there is none. The offsets go into the result, for its GetPoint. A joint
    /// belongs to the following element, unless the info names the one that ends there.
    ProjectionPtrC Evaluate(ValueC oDistance, ValueC oOffset = 0.0, ValueC oHeightOffset = 0.0) const;
    ProjectionPtrC Evaluate(ValueC oDistance, const InfoPtrC& spPreferred) const;
    /// The vertical element at a distance, on or off the plan, and without END_TOLERANCE. Beyond the profile the status
    /// is EXT_Start or EXT_End whether or not extensions are on.
    ElementC GetVerticalElement(ValueC oDistance) const;

    /// Every perpendicular foot, however far, in order along the line. Outside a corner the foot is the corner.
    ProjectionCollectionC ProjectPointToCurve(const GMP::Point3DC& oPoint) const;
    /// Of those feet, the one with the least horizontal offset, the first of several as near; null if there is none.
    /// It looks only at the pieces near the point.
    ProjectionPtrC ProjectPointToNearest(const GMP::Point3DC& oPoint) const;
    /// That foot of a plan position, as the result would give it without a height: its distance, horizontal offset and
    /// base point, and nothing else.
    struct PlanFootC {
        double dDistance = UNDEFINED;
        double dOffset = UNDEFINED;
        GMP::Point3DC oBasePt;
    };
    std::optional<PlanFootC> ProjectToNearestInPlan(double dX, double dY) const;
    /// Every crossing with the straight, taken as endless, in order along the line.
    IntersectionCollectionC Intersect(const GMP::LineC& oCut) const;
    /// The crossing nearest to the straight's start, on the design if there is a tie; null if there is none.
    IntersectionPtrC IntersectNearest(const GMP::LineC& oCut) const;

private:
    bool IsSearchable() const { return m_spAlignment && IsShown(); }
    bool Reaches(ValueC oDistance) const;
    void BuildScopes(const StationingC& oStationing);

    LinePropertiesC m_oProperties;
    bool m_bExtended = false;
    GMP::RefCountPtrC<GMP::PolycurveC> m_spCurve;
    std::shared_ptr<const AlignmentC> m_spAlignment;
    std::vector<ScopeC> m_aoScopes;
};

using StringlinePtrC = GMP::RefCountPtrC<StringlineC>;
using StringlineCollectionC = CollectionC<StringlinePtrC>;

} // namespace KSN
