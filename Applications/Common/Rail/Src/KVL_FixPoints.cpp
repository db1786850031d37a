/*
 * Keeps the rail fix points of a job and lets the user pick, add, edit and delete them. A fix
 * point is stored as two records: a control point whose name is the id, and a marker result that
 * holds offset, height difference and rail. The free functions read and write this pair. The combo
 * box opens the table and the table opens the editor; whoever opened a controller fetches its
 * outcome in OnControllerClosed. The editor changes just its own copy, and the table does the
 * writing. After a change the lists are read from the job again.
 */
#include "KVL_FixPoints.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVL_Texts.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "ODM_Application.hpp"
#include "Points/QAF_IdGenerator.hpp"
#include "QAF_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>

namespace KVL {
namespace {

constexpr int HELP_TABLE = 519;
constexpr int HELP_EDIT = 520;
constexpr int MSG_NO_FIX_POINT = 692;
constexpr int DLG_Table = 0;
constexpr int LID_DbPoint = 1;
enum ColumnT { CI_PtId, CI_Offset, CI_HgtDiff, CI_RefRail };

/// The rail application's record of the job that owns the fix points; null if there is none yet.
ODM::ApplicationRefC FindOwner(const ODM::DbDatabaseC& oJob)
{
    return ODM::FindApplication(oJob, {ODM::DbApplicationC::AT_Rail});
}

// This may add a record, so it has to run inside QAF::WriteToJob, as it does in StoreFixPoint. The
// new record gets the number AT_Rail, the one FindOwner looks for, so a later call finds it
// instead of adding another.
ODM::ApplicationRefC FindOrCreateOwner(const ODM::DbDatabaseC& oJob)
{
    if (ODM::ApplicationRefC oOwner = FindOwner(oJob))
        return oOwner;
    ODM::DbApplicationC oRecord;
    oRecord.strName = FIX_POINT_OWNER;
    oRecord.nNumber = ODM::DbApplicationC::AT_Rail;
    return oJob.Add(oRecord);
}

// Writes the marker's share of a fix point. The id is not among these values: it is the name of
// the control point, which StoreFixPoint and UpdateFixPoint set themselves.
void WriteValues(const ODM::ResultRefC& oMarker, const FixPointC& oFixPoint)
{
    FixPointRecordAccessorC oRecord(oMarker);
    oRecord.SetRefRail(oFixPoint.nRail);
    oRecord.SetOffset(oFixPoint.dOffset);
    oRecord.SetHgtDiff(oFixPoint.dHeightDiff);
}

bool IsValid(const FixPointC& oFixPoint)
{
    // An id of nothing but blanks counts as empty. The rail is tested as a range, which relies on
    // the left and right rail having the lowest and highest numbers, with the centre line between
    // them.
    return !oFixPoint.strId.Trimmed().IsEmpty() && std::isfinite(oFixPoint.dOffset) &&
           std::isfinite(oFixPoint.dHeightDiff) && oFixPoint.nRail >= RailLayerC::TRACK_LeftRail &&
           oFixPoint.nRail <= RailLayerC::TRACK_RightRail;
}

/// The fix points of a job, by name, as the combo box walks them.
class FixPointListIteratorC : public GUI::VectorListIteratorC<FixPointC> {
public:
    // The lambda supplies the text by which the box shows and searches an element, so a search in
    // Reload is a search by id.
    explicit FixPointListIteratorC(const std::vector<FixPointC>& aoFixPoints)
        : VectorListIteratorC(aoFixPoints, [](const FixPointC& oFixPoint) { return oFixPoint.strId; })
    {
    }
};

} // namespace

// Gives an empty list for a job that is not open. The result is sorted by id without regard to
// case, and the table and the combo box both show it in this order.
std::vector<FixPointC> ReadFixPoints(const ODM::DbDatabaseC& oJob)
{
    std::vector<FixPointC> aoFixPoints;
    if (!oJob.IsOpen())
        return aoFixPoints;
    QAF::ReadFromJob([&] {
        // Goes through the results of every rail application record in the job, not just the one
        // FindOwner would return, so fix points under a second rail record are listed too.
        for (const ODM::ApplicationRefC& oOwner : ODM::SelectApplications(oJob, {ODM::DbApplicationC::AT_Rail}))
            for (const ODM::ResultRefC& oMarker : ODM::SelectResults(oOwner)) {
                const ODM::DbResultC oResult = oMarker.Get();
                // Other results may hang under the same record, hence the test of the name. A
                // marker whose point is missing or deleted is passed over, because the id could
                // not be read from it.
                if (oResult.strName != StringC(FIX_POINT_MARKER) || oResult.oPoint.IsNull() ||
                    !oResult.oPoint.IsInDB() || oResult.oPoint.IsDeleted())
                    continue;
                const FixPointRecordAccessorC oRecord(oMarker);
                FixPointC oFixPoint;
                oFixPoint.oPoint = oResult.oPoint;
                oFixPoint.oMarker = oMarker;
                oFixPoint.strId = oResult.oPoint.GetName();
                oFixPoint.dOffset = oRecord.GetOffset();
                oFixPoint.dHeightDiff = oRecord.GetHgtDiff();
                oFixPoint.nRail = oRecord.GetRefRail();
                aoFixPoints.push_back(oFixPoint);
            }
    });
    // Ids that differ only in case, such as "a1" and "A1", compare as equal here; the stable sort
    // leaves them in the order in which they were read.
    std::ranges::stable_sort(
        aoFixPoints, [](const FixPointC& oA, const FixPointC& oB) { return UTL::LessNoCaseC()(oA.strId, oB.strId); });
    return aoFixPoints;
}

// The search covers all control points of the job, whether or not they are fix points, since a fix
// point shares its names with them. With a null oExcept whatever point is found counts as taken;
// an editor passes the fix point's own point so that it does not collide with itself.
bool IsFixPointIdTaken(const ODM::DbDatabaseC& oJob, const StringC& strId, const ODM::PointRefC& oExcept)
{
    bool bTaken = false;
    QAF::ReadFromJob([&] {
        const ODM::PointRefC oFound = ODM::FindPoint(oJob, strId.Trimmed(), ODM::ToMask(ODM::PC_Control));
        bTaken = oFound && oFound != oExcept;
    });
    return bTaken;
}

StringC ProposeFixPointId(const ODM::DbDatabaseC& oJob)
{
    // This is a proposal and reserves nothing. StoreFixPoint tells a generator of the same kind
    // that the id is used, once the fix point has really been written.
    return QAF::IdGeneratorC(QAF::IdGeneratorC::IK_AuxiliaryPoints, nullptr, oJob).GetNextPointId();
}

// Adds a new fix point. On success oFixPoint also receives the references to its new point and
// marker, which UpdateFixPoint and DeleteFixPoint need later. On failure the references stay as
// they were, though the id may already have been trimmed.
bool StoreFixPoint(const ODM::DbDatabaseC& oJob, FixPointC& oFixPoint)
{
    if (!VERIFY(oJob.IsOpen()) || !VERIFY(IsValid(oFixPoint)))
        return false;
    oFixPoint.strId = oFixPoint.strId.Trimmed();
    if (IsFixPointIdTaken(oJob, oFixPoint.strId)) {
        GUI::ShowNameExists(oFixPoint.strId);
        return false;
    }
    // The write works on a copy, so that references to records of a failed write never reach the
    // caller.
    FixPointC oStored = oFixPoint;
    const bool bStored = QAF::WriteToJob([&] {
        // The order follows the references between the records: the point names its owner, the
        // marker names owner and point, and the values can be written only once the marker exists.
        const ODM::ApplicationRefC oOwner = FindOrCreateOwner(oJob);
        ODM::DbPointC oPoint;
        oPoint.strName = oStored.strId;
        oPoint.eClass = ODM::PC_Control;
        oPoint.eSource = ODM::PS_Keyed;
        oPoint.oApplication = oOwner;
        oStored.oPoint = oJob.Add(oPoint);
        ODM::DbResultC oMarker;
        oMarker.oParent = oOwner;
        oMarker.oPoint = oStored.oPoint;
        oMarker.strName = FIX_POINT_MARKER;
        oStored.oMarker = oJob.Add(oMarker);
        WriteValues(oStored.oMarker, oStored);
    });
    if (!bStored)
        return false;
    oFixPoint = oStored;
    // Done after the write has succeeded, so an id that was refused or not stored is not reported
    // as used.
    QAF::IdGeneratorC(QAF::IdGeneratorC::IK_AuxiliaryPoints, nullptr, oJob).MarkAsUsed(oFixPoint.strId);
    return true;
}

// Changes an existing fix point in place, so both references must be set. The id is compared
// trimmed, and the fix point's own point is excepted, which lets it keep its name or change just
// the case of it.
bool UpdateFixPoint(const ODM::DbDatabaseC& oJob, const FixPointC& oFixPoint)
{
    if (!VERIFY(!oFixPoint.oPoint.IsNull() && !oFixPoint.oMarker.IsNull()) || !VERIFY(IsValid(oFixPoint)))
        return false;
    const StringC strId = oFixPoint.strId.Trimmed();
    if (IsFixPointIdTaken(oJob, strId, oFixPoint.oPoint)) {
        GUI::ShowNameExists(strId);
        return false;
    }
    // The rename and the values go together: a failure leaves the old fix point whole.
    return QAF::WriteToJob([&] {
        // The point is modified only if the name really differs; a change of offset, height or
        // rail touches the marker alone.
        if (oFixPoint.oPoint.GetName() != strId)
            oFixPoint.oPoint.Modify([&](ODM::DbPointC& oPoint) { oPoint.strName = strId; });
        WriteValues(oFixPoint.oMarker, oFixPoint);
    });
}

bool DeleteFixPoint(const FixPointC& oFixPoint)
{
    if (!VERIFY(!oFixPoint.oPoint.IsNull()))
        return false;
    return QAF::WriteToJob([&] {
        // The marker refers to the point and therefore goes first. Both deletions share one write,
        // so a failure does not leave half a fix point.
        oFixPoint.oMarker.Delete();
        oFixPoint.oPoint.Delete();
    });
}

StringC GetFixPointRailName(int nRail)
{
    switch (nRail) {
    case RailLayerC::TRACK_LeftRail: return V_KVL_LEFT_RAIL_TOK;
    case RailLayerC::TRACK_CentreLine: return V_KVL_TRACK_CL_TOK;
    case RailLayerC::TRACK_RightRail: return V_KVL_RIGHT_RAIL_TOK;
    // IsValid keeps such a number from being stored, so reaching this means the record or the
    // caller holds something else; the name is then empty.
    default: VERIFY(false); return {};
    }
}

SelectFixPointCtrlC::SelectFixPointCtrlC(ODM::DbDatabaseC oJob, const StringC& strSelected) : m_oJob(std::move(oJob))
{
    SetTitle(UTL::Format("%s: %s", StringC(TT_KVL_FIX_POINTS_TOK), m_oJob.GetName()));
    SetHelpId(HELP_TABLE);
    GUI::TableDialogC& oTable = MakeDialog<GUI::TableDialogC>(DLG_Table);
    oTable.SetHelpId(HELP_TABLE);
    m_poList = &oTable.MakeList<GUI::ListMultiColCtrlC>();
    m_poList->AddCol(P_KVL_OFFSET_ID_TOK, CI_PtId);
    m_poList->AddCol(P_KVL_FIX_OFFSET_TOK, CI_Offset, GUI::AL_RIGHT);
    m_poList->AddCol(P_KVL_FIX_HEIGHT_TOK, CI_HgtDiff, GUI::AL_RIGHT);
    m_poList->AddCol(P_KVL_REF_RAIL_TOK, CI_RefRail);
    // Two column layouts: one shows the id with both distances, the other the id with the
    // reference rail.
    m_poList->AddConfig({CI_PtId, CI_Offset, CI_HgtDiff});
    m_poList->AddConfig({CI_PtId, CI_RefRail});
    m_poList->ConfirmWithKey(GUI::FK_F1);
    SetKey(GUI::FK_F1, GUI::K_CONT_TOK);
    SetKey(GUI::FK_F2, QAF::K_NEW_TOK);
    FillList(strSelected);
    SetActiveDialog(DLG_Table);
}

// Rereads the job and rebuilds the rows, so pointers from an earlier GetSelected are invalid
// afterwards. With an empty strSelect no row is selected explicitly.
void SelectFixPointCtrlC::FillList(const StringC& strSelect)
{
    m_aoFixPoints = ReadFixPoints(m_oJob);
    m_poList->RemoveAllRows();
    for (std::size_t ulIndex = 0; ulIndex < m_aoFixPoints.size(); ++ulIndex) {
        const FixPointC& oFixPoint = m_aoFixPoints[ulIndex];
        // The row's id is the index into m_aoFixPoints. GetSelected depends on this, so list and
        // vector must be replaced together, as they are here.
        GUI::RowC* poRow = m_poList->AddRow(static_cast<int>(ulIndex));
        if (!VERIFY(poRow))
            continue;
        poRow->SetItemText(CI_PtId, oFixPoint.strId);
        poRow->SetItemValue(CI_Offset, UTL::Q_Distance, oFixPoint.dOffset);
        poRow->SetItemValue(CI_HgtDiff, UTL::Q_Distance, oFixPoint.dHeightDiff);
        poRow->SetItemText(CI_RefRail, GetFixPointRailName(oFixPoint.nRail));
    }
    if (!strSelect.IsEmpty())
        m_poList->SetSelectedStr(strSelect);
    UpdateFunctionKeys();
}

void SelectFixPointCtrlC::UpdateFunctionKeys()
{
    // Both keys are offered even when the list is empty; OnF3Pressed and OnF4Pressed then answer
    // with a message.
    SetKey(GUI::FK_F3, QAF::K_EDIT_TOK);
    SetKey(GUI::FK_F4, QAF::K_DELETE_TOK);
}

// Returns a pointer into m_aoFixPoints, good until the next FillList, or null if no row is
// selected or its id lies outside the vector. Copy the element if it must live longer.
const FixPointC* SelectFixPointCtrlC::GetSelected()
{
    const int nIndex = m_poList->GetSelectedId();
    return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_aoFixPoints.size()
               ? &m_aoFixPoints[static_cast<std::size_t>(nIndex)]
               : nullptr;
}

void SelectFixPointCtrlC::OnF1Pressed()
{
    const FixPointC* poSelected = GetSelected();
    // Confirming without a selection is allowed and hands over a default fix point. The combo box
    // then finds no id to look for and moves to its first entry.
    m_oChosen = poSelected ? *poSelected : FixPointC();
    Close(GUI::EC_KEY_CONT);
}

void SelectFixPointCtrlC::OnF2Pressed()
{
    FixPointC oNew;
    oNew.strId = ProposeFixPointId(m_oJob);
    // Nothing is written yet. The editor gets a copy with the proposed id, and OnControllerClosed
    // stores it if the user confirms.
    RunController(CTL_New, std::make_unique<EditFixPointTabCtrlC>(m_oJob, oNew, true));
}

void SelectFixPointCtrlC::OnF3Pressed()
{
    const FixPointC* poSelected = GetSelected();
    if (!poSelected) {
        GUI::ShowInformation(M_KVL_NO_FIX_POINT_TO_EDIT_TOK, MSG_NO_FIX_POINT);
        return;
    }
    RunController(CTL_Edit, std::make_unique<EditFixPointTabCtrlC>(m_oJob, *poSelected, false));
}

void SelectFixPointCtrlC::OnF4Pressed()
{
    const FixPointC* poSelected = GetSelected();
    if (!poSelected) {
        GUI::ShowInformation(M_KVL_NO_FIX_POINT_TO_DELETE_TOK, MSG_NO_FIX_POINT);
        return;
    }
    // Row position and index must be taken before FillList drops the rows. Deleting the last of
    // three rows gives min(2, 2 - 1) = 1, the new last row; deleting the first gives 0, the row
    // that moved up.
    const int nIndex = m_poList->GetSelectedIndex();
    if (!DeleteFixPoint(*poSelected))
        return;
    FillList({});
    if (!m_poList->IsEmpty())
        m_poList->SetSelectedIndex(std::min(nIndex, m_poList->GetRowCount() - 1));
}

void SelectFixPointCtrlC::OnControllerClosed(int nId, int nExitCode)
{
    const auto* poEditor = GetController<EditFixPointTabCtrlC>(nId);
    if (!VERIFY(poEditor))
        return;
    // Copied before RemoveController, because poEditor must not be used once its controller is
    // removed.
    FixPointC oFixPoint = poEditor->GetFixPoint();
    RemoveController(nId);
    if (nExitCode == GUI::EC_KEY_QUIT) {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    if (nExitCode != GUI::EC_KEY_CONT)
        return;
    // Read before FillList, which clears the selection. If storing fails, the row selected earlier
    // is selected again instead of the rejected id.
    const StringC strBefore = GetSelected() ? GetSelected()->strId : StringC();
    // A refusal has been told already.
    const bool bStored = nId == CTL_New ? StoreFixPoint(m_oJob, oFixPoint) : UpdateFixPoint(m_oJob, oFixPoint);
    FillList(bStored ? oFixPoint.strId : strBefore);
}

// m_strOriginalId is taken from the member, as the parameter has been moved from by then. This
// needs m_oFixPoint to be declared before m_strOriginalId in the class.
EditFixPointTabCtrlC::EditFixPointTabCtrlC(ODM::DbDatabaseC oJob, FixPointC oFixPoint, bool bNew)
    : m_oJob(std::move(oJob)), m_oFixPoint(std::move(oFixPoint)), m_strOriginalId(m_oFixPoint.strId), m_bNew(bNew)
{
    SetTitle(UTL::Format("%s: %s", StringC(TT_KVL_FIX_POINT_TOK), m_oJob.GetName()));
    SetHelpId(HELP_EDIT);
    SetKey(GUI::FK_F1, GUI::K_CONT_TOK);
    GUI::DialogC& oPage = *AddPage(std::make_unique<GUI::DialogC>(), TT_KVL_FIX_POINT_TOK);
    oPage.SetHelpId(HELP_EDIT);
    oPage.AddSpacer();
    // Empty input is let through here so that OnF1Pressed can answer it with its own message.
    oPage.AddLine(IC_String, P_KVL_OFFSET_ID_TOK)
        .MayBeEmpty()
        .MaxChars(ODM::DbPointC::MAX_ID_SIZE)
        .Bind(m_oFixPoint.strId);
    oPage.AddSeparator();
    oPage
        .AddChoice(P_KVL_REF_RAIL_TOK,
                   {{GetFixPointRailName(RailLayerC::TRACK_CentreLine), RailLayerC::TRACK_CentreLine},
                    {GetFixPointRailName(RailLayerC::TRACK_LeftRail), RailLayerC::TRACK_LeftRail},
                    {GetFixPointRailName(RailLayerC::TRACK_RightRail), RailLayerC::TRACK_RightRail}})
        .Bind(m_oFixPoint.nRail);
    oPage.AddSpacer();
    oPage.AddLine(IC_Distance, P_KVL_FIX_OFFSET_TOK).Bind(m_oFixPoint.dOffset);
    oPage.AddLine(IC_Distance, P_KVL_FIX_HEIGHT_TOK).Bind(m_oFixPoint.dHeightDiff);
    auto* poMap = AddPage(std::make_unique<QAF::MapDialogC>(), QAF::TT_MAP_TOK);
    poMap->SetHelpId(HELP_EDIT);
    poMap->SetDatabase(m_oJob);
    VERIFY(poMap->AddLayer(std::make_unique<QAF::DbPointLayerC>(LID_DbPoint, m_oJob)));
}

// Checks the input and closes; the table writes it afterwards. Commit comes first because the
// tests read m_oFixPoint, to which the lines are bound. A new fix point is checked even if the
// proposed id was kept, since that id may have been taken meanwhile.
void EditFixPointTabCtrlC::OnF1Pressed()
{
    if (!Commit())
        return;
    const StringC strId = m_oFixPoint.strId.Trimmed();
    if (strId.IsEmpty()) {
        GUI::ShowNameEmpty(P_KVL_OFFSET_ID_TOK);
        return;
    }
    // An existing fix point that keeps its id is not checked again.
    if ((m_bNew || !strId.EqualsNoCase(m_strOriginalId)) && IsFixPointIdTaken(m_oJob, strId, m_oFixPoint.oPoint)) {
        GUI::ShowNameExists(strId);
        return;
    }
    m_oFixPoint.strId = strId;
    Close(GUI::EC_KEY_CONT);
}

// The list is read through the member m_oJob, since the parameter has been moved from; m_oJob must
// therefore be declared before m_aoFixPoints.
SelectFixPointComboBoxC::SelectFixPointComboBoxC(ODM::DbDatabaseC oJob)
    : m_oJob(std::move(oJob)), m_aoFixPoints(ReadFixPoints(m_oJob))
{
}

GUI::ListIteratorPtrC SelectFixPointComboBoxC::CreateIterator()
{
    return GUI::ListIteratorPtrC(new FixPointListIteratorC(m_aoFixPoints));
}

// Leaves oFixPoint untouched when it returns false. OpenList and OnControllerClosed ignore the
// result and rely on that: they go on with the default fix point they passed in.
bool SelectFixPointComboBoxC::GetSelectedFixPoint(FixPointC& oFixPoint) const
{
    const auto* poIterator = GetIteratorAs<FixPointListIteratorC>();
    const FixPointC* poSelected = poIterator ? poIterator->GetElement() : nullptr;
    if (!poSelected)
        return false;
    oFixPoint = *poSelected;
    return true;
}

void SelectFixPointComboBoxC::Reload(const StringC& strSelect)
{
    m_aoFixPoints = ReadFixPoints(m_oJob);
    if (GUI::ListIteratorC* poIterator = GetIterator()) {
        // An id that is no longer in the list, for instance after a deletion, leads to the first
        // entry.
        if (strSelect.IsEmpty() || !poIterator->Search(strSelect))
            poIterator->MoveToBegin();
    }
}

void SelectFixPointComboBoxC::OpenList()
{
    FixPointC oSelected;
    GetSelectedFixPoint(oSelected);
    RunController(CTL_Selection, std::make_unique<SelectFixPointCtrlC>(m_oJob, oSelected.strId));
}

void SelectFixPointComboBoxC::OnControllerClosed(int nId, int nExitCode)
{
    const auto* poSelection = GetController<SelectFixPointCtrlC>(nId);
    FixPointC oBefore;
    GetSelectedFixPoint(oBefore);
    // Both ids are copied as strings before the controller is removed and the list is reread.
    // Leaving the table in some other way than by confirming keeps the earlier id.
    const StringC strChosen =
        nExitCode == GUI::EC_KEY_CONT && poSelection ? poSelection->GetChosen().strId : oBefore.strId;
    RemoveController(nId);
    // The table may have renamed or deleted what the box showed.
    Reload(strChosen);
}

SelectFixPointComboLineC::SelectFixPointComboLineC(ODM::DbDatabaseC oJob, const StringC& strLabel)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel)
{
    m_poBox = SetInputCtrl(std::make_unique<SelectFixPointComboBoxC>(std::move(oJob)));
    // Called for its effect, the result being ignored: as long as the box has no iterator,
    // GetSelectedFixPoint reports no selection.
    m_poBox->GetIterator();
}

} // namespace KVL
