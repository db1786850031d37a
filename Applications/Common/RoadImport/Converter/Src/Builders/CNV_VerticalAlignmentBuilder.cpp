/*
 * Builds a profile in metres, in one of two ways. PVIs wait in a window of three, because the
 * curve at one needs the grades to both neighbours; End must follow the last PVI to draw the
 * closing line. Grade points instead give an element between each point and the next, and need no
 * End. On the PVI way, m_oCurrent is where the profile drawn so far stops.
 */
#include "Builders/CNV_VerticalAlignmentBuilder.hpp"

#include "Builders/CNV_MultipointAlignmentBuilder.hpp"
#include "CNV_LogTexts.hpp"
#include "GMP_Curves.hpp"
#include "UTL_Log.hpp"

namespace CNV {
namespace {

using GMP::Point3DC;
using SegmentsT = std::vector<GMP::SegmentPtrC>;

constexpr double NEGLIGIBLE = 1e-6;

/// Empty if that fails.
template <class T, class... ArgumentsT>
GMP::SegmentPtrC Make(const ArgumentsT&... aArguments)
{
    const auto spSegment = GMP::MakeCounted<T>();
    spSegment->Create(aArguments...);
    return spSegment;
}

double GetGrade(const Point3DC& oFrom, const Point3DC& oTo)
{
    return (oTo.GetY() - oFrom.GetY()) / (oTo.GetX() - oFrom.GetX());
}

Point3DC GetPointAt(const Point3DC& oFrom, const Point3DC& oTo, double dX)
{
    return {dX, oFrom.GetY() + GetGrade(oFrom, oTo) * (dX - oFrom.GetX())};
}

/// An unsymmetric curve is two symmetric ones with a common tangent at the PVI's chainage.
SegmentsT MakeParabolas(const Point3DC& oBefore, const Point3DC& oPvi, const Point3DC& oAfter, double dIn, double dOut)
{
    if (dIn == dOut)
        return {Make<GMP::Parabola2C>(oBefore, oPvi, oAfter, dIn + dOut)};
    // The two vertices lie on the incoming and the outgoing grade. For "40-60" at 1000 they are at
    // 980 and 1030, and the parabolas run from 960 to 1000 and from 1000 to 1060.
    const Point3DC oFirst = GetPointAt(oBefore, oPvi, oPvi.GetX() - dIn / 2.0);
    const Point3DC oSecond = GetPointAt(oPvi, oAfter, oPvi.GetX() + dOut / 2.0);
    return {Make<GMP::Parabola2C>(oBefore, oFirst, oSecond, dIn), Make<GMP::Parabola2C>(oFirst, oSecond, oAfter, dOut)};
}

bool HasNullHeight(const Point3DC& oPoint)
{
    return AlignmentElmC::IsNullHeight(oPoint.GetY());
}

} // namespace

VerticalAlignmentBuilderC::VerticalAlignmentBuilderC(AlignmentElmC& oAlignment, UTL::FileLengthUnitT eUnit)
    : m_oProfile(oAlignment.GetVerticalAlignment()), m_dFactor(LinearUnitFactor(eUnit))
{
}

Point3DC VerticalAlignmentBuilderC::ToMetres(double dChainage, double dHeight) const
{
    return {dChainage * m_dFactor, ScaleHeight(dHeight, m_dFactor)};
}

bool VerticalAlignmentBuilderC::AddPviPara(double dStation, double dHeight, double dLength)
{
    return AddPviUnsymPara(dStation, dHeight, dLength / 2.0, dLength / 2.0);
}

bool VerticalAlignmentBuilderC::AddPviUnsymPara(double dStation, double dHeight, double dLengthIn, double dLengthOut)
{
    // Without a second length the first is that of the whole curve. AddPviPara comes back here
    // with equal halves, and the second condition then keeps the two from calling each other for
    // ever.
    if (dLengthOut <= 0.0 && dLengthIn != dLengthOut)
        return AddPviPara(dStation, dHeight, dLengthIn);
    return Add({ToMetres(dStation, dHeight), dLengthIn * m_dFactor, dLengthOut * m_dFactor});
}

bool VerticalAlignmentBuilderC::AddPviCirc(double dStation, double dHeight, double dRadius)
{
    // The sign is dropped, as the legs tell which way the curve bends.
    return Add({ToMetres(dStation, dHeight), 0.0, 0.0, std::abs(dRadius) * m_dFactor});
}

bool VerticalAlignmentBuilderC::Add(const Pvi& oPvi)
{
    if (m_aoPvis.empty())
        m_oCurrent = oPvi.oPoint;
    m_aoPvis.push_back(oPvi);
    if (m_aoPvis.size() < 3)
        return true;
    // The result is that of the PVI before the one just given, as only now both its neighbours are
    // known.
    const bool bBuilt = AddCorner(m_aoPvis[0].oPoint, m_aoPvis[1], m_aoPvis[2].oPoint);
    m_aoPvis.erase(m_aoPvis.begin());
    return bBuilt;
}

bool VerticalAlignmentBuilderC::AddCorner(const Point3DC& oBefore, const Pvi& oPvi, const Point3DC& oAfter)
{
    if (std::abs(oPvi.dLengthIn) < NEGLIGIBLE && oPvi.dRadius < NEGLIGIBLE) {
        AddLineTo(oPvi.oPoint);
        return true;
    }

    SegmentsT aspCurve;
    if (oPvi.dRadius > 0.0) {
        const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
        spArc->CreateFromLegs(oBefore, oPvi.oPoint, oAfter, oPvi.dRadius);
        aspCurve = {spArc};
    } else {
        aspCurve = MakeParabolas(oBefore, oPvi.oPoint, oAfter, oPvi.dLengthIn, oPvi.dLengthOut);
    }
    // Equal chainages make a grade infinite and a null height makes it meaningless, so a curve
    // built from such points is dropped here.
    const bool bInOrder = oBefore.GetX() < oPvi.oPoint.GetX() && oPvi.oPoint.GetX() < oAfter.GetX();
    if (!bInOrder || HasNullHeight(oBefore) || HasNullHeight(oPvi.oPoint) || HasNullHeight(oAfter) ||
        std::ranges::any_of(aspCurve, &GMP::SegmentC::IsEmpty)) {
        UTL::Log::Instance().Error(UTL::Format(LOG_CURVE_FAILED, oPvi.oPoint.GetX() / m_dFactor));
        // The line to the PVI keeps the profile connected, and later corners can go on from there.
        AddLineTo(oPvi.oPoint);
        return false;
    }

    AddLineTo(aspCurve.front()->GetFromPoint());
    for (const GMP::SegmentPtrC& spSegment : aspCurve) {
        if (spSegment->GetLength() > 0.0)
            m_oProfile.AddSegment(*spSegment);
    }
    // The next line starts at the end of the curve, not at the PVI.
    m_oCurrent = aspCurve.back()->GetToPoint();
    return true;
}

void VerticalAlignmentBuilderC::AddLineTo(const Point3DC& oPoint)
{
    m_oProfile.AddSegment(GMP::LineC(std::exchange(m_oCurrent, oPoint), oPoint));
}

void VerticalAlignmentBuilderC::End()
{
    // The window still holds the last two PVIs. The last has no grade beyond it, so its curve
    // length or radius is not used; a single PVI draws nothing.
    if (m_aoPvis.size() > 1)
        AddLineTo(m_aoPvis.back().oPoint);
    m_aoPvis.clear();
}

bool VerticalAlignmentBuilderC::AddGradePoint(double dChainage, double dHeight, double dGrade, double dRadius)
{
    const Point3DC oEnd = ToMetres(dChainage, dHeight);
    // The point is stored before anything can fail, so the next call starts from it in every case.
    const std::optional<VtGradePoint> oLast = std::exchange(m_oLastVt, VtGradePoint{oEnd, dGrade, dRadius * m_dFactor});
    // The first point has nothing to join to, and after a null height the profile stays open up to
    // this point.
    if (!oLast || HasNullHeight(oLast->oPoint))
        return true;

    GMP::SegmentPtrC spSegment;
    // The radius and the first grade belong to the element that begins at the last point. Equal
    // grades need no curve, and a null height allows none.
    if (std::abs(oLast->dGrade - dGrade) < NEGLIGIBLE || HasNullHeight(oEnd)) {
        spSegment = Make<GMP::LineC>(oLast->oPoint, oEnd);
    } else if (std::abs(oLast->dRadius) < NEGLIGIBLE) {
        spSegment = Make<GMP::Parabola2C>(oLast->oPoint, oEnd, oLast->dGrade, dGrade);
    } else {
        const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
        // A grade that rises, say from -0.02 to 0.03, makes a sag, and one that falls a crest.
        spArc->CreateInProfile(oLast->oPoint, oEnd, std::abs(oLast->dRadius), dGrade > oLast->dGrade);
        spSegment = spArc;
    }
    return m_oProfile.AddSegment(*spSegment) == GMP::GMP_OK;
}

} // namespace CNV
