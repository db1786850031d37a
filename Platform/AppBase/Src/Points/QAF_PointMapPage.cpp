#include "Points/QAF_PointMapPage.hpp"

namespace QAF {

PointMapPageC::PointMapPageC(UTL::RefPtrC<PointListIteratorC> poPoints) : m_poPoints(std::move(poPoints))
{
    FollowJob();
    m_oMapObserver.Attach(GetMapSubject());
}

void PointMapPageC::FollowJob()
{
    const ODM::DbDatabaseC& oJob = m_poPoints->GetDatabase();
    if (m_poLayer && m_poLayer->GetDatabase() == oJob)
        return;
    SetDatabase(oJob);
    MakeLayer<DbAreaLayerC>(LID_Areas, oJob).SetSelectable(false);
    MakeLayer<DbLineLayerC>(LID_Lines, oJob).SetSelectable(false);
    m_poLayer = &MakeLayer<DbPointLayerC>(LID_Points, oJob);
}

void PointMapPageC::OnShow()
{
    FollowJob();
    // Such a list shows what the job's map shows, which the map finds through the job's index: the list's ids would
    // have it read every one of the list's points.
    if (m_poPoints->ListsFirstOfEachName())
        m_poLayer->ClearFilter();
    else
        m_poLayer->SetFilter(m_poPoints->GetIds());
    m_poLayer->SelectOnly(m_poPoints->GetCurrentPoint().GetUniqueId());
}

void PointMapPageC::OnMapEvent(int /*nCode*/, int /*nValue*/)
{
    // A list always has a selection, and OK takes it: the map must not show none.
    if (const ODM::PointRefC oPicked = m_poLayer->GetSelectedPoint())
        m_poPoints->SelectRef(oPicked);
    m_poLayer->SelectOnly(m_poPoints->GetCurrentPoint().GetUniqueId());
}

} // namespace QAF
