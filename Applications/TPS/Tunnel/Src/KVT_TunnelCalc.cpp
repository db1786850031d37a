/*
 * Converts between a point in a tunnel's cross-section, given by x and a height from the axis, and
 * its place on the design profile: a distance along it, an element with a percentage, or a
 * distance from the top. A section is first turned into curve elements, which locating, projecting
 * and intersecting all work on. The curves use section heights, so heights from the axis are
 * converted with the layer's axis height. Rotation, profile direction and layer are set when a
 * TunnelCalcC is built. ProfileMeasurerC works out the elements, axis height and top once and
 * reuses them for each point it measures.
 */
#include "KVT_TunnelCalc.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "GMP_Line.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVT_TunnelLayer.hpp"
#include "KVX_Active.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVT {
namespace {

/// Lines built through a point stand for endless ones.
constexpr double LINE_REACH = 10000.0;
/// A distance this close to an element's start is at its start.
constexpr double AT_START = 1.0e-5;
/// How far a distance may lie beyond an end of an element and still be on it.
constexpr double ON_ELEMENT = 1.0e-9;

using ElementsT = std::vector<GMP::SegmentPtrC>;

/// The element that holds a distance along the profile, and the distance at its start. A joint belongs to the
/// element that follows it, the end of the profile to the last.
std::optional<std::pair<std::size_t, double>> LocateDistance(const ElementsT& aspElements, double dAlong)
{
    // With lengths 2 and 3, a distance of 2 is in the second element, which starts at 2. A
    // distance of 5 is still in the second because it is the last, and 5.1 is in none.
    double dStart = 0.0;
    for (std::size_t i = 0; i < aspElements.size(); ++i) {
        const double dLength = aspElements[i]->GetLength();
        // Only the first element can meet a distance below zero, since a later one is reached only
        // by a distance at or past its start.
        if (dAlong < dStart + dLength || (i + 1 == aspElements.size() && dAlong <= dStart + dLength + ON_ELEMENT))
            return dAlong >= -ON_ELEMENT ? std::optional(std::pair(i, dStart)) : std::nullopt;
        dStart += dLength;
    }
    return std::nullopt;
}

double GetStartOf(const ElementsT& aspElements, std::size_t iElement)
{
    // An index equal to the count gives the length of the whole profile, which is how GetLength
    // uses it. A larger index would read past the list.
    double dStart = 0.0;
    for (std::size_t i = 0; i < iElement; ++i)
        dStart += aspElements[i]->GetLength();
    return dStart;
}

double PlanDistance(const GMP::Point3DC& oFrom, double dX, double dY)
{
    return std::hypot(oFrom.GetX() - dX, oFrom.GetY() - dY);
}

/// The foot on an element, or else its nearer end, whose offset takes the side of the point.
ProfilePlaceC ProjectOnElement(const GMP::SegmentC& oElement, double dX, double dY)
{
    const GMP::Point3DC oPoint(dX, dY);
    if (const std::optional<GMP::FootC> oFoot = oElement.ProjectPoint(oPoint))
        return {oFoot->dDistance, oFoot->dOffset, {oFoot->oPoint.GetX(), oFoot->oPoint.GetY()}};

    // There is no foot when the point lies beyond an end, so the extended element supplies only
    // the side. The offset is then the full distance to the end, which lets FindNearestElement
    // compare absolute offsets.
    const std::optional<GMP::FootC> oExtended = oElement.ProjectPoint(oPoint, GMP::SegmentC::eExtendEmbedded);
    const double dSign = oExtended && oExtended->dOffset < 0.0 ? -1.0 : 1.0;
    const GMP::Point3DC& oStart = oElement.GetFromPoint();
    const GMP::Point3DC& oEnd = oElement.GetToPoint();
    const double dToStart = PlanDistance(oStart, dX, dY);
    const double dToEnd = PlanDistance(oEnd, dX, dY);
    if (dToStart < dToEnd)
        return {0.0, dSign * dToStart, {oStart.GetX(), oStart.GetY()}};
    return {oElement.GetLength(), dSign * dToEnd, {oEnd.GetX(), oEnd.GetY()}};
}

/// The element nearest to the point, the first of those as near, and the place on it.
std::pair<std::size_t, ProfilePlaceC> FindNearestElement(const ElementsT& aspElements, double dX, double dY)
{
    // The list must not be empty, or the index 0 that is returned would name no element.
    std::size_t iNearest = 0;
    double dNearest = INFINITY;
    ProfilePlaceC oNearest;
    for (std::size_t i = 0; i < aspElements.size(); ++i) {
        ProfilePlaceC oPlace = ProjectOnElement(*aspElements[i], dX, dY);
        const double dDistance = std::abs(oPlace.dOffset);
        if (dDistance < dNearest) {
            dNearest = dDistance;
            iNearest = i;
            oNearest = std::move(oPlace);
        } else if (i == 0) {
            // It stands for the nearest until one is nearer than infinity.
            oNearest = std::move(oPlace);
        }
    }
    return {iNearest, oNearest};
}

/// The points at which an endless line meets the element.
std::vector<GMP::Point3DC> Cross(const GMP::SegmentC& oElement, double dX, double dY, double dDirection)
{
    std::vector<double> adDistances;
    oElement.FindCrossings(dX, dY, dDirection, adDistances);
    std::vector<GMP::Point3DC> aoPoints;
    for (const double dDistance : adDistances) {
        // The tolerance keeps a crossing at a joint from being lost to rounding on both
        // neighbours. Both elements may therefore return the same joint.
        if (dDistance < -ON_ELEMENT || dDistance > oElement.GetLength() + ON_ELEMENT)
            continue;
        const GMP::PoseC oPose = oElement.GetPose(dDistance);
        aoPoints.emplace_back(oPose.dX, oPose.dY);
    }
    return aoPoints;
}

// Settings that are not a tunnel configuration fail the cast and count as counterclockwise.
bool IsActiveClockwise()
{
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    if (!poSettings)
        return false;
    const int nDirection = poSettings->GetItemInt(TunnelConfigModelC::MI_nProfileDirectionType);
    if (nDirection == TunnelConfigModelC::PD_CLOCKWISE)
        return true;
    // A value that is neither direction goes to VERIFY and is then taken as clockwise, since the
    // expression is true whatever VERIFY returns.
    return nDirection == TunnelConfigModelC::PD_COUNTERCLOCKWISE ? false : VERIFY(false) || true;
}

// Gives null when the selected layer is not a tunnel layer. The pointer is borrowed, so the layer
// must outlive a calculator that holds it.
const TunnelLayerC* GetActiveTunnelLayer()
{
    return dynamic_cast<const TunnelLayerC*>(KVX::ActiveWizard().GetSelectedLayer().get());
}

} // namespace

// Reads the active settings and the selected layer once. A calculator kept across a change of
// either goes on with the old ones.
TunnelCalcC::TunnelCalcC(ValueC oRotation) : TunnelCalcC(oRotation, IsActiveClockwise(), GetActiveTunnelLayer()) {}

// The layer may be null. Whatever needs the axis height then fails in GetAxisHeight, while
// IntersectAxisLine still works because it takes section heights.
TunnelCalcC::TunnelCalcC(ValueC oRotation, bool bClockwise, const TunnelLayerC* poLayer)
    : m_oRotation(oRotation), m_bClockwise(bClockwise), m_poLayer(poLayer)
{
}

// All or nothing: one edge without a curve empties the whole list, because leaving it out would
// shift the distances of the elements behind it. Callers treat an empty list as an unusable
// profile.
std::vector<GMP::SegmentPtrC> TunnelCalcC::GetElements(const KSN::SectionC& oSection)
{
    ElementsT aspElements;
    for (const KSN::EdgePtrC& spEdge : oSection.GetEdges()) {
        GMP::SegmentPtrC spCurve = spEdge->CreateCurve();
        if (!spCurve)
            return {};
        aspElements.push_back(std::move(spCurve));
    }
    return aspElements;
}

double TunnelCalcC::GetLength(const std::vector<GMP::SegmentPtrC>& aspElements)
{
    return GetStartOf(aspElements, aspElements.size());
}

// The angle is in radians, counterclockwise from the x axis. A rotation of 0.1 gives about 1.471,
// which leans towards positive x; without a valid rotation the line is upright.
double TunnelCalcC::GetVerticalDirection() const
{
    // A positive rotation turns the profile clockwise, and its vertical with it.
    return m_oRotation.IsValid() ? MAT::HALF_PI - m_oRotation.GetDbl() : MAT::HALF_PI;
}

int TunnelCalcC::GetAxisHeight(const KSN::SectionC& oSection, ValueC& oHeight) const
{
    // Emptied first, so that a missing layer leaves no stale height behind.
    oHeight.SetEmpty();
    if (!VERIFY(m_poLayer))
        return TS_Failed;
    return m_poLayer->GetAxisHeight(oSection, oHeight);
}

// The distance follows the order of the section's edges and must lie on the profile; it is not
// wrapped round a closed one. dX and dH are written only on success.
int TunnelCalcC::ComputeByDistanceAlongProfile(const KSN::SectionC& oSection, double dAlong, double dOffset, double& dX,
                                               double& dH) const
{
    const ElementsT aspElements = GetElements(oSection);
    if (aspElements.empty())
        return TS_ProfileUnusable;
    // The curves sign an offset by their own side, and a clockwise profile swaps that sign.
    // ProjectOn swaps it on the way back, so the two must stay in step.
    if (m_bClockwise)
        dOffset = -dOffset;
    const auto oLocated = LocateDistance(aspElements, dAlong);
    GMP::Point3DC oPoint;
    // The element expects a distance from its own start: 3.5 along elements of 2 and 3 is 1.5 into
    // the second.
    if (!oLocated ||
        aspElements[oLocated->first]->ComputePointAlongCurve(dAlong - oLocated->second, dOffset, oPoint) != GMP::GMP_OK)
        return TS_NoDesignPoint;
    ValueC oAxisHeight;
    if (!VERIFY(GetAxisHeight(oSection, oAxisHeight) == TS_OK))
        return TS_ProfileUnusable;
    dX = oPoint.GetX();
    dH = oPoint.GetY() - oAxisHeight.GetDbl();
    return TS_OK;
}

// The index counts from 0, unlike the element number in ProfileMeasurerC, which counts from 1.
int TunnelCalcC::ComputeByElement(const KSN::SectionC& oSection, std::size_t iElement, double dPercent, double dOffset,
                                  double& dX, double& dH) const
{
    const ElementsT aspElements = GetElements(oSection);
    if (aspElements.empty())
        return TS_ProfileUnusable;
    // A number that the surveyor typed: out of range, it is put right, not asserted.
    if (iElement >= aspElements.size())
        return TS_ElementBeyondLast;
    const GMP::SegmentC& oElement = *aspElements[iElement];
    if (m_bClockwise)
        dOffset = -dOffset;
    GMP::Point3DC oPoint;
    // The percentage becomes a distance in the element: 25 percent of a length of 8 is 2.
    // Extending the element allows for percentages below 0 or above 100.
    if (!VERIFY(oElement.ComputePointAlongCurve(dPercent / 100.0 * oElement.GetLength(), dOffset, oPoint,
                                                GMP::SegmentC::eProjAlongCurve,
                                                GMP::SegmentC::eExtendEmbedded) == GMP::GMP_OK))
        return TS_NoDesignPoint;
    ValueC oAxisHeight;
    if (!VERIFY(GetAxisHeight(oSection, oAxisHeight) == TS_OK))
        return TS_ProfileUnusable;
    dX = oPoint.GetX();
    dH = oPoint.GetY() - oAxisHeight.GetDbl();
    return TS_OK;
}

int TunnelCalcC::ComputeByDistanceFromTop(const KSN::SectionC& oSection, double dFromTop, double dOffset, double& dX,
                                          double& dH) const
{
    const ElementsT aspElements = GetElements(oSection);
    if (aspElements.empty())
        return TS_ProfileUnusable;
    ProfileTopC oTop;
    if (!VERIFY(FindTopOfProfile(oSection, oTop) == TS_OK))
        return TS_NoTop;
    // From here on a positive distance runs with the element order. The sign must be turned before
    // the limits are tested, as oBefore and oAfter follow that order.
    if (!m_bClockwise)
        dFromTop = -dFromTop;
    if ((dFromTop < 0.0 && -dFromTop > oTop.oBefore.GetDbl()) || (dFromTop > 0.0 && dFromTop > oTop.oAfter.GetDbl()))
        return TS_BeyondTop;

    const double dLength = GetLength(aspElements);
    // On a profile of length 20 with the top at 3, a distance of -5 leads to -2 and so to 18. One
    // turn is enough, as neither limit exceeds the length. A sum equal to the length stays, since
    // LocateDistance gives the end to the last element.
    double dAlong = oTop.oTop.GetDbl() + dFromTop;
    if (dAlong < 0.0)
        dAlong += dLength;
    else if (dAlong > dLength)
        dAlong -= dLength;
    return ComputeByDistanceAlongProfile(oSection, dAlong, dOffset, dX, dH);
}

// An element index outside the list is ignored and the nearest element is used. A failed axis
// height is reported ahead of an empty profile.
int TunnelCalcC::ProjectOnProfile(const KSN::SectionC& oSection, double dX, double dH,
                                  std::optional<std::size_t> oiElement, ProfilePlaceC& oPlace) const
{
    const ElementsT aspElements = GetElements(oSection);
    ValueC oAxisHeight;
    if (!VERIFY(GetAxisHeight(oSection, oAxisHeight) == TS_OK))
        return TS_Failed;
    if (aspElements.empty())
        return TS_NoElementNear;
    oPlace = ProjectOn(aspElements, oAxisHeight.GetDbl(), dX, dH, oiElement);
    return TS_OK;
}

// Needs at least one element, which the callers check beforehand.
ProfilePlaceC TunnelCalcC::ProjectOn(const ElementsT& aspElements, double dAxisHeight, double dX, double dH,
                                     std::optional<std::size_t> oiElement) const
{
    const double dY = dAxisHeight + dH;
    auto [iElement, oPlace] = oiElement && *oiElement < aspElements.size()
                                  ? std::pair(*oiElement, ProjectOnElement(*aspElements[*oiElement], dX, dY))
                                  : FindNearestElement(aspElements, dX, dY);
    // Up to here the place counts from the start of its element; the lengths in front make it
    // count from the start of the profile.
    oPlace.dAlong += GetStartOf(aspElements, iElement);
    if (m_bClockwise)
        oPlace.dOffset = -oPlace.dOffset;
    return oPlace;
}

// The measurer lives for one point only, so elements, axis height and top are worked out anew on
// each call. For many points on one section, keep one ProfileMeasurerC instead.
int TunnelCalcC::MeasureAgainstProfile(const KSN::SectionC& oSection, double dX, double dH, bool bSearch, int& nElement,
                                       ProfileMeasureC& oResult) const
{
    return ProfileMeasurerC(*this, oSection).Measure(dX, dH, bSearch, nElement, oResult);
}

int TunnelCalcC::FindTopOfProfile(const KSN::SectionC& oSection, ProfileTopC& oTop) const
{
    oTop = {};
    const ElementsT aspElements = GetElements(oSection);
    ValueC oAxisHeight;
    if (!VERIFY(!aspElements.empty()) || !VERIFY(GetAxisHeight(oSection, oAxisHeight) == TS_OK))
        return TS_Failed;
    return FindTop(aspElements, oAxisHeight.GetDbl(), oTop);
}

// The top is the highest crossing of the profile with the rotated vertical through the axis.
// oBefore and oAfter say how far one can go from it against and with the element order.
int TunnelCalcC::FindTop(const ElementsT& aspElements, double dAxisHeight, ProfileTopC& oTop) const
{
    GMP::Point3DC oHighest;
    GMP::Point3DC oLowest;
    if (!VERIFY(IntersectVertical(aspElements, 0.0, dAxisHeight, oHighest, oLowest) == TS_OK))
        return TS_Failed;
    const ProfilePlaceC oAtTop = ProjectOn(aspElements, dAxisHeight, oHighest.GetX(), oHighest.GetY() - dAxisHeight);

    const double dLength = GetLength(aspElements);
    const double dTop = oAtTop.dAlong;
    oTop.oTop = dTop;
    // With a single crossing there is no bottom to stop at, so the limits are the two ends of the
    // profile and no distance from the top has to wrap.
    if (!oLowest.HasPlanPosition()) {
        oTop.oBefore = dTop;
        oTop.oAfter = dLength - dTop;
        return TS_OK;
    }

    const ProfilePlaceC oAtBottom = ProjectOn(aspElements, dAxisHeight, oLowest.GetX(), oLowest.GetY() - dAxisHeight);
    const double dBottom = oAtBottom.dAlong;
    // The bottom splits the way round in two. With a length of 20, the top at 3 and the bottom at
    // 12, oAfter is 9 and oBefore is 11, which runs through the start of the profile.
    if (dTop < dBottom) {
        oTop.oAfter = dBottom - dTop;
        oTop.oBefore = dLength - oTop.oAfter;
    } else {
        oTop.oBefore = dTop - dBottom;
        oTop.oAfter = dLength - oTop.oBefore;
    }
    return TS_OK;
}

// dMaxValue is the exceeded limit in the caller's sign, or 0. With oBefore 11 and oAfter 9, an
// entry of 10 gives 9 if clockwise, but is in range if counterclockwise, where it is tested
// against 11. False also comes back when no top is found.
bool TunnelCalcC::IsDistanceFromTopOutOfRange(const KSN::SectionC& oSection, double dFromTop, double& dMaxValue) const
{
    dMaxValue = 0.0;
    ProfileTopC oTop;
    if (!VERIFY(FindTopOfProfile(oSection, oTop) == TS_OK))
        return false;
    if (!m_bClockwise)
        dFromTop = -dFromTop;
    if (dFromTop < 0.0 && -dFromTop > oTop.oBefore.GetDbl()) {
        dMaxValue = m_bClockwise ? -oTop.oBefore.GetDbl() : oTop.oBefore.GetDbl();
        return true;
    }
    if (dFromTop > 0.0 && dFromTop > oTop.oAfter.GetDbl()) {
        dMaxValue = m_bClockwise ? oTop.oAfter.GetDbl() : -oTop.oAfter.GetDbl();
        return true;
    }
    return false;
}

// A valid rotation is required here, although GetVerticalDirection could fall back to upright.
// Both results stay empty on failure.
int TunnelCalcC::ComputeRotatedOffsets(const KSN::SectionC& oSection, ValueC oX, ValueC oH, ValueC& oAcross,
                                       ValueC& oAlong) const
{
    oAcross.SetEmpty();
    oAlong.SetEmpty();
    ValueC oAxisHeight;
    if (!oX.IsValid() || !oH.IsValid() || !VERIFY(GetAxisHeight(oSection, oAxisHeight) == TS_OK) ||
        !m_oRotation.IsValid())
        return TS_Failed;
    const GMP::LineC oVertical({0.0, oAxisHeight.GetDbl()}, GetVerticalDirection(), LINE_REACH);
    // Extending the line gives a foot to points beyond its ends as well.
    const std::optional<GMP::FootC> oFoot =
        oVertical.ProjectPoint({oX.GetDbl(), oAxisHeight.GetDbl() + oH.GetDbl()}, GMP::SegmentC::eExtendEmbedded);
    if (!oFoot)
        return TS_Failed;
    oAcross = oFoot->dOffset;
    oAlong = oFoot->dDistance;
    return TS_OK;
}

// dY is a section height, not a height from the axis. The points are reset because
// IntersectVertical only replaces a position with a higher or lower one.
int TunnelCalcC::IntersectAxisLine(const KSN::SectionC& oSection, double dX, double dY, GMP::Point3DC& oHighest,
                                   GMP::Point3DC& oLowest) const
{
    oHighest = {};
    oLowest = {};
    const ElementsT aspElements = GetElements(oSection);
    if (!VERIFY(!aspElements.empty()))
        return TS_Failed;
    return IntersectVertical(aspElements, dX, dY, oHighest, oLowest);
}

int TunnelCalcC::IntersectVertical(const ElementsT& aspElements, double dX, double dY, GMP::Point3DC& oHighest,
                                   GMP::Point3DC& oLowest) const
{
    const double dDirection = GetVerticalDirection();
    for (const GMP::SegmentPtrC& spElement : aspElements) {
        for (const GMP::Point3DC& oPoint : Cross(*spElement, dX, dY, dDirection)) {
            if (!oHighest.HasPlanPosition() || oPoint.GetY() > oHighest.GetY())
                oHighest = oPoint;
            if (!oLowest.HasPlanPosition() || oPoint.GetY() < oLowest.GetY())
                oLowest = oPoint;
        }
    }
    if (!oHighest.HasPlanPosition())
        return TS_Failed;
    // One crossing, or several at exactly the same spot, fills both points alike. Clearing oLowest
    // tells FindTop that there is no bottom.
    if (oLowest.GetX() == oHighest.GetX() && oLowest.GetY() == oHighest.GetY())
        oLowest = {};
    return TS_OK;
}

ProfileMeasurerC::ProfileMeasurerC(const TunnelCalcC& oCalc, const KSN::SectionC& oSection)
    : m_oCalc(oCalc), m_oSection(oSection), m_aspElements(TunnelCalcC::GetElements(oSection))
{
}

// nElement counts from 1. With bSearch it is an output; without, it names the element to measure
// against.
int ProfileMeasurerC::Measure(double dX, double dH, bool bSearch, int& nElement, ProfileMeasureC& oResult)
{
    oResult.oFromTop.SetEmpty();
    if (!VERIFY(!m_aspElements.empty()))
        return TS_Failed;
    // The status is kept even when it is a failure, so the layer is asked once. This must precede
    // GetTop, which uses the height.
    if (!m_onAxisStatus)
        m_onAxisStatus = m_oCalc.GetAxisHeight(m_oSection, m_oAxisHeight);
    if (!VERIFY(*m_onAxisStatus == TS_OK))
        return TS_Failed;

    std::optional<std::size_t> oiElement;
    // A number of 0 wraps to a huge index, for which ProjectOn searches the nearest element.
    // LocateInElement then rejects the number, with offset and foot already written.
    if (!bSearch)
        oiElement = static_cast<std::size_t>(nElement - 1);
    const ProfilePlaceC oPlace = m_oCalc.ProjectOn(m_aspElements, m_oAxisHeight.GetDbl(), dX, dH, oiElement);
    oResult.dAlong = oPlace.dAlong;
    oResult.dOffset = oPlace.dOffset;
    oResult.oFoot = oPlace.oFoot;

    const double dLength = TunnelCalcC::GetLength(m_aspElements);
    // With a length of 20, the top at 3 and oAfter 9, a place at 18 is 15 past the top, beyond the
    // limit, and becomes -5. Without a top, oFromTop stays empty and the rest is still measured.
    if (const ProfileTopC* poTop = GetTop()) {
        double dFromTop = oPlace.dAlong - poTop->oTop.GetDbl();
        if (dFromTop > 0.0 && dFromTop > poTop->oAfter.GetDbl())
            dFromTop -= dLength;
        else if (dFromTop <= 0.0 && -dFromTop > poTop->oBefore.GetDbl())
            dFromTop += dLength;
        oResult.oFromTop = m_oCalc.IsClockwise() ? dFromTop : -dFromTop;
    }
    return LocateInElement(oPlace.dAlong, bSearch, nElement, oResult);
}

const ProfileTopC* ProfileMeasurerC::GetTop()
{
    // A failed search is remembered too and not repeated for the next point.
    if (!m_obTopFound) {
        m_obTopFound = m_oCalc.FindTop(m_aspElements, m_oAxisHeight.GetDbl(), m_oTop) == TS_OK;
        if (!*m_obTopFound)
            m_oTop = {};
    }
    return *m_obTopFound ? &m_oTop : nullptr;
}

int ProfileMeasurerC::LocateInElement(double dAlong, bool bSearch, int& nElement, ProfileMeasureC& oResult) const
{
    double dStart = 0.0;
    // A searched number follows from the distance, so a place on a joint is 0 percent of the
    // following element. A given number is kept, and the same place can be 100 percent of it.
    if (bSearch) {
        const auto oLocated = LocateDistance(m_aspElements, dAlong);
        if (!oLocated)
            return TS_ElementFailed;
        nElement = static_cast<int>(oLocated->first) + 1;
        dStart = oLocated->second;
    } else {
        if (nElement < 1 || static_cast<std::size_t>(nElement) > m_aspElements.size())
            return TS_ElementFailed;
        dStart = GetStartOf(m_aspElements, static_cast<std::size_t>(nElement - 1));
    }
    const double dElementLength = m_aspElements[static_cast<std::size_t>(nElement - 1)]->GetLength();
    const double dIn = dAlong - dStart;
    oResult.nElement = nElement;
    // At 3.5 along elements of 2 and 3 this is 1.5 of 3, or 50 percent. The exact 0 near the start
    // also avoids dividing by the length of an element that has none.
    oResult.dPercent = std::abs(dIn) < AT_START ? 0.0 : dIn / dElementLength * 100.0;
    return TS_OK;
}

// The points come in element order, not by distance from the start, with heights from the axis. If
// nothing lies ahead, the list is empty and the result is TS_Failed.
int TunnelCalcC::IntersectRay(const KSN::SectionC& oSection, double dX, double dH, double dDirection,
                              std::vector<GMP::Point3DC>& aoPoints) const
{
    aoPoints.clear();
    const ElementsT aspElements = GetElements(oSection);
    ValueC oAxisHeight;
    if (!VERIFY(UTL::IsFinite(dX) && UTL::IsFinite(dH) && UTL::IsFinite(dDirection)) || !VERIFY(!aspElements.empty()) ||
        !VERIFY(GetAxisHeight(oSection, oAxisHeight) == TS_OK))
        return TS_Failed;

    const GMP::Point3DC oStart(dX, oAxisHeight.GetDbl() + dH);
    for (const GMP::SegmentPtrC& spElement : aspElements) {
        for (const GMP::Point3DC& oPoint : Cross(*spElement, oStart.GetX(), oStart.GetY(), dDirection)) {
            // Only ahead of the start
            const double dAhead = (oPoint.GetX() - oStart.GetX()) * std::cos(dDirection) +
                                  (oPoint.GetY() - oStart.GetY()) * std::sin(dDirection);
            // dAhead is the scalar product with the unit direction of the ray. For direction 0 and
            // a start at x 1, a crossing at x 4 gives 3 and stays, while one at x -2 gives -3 and
            // is dropped.
            if (dAhead >= 0.0 && dAhead <= LINE_REACH)
                aoPoints.emplace_back(oPoint.GetX(), oPoint.GetY() - oAxisHeight.GetDbl());
        }
    }
    return aoPoints.empty() ? TS_Failed : TS_OK;
}

} // namespace KVT
