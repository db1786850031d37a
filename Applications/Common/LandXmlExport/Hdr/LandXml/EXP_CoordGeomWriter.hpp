#pragma once

#include "GMP_Curves.hpp"
#include "ODM_Road.hpp"
#include "Run/EXP_BaseWriter.hpp"

namespace EXP {

/// Geometry as LandXML's elements: lines and areas, alignments with their profiles, and the shapes of a tunnel.
/// Radii are written as magnitudes, with the sense of the turn beside them.
class CoordGeomWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    void WriteTagCoordGeom(const GMP::PolycurveC& oCurve);
    /// The line must have geometry.
    void WriteTagAlignment(const KSN::StringlineC& oLine);
    /// Only the elements, with LandXML's prefix, as the maker's block wants them.
    void WriteTunnelElements(const GMP::PolycurveC& oShape);

private:
    enum ModeT { MODE_Plan, MODE_Alignment, MODE_Maker };

    std::string Qualify(const char* szElement) const;
    TagC BeginElement(std::string strElement) const;
    StringC FormatPoint(const GMP::Point3DC& oPoint) const;
    StringC FindPointName(const GMP::Point3DC& oPoint) const;

    void WriteCoordGeomElements(const GMP::ChainC& oChain);
    void WriteSegment(const GMP::SegmentC& oSegment) const;
    void WriteEnd(const char* szElement, const GMP::Point3DC& oPoint) const;
    void WriteTagLine(const GMP::SegmentC& oSegment) const;
    void WriteTagCurve(const GMP::CircularArcC& oArc) const;
    void WriteTagSpiral(const GMP::TransitionCurveC& oSpiral) const;
    void WriteTagIrregularLine(const GMP::MultipointCurveC& oCurve) const;

    void WriteTagProfile(const GMP::PolycurveC& oProfile, double dStartStation);
    void WriteProfileSegment(const GMP::SegmentC& oSegment);
    void WriteTagPVI(const GMP::Point3DC& oPoint);
    StringC FormatProfilePoint(const GMP::Point3DC& oPoint) const;
    void WriteTagStaEquations(const ODM::DbStationingC& oStationing, double dShift) const;

    ModeT m_eMode = MODE_Plan;
    double m_dStation = 0.0; ///< in plan that of the next element, in a profile that of its origin
    double m_dLastPvi = UNDEFINED;
};

} // namespace EXP
