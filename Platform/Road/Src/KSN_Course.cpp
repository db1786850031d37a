/*
 * Strings pieces along a distance axis and finds the one under a given distance again. AddPiece
 * groups consecutive pieces of one segment into an element, IndexPieces then prepares the lookup,
 * and FindPiece with GetStatus turns a distance into a piece and a status. The profile feeds them
 * from a curve whose x is the distance, and its Locate reads the height there. Pieces must come in
 * order of distance, and the index must be built after the last of them.
 */
#include "KSN_Course.hpp"

#include "MAT_Angle.hpp"

#include <algorithm>
#include <limits>

namespace KSN {

// A place whose status differs from its element's lies beyond an end and gets a stretch of length
// 0 there. With an element from 100 to 150 and a place at 95, the middle is 125, so the result
// sits at 100 and has the element as its successor.
ElementC CourseC::Describe(const PlaceC& oPlace) const
{
    if (oPlace.eStatus == EXT_Invalid)
        return {};
    const ElementC& oElement = m_aoElements[oPlace.ulElement];
    if (oPlace.eStatus == oElement.eStatus)
        return oElement;

    const bool bBefore = oPlace.dDistance < (oElement.dStart + oElement.GetEnd()) / 2.0;
    const GMP::CoordC& oEnd = bBefore ? oElement.oFrom : oElement.oTo;
    return {.ulIndex = oElement.ulIndex,
            .ulPathIndex = oElement.ulPathIndex,
            .dStart = bBefore ? oElement.dStart : oElement.GetEnd(),
            .dLength = 0.0,
            .eStatus = oPlace.eStatus,
            .bHasPredecessor = !bBefore,
            .bHasSuccessor = bBefore,
            .oFrom = oEnd,
            .oTo = oEnd};
}

std::vector<GMP::SegmentPtrC> CourseC::Split(const GMP::SegmentPtrC& spSegment)
{
    std::vector<GMP::SegmentPtrC> aspPieces;
    if (const auto spMultipoint = GMP::DynamicCast<GMP::MultipointCurveC>(spSegment)) {
        for (const GMP::LineC& oPiece : spMultipoint->GetPieces())
            aspPieces.push_back(oPiece.Clone());
    } else if (spSegment->GetLength() > GMP::POSITION_TOLERANCE && !IsUndefined(spSegment->GetStartDirection())) {
        aspPieces.push_back(spSegment);
    }
    return aspPieces;
}

void CourseC::AddPiece(const GMP::SegmentPtrC& spPiece, double dStart, double dEnd, const GMP::SegmentPtrC& spOwner,
                       std::size_t ulPath)
{
    // A null owner has to start an element by itself: the segment of a gap is null too, and the
    // comparison alone would merge two gaps.
    if (!spOwner || IsEmpty() || m_aoElements.back().spSegment != spOwner) {
        if (!IsEmpty())
            m_aoElements.back().bHasSuccessor = true;
        m_aoElements.push_back({.ulIndex = m_aoElements.size(),
                                .ulPathIndex = ulPath,
                                .dStart = dStart,
                                .eStatus = spOwner ? EXT_None : EXT_Gap,
                                .eType = spOwner ? GetElementType(*spOwner) : ET_None,
                                .bHasPredecessor = !IsEmpty(),
                                .oFrom = spPiece->GetFromPoint().GetCoord(),
                                .spSegment = spOwner});
    }
    ElementC& oElement = m_aoElements.back();
    // Measured from the element's start, so it grows with each piece: pieces from 10 to 14 and 14
    // to 19 give 4, then 9.
    oElement.dLength = dEnd - oElement.dStart;
    oElement.oTo = spPiece->GetToPoint().GetCoord();
    m_aoPieces.push_back({spPiece, dStart, dEnd, oElement.ulIndex, oElement.eStatus == EXT_Gap});
}

void CourseC::IndexPieces()
{
    m_aulStretchStarts.clear();
    // Without an index FindPieceAfter searches all pieces. A single piece needs none, and the
    // entries must fit into 32 bits.
    if (m_aoPieces.size() < 2 || m_aoPieces.size() >= std::numeric_limits<std::uint32_t>::max())
        return;
    const double dFirst = m_aoPieces.front().dStart;
    m_dStretch = (m_aoPieces.back().dStart - dFirst) / static_cast<double>(m_aoPieces.size());
    if (!(m_dStretch > 0.0) || !IsFinite(m_dStretch))
        return;
    // Starts of 0, 10, 20 and 90 give stretches of 22.5 and the entries 1, 3, 3, 3, 4. There is
    // one entry more than stretches, so that the last stretch has an upper bound too.
    std::size_t ulPiece = 0;
    for (std::size_t ulStretch = 0; ulStretch <= m_aoPieces.size(); ++ulStretch) {
        const double dBegin = dFirst + static_cast<double>(ulStretch) * m_dStretch;
        while (ulPiece < m_aoPieces.size() && m_aoPieces[ulPiece].dStart <= dBegin)
            ++ulPiece;
        m_aulStretchStarts.push_back(static_cast<std::uint32_t>(ulPiece));
    }
}

std::size_t CourseC::FindPieceAfter(double dDistance, std::size_t ulGuess) const
{
    if (ulGuess < m_aoPieces.size() && m_aoPieces[ulGuess].dStart <= dDistance &&
        (ulGuess + 1 == m_aoPieces.size() || m_aoPieces[ulGuess + 1].dStart > dDistance))
        return ulGuess + 1;
    const auto fnSearch = [&](std::size_t ulFrom, std::size_t ulTo) {
        const auto itFrom = m_aoPieces.begin() + static_cast<std::ptrdiff_t>(ulFrom);
        const auto itTo = m_aoPieces.begin() + static_cast<std::ptrdiff_t>(ulTo);
        return static_cast<std::size_t>(
            std::upper_bound(itFrom, itTo, dDistance,
                             [](double dKey, const PieceC& oPiece) { return dKey < oPiece.dStart; }) -
            m_aoPieces.begin());
    };
    if (m_aulStretchStarts.empty())
        return fnSearch(0, m_aoPieces.size());
    const double dStretch = (dDistance - m_aoPieces.front().dStart) / m_dStretch;
    // The negated test also catches NaN. What passes is below the piece count, so the entry after
    // it exists.
    if (!(dStretch >= 0.0) || dStretch >= static_cast<double>(m_aoPieces.size()))
        return fnSearch(0, m_aoPieces.size());
    // The stretch is only a guess, rounding included: its bounds are tested before they are trusted.
    const auto ulStretch = static_cast<std::size_t>(dStretch);
    const std::size_t ulFrom = m_aulStretchStarts[ulStretch];
    const std::size_t ulTo = m_aulStretchStarts[ulStretch + 1];
    if ((ulFrom > 0 && m_aoPieces[ulFrom - 1].dStart > dDistance) ||
        (ulTo < m_aoPieces.size() && !(m_aoPieces[ulTo].dStart > dDistance)))
        return fnSearch(0, m_aoPieces.size());
    // With starts of 0, 10, 20 and 90, a distance of 50 falls into stretch 2, whose bounds are
    // both 3, and the empty range gives 3.
    return fnSearch(ulFrom, ulTo);
}

std::size_t CourseC::FindPiece(double dDistance, double dTolerance, const ElementC* poPreferred,
                               std::size_t ulGuess) const
{
    // The tolerance gives a joint to the later piece even if the distance falls 1e-7 short of it.
    // A distance before the first start gives piece 0.
    const std::size_t ulPiece = std::max<std::size_t>(FindPieceAfter(dDistance + JOINT_TOLERANCE, ulGuess), 1) - 1;
    const auto fnIsPreferred = [&](std::size_t ulOther) {
        return poPreferred && m_aoPieces[ulOther].ulElement == poPreferred->ulIndex;
    };
    if (fnIsPreferred(ulPiece))
        return ulPiece;
    // An earlier piece qualifies while its end still reaches the distance, so that a caller can
    // hold on to its element at a joint.
    for (std::size_t i = ulPiece; i > 0 && dDistance <= m_aoPieces[i - 1].dEnd + JOINT_TOLERANCE; --i)
        if (fnIsPreferred(i - 1))
            return i - 1;

    if (!IsGap(ulPiece))
        return ulPiece;
    // A gap is only added between two pieces, so both neighbours exist.
    if (dDistance >= m_aoPieces[ulPiece].dEnd - dTolerance)
        return ulPiece + 1;
    return dDistance <= m_aoPieces[ulPiece].dStart + dTolerance ? ulPiece - 1 : ulPiece;
}

ExtStatusE CourseC::GetStatus(std::size_t ulPiece, double dDistance, double dTolerance) const
{
    if (dDistance < GetStart() - dTolerance)
        return EXT_Start;
    if (dDistance > GetEnd() + dTolerance)
        return EXT_End;
    return IsGap(ulPiece) ? EXT_Gap : EXT_None;
}

ProfileC::ProfileC(const GMP::PolycurveC& oCurve)
{
    for (std::size_t ulPath = 0; ulPath < oCurve.GetPathCount(); ++ulPath)
        for (const GMP::SegmentPtrC& spSegment : oCurve.GetPath(ulPath)->GetSegments())
            for (const GMP::SegmentPtrC& spPiece : Split(spSegment)) {
                const double dFrom = spPiece->GetFromPoint().GetX();
                const double dTo = spPiece->GetToPoint().GetX();
                const double dReached = IsEmpty() ? dFrom : m_aoPieces.back().dEnd;
                // After a piece that ended at 100, one from 80 to 150 is entered from 100 to 150,
                // while one from 80 to 95 adds nothing and is skipped, as is a vertical one.
                if (dTo - std::max(dFrom, dReached) <= JOINT_TOLERANCE)
                    continue;
                const bool bAfterGap = dFrom - dReached > GMP::JOIN_TOLERANCE;
                if (bAfterGap)
                    AddPiece(GMP::MakeCounted<GMP::LineC>(m_aoPieces.back().spSegment->GetToPoint(),
                                                          spPiece->GetFromPoint()),
                             dReached, dFrom, nullptr, m_aoElements.back().ulPathIndex);
                // Cracks up to the join tolerance close here, as the piece then starts where the
                // last one ended.
                AddPiece(spPiece, bAfterGap ? dFrom : dReached, dTo, spSegment, ulPath);
            }
    IndexPieces();
}

PlaceC ProfileC::Locate(double dDistance, double dTolerance, const ElementC* poPreferred, std::size_t ulGuess) const
{
    if (IsEmpty() || !IsFinite(dDistance))
        return {};
    const std::size_t ulPiece = FindPiece(dDistance, dTolerance, poPreferred, ulGuess);
    PlaceC oPlace{.dDistance = dDistance,
                  .ulElement = m_aoPieces[ulPiece].ulElement,
                  .eStatus = GetStatus(ulPiece, dDistance, dTolerance)};
    if (oPlace.eStatus == EXT_Gap)
        return oPlace;

    const GMP::SegmentC& oSegment = *m_aoPieces[ulPiece].spSegment;
    std::optional<GMP::PoseC> oFound;
    // At or beyond an end the segment's own end pose is taken; FindPoseAtX only has to solve for
    // distances in between.
    if (dDistance >= oSegment.GetToPoint().GetX())
        oFound = oSegment.GetPose(oSegment.GetLength());
    else if (dDistance > oSegment.GetFromPoint().GetX())
        oFound = oSegment.FindPoseAtX(dDistance, GMP::SegmentC::eExtendEmbedded);
    else
        oFound = oSegment.GetPose(0.0);
    if (!oFound)
        return oPlace;

    const GMP::PoseC& oPose = *oFound;
    // Extends the tangent from the pose found: an end at 100 with height 5 and slope 0.02 gives
    // 5.2 at 110.
    oPlace.oPose = {dDistance, oPose.dY + (dDistance - oPose.dX) * std::tan(oPose.dDirection),
                    MAT::AngleDifference(oPose.dDirection, 0.0), oPlace.eStatus == EXT_None ? oPose.dCurvature : 0.0};
    return oPlace;
}

} // namespace KSN
