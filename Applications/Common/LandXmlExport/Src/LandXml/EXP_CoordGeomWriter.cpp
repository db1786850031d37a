/*
 * Writes curves as LandXML geometry: plan curves, tunnel shapes, and stringlines as alignments
 * with their profile and station equations. WriteTagCoordGeom, WriteTunnelElements and
 * WriteTagAlignment each set m_eMode first, and the lower methods go by it for the element prefix,
 * the staStart attribute, spirals, heights and repeated points. m_dStation is shared running
 * state: WriteCoordGeomElements moves it on after each segment, and WriteTagProfile sets it back
 * to the start as a fixed base. An alignment therefore has to write its geometry before its
 * profile.
 */
#include "LandXml/EXP_CoordGeomWriter.hpp"

namespace EXP {
namespace {

const char* GetRotation(bool bClockwise)
{
    return bClockwise ? "cw" : "ccw";
}

// A spiral of any type outside the list goes out as a clothoid.
const char* GetSpiralType(const GMP::TransitionCurveC& oSpiral)
{
    using enum GMP::GeometryBaseC::GeometryTypeE;
    return FindName(oSpiral.GetGeometryType(), {{GT_BlossSegment, "bloss"}, {GT_Parabola3Segment, "cubicParabola"}},
                    "clothoid");
}

/// A point that was picked twice in a row; an arc between the two is a whole circle.
bool IsRepeatedPoint(const GMP::SegmentC& oSegment)
{
    // An id of 0 means no job point, so two unlinked points never count as repeated. The length
    // test keeps a real full circle, which begins and ends on the same point but has a length.
    const std::int64_t lId = oSegment.GetFromPoint().GetJobPointId();
    return lId != 0 && lId == oSegment.GetToPoint().GetJobPointId() && oSegment.GetLength() < GMP::POSITION_TOLERANCE;
}

// Joins the two ends and the points between them in running order, so three points in between give
// five vertices.
std::vector<GMP::Point3DC> GetVertices(const GMP::MultipointCurveC& oCurve)
{
    std::vector<GMP::Point3DC> aoVertices{oCurve.GetFromPoint()};
    aoVertices.insert(aoVertices.end(), oCurve.GetPoints().begin(), oCurve.GetPoints().end());
    aoVertices.push_back(oCurve.GetToPoint());
    return aoVertices;
}

} // namespace

void CoordGeomWriterC::WriteTagCoordGeom(const GMP::PolycurveC& oCurve)
{
    m_eMode = MODE_Plan;
    Tag("CoordGeom").Open();
    WriteCoordGeomElements(oCurve);
    Close();
}

void CoordGeomWriterC::WriteTunnelElements(const GMP::PolycurveC& oShape)
{
    // Opens no element of its own: the segments go into whatever element is open at the call.
    m_eMode = MODE_Maker;
    WriteCoordGeomElements(oShape);
}

// The line must have a geometry, as it is used unchecked. A line without stored stationing gets a
// default one, and one without a shift gets a shift of 0.
void CoordGeomWriterC::WriteTagAlignment(const KSN::StringlineC& oLine)
{
    const GMP::PolycurveC& oCurve = *oLine.GetGeometry();
    const ODM::FeatureRefC oFeature(m_oRun.GetJob(), oLine.GetUniqueId());
    const ODM::DbStationingC oStationing = ODM::GetStationing(oFeature).value_or(ODM::DbStationingC());
    const double dShift = KSN::ValueC(ODM::DbStringlineAccessorC(oFeature).GetStationShift()).GetOr(0.0);
    // Part stations count only if there is exactly one for each path; otherwise the single start
    // station holds for the whole line. They are in metres already, whereas nStartStation has to
    // be converted.
    const bool bPartStations = oStationing.adPartStations.size() == oCurve.GetPathCount();
    const double dStart =
        (bPartStations ? oStationing.adPartStations.front() : ODM::ToMetres(oStationing.nStartStation)) + dShift;

    // The line's own name is added as oID only where the name in the file had to differ from it.
    const StringC strName = m_oRun.GetLineName(oLine);
    Tag("Alignment")
        .Text("name", strName)
        .TextIfAny("oID", strName == oLine.GetName() ? StringC() : oLine.GetName())
        .Length("staStart", dStart)
        .Length("length", oCurve.GetLength())
        .Open();
    m_eMode = MODE_Alignment;
    m_dStation = dStart;
    Tag("CoordGeom").Open();
    for (std::size_t i = 0; i < oCurve.GetPathCount(); ++i) {
        // With part stations each path starts at its own, otherwise the station runs on from the
        // path before. Two paths of 100 m and 50 m from 1000 start at 1000 and 1100; with part
        // stations 1000 and 1200 the second starts at 1200. The shift is added to the stored value
        // each time, so it does not pile up.
        if (bPartStations)
            m_dStation = oStationing.adPartStations[i] + dShift;
        WriteCoordGeomElements(*oCurve.GetPath(i));
    }
    Close();

    // Only a 3D polyline can carry a vertical alignment; other lines get no profile, but still
    // their station equations.
    const auto* poSpatial = dynamic_cast<const GMP::Polyline3DC*>(&oCurve);
    if (poSpatial && poSpatial->GetVerticalAlignment().IsValid())
        WriteTagProfile(poSpatial->GetVerticalAlignment(), dStart);
    WriteTagStaEquations(oStationing, dShift);
    Close();
}

// In the maker's block "Line" becomes "landxml:Line"; in the other modes the name stays as it is.
std::string CoordGeomWriterC::Qualify(const char* szElement) const
{
    return (m_eMode == MODE_Maker ? "landxml:" : "") + std::string(szElement);
}

// Gives back a tag that is not yet open, so that the caller can add its own attributes. In an
// alignment, staStart is the station at which the segment begins, because m_dStation moves on only
// after the segment is written.
TagC CoordGeomWriterC::BeginElement(std::string strElement) const
{
    TagC oTag = Tag(std::move(strElement));
    if (m_eMode == MODE_Alignment)
        oTag.Length("staStart", m_dStation);
    return oTag;
}

StringC CoordGeomWriterC::FormatPoint(const GMP::Point3DC& oPoint) const
{
    return BaseWriterC::FormatPoint(oPoint.GetX(), oPoint.GetY(), oPoint.GetZ());
}

/// Empty unless it was taken from a job point that is still there.
StringC CoordGeomWriterC::FindPointName(const GMP::Point3DC& oPoint) const
{
    const auto oRef = m_oRun.GetJob().Find<ODM::PointRefC>(static_cast<ODM::UniqueIdT>(oPoint.GetJobPointId()));
    return oRef && !oRef.IsDeleted() ? GetPointName(oRef) : StringC();
}

void CoordGeomWriterC::WriteCoordGeomElements(const GMP::ChainC& oChain)
{
    for (const GMP::SegmentPtrC& spSegment : oChain.GetSegments()) {
        // Only a plan curve drops repeated points. The station moves on by the segment's length
        // even if the segment is dropped.
        if (m_eMode != MODE_Plan || !IsRepeatedPoint(*spSegment))
            WriteSegment(*spSegment);
        m_dStation += spSegment->GetLength();
    }
}

void CoordGeomWriterC::WriteSegment(const GMP::SegmentC& oSegment) const
{
    // The spiral test comes first. In the maker's block a spiral falls through to the later tests,
    // and becomes a plain line between its ends if it is none of those kinds either.
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(&oSegment);
    if (poSpiral && m_eMode != MODE_Maker)
        WriteTagSpiral(*poSpiral);
    else if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment))
        WriteTagCurve(*poArc);
    else if (const auto* poCurve = dynamic_cast<const GMP::MultipointCurveC*>(&oSegment))
        WriteTagIrregularLine(*poCurve);
    else
        WriteTagLine(oSegment);
}

// The coordinates are written in any case; the reference to a point is added only if FindPointName
// gives a name.
void CoordGeomWriterC::WriteEnd(const char* szElement, const GMP::Point3DC& oPoint) const
{
    Tag(Qualify(szElement)).TextIfAny("pntRef", FindPointName(oPoint)).Content(FormatPoint(oPoint));
}

void CoordGeomWriterC::WriteTagLine(const GMP::SegmentC& oSegment) const
{
    BeginElement(Qualify("Line")).Open();
    WriteEnd("Start", oSegment.GetFromPoint());
    WriteEnd("End", oSegment.GetToPoint());
    Close();
}

void CoordGeomWriterC::WriteTagCurve(const GMP::CircularArcC& oArc) const
{
    TagC oTag = BeginElement(Qualify("Curve"));
    // The radius is written without a sign, as the direction of turn is told by "rot". Outside an
    // alignment the radius is left out, and follows from the centre and the ends.
    oTag.Length("length", oArc.GetLength()).Text("rot", GetRotation(oArc.IsClockwise()));
    if (m_eMode == MODE_Alignment)
        oTag.Text("crvType", "arc").Number("radius", std::abs(oArc.GetRadius()), NK_Radius);
    oTag.Open();

    const GMP::Point3DC oCentre = oArc.GetCentre();
    WriteEnd("Start", oArc.GetFromPoint());
    // LandXML lists north before east, hence Y before X.
    Tag(Qualify("Center")).Content(FormatPair(oCentre.GetY(), oCentre.GetX()));
    WriteEnd("End", oArc.GetToPoint());
    // A middle point exists only for an arc made from three points, and is worth naming only if it
    // is a job point.
    if (oArc.GetDefinition() == GMP::AD_ThreePoints) {
        if (const StringC strMiddle = FindPointName(oArc.GetThirdPoint()); !strMiddle.IsEmpty())
            WriteFeature("mid", {{"pntRef", strMiddle}});
    }
    Close();
}

void CoordGeomWriterC::WriteTagSpiral(const GMP::TransitionCurveC& oSpiral) const
{
    // Needs no prefix, as WriteSegment sends no spiral here in the maker's block.
    BeginElement("Spiral")
        .Text("desc", "")
        .Length("length", oSpiral.GetLength())
        .Number("radiusStart", std::abs(oSpiral.GetStartRadius()), NK_Radius)
        .Number("radiusEnd", std::abs(oSpiral.GetEndRadius()), NK_Radius)
        .Text("rot", GetRotation(oSpiral.IsClockwise()))
        .Text("spiType", GetSpiralType(oSpiral))
        .Open();
    WriteEnd("Start", oSpiral.GetFromPoint());
    if (const GMP::Point3DC oCorner = oSpiral.GetPIPoint(); oCorner.HasPlanPosition())
        Tag("PI").Content(FormatPoint(oCorner));
    WriteEnd("End", oSpiral.GetToPoint());
    Close();
}

/// A list in 3D holds a height for every point, so one point without a height makes the whole list 2D: a made-up
/// height of 0 would pull a reader's terrain down to it.
void CoordGeomWriterC::WriteTagIrregularLine(const GMP::MultipointCurveC& oCurve) const
{
    const std::vector<GMP::Point3DC> aoVertices = GetVertices(oCurve);
    // All three conditions must hold. Five vertices of which four have a height give a PntList2D.
    const bool bHeights =
        GetSettings().bHeights && m_eMode == MODE_Plan && std::ranges::all_of(aoVertices, &GMP::Point3DC::HasHeight);
    std::vector<StringC> astrPoints;
    for (const GMP::Point3DC& oVertex : aoVertices)
        astrPoints.push_back(FormatPoint({oVertex.GetX(), oVertex.GetY(), bHeights ? oVertex.GetZ() : UNDEFINED}));

    BeginElement("IrregularLine").Open();
    WriteEnd("Start", oCurve.GetFromPoint());
    WriteEnd("End", oCurve.GetToPoint());
    Tag(bHeights ? "PntList3D" : "PntList2D").Content(UTL::Join(astrPoints, " "));
    Close();
}

/// Each unbroken run of heights is a `ProfAlign`, so that no reader draws a grade across a gap.
void CoordGeomWriterC::WriteTagProfile(const GMP::PolycurveC& oProfile, double dStartStation)
{
    // The geometry has left m_dStation at the end of the line. The profile's X counts from the
    // start, so the base goes back there: from 1000, an X of 25 is written as 1025.
    m_dStation = dStartStation;
    Tag("Profile").Open();
    for (const auto& spPath : oProfile.GetPaths()) {
        // Set back for each path, so that the first point of a run is not compared with the last
        // one of the run before.
        m_dLastPvi = UNDEFINED;
        Tag("ProfAlign").Text("name", "").Open();
        for (const GMP::SegmentPtrC& spSegment : spPath->GetSegments())
            WriteProfileSegment(*spSegment);
        Close();
    }
    Close();
}

/// A curve is given by its corner alone, so it stands between the points at its ends, which give it its grades.
void CoordGeomWriterC::WriteProfileSegment(const GMP::SegmentC& oSegment)
{
    // In a chain this is the end of the segment before, in which case WriteTagPVI drops it.
    WriteTagPVI(oSegment.GetFromPoint());
    const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(&oSegment);
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment);
    const GMP::Point3DC oCorner = oSegment.GetPIPoint();
    // A segment without a corner, or one too short to matter, is written as its two ends only,
    // which makes it a straight grade.
    const bool bBends = oCorner.HasPlanPosition() && oSegment.GetLength() > GMP::POSITION_TOLERANCE;
    if (poParabola && bBends) {
        // The parabola's length is taken horizontally, the circle's along the arc.
        Tag("ParaCurve")
            .Length("length", poParabola->GetHorizontalLength())
            .Text("desc", "")
            .Content(FormatProfilePoint(oCorner));
    } else if (poArc && bBends) {
        Tag("CircCurve")
            .Length("length", poArc->GetLength())
            .Number("radius", std::abs(poArc->GetRadius()), NK_Radius)
            .Content(FormatProfilePoint(oCorner));
    } else if (const auto* poCurve = dynamic_cast<const GMP::MultipointCurveC*>(&oSegment)) {
        for (const GMP::Point3DC& oVertex : poCurve->GetPoints())
            WriteTagPVI(oVertex);
    }
    WriteTagPVI(oSegment.GetToPoint());
}

/// Chainages must rise: a joint is written once, also where rounded designs make the segments overlap.
void CoordGeomWriterC::WriteTagPVI(const GMP::Point3DC& oPoint)
{
    // With the last point at 50, one at 49.99 or 50.000005 is dropped and one at 50.00002 is
    // written. The comparison uses the profile's own X, before the start station is added.
    constexpr double SAME_STATION = 1e-5;
    if (oPoint.GetX() < m_dLastPvi + SAME_STATION)
        return;
    m_dLastPvi = oPoint.GetX();
    Tag("PVI").Content(FormatProfilePoint(oPoint));
}

StringC CoordGeomWriterC::FormatProfilePoint(const GMP::Point3DC& oPoint) const
{
    return FormatPair(m_dStation + oPoint.GetX(), oPoint.GetY());
}

/// The internal chainage runs on from the start as if there were no equations.
void CoordGeomWriterC::WriteTagStaEquations(const ODM::DbStationingC& oStationing, double dShift) const
{
    // Holds the sum of the jumps so far, which the internal chainage must leave out. If the first
    // equation goes from 500 back to 600 ahead, the jump is 100, and a second one at 800 back lies
    // at 700 internally. The jump is added after its equation is written, as it affects only those
    // that follow.
    ODM::StationT nJumps = 0;
    for (const ODM::DbStationEquationC& oEquation : oStationing.aoEquations) {
        Tag("StaEquation")
            .Length("staAhead", ODM::ToMetres(oEquation.nAhead) + dShift)
            .Length("staBack", ODM::ToMetres(oEquation.nBack) + dShift)
            .Length("staInternal", ODM::ToMetres(oEquation.nBack - nJumps) + dShift)
            .Integer("desc", oEquation.nNumber)
            .Empty();
        nJumps += oEquation.nAhead - oEquation.nBack;
    }
}

} // namespace EXP
