/*
 * Holds the drill points of a tunnel face as a list with one current position, read from a job and
 * put in order by their angle around the face's origin. ReadPointsFromKbz fills and sorts the
 * list, and the index methods then move through it. Whether a point is staked is a flag that lives
 * both in memory and in the job: SwitchSelectionCurrentPoint changes both, then tells observers if
 * asked.
 */
#include "KVT_ShotDiagram.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace KVT {

void ShotDiagramPointC::Reset()
{
    m_strPointId = StringC();
    m_ulUniqueId = 0;
    m_bSelected = true;
    m_oOffsetHz.SetEmpty();
    m_oOffsetVt.SetEmpty();
    m_oAngle.SetEmpty();
    m_oPoint = ODM::PointRefC();
}

bool ShotDiagramContainerC::MoveNext()
{
    if (m_aspPoints.empty() || IsLast())
        return false;
    ++m_iCurrent;
    return true;
}

bool ShotDiagramContainerC::MovePrev()
{
    if (m_aspPoints.empty() || IsFirst())
        return false;
    --m_iCurrent;
    return true;
}

std::size_t ShotDiagramContainerC::MoveToEnd(bool bLast)
{
    if (m_aspPoints.empty())
        return 0;
    // The empty list has returned above, since size() - 1 would wrap around for it.
    m_iCurrent = bLast ? m_aspPoints.size() - 1 : 0;
    return m_aspPoints.size();
}

ShotDiagramPointPtrC ShotDiagramContainerC::GetPoint(std::size_t iIndex) const
{
    // An index out of range gives a null pointer. A negative int passed in turns into a huge value
    // and ends here too.
    return iIndex < m_aspPoints.size() ? m_aspPoints[iIndex] : ShotDiagramPointPtrC();
}

bool ShotDiagramContainerC::SetCurrentIndex(std::size_t iIndex)
{
    if (iIndex >= m_aspPoints.size())
        return false;
    m_iCurrent = iIndex;
    return true;
}

bool ShotDiagramContainerC::IsAnyPointSelected() const
{
    return std::ranges::any_of(m_aspPoints, [](const ShotDiagramPointPtrC& sp) { return sp->m_bSelected; });
}

double ShotDiagramContainerC::ComputeAngle(double dX, double dY)
{
    // The direction from the point to the origin, turned a quarter: 0 above the origin, π/2 left of it.
    const double dDirection = dX == 0.0 && dY == 0.0 ? 0.0 : std::atan2(-dY, -dX);
    // The test for the origin is needed because atan2 of two negated zeros gives -π. The origin
    // thus gets π/2, like a point straight left of it.
    return MAT::WrapAngle(MAT::HALF_PI + dDirection);
}

bool ShotDiagramContainerC::ReadPointsFromKbz(const ODM::DbDatabaseC& oJob)
{
    // The current index is not touched here, so the caller sets it after reading, as with
    // MoveToEnd(false).
    m_aspPoints.clear();
    if (!VERIFY(oJob))
        return false;
    ODM::PointFilterC oFilter;
    oFilter.nExcludedFlags = ODM::PF_Deleted;
    oFilter.bOnePerName = true;
    oFilter.bNeedsPlan = true;
    const bool bRead = QAF::ReadFromJob([&] {
        for (const ODM::PointSummaryC& oSummary : ODM::ReadPoints(oJob, oFilter)) {
            // Below the limit by value: a point far left of or below the axis is of the face too.
            if (!(oSummary.dEast < FACE_LIMIT) || !(oSummary.dNorth < FACE_LIMIT) || !std::isfinite(oSummary.dEast) ||
                !std::isfinite(oSummary.dNorth))
                continue;
            auto spPoint = GMP::MakeCounted<ShotDiagramPointC>();
            spPoint->m_ulUniqueId = oSummary.nId;
            spPoint->m_oPoint = ODM::PointRefC(oJob, oSummary.nId);
            spPoint->m_strPointId = oSummary.strName;
            // East and north of the job's point serve as the offsets across and up in the face.
            spPoint->m_oOffsetHz = oSummary.dEast;
            spPoint->m_oOffsetVt = oSummary.dNorth;
            spPoint->m_bSelected = DrillPointAccessorC(spPoint->m_oPoint).GetStkFaceSelected();
            spPoint->m_oAngle = ComputeAngle(oSummary.dEast, oSummary.dNorth);
            m_aspPoints.push_back(spPoint);
        }
    });
    if (bRead)
        SortByAngle();
    return bRead;
}

void ShotDiagramContainerC::SortByAngle()
{
    // Clockwise from the top; points at one angle keep the job's order.
    std::ranges::stable_sort(m_aspPoints, [](const ShotDiagramPointPtrC& spA, const ShotDiagramPointPtrC& spB) {
        return spA->m_oAngle.GetOr(0.0) > spB->m_oAngle.GetOr(0.0);
    });
}

bool ShotDiagramContainerC::SwitchSelectionCurrentPoint(const ShotDiagramPointPtrC& spPoint, bool bNotify)
{
    if (!VERIFY(spPoint))
        return false;
    spPoint->m_bSelected = !spPoint->m_bSelected;
    if (!StorePointResultsInfo(*spPoint)) {
        // The job did not take the change, so the flag goes back and memory and job still agree.
        // No event is sent then.
        spPoint->m_bSelected = !spPoint->m_bSelected;
        return false;
    }
    if (bNotify)
        m_oNotifier.Notify(EV_DrillPointsSelected, static_cast<int>(spPoint->m_ulUniqueId));
    return true;
}

bool ShotDiagramContainerC::StorePointResultsInfo(const ShotDiagramPointC& oPoint)
{
    if (!VERIFY(oPoint.m_oPoint))
        return false;
    return QAF::WriteToJob([&] { DrillPointAccessorC(oPoint.m_oPoint).SetStkFaceSelected(oPoint.m_bSelected); });
}

} // namespace KVT
