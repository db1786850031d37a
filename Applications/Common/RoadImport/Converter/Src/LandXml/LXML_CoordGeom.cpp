/*
 * Turns one element of a "CoordGeom" into segments at the end of a plan, and reads lists of
 * numbers, for sections too. AppendSegment makes a SegmentReaderC for the one element; its
 * constructor reads start, end and length, and Append picks the method for the tag. A missing
 * value is not refused at construction: curves and spirals check what they need through Require
 * and RequirePoints, which throw. Points and lengths are multiplied by the unit factor as they are
 * read, so the tolerances apply to converted values.
 */
#include "LandXml/LXML_CoordGeom.hpp"

#include "Builders/CNV_HorizontalAlignmentBuilder.hpp"
#include "CNV_Error.hpp"
#include "CNV_Texts.hpp"
#include "GMP_Curves.hpp"
#include "Model/CNV_Parser.hpp"
#include "Model/CNV_XmlReading.hpp"
#include "UTL_Format.hpp"
#include "UTL_Scanner.hpp"

namespace LXML {
namespace {

using GMP::Point3DC;

/// Wide enough for a design that is rounded to millimetres.
constexpr double TOLERANCE = 0.005;
constexpr double SHORTEST = 1e-6;

class SegmentReaderC {
public:
    SegmentReaderC(const XML::DocObjectC& oElement, double dFactor, CNV::AlignmentElmC& oPlan)
        : m_oElement(oElement), m_dFactor(dFactor), m_oPlan(oPlan), m_oStart(GetPoint("Start")),
          m_oEnd(GetPoint("End")), m_dLength(GetLength("length"))
    {
    }

    // A tag other than these four adds nothing and raises no error, and so does a curve or spiral
    // that IsPoint finds to have no extent.
    void Append() const
    {
        const std::string_view strTag = m_oElement.GetLocalName();
        if (strTag == "Line")
            m_oPlan.AddSegment(GMP::LineC(m_oStart, m_oEnd));
        else if (strTag == "IrregularLine")
            AppendIrregularLine();
        else if (strTag == "Curve" && !IsPoint())
            AppendCurve();
        else if (strTag == "Spiral" && !IsPoint())
            AppendSpiral();
    }

private:
    [[noreturn]] void Refuse(const StringC& strReason) const
    {
        const auto ulPosition = m_oElement.GetPosition();
        CNV::LogBadData(ulPosition);
        throw CNV::ErrorC::At(ulPosition, UTL::Format(CNV::M_BAD_ELEMENT, m_oElement.GetLocalName(), m_oPlan.GetName(),
                                                      ulPosition, strReason));
    }

    // Does not return if the condition fails, so callers go on as if it held: AppendSpiral
    // dereferences IsClockwise after such a check.
    void Require(bool bCondition, const UTL::TextC& oReason) const
    {
        if (!bCondition)
            Refuse(oReason);
    }

    void RequirePoints(std::initializer_list<std::string_view> astrTags) const
    {
        for (const std::string_view strTag : astrTags) {
            if (GetPoint(strTag).HasPlanPosition())
                continue;
            // GetPoint reads coordinates only, so a point given by "pntRef" alone counts as
            // missing. It gets a message of its own, as the element is there but names a point
            // elsewhere.
            const bool bByName = std::ranges::any_of(m_oElement.GetChildren(), [&](const XML::DocObjectRefT& rChild) {
                return rChild->GetLocalName() == strTag && rChild->GetAttribute("pntRef");
            });
            Refuse(UTL::Format(bByName ? CNV::M_POINT_BY_NAME : CNV::M_NO_POINT, strTag));
        }
    }

    /// Design programs write such elements where a curve has been left out.
    bool IsPoint() const { return m_dLength < SHORTEST && m_oStart.GetClosestDistance(m_oEnd) < TOLERANCE; }

    double GetLength(std::string_view strAttribute) const
    {
        // A sign is dropped: a radius of -300 reads as 300, and the turn comes from "rot" alone.
        return std::abs(CNV::GetNumber(m_oElement, strAttribute)) * m_dFactor;
    }

    // The file gives north before east, while X is east: with a factor of 0.3048, "1000 2000"
    // becomes (609.6, 304.8). The first child of that tag decides.
    Point3DC GetPoint(std::string_view strTag) const
    {
        for (const XML::DocObjectRefT& rChild : m_oElement.GetChildren()) {
            if (rChild->GetLocalName() != strTag)
                continue;
            const std::string strText = rChild->GetText().Utf8();
            UTL::ScannerC oScanner(strText);
            const double dNorth = oScanner.Number().value_or(UNDEFINED);
            const double dEast = oScanner.Number().value_or(UNDEFINED);
            oScanner.Number(); // a height, which the plan does not use
            if (!oScanner.Rest().empty())
                return {}; // "100 200abc" holds no point, not the point (200, 100)
            return {dEast * m_dFactor, dNorth * m_dFactor};
        }
        return {};
    }

    // Nothing where the file states no rotation; the caller decides what that means. The
    // comparison is exact, so "CW" is refused.
    std::optional<bool> IsClockwise() const
    {
        const StringC* pstrRotation = m_oElement.GetAttribute("rot");
        if (!pstrRotation)
            return std::nullopt;
        Require(*pstrRotation == "cw" || *pstrRotation == "ccw", CNV::M_BAD_ROTATION);
        return *pstrRotation == "cw";
    }

    void AppendCurve() const
    {
        GMP::CircularArcC oArc;
        // A curve without "rot" is taken as counter-clockwise, whereas a spiral without it is
        // refused.
        const bool bClockwise = IsClockwise().value_or(false);
        RequirePoints({"Start", "End", "Center"});
        Require(oArc.Create(m_oStart, m_oEnd, GetPoint("Center"), bClockwise, TOLERANCE) == GMP::GMP_OK,
                CNV::M_ARC_MISFIT);
        // Where the ends coincide, only the stated length tells how much of the circle is meant.
        const bool bByLength = m_oStart.GetClosestDistance(m_oEnd) < TOLERANCE && !IsUndefined(m_dLength);
        // With a radius of 50 and ends that coincide, a length of 314.16 stands for the full
        // circle. A length near zero does not get here with such ends, as Append leaves that
        // element out by IsPoint.
        for (const GMP::CircularArcC& oPiece : CNV::SplitArc(oArc, bByLength ? m_dLength : oArc.GetLength()))
            m_oPlan.AddSegment(oPiece);
    }

    GMP::RefCountPtrC<GMP::TransitionCurveC> CreateTransition() const
    {
        const StringC strType = m_oElement.GetAttributeOrEmpty("spiType");
        if (strType == "cubic" || strType == "cubicParabola")
            return GMP::MakeCounted<GMP::Parabola3C>();
        if (strType == "bloss")
            return GMP::MakeCounted<GMP::BlossC>();
        Require(strType == "clothoid", CNV::M_BAD_SPIRAL_TYPE);
        return GMP::MakeCounted<GMP::ClothoidC>();
    }

    void AppendSpiral() const
    {
        // A radius of 0 is passed to Create as UNDEFINED and not as a number: at a factor of 1,
        // radii of 0 and 300 go in as UNDEFINED and 300.
        const auto GetRadius = [this](std::string_view strAttribute) {
            return GetLength(strAttribute) < SHORTEST ? UNDEFINED : GetLength(strAttribute);
        };
        const auto spSpiral = CreateTransition();
        Require(IsClockwise().has_value(), CNV::M_BAD_ROTATION);
        RequirePoints({"Start", "End"});
        Require(spSpiral->Create(m_oStart, m_oEnd, GetRadius("radiusStart"), GetRadius("radiusEnd"), m_dLength,
                                 *IsClockwise(), TOLERANCE) == GMP::GMP_OK,
                CNV::M_SPIRAL_MISFIT);
        m_oPlan.AddSegment(*spSpiral);
    }

    /// The list may or may not repeat the start and the end.
    void AppendIrregularLine() const
    {
        std::vector<Point3DC> aoPoints;
        const auto Add = [&](const Point3DC& oPoint) {
            if (oPoint.HasPlanPosition() && (aoPoints.empty() || aoPoints.back() != oPoint))
                aoPoints.push_back(oPoint);
        };
        Add(m_oStart);
        for (const XML::DocObjectRefT& rChild : m_oElement.GetChildren()) {
            if (rChild->GetLocalName() != "PntList2D" && rChild->GetLocalName() != "PntList3D")
                continue;
            // A 3D list has a height after each pair, which is stepped over: "0 0 5 10 20 6" gives
            // (0, 0) and (20, 10).
            const std::size_t ulStride = rChild->GetLocalName() == "PntList3D" ? 3 : 2;
            const std::optional<std::vector<double>> oValues = ReadNumbers(rChild->GetText());
            Require(oValues && oValues->size() % ulStride == 0, CNV::M_BAD_POINT_LIST);
            for (std::size_t i = 0; i < oValues->size(); i += ulStride)
                Add({(*oValues)[i + 1] * m_dFactor, (*oValues)[i] * m_dFactor});
        }
        Add(m_oEnd);
        Require(!aoPoints.empty(), CNV::M_BAD_POINT_LIST);
        // The curve below needs two points or more: with one, the range from begin + 1 to end - 1
        // would run backwards, and with two it is empty.
        if (aoPoints.size() == 1)
            return;

        GMP::MultipointCurveC oCurve;
        oCurve.Create(aoPoints.front(), {aoPoints.begin() + 1, aoPoints.end() - 1}, aoPoints.back());
        m_oPlan.AddSegment(oCurve);
    }

    // The element and the factor have to stand before the start, the end and the length, whose
    // initialisers read through them.
    const XML::DocObjectC& m_oElement;
    double m_dFactor;
    CNV::AlignmentElmC& m_oPlan;
    Point3DC m_oStart;
    Point3DC m_oEnd;
    double m_dLength;
};

} // namespace

void AppendSegment(const XML::DocObjectC& oElement, double dUnitFactor, CNV::AlignmentElmC& oPlan)
{
    SegmentReaderC(oElement, dUnitFactor, oPlan).Append();
}

std::optional<std::vector<double>> ReadNumbers(const StringC& strText)
{
    std::vector<double> adValues;
    const std::string strBytes = strText.Utf8();
    UTL::ScannerC oScanner(strBytes);
    for (std::optional<double> oValue = oScanner.Number(); oValue; oValue = oScanner.Number()) {
        adValues.push_back(*oValue);
        // At most one separator is taken after a number. An empty text passes as an empty list, so
        // a caller that needs values must check for that, as AppendIrregularLine does.
        if (!oScanner.Take(','))
            oScanner.Take(';');
    }
    if (!oScanner.Rest().empty())
        return std::nullopt;
    return adValues;
}

} // namespace LXML
