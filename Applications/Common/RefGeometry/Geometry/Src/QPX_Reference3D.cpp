/*
 * Joins a plan line, held in the base class part, to a profile, held as a second 2D reference
 * whose X is distance along the plan and whose Y is height. The constructors create the profile
 * object and the other methods use it without a null check, so it must exist for the whole life of
 * the reference. Filling, copying and comparing deal with the plan first and the profile second.
 * Queries by chainage subtract an origin to get a profile X and then search the profile's
 * elements.
 */
#include "CTT_Compare.hpp"
#include "QPX_Reference.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QPX {
namespace {

using GMP::GeometryBaseC;

bool IsCurve(const GMP::SegmentC* poSegment)
{
    const auto eType = poSegment->GetGeometryType();
    return eType == GeometryBaseC::GT_CircularArcSegment || eType == GeometryBaseC::GT_Parabola2Segment;
}

} // namespace

QpxReference3DC::QpxReference3DC(int eKind, ODM::DbDatabaseC oJob)
    : QpxReference2DC(eKind, false, std::move(oJob)),
      m_poVerticalAlignment(std::make_unique<QpxReference2DC>(RK_Polyline2D, true))
{
}

// Builds a second profile object from the other's, since a unique_ptr cannot be copied and each
// reference must own its profile.
QpxReference3DC::QpxReference3DC(const QpxReference3DC& oOther)
    : QpxReference2DC(oOther), m_poVerticalAlignment(std::make_unique<QpxReference2DC>(*oOther.m_poVerticalAlignment))
{
}

QpxReference3DC& QpxReference3DC::operator=(const QpxReference3DC& oOther)
{
    if (this != &oOther) {
        QpxReference2DC::operator=(oOther);
        *m_poVerticalAlignment = *oOther.m_poVerticalAlignment;
    }
    return *this;
}

// Rebuilds this reference from a 2D line or area; a source with heights also yields a profile of
// straight grades, one for each element kept. A null source or another kind is refused before
// anything is cleared, but a later failure leaves this object partly filled.
int QpxReference3DC::ConvertFrom2D(const QpxReference2DC* poSource)
{
    if (!VERIFY(poSource != nullptr))
        return 1;
    int eKind = 0;
    if (poSource->GetKind() == RK_Polyline2D)
        eKind = RK_Polyline3D;
    else if (poSource->GetKind() == RK_Area2D)
        eKind = RK_Area3D;
    else if (!VERIFY(false))
        return 1;
    Clear();
    m_poVerticalAlignment->Clear();
    *static_cast<QpxReference2DC*>(this) = QpxReference2DC(eKind, false);
    const double dStart = poSource->GetStartChainage();
    m_dStartChainage = dStart;
    m_strName = poSource->GetReferenceName();
    double dRunning = dStart;
    for (std::uint16_t usIndex = 0; usIndex < poSource->GetSegmentCount(); ++usIndex) {
        const GMP::SegmentC* poSegment = poSource->GetSegment(usIndex);
        if (poSegment == nullptr)
            return 1;
        const double dLength = poSegment->GetLength();
        // The negated test also skips a NaN length. A skipped element does not advance the running
        // chainage, so the profile gets no gap in X.
        if (!(dLength >= TOLERANCE))
            continue;
        if (const int nResult = AddSegment(poSegment); nResult != 0)
            return nResult;
        if (poSource->Is3D()) {
            // With start 1000 and lengths 100 and 50, the grades run from X 0 to 100 and from X
            // 100 to 150. The plan's Z becomes the profile's Y.
            const GMP::LineC oGrade(GMP::Point3DC(dRunning - dStart, poSegment->GetFromPoint().GetZ()),
                                    GMP::Point3DC(dRunning + dLength - dStart, poSegment->GetToPoint().GetZ()));
            if (const int nResult = m_poVerticalAlignment->AddSegment(&oGrade); nResult != 0)
                return nResult;
            dRunning += dLength;
        }
    }
    m_poVerticalAlignment->SetStartChainage(dStart);
    m_poVerticalAlignment->CreateExtensions();
    CreateExtensions();
    return 0;
}

int QpxReference3DC::SetFromPolyline3D(const GMP::Polyline3DC* poPolyline, const ODM::DbDatabaseC& oJob)
{
    if (!VERIFY(poPolyline != nullptr))
        return 1;
    if (const int nResult = SetFromPolyline(poPolyline, oJob, false); nResult != 0)
        return nResult;
    // The result is held back so that the profile's start chainage is brought into line with the
    // plan's even when loading the profile fails.
    const int nResult = m_poVerticalAlignment->SetFromPolyline(&poPolyline->GetVerticalAlignment(), oJob, true);
    SetStartChainage(m_dStartChainage);
    return nResult;
}

void QpxReference3DC::SetStartChainage(double dChainage)
{
    m_dStartChainage = dChainage;
    const GMP::Point3DC* poStart = m_poVerticalAlignment->GetStartPoint();
    // A profile may begin away from the plan's start: with a first X of 20 and chainage 1000, its
    // own start becomes 1020. An empty profile takes 1000.
    m_poVerticalAlignment->SetStartChainage((poStart != nullptr ? poStart->GetX() : 0.0) + dChainage);
}

double QpxReference3DC::GetVerticalStartChainage() const
{
    const GMP::Point3DC* poStart = m_poVerticalAlignment->GetStartPoint();
    return poStart != nullptr ? poStart->GetX() + m_dStartChainage : m_dStartChainage;
}

// The origin comes from the caller, not from the stored start chainage: chainage 1120 with origin
// 1000 looks up X 120. Whenever the result is false, the height output is left as it was.
bool QpxReference3DC::GetHeight(double dChainageOrigin, double dChainage, double* pdHeight) const
{
    if (m_poVerticalAlignment->IsEmpty() || !IsFinite(dChainage))
        return false;
    double dX = dChainage - dChainageOrigin;
    const double dStart = m_poVerticalAlignment->GetStartPoint()->GetX();
    const double dEnd = m_poVerticalAlignment->GetEndPoint()->GetX();
    // Snapping to the exact end keeps a small rounding error from failing the strict range test
    // that follows.
    if (std::abs(dX - dStart) <= TOLERANCE)
        dX = dStart;
    else if (std::abs(dX - dEnd) <= TOLERANCE)
        dX = dEnd;
    if (dX < dStart || dX > dEnd)
        return false;
    for (std::uint16_t usIndex = 0; usIndex < m_poVerticalAlignment->GetSegmentCount(); ++usIndex) {
        const GMP::SegmentC* poSegment = m_poVerticalAlignment->GetSegment(usIndex);
        if (!CTT::IsLessEqual(poSegment->GetFromPoint().GetX(), dX) ||
            !CTT::IsLessEqual(dX, poSegment->GetToPoint().GetX()))
            continue;
        GMP::Point3DC oPoint;
        // At a shared vertex the earlier element is asked first; if it cannot give a point, the
        // search moves on to the next.
        if (poSegment->GetPointAtX(dX, oPoint, GMP::SegmentC::eExtendEmbedded) == GMP::GMP_OK) {
            if (pdHeight != nullptr)
                *pdHeight = oPoint.GetY();
            return true;
        }
    }
    VERIFY(false);
    return false;
}

std::uint32_t QpxReference3DC::GetVerticalPointType(double dChainage, const GMP::SegmentC** ppoSegment) const
{
    const auto fnGive = [ppoSegment](const GMP::SegmentC* poSegment, std::uint32_t eType) {
        if (ppoSegment != nullptr)
            *ppoSegment = poSegment;
        return eType;
    };
    // The output is cleared before any test, so every plain undefined return below leaves it null.
    // A NaN chainage fails each comparison and ends that way too.
    fnGive(nullptr, DPT_Undefined);
    const QpxReference2DC& oProfile = *m_poVerticalAlignment;
    if (oProfile.IsEmpty())
        return DPT_Undefined;
    const double dX = dChainage - m_dStartChainage;
    const double dStart = oProfile.GetStartPoint()->GetX();
    if (std::abs(dX - dStart) <= TOLERANCE)
        return fnGive(oProfile.GetSegment(0), DPT_BOP);
    if (dX - dStart <= -TOLERANCE)
        return DPT_Undefined;
    const double dEnd = oProfile.GetEndPoint()->GetX();
    if (std::abs(dX - dEnd) <= TOLERANCE)
        return fnGive(oProfile.GetSegment(oProfile.GetSegmentCount() - 1), DPT_EOP);
    if (dX - dEnd >= TOLERANCE)
        return DPT_Undefined;
    for (std::uint16_t usIndex = 0; usIndex < oProfile.GetSegmentCount(); ++usIndex) {
        const GMP::SegmentC* poSegment = oProfile.GetSegment(usIndex);
        const double dTo = poSegment->GetToPoint().GetX();
        // The vertex test has to come before the interior test, because an X at the vertex can
        // also satisfy that one. A vertex is reported with the element after it.
        if (std::abs(dX - dTo) <= TOLERANCE) {
            const GMP::SegmentC* poNext = oProfile.GetSegment(usIndex + 1);
            if (poNext == nullptr)
                return DPT_Undefined;
            // A curve ahead decides first, so curve to curve gives DPT_PC; curve to line gives
            // DPT_PT and line to line DPT_VAP.
            if (IsCurve(poNext))
                return fnGive(poNext, DPT_PC);
            return fnGive(poNext, IsCurve(poSegment) ? DPT_PT : DPT_VAP);
        }
        if (dX <= dTo) {
            switch (poSegment->GetGeometryType()) {
            case GeometryBaseC::GT_LineSegment: return fnGive(poSegment, DPT_POT);
            case GeometryBaseC::GT_CircularArcSegment: return fnGive(poSegment, DPT_POC);
            case GeometryBaseC::GT_Parabola2Segment: return fnGive(poSegment, DPT_POP);
            default: VERIFY(false); return fnGive(poSegment, DPT_Invalid);
            }
        }
    }
    return DPT_Undefined;
}

int QpxReference3DC::CopyToPolyline(GMP::PolycurveC* poPolyline) const
{
    auto* poPolyline3D = dynamic_cast<GMP::Polyline3DC*>(poPolyline);
    if (!VERIFY(poPolyline3D != nullptr))
        return 1;
    // The class name is needed, as an unqualified call would enter this method again. If the
    // profile copy fails afterwards, the target already holds the new plan.
    if (const int nResult = QpxReference2DC::CopyToPolyline(poPolyline3D); nResult != 0)
        return nResult;
    return m_poVerticalAlignment->CopyToPolyline(&poPolyline3D->GetVerticalAlignment());
}

void QpxReference3DC::CopyToPolyline3D(GMP::Polyline3DC* poPolyline) const
{
    if (!VERIFY(poPolyline != nullptr))
        return;
    CopyToPolyline2D(poPolyline);
    m_poVerticalAlignment->CopyToPolyline2D(&poPolyline->GetVerticalAlignment());
}

int QpxReference3DC::CompareWithPolyline(const GMP::PolycurveC* poPolyline, const ODM::DbDatabaseC& oJob) const
{
    // A stored line without a profile is not this one, which has one.
    const auto* poPolyline3D = dynamic_cast<const GMP::Polyline3DC*>(poPolyline);
    if (poPolyline3D == nullptr)
        return CR_Different;
    const int nPlan = QpxReference2DC::CompareWithPolyline(poPolyline3D, oJob);
    if (nPlan == CR_Different)
        return CR_Different;
    const int nProfile = m_poVerticalAlignment->CompareWithPolyline(&poPolyline3D->GetVerticalAlignment(), oJob);
    // Either part being only a prefix makes the whole one, unless either differs.
    if (nProfile == CR_Different)
        return CR_Different;
    return nPlan == CR_Prefix || nProfile == CR_Prefix ? CR_Prefix : CR_Same;
}

} // namespace QPX
