/*
 * Lets the user pick a stored plane in a combo box, whose list opens as a separate controller
 * where planes can also be deleted. The box, the controller and the list control share one
 * PlaneListIteratorC, so the current row serves as the result and no plane is handed back
 * explicitly. The iterator is refreshed when the line is shown and when the list opens or closes,
 * to pick up changes in the job.
 */
#include "REP_PlaneManage.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_Texts.hpp"
#include "REP_DefineRefPlaneModel.hpp"
#include "REP_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"

namespace REP {

namespace {

/// The management list runs on top of the box, and hands its choice back through the shared list.
class PlaneComboBoxCtrlC : public GUI::ComboBoxDynCtrlC {
public:
    explicit PlaneComboBoxCtrlC(UTL::RefPtrC<PlaneListIteratorC> poPlanes)
        : ComboBoxDynCtrlC(poPlanes), m_poPlanes(std::move(poPlanes))
    {
    }

protected:
    void OpenList() override
    {
        m_strBefore = GetString();
        m_poPlanes->Refresh();
        RunController(CTL_ManagePlane, std::make_unique<PlaneManageControllerC>(m_poPlanes));
    }

    // Browsing the list can move the shared iterator. After an exit other than a confirmation the
    // name noted in OpenList is therefore selected again; an empty name means there was nothing to
    // go back to.
    void OnControllerClosed(int nId, int nExitCode) override
    {
        RemoveController(nId);
        m_poPlanes->Refresh();
        if (nExitCode != EC_KEY_CONT && !m_strBefore.IsEmpty())
            SetSelectedStr(m_strBefore);
    }

private:
    enum { CTL_ManagePlane = 1 };

    UTL::RefPtrC<PlaneListIteratorC> m_poPlanes;
    StringC m_strBefore;
};

} // namespace

PlaneListIteratorC::PlaneListIteratorC(const ODM::DbDatabaseC& oJob)
    : FeatureListIteratorC(oJob, false, {.eRole = ODM::FR_Plane, .nExcludedFlags = ODM::FF_Deleted})
{
}

PlaneListCtrlC::PlaneListCtrlC(UTL::RefPtrC<PlaneListIteratorC> poPlanes) : ListDynCtrlC(std::move(poPlanes))
{
    AddCol(QAF::P_NAME_TOK, colName);
    AddCol(QAF::P_DATE_TOK, colDate);
    AddCol(QAF::P_TIME_TOK, colTime);
    AddCol(P_NO_POINTS_COLUMN, colNoPoints);
    AddConfig({colName, colDate});
    AddConfig({colName, colTime});
    AddConfig({colName, colNoPoints});
    SetConfigKey(GUI::FK_F5);
}

void PlaneListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    // The cast holds because the constructor takes nothing but a PlaneListIteratorC.
    const ODM::FeatureRefC oPlane = static_cast<PlaneListIteratorC&>(oIterator).GetCurrentFeatureRef();
    if (!oPlane)
        return;
    QAF::ReadFromJob([&] {
        const ODM::FeatureSummaryC oSummary = oPlane.GetSummary();
        oRow.SetItemText(colName, oSummary.strName);
        oRow.SetItemText(colDate, UTL::FormatDate(oSummary.dChangeTime));
        oRow.SetItemText(colTime, UTL::FormatTime(oSummary.dChangeTime));
    });
    // A plane whose points cannot be read counts none.
    UTL::RefPtrC<DefineReferencePlaneModelC> poDefinition(
        new DefineReferencePlaneModelC(oPlane.GetDatabase(), nullptr));
    // Only the points are counted: the list knows no station to give the plane its side.
    poDefinition->UseDefaultPositiveSide(true);
    poDefinition->LoadPlane(oPlane);
    // Disabled points are left out: a plane with five points, two of them disabled, shows 3.
    oRow.SetItemText(colNoPoints, UTL::Format("%d", poDefinition->GetMultipoint()->GetEnabledPointCount()));
}

PlaneManageControllerC::PlaneManageControllerC(UTL::RefPtrC<PlaneListIteratorC> poPlanes) : m_poPlanes(poPlanes)
{
    SetTitle(TT_PLANES);
    auto& oTable = MakeDialog<GUI::TableDialogC>(DLG_Table, TT_PLANES);
    oTable.SetHelpId(HLP_Planes);
    // m_poPlanes already holds its own copy, so the parameter can be given away here and must not
    // be used afterwards.
    m_poListCtrl = oTable.SetListCtrl(std::make_unique<PlaneListCtrlC>(std::move(poPlanes)));
    SetKey(FK_F1, GUI::K_CONT_TOK);
    UpdateDeleteKey();
}

void PlaneManageControllerC::OnCtrlEvent(GUI::DialogC& /*oDialog*/, int nEvent, int /*nCtrlId*/)
{
    if (nEvent == GUI::CE_RowConfirmed)
        Close(EC_KEY_CONT);
}

// The F4 key exists only while there is a plane to delete, so this has to run after each change to
// the list.
void PlaneManageControllerC::UpdateDeleteKey()
{
    if (m_poPlanes->IsEmpty())
        RemoveKey(FK_F4);
    else
        SetKey(FK_F4, QAF::K_DELETE_TOK, [this] { DeletePlane(); });
}

void PlaneManageControllerC::DeletePlane()
{
    if (m_poPlanes->IsEmpty())
        return;
    const StringC strName = m_poPlanes->GetElementStr();
    if (GUI::ShowMessage(GUI::MK_Question, MSG_DeletePlane, UTL::Format("%s %s?", M_ASK_DELETE_PLANE, strName),
                         GUI::MB_YesNo) == GUI::MB_No)
        return;
    // The deletion comes first, since both the redrawn list and the key depend on what is left in
    // the iterator. After the last plane is deleted, F4 disappears.
    m_poPlanes->DeleteCurrent();
    m_poListCtrl->Refresh();
    UpdateDeleteKey();
}

PlaneComboLineCtrlC::PlaneComboLineCtrlC(const ODM::DbDatabaseC& oJob)
    : ComboLineCtrlC(IC_ComboBoxDyn, P_PLANE_ID), m_poPlanes(new PlaneListIteratorC(oJob))
{
    SetInputCtrl(std::make_unique<PlaneComboBoxCtrlC>(m_poPlanes));
}

// Refreshes first, so that a plane stored since the last refresh can be found. A null reference
// returns false, though the list is refreshed all the same.
bool PlaneComboLineCtrlC::SelectPlaneRef(const ODM::FeatureRefC& oPlane)
{
    m_poPlanes->Refresh();
    return oPlane && m_poPlanes->SelectRef(oPlane);
}

void PlaneComboLineCtrlC::OnShown()
{
    m_poPlanes->Refresh();
    ComboLineCtrlC::OnShown();
}

} // namespace REP
