/*
 * Keeps the points, the boundary ring and the header of one surface in memory in step with their
 * records in the job. The header is read at construction, the points only once they are needed.
 * Edits of points and boundary go through Change, which loads the points, runs the edit inside one
 * job write and stores the header, so that counts, ring and the outdated triangulation are
 * recorded together. When that write fails, the points are read back from the job. The points are
 * owned by one vector, and the boundary and the lookup by ID hold plain pointers into it.
 */
#include "Surfaces/SUV_Surface.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "SUV_Texts.hpp"
#include "Surfaces/SUV_Accessors.hpp"
#include "TRI_Statistics.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"

#include <algorithm>
#include <utility>

namespace SUV {

namespace {

/// Reading more points than this takes long enough to say so.
constexpr int MANY_POINTS = 500;
/// A message names so many points that have lost their position, and counts the rest.
constexpr std::size_t NAMED_POINTS = 5;

const ODM::TextFieldC& GetCodeField(PointUseT eUse)
{
    return eUse == PU_Surface ? SurfaceAppSettingsAccessorC::SurfacePointCode
                              : SurfaceAppSettingsAccessorC::BoundaryPointCode;
}

} // namespace

SurfaceC::SurfaceC(ODM::ApplicationRefC oRecord) : m_oRecord(std::move(oRecord))
{
    ReadSurfaceRecord();
}

// Opens no job read of its own. SurfaceManagerC constructs surfaces inside ReadFromJob or
// WriteToJob, and ReadPoints calls this within its own read.
void SurfaceC::ReadSurfaceRecord()
{
    const SurfaceAppResultsAccessorC oRecord(m_oRecord);
    m_oHeader = {oRecord.GetSurfaceName(),
                 static_cast<int>(oRecord.GetNoSurfacePoints()),
                 static_cast<int>(oRecord.GetNoBoundaryPoints()),
                 oRecord.GetLastAddedPointID(),
                 oRecord.GetLastAddedPointDateTime(),
                 oRecord.GetTriangulationValid(),
                 static_cast<int>(oRecord.GetNoTriangles())};
}

bool SurfaceC::SetName(const StringC& strName)
{
    // An unchanged name skips the write and still counts as success. The name in memory changes
    // only after the job has taken the new one.
    if (strName != GetName() &&
        !QAF::WriteToJob([&] { SurfaceAppResultsAccessorC(m_oRecord).SetSurfaceName(strName); }))
        return false;
    m_oHeader.strName = strName;
    return true;
}

StringC SurfaceC::GetPointCode(PointUseT eUse) const
{
    StringC strCode;
    // A failed read is not reported to the caller: strCode then stays as it was constructed.
    QAF::ReadFromJob([&] { strCode = SurfaceAppSettingsAccessorC(m_oRecord).Read(GetCodeField(eUse)); });
    return strCode;
}

bool SurfaceC::SetPointCode(PointUseT eUse, const StringC& strCode)
{
    return QAF::WriteToJob([&] { SurfaceAppSettingsAccessorC(m_oRecord).Write(GetCodeField(eUse), strCode); });
}

// Stores the figures of a finished triangulation and marks it valid. StoreHeader takes the mark
// away again with the next stored edit.
bool SurfaceC::SetTriangulated(const TRI::StatisticsC& oStats)
{
    const bool bStored = QAF::WriteToJob([&] {
        SurfaceAppResultsAccessorC oRecord(m_oRecord);
        oRecord.SetNoTriangles(oStats.ulTrigs);
        oRecord.SetArea2D(oStats.dTotalArea2D);
        oRecord.SetArea3D(oStats.dTotalArea3D);
        oRecord.SetPerimeter2D(oStats.dPerimeter2D);
        oRecord.SetPerimeter3D(oStats.dPerimeter3D);
        oRecord.SetLongestTriangleSide2D(oStats.oSide2D.dMax);
        oRecord.SetLongestTriangleSide3D(oStats.oSide3D.dMax);
        oRecord.SetEastMin(oStats.oX.dMin);
        oRecord.SetEastMax(oStats.oX.dMax);
        oRecord.SetNorthMin(oStats.oY.dMin);
        oRecord.SetNorthMax(oStats.oY.dMax);
        oRecord.SetElevationMin(oStats.oZ.dMin);
        oRecord.SetElevationMax(oStats.oZ.dMax);
        oRecord.SetVolumeToZeroHeight(oStats.dVolumeAtZero);
        oRecord.SetTriangulationValid(true);
        m_oRecord.Touch();
    });
    // The header in memory follows only a successful write, so it does not claim a triangulation
    // that the job does not have.
    if (bStored) {
        m_oHeader.nTriangles = static_cast<int>(oStats.ulTrigs);
        m_oHeader.bTriangulationValid = true;
    }
    return bStored;
}

void SurfaceC::ClearPoints()
{
    // The boundary and the map point into m_apoPoints, so they are emptied before the points
    // themselves are destroyed.
    m_bPointsLoaded = false;
    m_oBoundary.Clear();
    m_oByPointId.clear();
    m_apoPoints.clear();
}

// Gives nullptr for an ID that is not in the surface. Callers use that both as a test for
// membership and for a missing neighbour in the ring.
SuvPointC* SurfaceC::Find(PointIdT nPoint) const
{
    const auto itPoint = m_oByPointId.find(nPoint);
    return itPoint == m_oByPointId.end() ? nullptr : itPoint->second;
}

SuvPointC& SurfaceC::Append(SuvPointC oPoint)
{
    // Each point has its own allocation, so its address stays the same while the vector grows; the
    // map and the boundary rely on that.
    SuvPointC& oAppended = *m_apoPoints.emplace_back(std::make_unique<SuvPointC>(std::move(oPoint)));
    // If an ID occurs twice, emplace keeps the entry of the first point.
    m_oByPointId.emplace(oAppended.GetPointUniqueId(), &oAppended);
    return oAppended;
}

// Replaces everything in memory by what the job holds, the header included. The ring comes out in
// the order of reading, so callers must run SortVector on it afterwards.
bool SurfaceC::ReadPoints()
{
    ClearPoints();
    const bool bRead = QAF::ReadFromJob([this] {
        ReadSurfaceRecord();
        for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_oRecord)) {
            std::optional<SuvPointC> oRead = SuvPointC::Read(oResult);
            // A result that does not read as a surface point is passed over. The number of points
            // then differs from the stored header, which LoadPoints notices.
            if (!oRead)
                continue;
            SuvPointC& oPoint = Append(std::move(*oRead));
            if (oPoint.eUse == PU_Boundary)
                m_oBoundary.InsertPointAfter(oPoint);
        }
        return true;
    });
    // A read that stopped halfway must not leave some of the points behind.
    if (!bRead)
        ClearPoints();
    return bRead;
}

// Reads the points, then repairs what no longer fits together: a ring that cannot be sorted,
// points deleted from the job, or a wrong count in the header. A sound surface skips the write,
// and so keeps its valid triangulation.
bool SurfaceC::LoadPoints()
{
    const GUI::BusyGuardC oBusy;
    if (GetNoTotalPoints() > MANY_POINTS)
        GUI::ShowStatus(M_READING_POINTS);
    // Set before the repair, because Change begins by asking for loaded points.
    m_bPointsLoaded = ReadPoints();
    const bool bBroken = m_bPointsLoaded && !m_oBoundary.SortVector();
    // For example, a header that counts 10 points when only 9 were read is stale; the repair then
    // stores 9.
    const bool bStale = m_bPointsLoaded && (std::ssize(m_apoPoints) != GetNoTotalPoints() ||
                                            std::ranges::any_of(m_apoPoints, &SuvPointC::IsDeletedFromJob));
    const auto Repair = [&] {
        if (bBroken) {
            // SetUse leaves the ring alone, so the loop can walk it; the ring is emptied in one go
            // afterwards.
            for (SuvPointC* poPoint : m_oBoundary.GetPoints())
                SetUse(*poPoint, PU_Surface);
            m_oBoundary.Clear();
        }
        DeleteWhere(&SuvPointC::IsDeletedFromJob);
        // True even if nothing was deleted, since a wrong count in the header is mended only when
        // Change stores it.
        return true;
    };
    if (!m_bPointsLoaded || ((bBroken || bStale) && !Change(Repair))) {
        ClearPoints();
        GUI::ShowError(M_CANNOT_LOAD, MSG_CannotLoad);
        return false;
    }
    if (bBroken)
        GUI::ShowError(M_BOUNDARY_REPAIRED, MSG_BoundaryRepaired);
    ShowUnusablePoints();
    return true;
}

// The pointers stay owned by the surface and are good only until its points are cleared or
// deleted. They keep the order of m_apoPoints.
std::vector<const SuvPointC*> SurfaceC::GetUsablePoints() const
{
    std::vector<const SuvPointC*> apoUsable;
    for (const std::unique_ptr<SuvPointC>& poPoint : m_apoPoints)
        if (poPoint->CoordsAreValid())
            apoUsable.push_back(poPoint.get());
    return apoUsable;
}

std::vector<StringC> SurfaceC::GetUnusablePointNames() const
{
    std::vector<StringC> astrNames;
    for (const std::unique_ptr<SuvPointC>& poPoint : m_apoPoints)
        if (!poPoint->CoordsAreValid())
            astrNames.push_back(poPoint->oJobPoint.strName);
    return astrNames;
}

void SurfaceC::ShowUnusablePoints() const
{
    const std::vector<StringC> astrNames = GetUnusablePointNames();
    if (astrNames.empty())
        return;
    StringC strNames;
    for (std::size_t ulName = 0; ulName < astrNames.size() && ulName < NAMED_POINTS; ++ulName)
        strNames += (ulName == 0 ? "" : ", ") + astrNames[ulName];
    // With 7 names the first 5 are listed and the text ends in "and 2 more".
    if (astrNames.size() > NAMED_POINTS)
        strNames += UTL::Format(M_AND_MORE, static_cast<int>(astrNames.size() - NAMED_POINTS));
    GUI::ShowWarning(UTL::Format(M_POINTS_WITHOUT_POSITION, strNames), MSG_PointsWithoutPosition);
}

std::optional<double> SurfaceC::GetMinElevation()
{
    if (!EnsurePointsLoaded())
        return std::nullopt;
    const std::vector<const SuvPointC*> apoUsable = GetUsablePoints();
    // min_element would return the end of an empty list, which must not be dereferenced.
    if (apoUsable.empty())
        return std::nullopt;
    const auto GetHeight = [](const SuvPointC* poPoint) { return poPoint->oJobPoint.dHeight; };
    return GetHeight(*std::ranges::min_element(apoUsable, {}, GetHeight));
}

// The edit returns false for nothing to do, and must then have changed nothing: the header is not
// stored and the triangulation stays valid. The result is true only if something changed and was
// stored, so callers that must tell a refusal from a failed write keep their own note of it.
bool SurfaceC::Change(const std::function<bool()>& fnEdit)
{
    if (!EnsurePointsLoaded())
        return false;
    bool bNothingToDo = false;
    const bool bStored = QAF::WriteToJob([&] {
        bNothingToDo = !fnEdit();
        if (!bNothingToDo)
            StoreHeader();
    });
    // The edit has already altered the points and the header in memory, so both are read anew. If
    // that fails too, or the ring cannot be sorted, the points count as not loaded.
    if (!bStored)
        m_bPointsLoaded = ReadPoints() && m_oBoundary.SortVector();
    return bStored && !bNothingToDo;
}

// Must run inside a job write, as it does from Change. The area, height and volume fields written
// by SetTriangulated stay as they are; the cleared flag marks them as out of date.
void SurfaceC::StoreHeader()
{
    m_oHeader.nBoundaryPoints = m_oBoundary.GetNoPoints();
    // Boundary points are among m_apoPoints too: 12 points with 4 in the ring give 8 surface
    // points.
    m_oHeader.nSurfacePoints = static_cast<int>(m_apoPoints.size()) - m_oBoundary.GetNoPoints();
    m_oHeader.bTriangulationValid = false;

    m_oBoundary.Store(m_oRecord);
    SurfaceAppResultsAccessorC oRecord(m_oRecord);
    oRecord.SetNoSurfacePoints(GetNoSurfacePoints());
    oRecord.SetNoTotalPoints(GetNoTotalPoints());
    oRecord.SetLastAddedPointID(GetLastPointId());
    oRecord.SetLastAddedPointDateTime(GetLastPointTime());
    oRecord.SetTriangulationValid(false);
    m_oRecord.Touch();
}

// Must run inside Change, which stores the header altered here. Refusals return before anything is
// touched.
SurfaceC::AddResultT SurfaceC::Add(const ODM::PointRefC& oPoint, PointUseT eUse, PointIdT nAfter)
{
    if (Find(oPoint.GetUniqueId()))
        return AR_InSurface;
    ODM::PointSummaryC oJobPoint = oPoint.GetSummary();
    // A position that has plan and height but no grid coordinates is told apart from one that
    // lacks a part.
    if (!SuvPointC::HasGridCoords(oJobPoint))
        return oPoint.GetPosition().GetCoordKind() == SDI::CK_PlanAndHeight ? AR_NotInGrid : AR_Not3D;

    // The name is copied here because oJobPoint is moved into the new point below. If the write
    // fails, ReadPoints restores the header.
    m_oHeader.strLastPointId = oJobPoint.strName;
    m_oHeader.dLastPointTime = UTL::ClockC::Now();
    const ODM::ResultRefC oResult =
        m_oRecord.GetDatabase().Add(ODM::DbResultC{.oParent = m_oRecord,
                                                   .oPoint = oPoint,
                                                   .strName = SuvPointC::GetResultName(eUse),
                                                   .dTime = GetLastPointTime()});
    SuvPointC& oAdded = Append({oResult, eUse, GetLastPointTime(), std::move(oJobPoint)});
    if (eUse == PU_Boundary)
        m_oBoundary.InsertPointAfter(oAdded, Find(nAfter));
    return AR_Added;
}

SurfaceC::AddResultT SurfaceC::AddPoint(const ODM::PointRefC& oPoint, PointUseT eUse, PointIdT nAfter)
{
    // This value stands if the points cannot be loaded, because the edit then never runs.
    AddResultT eResult = AR_JobFailed;
    const bool bChanged = Change([&] {
        eResult = Add(oPoint, eUse, nAfter);
        return eResult == AR_Added;
    });
    // A refusal keeps its own reason, though Change returns false for it as well. Only a point
    // that was added but not stored becomes AR_JobFailed.
    return eResult == AR_Added && !bChanged ? AR_JobFailed : eResult;
}

// Each batch is a write of its own, so a failure loses that batch and ends the work, while earlier
// batches stay. With batches of 100, 250 points would go in as 100, 100 and 50.
SurfaceC::BatchResultC SurfaceC::AddSurfacePoints(const std::vector<ODM::PointRefC>& aoPoints)
{
    BatchResultC oKept;
    const int nTotal = static_cast<int>(aoPoints.size());
    for (int nDone = 0; nDone < nTotal; nDone += POINTS_PER_COMMIT) {
        if (nDone > 0)
            GUI::ShowStatus(UTL::Format(M_ADDING, nDone, nTotal));
        // Counted on a copy, so that the points of a batch that was not stored are left out of the
        // result.
        BatchResultC oWithBatch = oKept;
        const int nEnd = std::min(nDone + POINTS_PER_COMMIT, nTotal);
        const bool bStored = Change([&] {
            for (int nPoint = nDone; nPoint < nEnd; ++nPoint)
                ++(Add(aoPoints[nPoint], PU_Surface, 0) == AR_Added ? oWithBatch.nAdded : oWithBatch.nSkipped);
            // The last point added stays the one the surface ends with, not a point that was passed over.
            return true;
        });
        if (!bStored)
            break;
        oKept = oWithBatch;
    }
    return oKept;
}

// Everything is one write: if it fails, the result is zero for both counts.
SurfaceC::BatchResultC SurfaceC::AddBoundaryPoints(const std::vector<ODM::PointRefC>& aoPoints, PointIdT nAfter)
{
    BatchResultC oResult;
    const bool bChanged = Change([&] {
        for (const ODM::PointRefC& oPoint : aoPoints) {
            const PointIdT nPoint = oPoint.GetUniqueId();
            // Add refuses a point that is already in the surface; SwitchUse then turns a surface
            // point into a boundary point, and refuses one that is in the ring already.
            const bool bAdded = Add(oPoint, PU_Boundary, nAfter) == AR_Added || SwitchUse(nPoint, PU_Boundary, nAfter);
            ++(bAdded ? oResult.nAdded : oResult.nSkipped);
            // A point that was already in the ring is skipped but still becomes the anchor. For a
            // ring A, B, C, adding B and X after A puts X after B.
            if (Find(nPoint))
                nAfter = nPoint;
        }
        return oResult.nAdded > 0;
    });
    return oResult.nAdded > 0 && !bChanged ? BatchResultC{} : oResult;
}

// The job keeps the use as the name of the result, which is rewritten only if the use changes. The
// ring is left to the caller.
void SurfaceC::SetUse(SuvPointC& oPoint, PointUseT eUse)
{
    if (std::exchange(oPoint.eUse, eUse) != eUse)
        oPoint.oResult.Modify([&](ODM::DbResultC& oResult) { oResult.strName = SuvPointC::GetResultName(eUse); });
}

bool SurfaceC::SwitchUse(PointIdT nPoint, PointUseT eUse, PointIdT nAfter)
{
    SuvPointC* poPoint = Find(nPoint);
    if (!poPoint || poPoint->eUse == eUse)
        return false;
    SetUse(*poPoint, eUse);
    if (eUse == PU_Boundary)
        m_oBoundary.InsertPointAfter(*poPoint, Find(nAfter));
    else
        m_oBoundary.RemovePoint(*poPoint);
    return true;
}

bool SurfaceC::ChangePointUse(PointIdT nPoint, PointUseT eUse, PointIdT nAfter)
{
    return Change([&] { return SwitchUse(nPoint, eUse, nAfter); });
}

bool SurfaceC::SetBoundary(const std::vector<PointIdT>& anRing)
{
    return Change([&] {
        // All old points become surface points first. Otherwise SwitchUse would refuse a point
        // that is in both the old and the new ring, and it would be missing from the boundary.
        for (SuvPointC* poPoint : m_oBoundary.GetPoints())
            SetUse(*poPoint, PU_Surface);
        m_oBoundary.Clear();
        for (const PointIdT nPoint : anRing)
            SwitchUse(nPoint, PU_Boundary, 0);
        return true;
    });
}

bool SurfaceC::MoveBoundaryPoint(PointIdT nPoint, int nStep)
{
    return Change([&] { return Find(nPoint) && m_oBoundary.MovePoint(*Find(nPoint), nStep); });
}

bool SurfaceC::OrderByTimeAdded()
{
    return Change([this] { return m_oBoundary.OrderByTimeAdded(); });
}

bool SurfaceC::OrderByNearestNeighbour()
{
    return Change([this] { return m_oBoundary.OrderByNearestNeighbour(); });
}

// Removes results from the surface, not the points from the job. fnTest is called more than once
// for a point, so it must give the same answer before and after the loop.
void SurfaceC::DeleteWhere(const std::function<bool(const SuvPointC&)>& fnTest)
{
    // Asked before the loop, while the last point is still whole.
    const bool bLastGoes = !m_apoPoints.empty() && fnTest(*m_apoPoints.back());
    for (const auto& poPoint : m_apoPoints) {
        if (!fnTest(*poPoint))
            continue;
        poPoint->oResult.Delete();
        m_oByPointId.erase(poPoint->GetPointUniqueId());
        if (poPoint->eUse == PU_Boundary)
            m_oBoundary.RemovePoint(*poPoint);
    }
    // The points are freed last, after the map and the ring have let go of them.
    std::erase_if(m_apoPoints, [&](const auto& poPoint) { return fnTest(*poPoint); });
    if (bLastGoes) {
        // Of points A, B and C, deleting C makes B the last one, while deleting B leaves the
        // header at C. An empty surface gets an empty name and time 0.
        m_oHeader.strLastPointId = m_apoPoints.empty() ? StringC() : m_apoPoints.back()->oJobPoint.strName;
        m_oHeader.dLastPointTime = m_apoPoints.empty() ? 0.0 : m_apoPoints.back()->dTimeAdded;
    }
}

bool SurfaceC::DeletePoint(PointIdT nPoint)
{
    return Change([&] {
        // Looked up beforehand, since the point is gone after DeleteWhere.
        const bool bFound = Find(nPoint) != nullptr;
        DeleteWhere([&](const SuvPointC& oPoint) { return oPoint.GetPointUniqueId() == nPoint; });
        return bFound;
    });
}

// Takes the boundary points out of the surface altogether, whereas SetBoundary with an empty list
// keeps them as surface points.
bool SurfaceC::DeleteBoundary()
{
    return Change([this] {
        DeleteWhere([](const SuvPointC& oPoint) { return oPoint.eUse == PU_Boundary; });
        return true;
    });
}

bool SurfaceC::DeleteAllPoints()
{
    return Change([this] {
        DeleteWhere([](const SuvPointC&) { return true; });
        return true;
    });
}

} // namespace SUV
