/*
 * Builds the plan and the profile of an alignment from XML elements. For the plan, the points are
 * first gathered by name; each element then looks up its two ends, and its length is worked out
 * from its geometry. These lengths, added up, give the chainages. For the profile, the PVIs go to
 * the builder in file order. Several values are tested at once by their sum, which relies on an
 * undefined value staying undefined when added.
 */
#include "Builders/CNV_HorizontalAlignmentBuilder.hpp"
#include "Builders/CNV_VerticalAlignmentBuilder.hpp"
#include "Formats/RGM_Elements.hpp"
#include "MAT_Angle.hpp"
#include "Model/CNV_Parser.hpp"
#include "Model/CNV_XmlReading.hpp"

namespace RGM {
namespace {

using enum GMP::GeometryBaseC::GeometryTypeE;
using CNV::GetNumber;
using GMP::Point3DC;
using XML::DocObjectC;
using XML::DocObjectRefT;

using PointsT = std::unordered_map<StringC, Point3DC>;

// The start carries the shape of the element; the end has no type until the next element supplies
// one.
struct GmElementC {
    CNV::HzTangent oStart;
    CNV::HzTangent oEnd;
    double dLength = UNDEFINED;
};

bool Refuse(const DocObjectC& oElement)
{
    CNV::LogBadData(oElement.GetPosition());
    return false;
}

/// The file's x is the northing.
PointsT ReadPoints(const DocObjectC& oHorizontal)
{
    PointsT oPoints;
    // Where a name occurs twice, the first point stays. Coordinates are not checked here, but
    // through the chord of an element that uses the point.
    for (const DocObjectC* poList : CNV::GetChildren(oHorizontal, "rgm:ElementPnts")) {
        for (const DocObjectC* poPoint : CNV::GetChildren(*poList, "rgm:ElementPnt"))
            oPoints.try_emplace(poPoint->GetAttributeOrEmpty("Name"), GetNumber(*poPoint, "y"),
                                GetNumber(*poPoint, "x"));
    }
    return oPoints;
}

/// The stated length only tells the longer arc over a chord from the shorter.
double ComputeCircularLength(double dChord, double dRadius, double dStated)
{
    constexpr double ROUNDING = 0.005;
    // The negated comparison refuses NaN too. A chord may exceed the diameter by the rounding; the
    // limit of 1 below then keeps asin defined and gives a half circle.
    if (dChord > 2.0 * dRadius + ROUNDING || !(dRadius > 0.0))
        return UNDEFINED;
    // Radius 100 and chord 100 give 104.72; a stated length above 314.16 means the other way
    // round, 628.32 - 104.72 = 523.60.
    const double dShorter = 2.0 * dRadius * std::asin(std::min(dChord / 2.0 / dRadius, 1.0));
    return dStated > MAT::PI * dRadius ? MAT::TWO_PI * dRadius - dShorter : dShorter;
}

double ComputeClothoidLength(double dStartRadius, double dEndRadius, double dParameter)
{
    // A clothoid has the length A²/R from its origin to radius R, and the element is the piece
    // between two such places. With A = 100, radii 200 and 100 lie at 50 and 100, so the length is
    // 50.
    const auto FromOrigin = [&](double dRadius) {
        return std::abs(dRadius) <= CNV::STRAIGHT_RADIUS ? 0.0 : dParameter * dParameter / std::abs(dRadius);
    };
    return std::abs(FromOrigin(dEndRadius) - FromOrigin(dStartRadius));
}

/// Its length is undefined if anything is missing.
GmElementC ReadElement(const DocObjectC& oElement, const PointsT& oPoints)
{
    const auto FindPoint = [&](std::string_view strAttribute) {
        const auto it = oPoints.find(oElement.GetAttributeOrEmpty(strAttribute));
        return it == oPoints.end() ? Point3DC() : it->second;
    };
    GmElementC oResult{{GT_LineSegment, FindPoint("StartElementPnt")}, {GT_Unknown, FindPoint("EndElementPnt")}};
    const double dChord = oResult.oStart.oPoint.GetClosestDistance(oResult.oEnd.oPoint);
    // The shape is the last child, so there must be one before back() is called. A length has to
    // be stated for every shape, though only an arc uses it.
    if (oElement.GetChildren().empty() || IsUndefined(dChord + GetNumber(*oElement.GetChildren().back(), "Length")))
        return {};

    const DocObjectC& oShape = *oElement.GetChildren().back();
    const StringC* pstrDirection = oShape.GetAttribute("Direction");
    // Clockwise radii are positive, others negative. This reads the direction through its pointer,
    // so call it only where that has been tested.
    const auto GetRadius = [&](std::string_view strAttribute) {
        return std::abs(GetNumber(oShape, strAttribute)) * (*pstrDirection == "cw" ? 1.0 : -1.0);
    };
    // An unknown shape, or a curve without a direction, matches no branch and keeps its undefined
    // length, which makes the caller refuse it.
    if (oShape.GetTag() == "rgm:Line") {
        oResult.dLength = dChord;
    } else if (oShape.GetTag() == "rgm:Curve" && pstrDirection) {
        oResult.oStart.eType = GT_CircularArcSegment;
        oResult.oStart.dRadius = oResult.oEnd.dRadius = GetRadius("Radius");
        oResult.dLength = ComputeCircularLength(dChord, std::abs(oResult.oStart.dRadius), GetNumber(oShape, "Length"));
    } else if (oShape.GetTag() == "rgm:Clothoid" && pstrDirection) {
        oResult.oStart.eType = GT_ClothoidSegment;
        oResult.oStart.dRadius = GetRadius("StartRadius");
        oResult.oEnd.dRadius = GetRadius("EndRadius");
        oResult.dLength = ComputeClothoidLength(oResult.oStart.dRadius, oResult.oEnd.dRadius, GetNumber(oShape, "A"));
    }
    return oResult;
}

} // namespace

bool BuildHorizontal(const DocObjectC& oHorizontal, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment)
{
    const PointsT oPoints = ReadPoints(oHorizontal);
    const std::vector<const DocObjectC*> apoElements = CNV::GetChildren(oHorizontal, "rgm:GmElement");
    if (apoElements.empty() || oHorizontal.GetAttributeOrEmpty("Name").IsEmpty())
        return Refuse(oHorizontal);

    CNV::HorizontalAlignmentBuilderC oBuilder(oAlignment, eUnit);
    double dChainage = GetNumber(oHorizontal, "CumulativeDist", 0.0);
    if (IsUndefined(dChainage))
        return Refuse(oHorizontal);
    for (const DocObjectC* poElement : apoElements) {
        GmElementC oElement = ReadElement(*poElement, oPoints);
        if (IsUndefined(oElement.dLength))
            return Refuse(*poElement);
        oElement.oStart.dChainage = dChainage;
        // An element of length 50 that starts at 100 ends at 150, where the next one starts.
        oElement.oEnd.dChainage = dChainage += oElement.dLength;
        // Each element ends with its own radius, which need not be the one that the next begins with.
        if (poElement == apoElements.front())
            oBuilder.AddFirstTangent(oElement.oStart);
        else
            oBuilder.ChangeLastTangent(oElement.oStart.eType, oElement.oStart.dRadius);
        // The next element changes the type and radius of this point but does not add its own
        // start point, so elements must follow one another along the line.
        oBuilder.AddTangent(oElement.oEnd);
    }
    return true;
}

bool BuildVertical(const DocObjectC& oVertical, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment)
{
    constexpr double NO_RADIUS = 0.0001;
    CNV::VerticalAlignmentBuilderC oBuilder(oAlignment, eUnit);
    for (const DocObjectC* poPvi : CNV::GetChildren(oVertical, "rgm:PVI")) {
        const std::vector<const DocObjectC*> apoPoints = CNV::GetChildren(*poPvi, "rgm:PVIPnt");
        // The last point of a PVI counts; without one, the values are read from the PVI itself.
        const DocObjectC& oPoint = apoPoints.empty() ? *poPvi : *apoPoints.back();
        const double dStation = GetNumber(oPoint, "CumulativeDist");
        const double dHeight = GetNumber(oPoint, "E");
        const double dRadius = GetNumber(oPoint, "VCR", 0.0);
        const double dLength = GetNumber(oPoint, "VCL", 0.0);
        if (IsUndefined(dStation + dHeight + dRadius + dLength)) {
            // Drops the points added so far, so that a refused profile does not stay behind in
            // part.
            oAlignment.GetVerticalAlignment().SetEmpty();
            return Refuse(*poPvi);
        }
        // The radius only decides whether there is a curve: a length of 80 with radius 0 is passed
        // on as 0.
        oBuilder.AddPviPara(dStation, dHeight, std::abs(dRadius) >= NO_RADIUS ? dLength : 0.0);
    }
    oBuilder.End();
    return !oAlignment.GetVerticalAlignment().IsEmpty() || Refuse(oVertical);
}

} // namespace RGM
