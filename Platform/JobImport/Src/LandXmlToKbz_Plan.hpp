#pragma once

#include "GMP_Polycurve.hpp"
#include "LandXmlToKbz_Source.hpp"

namespace LandXmlToKbz {

/// Joins CoordGeom elements into paths and keeps count of the chainage.
///
/// An element that cannot be built leaves a gap of its length, so that the chainages after it stay true.
/// If that length is unknown too, nothing is built until an element states its chainage.
class PlanBuilderC {
public:
    /// Without `bHeights` the third coordinate of every point is dropped.
    PlanBuilderC(const ContextC& oContext, StringC strSubject, GMP::PolycurveC& oPlan, bool bHeights);

    /// Makes the line an alignment. An undefined start is taken from the first element, else it is 0.
    void CountChainageFrom(double dStart);
    void Add(const ElementC& oCoordGeom);

    /// The chainage at which each path begins.
    const std::vector<double>& GetPartStations() const { return m_adPartStations; }
    double GetEnd() const { return m_dStation; }

private:
    void AddElement(const ElementC& oElement, bool bFirstOfGroup);
    void NameAssumedClothoid(const ElementC& oElement, const GMP::SegmentC& oSegment) const;
    void Append(const GMP::SegmentC& oSegment, double dStatedStation, bool bFirstOfGroup);
    void LeaveGap(const ElementC& oElement, const StringC& strReason);

    const ContextC& m_oContext;
    StringC m_strSubject;
    GMP::PolycurveC& m_oPlan;
    bool m_bHeights;
    bool m_bAlignment = false;
    GMP::PathC* m_poPath = nullptr; ///< null after a gap
    double m_dStart = 0.0;
    double m_dStation = 0.0;
    std::vector<double> m_adPartStations;
};

/// Whether a line or an area reaches beyond a job's range anywhere, in plan or in height; if so, the log says that it
/// is left out.
bool LeaveOutBeyondJobRange(const ContextC& oContext, const StringC& strSubject, const GMP::ChainC& oLine);

} // namespace LandXmlToKbz
