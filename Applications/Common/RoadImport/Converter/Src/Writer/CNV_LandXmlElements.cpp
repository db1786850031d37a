/*
 * Turns the plan, profile, cross sections and layers of the model into XML elements on a stream
 * that the caller has opened. Plan segments are written one by one through a table of forms, while
 * the profile needs a small state machine, since LandXML describes it by points of intersection
 * and not by segments. Vertex names, links and layers can be written either as elements of the
 * maker's schema or as plain LandXML features. In each element the attributes go before text and
 * children, as the stream writes in order.
 */
#include "Writer/CNV_LandXmlElements.hpp"

#include "CNV_LogTexts.hpp"
#include "GMP_Curves.hpp"
#include "UTL_Log.hpp"

namespace CNV {
namespace {

using GMP::GeometryBaseC;
using GMP::Point3DC;
using WriterC = IO::XmlStreamWriterC;

void WritePoint(WriterC& oWriter, std::string_view strTag, const Point3DC& oPoint)
{
    // The element is left out altogether if the point has no position.
    if (!oPoint.HasPlanPosition())
        return;
    oWriter.StartElement(strTag);
    // LandXML puts the northing before the easting, hence Y before X.
    oWriter.WritePair(oPoint.GetY(), oPoint.GetX());
    oWriter.EndElement();
}

void WriteRadius(WriterC& oWriter, std::string_view strAttribute, double dRadius)
{
    // An undefined radius means a straight end. The sign is dropped, as LandXML radii are positive
    // and a spiral gives its direction in rot.
    if (IsUndefined(dRadius))
        oWriter.AddAttribute(strAttribute, "INF");
    else
        oWriter.AddAttribute(strAttribute, std::abs(dRadius));
}

void WriteLine(WriterC& oWriter, const GMP::SegmentC& oLine)
{
    WritePoint(oWriter, "Start", oLine.GetFromPoint());
    WritePoint(oWriter, "End", oLine.GetToPoint());
}

void WriteCurve(WriterC& oWriter, const GMP::SegmentC& oSegment)
{
    // The cast relies on the table in WriteSegment, which pairs this function with arcs alone. The
    // same holds for the other writers there.
    const auto& oArc = static_cast<const GMP::CircularArcC&>(oSegment);
    oWriter.AddAttribute("rot", oArc.IsClockwise() ? "cw" : "ccw");
    WritePoint(oWriter, "Start", oArc.GetFromPoint());
    WritePoint(oWriter, "Center", oArc.GetCentre());
    WritePoint(oWriter, "End", oArc.GetToPoint());
}

void WriteSpiral(WriterC& oWriter, const GMP::SegmentC& oSegment)
{
    const auto& oSpiral = static_cast<const GMP::ClothoidC&>(oSegment);
    oWriter.AddAttribute("spiType", "clothoid");
    oWriter.AddAttribute("length", oSpiral.GetLength());
    WriteRadius(oWriter, "radiusStart", oSpiral.GetStartRadius());
    WriteRadius(oWriter, "radiusEnd", oSpiral.GetEndRadius());
    oWriter.AddAttribute("rot", oSpiral.IsClockwise() ? "cw" : "ccw");
    WritePoint(oWriter, "Start", oSpiral.GetFromPoint());
    WritePoint(oWriter, "PI", oSpiral.GetPIPoint());
    WritePoint(oWriter, "End", oSpiral.GetToPoint());
}

void WriteIrregularLine(WriterC& oWriter, const GMP::SegmentC& oSegment)
{
    WriteLine(oWriter, oSegment);
    // The list repeats both ends around the points between them. From X 1, Y 2 through X 3, Y 4 to
    // X 5, Y 6 it reads 2 1 4 3 6 5.
    oWriter.StartElement("PntList2D");
    oWriter.WritePair(oSegment.GetFromPoint().GetY(), oSegment.GetFromPoint().GetX());
    const auto Append = [&](const Point3DC& oPoint) {
        oWriter.WriteText(" ");
        oWriter.WritePair(oPoint.GetY(), oPoint.GetX());
    };
    std::ranges::for_each(static_cast<const GMP::MultipointCurveC&>(oSegment).GetPoints(), Append);
    Append(oSegment.GetToPoint());
    oWriter.EndElement();
}

void LogBadKind(const GMP::SegmentC& oSegment)
{
    UTL::Log::Instance().Error(UTL::Format(LOG_BAD_SEGMENT_KIND, oSegment.GetGeometryType()));
}

void WriteSegment(WriterC& oWriter, const GMP::SegmentC& oSegment, double dChainage)
{
    struct FormC {
        GeometryBaseC::GeometryTypeE eType;
        const char* szTag;
        void (*fnWrite)(WriterC&, const GMP::SegmentC&);
    };
    static constexpr FormC FORMS[] = {{GeometryBaseC::GT_LineSegment, "Line", WriteLine},
                                      {GeometryBaseC::GT_CircularArcSegment, "Curve", WriteCurve},
                                      {GeometryBaseC::GT_ClothoidSegment, "Spiral", WriteSpiral},
                                      {GeometryBaseC::GT_MultipointCurveSegment, "IrregularLine", WriteIrregularLine}};
    // A kind that is not in the table is logged and left out, and the rest of the path is still
    // written.
    const auto it = std::ranges::find(FORMS, oSegment.GetGeometryType(), &FormC::eType);
    if (it == std::end(FORMS))
        return LogBadKind(oSegment);
    oWriter.StartElement(it->szTag);
    if (!IsUndefined(dChainage))
        oWriter.AddAttribute("staStart", dChainage);
    it->fnWrite(oWriter, oSegment);
    oWriter.EndElement();
}

/// Writes segments as the sequence of their points of intersection. Every curve gets a neighbour on either side, or its
/// grades would be lost.
class ProfileWriterC {
public:
    explicit ProfileWriterC(WriterC& oWriter) : m_oWriter(oWriter) {}

    // Takes the segments in order of chainage. A line from 0 to 100, a curve to 200 with its
    // intersection at 150 and a line to 300 give a PVI at 0 and 100, the curve at 150 and a PVI at
    // 300. The end of the curve at 200 gets none, as the next line carries on its grade.
    void Write(const GMP::SegmentC& oSegment)
    {
        // A segment that starts without a height is left out and makes a gap.
        if (AlignmentElmC::IsNullHeight(oSegment.GetFromPoint().GetY()))
            return Interrupt();
        // The segment does not join on to what is written, so a curve still open gets its end
        // point first, and then the new start is written.
        if (oSegment.GetFromPoint() != m_oReached || m_oReached.IsEmpty()) {
            Finish();
            WritePvi(oSegment.GetFromPoint());
        }
        switch (oSegment.GetGeometryType()) {
        case GeometryBaseC::GT_MultipointCurveSegment:
            // The points between the ends come first, then the fall through adds the end as for a
            // line.
            for (const Point3DC& oPoint : static_cast<const GMP::MultipointCurveC&>(oSegment).GetPoints())
                WritePvi(oPoint);
            [[fallthrough]];
        case GeometryBaseC::GT_LineSegment: return WritePvi(oSegment.GetToPoint());
        case GeometryBaseC::GT_CircularArcSegment: return WriteCurve("CircCurve", oSegment);
        case GeometryBaseC::GT_Parabola2Segment: return WriteCurve("ParaCurve", oSegment);
        default: return LogBadKind(oSegment);
        }
    }

    // Gives a curve its closing neighbour. Needed before each break and once after the last
    // segment, and without effect if the last thing written was a PVI.
    void Finish()
    {
        if (m_bInCurve)
            WritePvi(Point3DC(m_oReached));
    }

private:
    void Interrupt()
    {
        Finish();
        // Before the first point there is nothing to separate, so missing heights at the start
        // make no gap. Several in a row make one.
        m_bGap = m_bGap || !m_oReached.IsEmpty();
        m_oReached.SetEmpty();
    }

    void WritePvi(const Point3DC& oPoint)
    {
        if (AlignmentElmC::IsNullHeight(oPoint.GetY())) {
            // Interrupt calls Finish, which comes back here with the end of the curve. If this
            // point is that end, the flag must be cleared first, or the calls would never stop. If
            // it is another point, the flag stays and the curve still gets its end.
            m_bInCurve = m_bInCurve && oPoint != m_oReached;
            return Interrupt();
        }
        // Avoids writing a point twice. The end of a curve is let through, because it has been
        // reached but not written.
        if (!m_bInCurve && !m_oReached.IsEmpty() && oPoint == m_oReached)
            return;
        // The new ProfAlign starts only when there is a point to put in it, so a gap at the end
        // leaves no empty element. Curves need no such test, as Write puts a PVI first after a
        // gap.
        if (std::exchange(m_bGap, false)) {
            m_oWriter.EndElement();
            m_oWriter.StartElement("ProfAlign");
        }
        m_oWriter.StartElement("PVI");
        m_oWriter.WritePair(oPoint.GetX(), oPoint.GetY());
        m_oWriter.EndElement();
        m_oReached = oPoint;
        m_bInCurve = false;
    }

    void WriteCurve(std::string_view strTag, const GMP::SegmentC& oCurve)
    {
        const Point3DC oPvi = oCurve.GetPIPoint();
        // Nothing is written and the reached point stays at the start of the curve. The next
        // segment then begins elsewhere and gets a PVI of its own there.
        if (!oPvi.HasPlanPosition())
            return UTL::Log::Instance().Error(LOG_NO_INTERSECTION);
        m_oWriter.StartElement(strTag);
        // The length is measured along the chainage, not along the curve.
        m_oWriter.AddAttribute("length", oCurve.GetToPoint().GetX() - oCurve.GetFromPoint().GetX());
        // A parabola is given by its length and the neighbouring grades, so it has no radius here.
        if (oCurve.GetGeometryType() == GeometryBaseC::GT_CircularArcSegment)
            WriteRadius(m_oWriter, "radius", oCurve.GetStartRadius());
        // In a profile X is the chainage and Y the height, so the order is the reverse of the
        // plan.
        m_oWriter.WritePair(oPvi.GetX(), oPvi.GetY());
        m_oWriter.EndElement();
        // The flag and the reached point go together: they tell the next call that the curve's end
        // has no PVI yet.
        m_oReached = oCurve.GetToPoint();
        m_bInCurve = true;
    }

    WriterC& m_oWriter;
    Point3DC m_oReached;     ///< the end of what is written; empty at the start and in a gap
    bool m_bInCurve = false; ///< that is the end of a curve, and has no PVI yet
    bool m_bGap = false;
};

/// The two ways of writing names and connections: as elements of these names, or as features of these codes.
struct VertexFormC {
    bool bFeatures;
    const char* szNames;
    const char* szConnections;
    const char* szInterpolate;
    const char* szLink;
    const char* szContinue;
};

constexpr VertexFormC ELEMENT_FORM{false,           "KVXVertexName",    "KVXVertexConnections", "KVXVertexInterpolate",
                                   "KVXVertexLink", "KVXVertexContinue"};
constexpr VertexFormC FEATURE_FORM{true,
                                   FEATURE_VERTEX_NAME,
                                   FEATURE_VERTEX_CONNECTIONS,
                                   "KVX Vertex Interpolate",
                                   "KVX Vertex Link",
                                   "KVX Vertex Continue"};

void StartFeature(WriterC& oWriter, const char* szCode)
{
    oWriter.StartElement("Feature");
    oWriter.AddAttribute("code", szCode);
}

void WriteVertexData(WriterC& oWriter, const CrSection& oSection, const VertexFormC& oForm)
{
    // Hides the difference between the two forms. Both open one element, so EndElement fits
    // either.
    const auto Start = [&](const char* szName) {
        return oForm.bFeatures ? StartFeature(oWriter, szName) : oWriter.StartElement(szName);
    };
    const auto WriteList = [&](const char* szName, const StringC& strList) {
        if (strList.IsEmpty())
            return;
        Start(szName);
        oWriter.WriteText(strList);
        oWriter.EndElement();
    };

    WriteList(oForm.szNames, oSection.GetVertexNames());
    // Connections stated by the file are written even if all lists are empty, which gives an empty
    // element.
    if (!oSection.oConnections.HasConnections())
        return;
    Start(oForm.szConnections);
    WriteList(oForm.szInterpolate, oSection.oConnections.strInterpolate);
    WriteList(oForm.szLink, oSection.oConnections.strLink);
    WriteList(oForm.szContinue, oSection.oConnections.strContinue);
    oWriter.EndElement();
}

// With bPoints the sections are written with their points inside a CrossSects element. Without it
// the CrossSect elements go straight into the parent and carry just what poForm asks for. A null
// poForm leaves out names and links.
void WriteStations(WriterC& oWriter, const CrLayerCollection& oLayers, bool bPoints, const VertexFormC* poForm)
{
    if (oLayers.IsEmpty())
        return;
    if (bPoints)
        oWriter.StartElement("CrossSects");
    // GetStations puts surfaces of nearly equal chainage into one CrossSect, at the chainage of
    // the first.
    for (const CrStation& oStation : GetStations(oLayers)) {
        oWriter.StartElement("CrossSect");
        oWriter.AddAttribute("sta", oStation.dChainage);
        for (const auto& [poLayer, poSection] : oStation.aoSurfaces) {
            oWriter.StartElement("CrossSectSurf");
            oWriter.AddAttribute("name", poLayer->strName);
            if (bPoints)
                oWriter.WriteElement("PntList2D", poSection->GetPointList());
            if (poForm)
                WriteVertexData(oWriter, *poSection, *poForm);
            oWriter.EndElement();
        }
        oWriter.EndElement();
    }
    if (bPoints)
        oWriter.EndElement();
}

void WriteProperty(WriterC& oWriter, const char* szLabel, const StringC& strValue)
{
    oWriter.StartElement("Property");
    oWriter.AddAttribute("label", szLabel);
    oWriter.AddAttribute("value", strValue);
    oWriter.EndElement();
}

} // namespace

void WritePlan(WriterC& oWriter, const AlignmentElmC& oAlignment)
{
    int nPath = 0;
    for (const GMP::RefCountPtrC<GMP::PathC>& spPath : oAlignment.GetPaths()) {
        double dChainage = oAlignment.FindStation(nPath++).dChainage;
        oWriter.StartElement("CoordGeom");
        // The exchange gives the chainage to the first segment of the path and UNDEFINED to the
        // rest, which WriteSegment then leaves out.
        for (const GMP::SegmentPtrC& spSegment : spPath->GetSegments())
            WriteSegment(oWriter, *spSegment, std::exchange(dChainage, UNDEFINED));
        oWriter.EndElement();
    }
}

void WriteProfile(WriterC& oWriter, const GMP::Polyline2DC& oProfile, const StringC& strName)
{
    const std::vector<GMP::SegmentPtrC> aspSegments = oProfile.GetSegments();
    // Also true without any segments, so neither case leaves an empty Profile.
    if (std::ranges::all_of(aspSegments,
                            [](const auto& sp) { return AlignmentElmC::IsNullHeight(sp->GetFromPoint().GetY()); }))
        return;
    oWriter.StartElement("Profile");
    oWriter.StartElement("ProfAlign");
    oWriter.AddAttribute("name", strName);
    ProfileWriterC oPvis(oWriter);
    for (const GMP::SegmentPtrC& spSegment : aspSegments)
        oPvis.Write(*spSegment);
    // Must come before the elements are ended, or a profile that ends in a curve would lose its
    // last point.
    oPvis.Finish();
    oWriter.EndElement();
    oWriter.EndElement();
}

// Both calls go through the same stations and surfaces in the same order, so names and links in
// the second file can be matched to the points in the first by chainage and surface name.
void WriteCrossSections(WriterC& oWriter, WriterC& oWriterOlx, const CrLayerCollection& oLayers)
{
    WriteStations(oWriter, oLayers, true, nullptr);
    WriteStations(oWriterOlx, oLayers, false, &ELEMENT_FORM);
}

// Puts points, names and links together in one file, for output without the maker's schema.
void WritePlainCrossSections(WriterC& oWriter, const CrLayerCollection& oLayers)
{
    WriteStations(oWriter, oLayers, true, &FEATURE_FORM);
}

void WriteLayerElement(WriterC& oWriter, const LayerElmC& oLayer)
{
    oWriter.StartElement("KVXStringLineLayer");
    oWriter.AddAttribute("name", oLayer.GetName());
    if (oLayer.GetCenterline())
        oWriter.AddAttribute("centreLine", oLayer.GetCenterline()->GetName());
    // Empty lists give no attribute. The names are joined by commas in the order of the layer.
    if (const std::vector<StringC> astrNames = oLayer.GetIncludedNames(); !astrNames.empty())
        oWriter.AddAttribute("inclStringlines", UTL::Join(astrNames, ","));
    if (const std::vector<StringC> astrNames = oLayer.GetExcludedNames(); !astrNames.empty())
        oWriter.AddAttribute("excluded", UTL::Join(astrNames, ","));
    oWriter.AddAttribute("sorted", oLayer.IsSorted() ? "true" : "false");
    oWriter.EndElement();
}

// The counterpart of WriteLayerElement in plain LandXML, with one feature around those of the
// layers. The included names are the text of a layer's feature, and the rest are properties.
void WriteLayerFeatures(WriterC& oWriter, const std::vector<const LayerElmC*>& apoLayers)
{
    StartFeature(oWriter, FEATURE_LAYERS);
    for (const LayerElmC* poLayer : apoLayers) {
        StartFeature(oWriter, FEATURE_LAYER);
        oWriter.WriteText(UTL::Join(poLayer->GetIncludedNames(), ","));
        WriteProperty(oWriter, "name", poLayer->GetName());
        if (poLayer->GetCenterline())
            WriteProperty(oWriter, "centerline", poLayer->GetCenterline()->GetName());
        WriteProperty(oWriter, "sorted", poLayer->IsSorted() ? "YES" : "NO");
        // Each excluded name gets a property of its own, where WriteLayerElement joins them into
        // one attribute.
        for (const StringC& strName : poLayer->GetExcludedNames())
            WriteProperty(oWriter, "excluded", strName);
        oWriter.EndElement();
    }
    oWriter.EndElement();
}

} // namespace CNV
