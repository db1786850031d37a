#pragma once

#include "LandXmlToKbz_Axis.hpp"

namespace LandXmlToKbz {

/// A vertex of a cross section.
struct StakeC {
    double dStation = 0.0;
    double dOffset = 0.0;
    double dHeight = 0.0;
};

/// Builds the stringline through vertices of successive cross sections.
///
/// Between two sections the offset changes evenly with the chainage, and so does the height above the axis's profile
/// (the height itself, where the axis has none). The line is made of straights, arcs and parabolas: exact beside
/// straights and arcs at a constant offset, and within 0.1 mm elsewhere.
class OffsetLineC {
public:
    explicit OffsetLineC(const AxisC& oAxis) : m_oAxis(oAxis) {}

    /// Adds the stretch between two vertices, after all others. If it does not join them, the line has a gap.
    void Add(const StakeC& oFrom, const StakeC& oTo);

    const GMP::RefCountPtrC<GMP::Polyline3DC>& GetLine() const { return m_spLine; }
    const std::vector<double>& GetPartStations() const { return m_adPartStations; }

private:
    /// The true line over one span, for a share from 0 to 1.
    class CourseC;

    CourseC MakeCourse(const AxisC::SpanC& oSpan, const StakeC& oFrom, const StakeC& oTo) const;
    void BeginPath(double dStation);
    /// oFrom and oTo are the course at the shares dFrom and dTo.
    void Fit(const CourseC& oCourse, double dFrom, double dTo, const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo,
             int nDepth);

    const AxisC& m_oAxis;
    GMP::RefCountPtrC<GMP::Polyline3DC> m_spLine = GMP::MakeCounted<GMP::Polyline3DC>();
    std::vector<double> m_adPartStations;
    GMP::PathC* m_poPlan = nullptr;
    GMP::PathC* m_poProfile = nullptr;
    double m_dSpanStart = 0.0;
    double m_dDistance = 0.0; ///< the x of the profile that has been reached
    GMP::Point3DC m_oEnd;
};

} // namespace LandXmlToKbz
