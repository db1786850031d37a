/*
 * Lists the measurements behind an averaged point and lets the user take one out of the mean, put
 * it back or delete it. The page works on its own copy of the averaging set; after a successful
 * change Reread fetches the set again from the job, tells the owner which record now stands for
 * the id, and refreshes the list. Rows follow the order of the set's members, so a row index is
 * also a member index.
 */
#include "Points/QAF_MeanPage.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "QAF_PointTexts.hpp"
#include "UTL_Format.hpp"

namespace QAF {

using MemberC = ODM::AveragingSetC::MemberC;

MeanPageC::MeanPageC(ODM::AveragingSetC oSet, ChangedT fnChanged)
    : m_oSet(std::move(oSet)), m_fnChanged(std::move(fnChanged)), m_oList(MakeList())
{
    m_oList.AddCol(P_TIME_TOK, colTime);
    m_oList.AddCol(P_COL_USE_TOK, colUse);
    m_oList.AddCol(P_AVERAGE_LIMITS, colLimits);
    m_oList.AddCol(P_DELTA_POSITION, colPosition, GUI::AL_RIGHT);
    m_oList.AddCol(P_DELTA_HEIGHT, colHeight, GUI::AL_RIGHT);
    SetKey(FK_F2, K_USE_TOK, [this] { ToggleUse(); });
    SetKey(FK_F4, K_DELETE_TOK, [this] { DeleteMeasurement(); });
}

void MeanPageC::UpdateFromModel()
{
    // Taken before the rows are removed, so that the selection can be put back after the rebuild.
    const int nSelected = m_oList.GetSelectedIndex();
    m_oList.RemoveAllRows();
    ReadFromJob([this] {
        for (const MemberC& oMember : m_oSet.aoMembers) {
            GUI::RowC& oRow = *m_oList.AddRow(m_oList.GetRowCount());
            oRow.SetItemValue(colTime, UTL::Q_Time, oMember.oPoint.GetSummary().dTime);
            oRow.SetItemText(colUse, oMember.bUsed ? V_YES_TOK : V_NO_TOK);
            oRow.SetItemText(colLimits, oMember.bExceedsLimits ? V_LIMITS_EXCEEDED : V_LIMITS_KEPT);
            oRow.SetItemValue(colPosition, UTL::Q_Distance, oMember.dPlanDiff);
            oRow.SetItemValue(colHeight, UTL::Q_Distance, oMember.dHeightDiff);
        }
    });
    m_oList.SetSelectedIndex(nSelected);
    SetInfoText(UTL::Format(I_AVERAGE_OF, m_oSet.GetUsedCount(), m_oSet.GetCount()));
    // With a single measurement there is nothing to choose between, so both keys are off.
    EnableKey(FK_F2, m_oSet.GetCount() > 1);
    EnableKey(FK_F4, m_oSet.GetCount() > 1);
}

const MemberC* MeanPageC::GetSelectedMember()
{
    const int nIndex = m_oList.GetSelectedIndex();
    // The pointer goes into the set's vector and is valid only until the set is changed or read
    // again.
    return nIndex == GUI::NO_ID ? nullptr : &m_oSet.aoMembers[nIndex];
}

bool MeanPageC::MayLeaveMean(const MemberC& oMember) const
{
    // A measurement outside the mean can always go; a used one only while another used one
    // remains.
    if (!oMember.bUsed || m_oSet.GetUsedCount() > 1)
        return true;
    GUI::ShowError(M_LAST_USED_MEASUREMENT);
    return false;
}

void MeanPageC::ToggleUse()
{
    const MemberC* poMember = GetSelectedMember();
    if (!poMember || !MayLeaveMean(*poMember))
        return;
    // Exactly one of the two arguments carries the flag: a used member gives the flag and 0, an
    // unused one gives 0 and the flag.
    const std::uint32_t nSet = poMember->bUsed ? std::uint32_t{ODM::PF_NotAveraged} : 0U;
    if (WriteToJob([&] { poMember->oPoint.SetFlags(nSet, nSet ^ ODM::PF_NotAveraged); }))
        Reread();
}

void MeanPageC::DeleteMeasurement()
{
    const MemberC* poMember = GetSelectedMember();
    if (!poMember || !MayLeaveMean(*poMember) || !DBCommonFunctionsC::AskAndDeletePoint(poMember->oPoint))
        return;
    // The deleted member has to leave the set before Reread, which looks the set up through its
    // first member.
    m_oSet.aoMembers.erase(m_oSet.aoMembers.begin() + m_oList.GetSelectedIndex());
    Reread();
}

void MeanPageC::Reread()
{
    // Held as a copy, because the assignment below replaces the set it comes from.
    const ODM::PointRefC oMember = m_oSet.aoMembers.front().oPoint;
    ReadFromJob([&] { m_oSet = ODM::GetAveragingSet(oMember); });
    // Without an average, the remaining measurement itself is passed on.
    m_fnChanged(m_oSet.oAverage ? m_oSet.oAverage : oMember);
    Refresh();
}

} // namespace QAF
