/*
 * Keeps the choice of points for the alignment calculation as a flag on the points in the job, and
 * turns the flagged ones into results against the active centreline. The pages set the flags
 * through the model, and ComputeResults reads them back and refills m_aoResults, to which the
 * selected index refers. As the choice lives in the job, it outlasts the model.
 */
#include "Cogo/KVX_AlignmentInfoModel.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

#include <set>

namespace KVX {
namespace {

std::vector<ODM::UniqueIdT> ReadIds(const ODM::DbDatabaseC& oJob, const ODM::PointFilterC& oFilter)
{
    std::vector<ODM::UniqueIdT> anIds;
    QAF::ReadFromJob([&] {
        for (const ODM::PointSummaryC& oPoint : ODM::ReadPoints(oJob, oFilter))
            anIds.push_back(oPoint.nId);
    });
    return anIds;
}

} // namespace

std::vector<ODM::UniqueIdT> AlignmentInfoModelC::GetUsedPoints() const
{
    return ReadIds(m_oJob, {.nRequiredFlags = ODM::PF_UsedByCogo, .nExcludedFlags = ODM::PF_Deleted});
}

// Touches only points whose flag must change. With 1 and 2 flagged and 2 and 3 wanted, the first
// loop clears 1 and strikes 2 from the set, and the second flags the 3 that is left.
void AlignmentInfoModelC::SetUsedPoints(const std::vector<ODM::UniqueIdT>& anIds) const
{
    const GUI::BusyGuardC oBusy;
    std::set<ODM::UniqueIdT> oToMark(anIds.begin(), anIds.end());
    QAF::WriteToJob([&] {
        for (const ODM::PointRefC& oPoint : ODM::SelectPoints(m_oJob, {.nRequiredFlags = ODM::PF_UsedByCogo}))
            if (oToMark.erase(oPoint.GetUniqueId()) == 0)
                oPoint.SetFlags(0, ODM::PF_UsedByCogo);
        for (const ODM::UniqueIdT nId : oToMark)
            ODM::PointRefC(m_oJob, nId).SetFlags(ODM::PF_UsedByCogo);
    });
}

void AlignmentInfoModelC::UseAllPoints() const
{
    SetUsedPoints(ReadIds(m_oJob, {.nExcludedFlags = ODM::PF_Deleted, .bOnePerName = true}));
}

void AlignmentInfoModelC::ToggleUse(const ODM::PointRefC& oPoint)
{
    if (oPoint)
        QAF::WriteToJob([&] {
            // SetFlags takes the bits to set, then those to clear, so a flagged point passes 0 and
            // the flag, an unflagged one the flag and 0.
            const std::uint32_t nFlag = oPoint.GetFlags() & ODM::PF_UsedByCogo;
            oPoint.SetFlags(nFlag ^ ODM::PF_UsedByCogo, nFlag);
        });
}

AlignmentInfoModelC::CountsC AlignmentInfoModelC::ComputeResults(const ODM::SelectionC<ODM::PointRefC>& aoListed)
{
    const GUI::BusyGuardC oBusy;
    const std::vector<ODM::UniqueIdT> anUsed = GetUsedPoints();
    const std::set<ODM::UniqueIdT> oUsed(anUsed.begin(), anUsed.end());
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    CountsC oCounts;
    m_aoResults.clear();
    QAF::WriteToJob([&] {
        for (const ODM::PointRefC& oPoint : aoListed) {
            if (!oUsed.contains(oPoint.GetUniqueId()))
                continue;
            GMP::Point3DC oGrid;
            if (!QAF::DBCommonFunctionsC::MapTechPoint2GeoPoint(oPoint, oGrid)) {
                // A point without grid coordinates also loses its flag, so the choice in the job
                // agrees with the results.
                oPoint.SetFlags(0, ODM::PF_UsedByCogo);
                ++oCounts.nLeftOut;
                continue;
            }
            // Only counted for a warning: the point still gets its result below.
            if (spCentreline && spCentreline->Project(oGrid)->GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_None)
                ++oCounts.nBeyondEnds;
            const UTL::RefPtrC<PointInfoC> poInfo = new PointInfoC(ActiveMethod()->CreateExtraSetoutData());
            poInfo->SetName(oPoint.GetName());
            ActiveMethod()->ComputeCentrelineData(oGrid, *poInfo);
            m_aoResults.push_back({oPoint, poInfo});
        }
    });
    return oCounts;
}

// An index left over from a longer set of results falls back to 0, which is valid only while there
// are results.
int AlignmentInfoModelC::GetSelected() const
{
    return m_nSelected >= 0 && m_nSelected < std::ssize(m_aoResults) ? m_nSelected : 0;
}

} // namespace KVX
