// The document that a save writes: header, private templates and the one alignment, in metres unless the file keeps
// more than the editor writes, in units of its own.

#include "CTT_Compare.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Parabola2.hpp"
#include "GMP_TransitionCurve.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_LandXml.hpp"
#include "KVE_XMLManager.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"
#include "XML_Constants.hpp"

#include <cmath>

namespace KVE {
namespace {

// Last resort for the alignment name, taken in BuildDocument when the project name is empty too.
constexpr const char* NO_NAME = "No Name";
// Code of the Feature that holds the vertex names of a surface, in the order of the points of its
// PntList2D.
const StringC VERTEX_NAME_CODE = "KVX Vertex Name";

using NodeT = XML::DocObjectRefT;

NodeT Node(const char* szTag)
{
    return NodeT(new XML::DocObjectC(szTag));
}

NodeT TextNode(const char* szTag, const StringC& strText)
{
    NodeT rNode = Node(szTag);
    rNode->SetText(strText);
    return rNode;
}

/// Metres in a unit of the file: 1 unless the file keeps what the editor does not write, in units of its own.
double s_dMetresPerUnit = 1.0;

/// Every number that the editor writes is a length, station or height.
double InFileUnits(double dMetres)
{
    // The factor is metres in one unit, so metres are divided by it: at 0.3048, a length of 30.48
    // becomes 100.
    return dMetres / s_dMetresPerUnit;
}

// Takes metres and converts them here, so a caller must not convert first. Text that is not a
// length, such as the version or the date, is formatted without this method.
StringC Number(double dValue)
{
    return UTL::Format("%f", InFileUnits(dValue));
}

/// Two lengths, as a PVI or a point of a cross section gives them.
StringC Pair(double dFirst, double dSecond)
{
    return UTL::Format("%f %f", InFileUnits(dFirst), InFileUnits(dSecond));
}

/// Northing before easting.
StringC PlanPoint(const GMP::Point3DC& oPoint)
{
    // With metres as the unit, a point at X 500 and Y 2000 becomes "2000.000000 500.000000".
    return Pair(oPoint.GetY(), oPoint.GetX());
}

// An empty segment has no end points to write, so it throws. Nothing in BuildDocument catches
// this, so one bad segment ends the whole save instead of leaving a gap in the line.
NodeT WriteLine(const GMP::SegmentC& oSegment, double dStation)
{
    NodeT rNode = Node("Line");
    if (oSegment.IsEmpty())
        throw std::runtime_error(READ_ERROR::INVALID_LINE);
    rNode->SetAttribute("staStart", Number(dStation));
    rNode->AddChild(TextNode("Start", PlanPoint(oSegment.GetFromPoint())));
    rNode->AddChild(TextNode("End", PlanPoint(oSegment.GetToPoint())));
    return rNode;
}

NodeT WriteCurve(const GMP::SegmentC& oSegment, double dStation)
{
    // The caller chose this method by geometry type alone. The cast checks that the object really
    // is an arc, and the null test has to come before IsEmpty.
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment);
    if (poArc == nullptr || poArc->IsEmpty())
        throw std::runtime_error(READ_ERROR::INVALID_CURVE);
    NodeT rNode = Node("Curve");
    rNode->SetAttribute("staStart", Number(dStation));
    rNode->SetAttribute("rot", poArc->IsClockwise() ? "cw" : "ccw");
    rNode->SetAttribute("crvType", "arc");
    // The radius goes out without its sign, since "rot" already carries the sense of turning.
    rNode->SetAttribute("radius", Number(std::fabs(poArc->GetRadius())));
    rNode->AddChild(TextNode("Start", PlanPoint(poArc->GetFromPoint())));
    rNode->AddChild(TextNode("Center", PlanPoint(poArc->GetCentre())));
    rNode->AddChild(TextNode("End", PlanPoint(poArc->GetToPoint())));
    return rNode;
}

// An undefined or infinite radius is the straight end of a spiral and becomes INF, as a number
// cannot express it. Otherwise the sign is dropped, so -250 is written as 250.000000 and "rot"
// tells the side.
StringC Radius(double dRadius)
{
    return IsUndefined(dRadius) || !std::isfinite(dRadius) ? StringC("INF") : Number(std::fabs(dRadius));
}

NodeT WriteSpiral(const GMP::SegmentC& oSegment, double dStation)
{
    NodeT rNode = Node("Spiral");
    rNode->SetAttribute("staStart", Number(dStation));
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(&oSegment);
    if (poSpiral == nullptr)
        return rNode;
    // These cases have to match the spiral cases of WriteCoordGeom. A type added there but not
    // here ends at the VERIFY and yields a Spiral without length, radii or points.
    switch (oSegment.GetGeometryType()) {
    case GMP::GeometryBaseC::GT_ClothoidSegment: rNode->SetAttribute("spiType", "clothoid"); break;
    case GMP::GeometryBaseC::GT_Parabola3Segment: rNode->SetAttribute("spiType", "cubic"); break;
    case GMP::GeometryBaseC::GT_BlossSegment: rNode->SetAttribute("spiType", "bloss"); break;
    default: VERIFY(false); return rNode;
    }
    rNode->SetAttribute("length", Number(poSpiral->GetLength()));
    rNode->SetAttribute("rot", poSpiral->IsClockwise() ? "cw" : "ccw");
    // The end radii are written only for a curve that has a sub type; for ST_None the attributes
    // are absent, which is not the same as INF.
    if (poSpiral->GetSpiralSubType() != GMP::TransitionCurveC::ST_None) {
        rNode->SetAttribute("radiusStart", Radius(poSpiral->GetStartRadius()));
        rNode->SetAttribute("radiusEnd", Radius(poSpiral->GetEndRadius()));
    }
    rNode->AddChild(TextNode("Start", PlanPoint(poSpiral->GetFromPoint())));
    const GMP::Point3DC oPI = poSpiral->GetPIPoint();
    // The PI is optional: where the curve yields none with a plan position, the element is left
    // out, so that no undefined coordinates reach the file.
    if (oPI.HasPlanPosition())
        rNode->AddChild(TextNode("PI", PlanPoint(oPI)));
    rNode->AddChild(TextNode("End", PlanPoint(poSpiral->GetToPoint())));
    return rNode;
}

// Writes the plan segments in order with a running station: an element starts at the start
// chainage plus the lengths of the elements written before it. With a start of 100 and lengths of
// 50 and 30, the first two elements get staStart 100 and 150, and a third would get 180.
NodeT WriteCoordGeom(const QPX::QpxReference3DC& oCenterLine, double dStartChainage)
{
    NodeT rCoordGeom = Node("CoordGeom");
    double dStation = dStartChainage;
    for (std::uint16_t usIndex = 0; usIndex < oCenterLine.GetSegmentCount(); ++usIndex) {
        const GMP::SegmentC& oSegment = *oCenterLine.GetSegment(usIndex);
        switch (oSegment.GetGeometryType()) {
        case GMP::GeometryBaseC::GT_LineSegment: rCoordGeom->AddChild(WriteLine(oSegment, dStation)); break;
        case GMP::GeometryBaseC::GT_CircularArcSegment: rCoordGeom->AddChild(WriteCurve(oSegment, dStation)); break;
        case GMP::GeometryBaseC::GT_ClothoidSegment:
        case GMP::GeometryBaseC::GT_Parabola3Segment:
        case GMP::GeometryBaseC::GT_BlossSegment: rCoordGeom->AddChild(WriteSpiral(oSegment, dStation)); break;
        default: VERIFY(false); continue;
        }
        dStation += oSegment.GetLength();
    }
    return rCoordGeom;
}

// The station comes first and the height second, both in metres on entry.
NodeT WritePvi(double dStation, double dHeight)
{
    return TextNode("PVI", Pair(dStation, dHeight));
}

// Turns the profile into a list of PVIs: one at the start, then one at the end of each line or
// curve, with the curve's own PVI between its two ends. From station 0, a line to 100, a parabola
// to 160 and a line to 300 give PVI 0, PVI 100, ParaCurve 130 with length 60, PVI 160 and PVI 300.
NodeT WriteProfile(const QPX::QpxReference2DC& oProfile, double dStartChainage, double dVerticalStart)
{
    NodeT rProfAlign = Node("ProfAlign");
    // Two origins are in use. The PVIs at segment ends run on from the vertical start, while the
    // PVI of a curve takes its X plus the horizontal start. They agree when the first segment
    // begins at X equal to the difference, for example X 20 for starts of 1000 and 1020.
    double dStation = dVerticalStart;
    const GMP::SegmentC* pFirst = oProfile.GetSegment(0);
    if (!VERIFY(0 != pFirst))
        return rProfAlign;
    rProfAlign->AddChild(WritePvi(dStation, pFirst->GetFromPoint().GetY()));
    for (std::uint16_t usIndex = 0; usIndex < oProfile.GetSegmentCount(); ++usIndex) {
        const GMP::SegmentC& oSegment = *oProfile.GetSegment(usIndex);
        // Length is measured along X, the stationing, and not along the curve, so that the
        // stations add up on a slope as well.
        const double dLength = oSegment.GetToPoint().GetX() - oSegment.GetFromPoint().GetX();
        VERIFY(dLength >= 0);
        if (oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment) {
            const auto& oArc = static_cast<const GMP::CircularArcC&>(oSegment);
            const GMP::Point3DC oPvi = oArc.GetPIPoint();
            if (!oPvi.HasPlanPosition())
                throw std::runtime_error(READ_ERROR::INVALID_CURVE);
            NodeT rCurve = TextNode("CircCurve", Pair(oPvi.GetX() + dStartChainage, oPvi.GetY()));
            rCurve->SetAttribute("length", Number(dLength));
            // The sign is written inverted; a reader takes the magnitude and the PVIs give the sense.
            rCurve->SetAttribute("radius", Number(-oArc.GetRadius()));
            rProfAlign->AddChild(rCurve);
        } else if (oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_Parabola2Segment) {
            const GMP::Point3DC oPvi = oSegment.GetPIPoint();
            if (!oPvi.HasPlanPosition())
                throw std::runtime_error(READ_ERROR::INVALID_PARABOLA);
            NodeT rCurve = TextNode("ParaCurve", Pair(oPvi.GetX() + dStartChainage, oPvi.GetY()));
            rCurve->SetAttribute("length", Number(dLength));
            rProfAlign->AddChild(rCurve);
        } else if (oSegment.GetGeometryType() != GMP::GeometryBaseC::GT_LineSegment) {
            // The segment itself is left out, but its length still counts, so that the PVIs after
            // it keep their stations.
            VERIFY(false);
            dStation += dLength;
            continue;
        }
        dStation += dLength;
        rProfAlign->AddChild(WritePvi(dStation, oSegment.GetToPoint().GetY()));
    }
    NodeT rProfile = Node("Profile");
    rProfile->AddChild(rProfAlign);
    return rProfile;
}

// Writes m_dHeight and not m_dCLVOffset, so the heights must be brought up to date before the
// call. Points and names are two parallel lists in vertex order, and a vertex left out of one
// would shift the names against the points.
NodeT WriteSurface(const XSectLayerC& oLayer)
{
    NodeT rSurface = Node("CrossSectSurf");
    rSurface->SetName(oLayer.m_strName);
    StringC strPoints;
    std::vector<StringC> astrNames;
    for (const XSectVertexC& oVertex : oLayer.m_vecXSectsVertices) {
        // Vertices at -3.5/-0.1 and 0/0 give "-3.500000 -0.100000 0.000000 0.000000 " in metres,
        // offset before height.
        strPoints += Pair(oVertex.m_dCLHOffset, oVertex.m_dHeight) + " ";
        // The names are joined by commas, so a comma of a name would split it.
        astrNames.push_back(oVertex.m_strName.Replaced(",", "_"));
    }
    rSurface->AddChild(TextNode("PntList2D", strPoints));
    NodeT rFeature = TextNode("Feature", Join(astrNames, ","));
    rFeature->SetAttribute("code", VERTEX_NAME_CODE);
    rSurface->AddChild(rFeature);
    return rSurface;
}

// Serves templates and assigned cross sections alike; only the latter have a station, which
// bStation switches on.
NodeT WriteSection(const char* szTag, const XSecTemplateC& oSection, bool bStation)
{
    NodeT rSection = Node(szTag);
    rSection->SetName(oSection.m_strName);
    if (bStation)
        rSection->SetAttribute("sta", Number(oSection.m_dStation));
    // A reference height of zero, within the tolerance of the comparison, is left out, so a
    // missing attribute stands for zero. The flag below is written in either case.
    if (!CTT::IsEqual(oSection.m_dRefHeight, 0.0))
        rSection->SetAttribute("fiorantRefHeight", Number(oSection.m_dRefHeight));
    rSection->SetAttribute("fiorantRefHeightUse", oSection.m_bRefHeightUse ? "yes" : "no");
    for (const XSectLayerC& oLayer : oSection.m_vecLayers)
        rSection->AddChild(WriteSurface(oLayer));
    return rSection;
}

// Writes one CrossSect for each assignment that has a template, with heights worked out from the
// centre line at the station of the assignment.
NodeT WriteCrossSections(const XSectTableC& oTable, const QPX::QpxReference3DC* poCenterLine, double dStartChainage)
{
    NodeT rCrossSects = Node("CrossSects");
    rCrossSects->SetName(oTable.m_strName);
    for (const XSectAssignmentC& oAssignment : oTable.m_vecAssignments) {
        if (!VERIFY(oAssignment.m_pTemplate != nullptr))
            continue;
        // Works on a copy, because station and heights belong to this assignment, while the
        // template may be shared with others and is still in use by the editor after the save.
        XSecTemplateC oSection = *oAssignment.m_pTemplate;
        oSection.m_dStation = oAssignment.m_dStation;
        double dHeight = 0.0;
        // Without a centre line, or where it gives no height at this station, the base is set to
        // zero and the plain offsets are written. With a height of 120.5, an offset of -0.25
        // becomes 120.25.
        if (poCenterLine == nullptr || !poCenterLine->GetHeight(dStartChainage, oAssignment.m_dStation, &dHeight))
            dHeight = 0.0;
        for (XSectLayerC& oLayer : oSection.m_vecLayers)
            for (XSectVertexC& oVertex : oLayer.m_vecXSectsVertices)
                oVertex.m_dHeight = oVertex.m_dCLVOffset + dHeight;
        rCrossSects->AddChild(WriteSection("CrossSect", oSection, true));
    }
    return rCrossSects;
}

StringC TimeOfDay(const UTL::DateTimeC& oNow)
{
    return UTL::Format("%02d:%02d:%02d", oNow.nHour, oNow.nMinute, oNow.nSecond);
}

/// The root with its attributes, the application that wrote the file, the project and the units.
NodeT WriteRoot(XMLManagerC& oManager, const KVEditorModelC& oModel)
{
    // The clock is read once, so that date and time in the root belong to the same moment, even
    // around midnight.
    const UTL::DateTimeC oNow = UTL::DateTimeC::FromTimeStamp(UTL::ClockC::Now());
    NodeT rRoot = Node("LandXML");
    rRoot->SetAttribute("xmlns", XML::LANDXML_1_2.szNamespace);
    rRoot->SetAttribute("xmlns:xsi", XML::SCHEMA_INSTANCE_NAMESPACE);
    // Spelled so in every file the editor has written.
    rRoot->SetAttribute("xsi:schemeLocation", XML::LANDXML_1_2.szLocation);
    rRoot->SetAttribute("version", XML::LANDXML_1_2.szVersion);
    rRoot->SetAttribute("date", UTL::Format("%4d-%02d-%02d", oNow.nYear, oNow.nMonth, oNow.nDay));
    rRoot->SetAttribute("time", TimeOfDay(oNow));
    rRoot->SetAttribute("readOnly", "false");
    rRoot->SetAttribute("language", "english");

    NodeT rApplication = Node("Application");
    rApplication->SetName(oManager.GetApplicationName());
    // Without a config model a default version is written, so a save does not depend on one being
    // there.
    const QAF::AppVersionC oVersion =
        oModel.GetConfigModel() ? oModel.GetConfigModel()->GetAppVersion() : QAF::AppVersionC();
    rApplication->SetAttribute("version", UTL::Format("%d, %d", oVersion.nMajor, oVersion.nMinor));
    rApplication->SetAttribute("manufacturer", XML::MAKER_NAME);
    rApplication->SetAttribute("manufacturerURL", XML::MAKER_URL);
    NodeT rAuthor = Node("Author");
    rAuthor->SetAttribute("createdBy", oManager.GetAuthor());
    rApplication->AddChild(rAuthor);
    rRoot->AddChild(rApplication);

    NodeT rProject = Node("Project");
    rProject->SetName(oManager.GetProjectName());
    if (!oManager.GetProjectDesc().IsEmpty())
        rProject->SetAttribute("desc", oManager.GetProjectDesc());
    rRoot->AddChild(rProject);

    NodeT rMetric = Node("Metric");
    rMetric->SetAttribute("linearUnit", "meter");
    rMetric->SetAttribute("areaUnit", "squareMeter");
    rMetric->SetAttribute("volumeUnit", "cubicMeter");
    // Spelled so in every file the editor has written.
    rMetric->SetAttribute("temperatureUnit", "celcius");
    rMetric->SetAttribute("pressureUnit", "HPA");
    NodeT rUnits = Node("Units");
    rUnits->AddChild(rMetric);
    rRoot->AddChild(rUnits);
    return rRoot;
}

/// The alignment: its plan, its profile unless left out, its station equations and its cross sections.
NodeT WriteAlignment(XMLManagerC& oManager, const KVEditorModelC& oModel, bool bOmitProfile, bool bOmitCrossSections)
{
    // The centre line may be null. Length and start are then zero and plan and profile are left
    // out, but station equations and cross sections are still written.
    const QPX::QpxReference3DC* poCenterLine = oModel.m_pCenterLine.get();
    NodeT rAlignment = Node("Alignment");
    rAlignment->SetName(oManager.GetAlignmentName());
    rAlignment->SetAttribute("length", Number(poCenterLine ? poCenterLine->GetLength() : 0.0));
    rAlignment->SetAttribute("staStart", Number(poCenterLine ? oModel.m_dHzStartChainage : 0.0));
    if (poCenterLine != nullptr) {
        rAlignment->AddChild(WriteCoordGeom(*poCenterLine, oModel.m_dHzStartChainage));
        const QPX::QpxReference2DC* poProfile = poCenterLine->GetVerticalAlignment();
        // WriteProfile needs a first segment to start its PVIs from, hence the test of the count.
        if (poProfile != nullptr && poProfile->GetSegmentCount() > 0 && !bOmitProfile)
            rAlignment->AddChild(WriteProfile(*poProfile, oModel.m_dHzStartChainage, oModel.m_dVtStartChainage));
    }
    // The equation list may be null, and then no StaEquation is written.
    if (const StationEquationListT* paList = oManager.GetEquationList(false))
        for (const StationEquationC& oEquation : GetEquationsInRange(*paList, -ALL_STATIONS, ALL_STATIONS)) {
            NodeT rEquation = Node("StaEquation");
            rEquation->SetAttribute("staAhead", Number(oEquation.dAhead));
            rEquation->SetAttribute("staBack", Number(oEquation.dBack));
            rEquation->SetAttribute("staInternal", Number(oEquation.dInternal));
            rAlignment->AddChild(rEquation);
        }
    XSectTableC& oTable = oManager.GetXSectTable();
    if (!oTable.m_vecAssignments.empty() && !bOmitCrossSections)
        rAlignment->AddChild(WriteCrossSections(oTable, poCenterLine, oModel.m_dHzStartChainage));
    return rAlignment;
}

} // namespace

// Builds the whole document in memory and returns its root. The manager is not const because a
// missing alignment name is filled in and the templates are prepared on it, and both changes
// outlast the call.
XML::DocObjectRefT BuildDocument(XMLManagerC& oManager, const KVEditorModelC& oModel, bool bOmitProfile,
                                 bool bOmitCrossSections)
{
    const KeptDesignC& oKept = oManager.GetKeptDesign();
    // Sets the file unit for the number methods above and puts it back to metres on leaving, also
    // when a segment throws. It has to exist before the first number is written. The unit is one
    // static value, so two documents must not be built at the same time.
    struct UnitGuardC {
        explicit UnitGuardC(double dMetresPerUnit) { s_dMetresPerUnit = dMetresPerUnit; }
        ~UnitGuardC() { s_dMetresPerUnit = 1.0; }
        UnitGuardC(const UnitGuardC&) = delete;
        UnitGuardC& operator=(const UnitGuardC&) = delete;
    } oUnits(oKept.rRoot ? oKept.dMetresPerUnit : 1.0);
    NodeT rRoot = WriteRoot(oManager, oModel);
    // An empty alignment name becomes the project name and, if that is empty as well, NO_NAME.
    // This comes before the Alignments and Alignment elements, which both take the name.
    if (oManager.GetAlignmentName().IsEmpty())
        oManager.RenameAlignment(oManager.GetProjectName());
    if (!VERIFY(!oManager.GetAlignmentName().IsEmpty()))
        oManager.RenameAlignment(NO_NAME);

    XSectTableC& oTable = oManager.GetXSectTable();
    if (!oModel.m_bEmptyDesign && oTable.GetTemplateCount() > 0 && !bOmitCrossSections) {
        // Has to run before the loop, since WriteSection writes the fields of a template just as
        // it finds them.
        oTable.PrepareTemplatesForWriting();
        NodeT rTemplates = Node("TarquilTemplates");
        rTemplates->SetName(oTable.m_strName);
        for (unsigned unIndex = 0; unIndex < oTable.GetTemplateCount(); ++unIndex)
            rTemplates->AddChild(WriteSection("Template", *oTable.GetTemplate(unIndex), false));
        rRoot->AddChild(rTemplates);
    }

    NodeT rAlignments = Node("Alignments");
    rAlignments->SetName(oManager.GetAlignmentName());
    rRoot->AddChild(rAlignments);
    // An empty design still gets its named Alignments element, only without an Alignment in it.
    if (!oModel.m_bEmptyDesign)
        rAlignments->AddChild(WriteAlignment(oManager, oModel, bOmitProfile, bOmitCrossSections));
    // The merge runs while the guard is still alive, so the unit of the kept file is in force
    // until its result is ready.
    return MergeKeptDesign(oKept, rRoot, bOmitProfile);
}

} // namespace KVE
