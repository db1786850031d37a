/*
 * Lets the user pick, create, edit and delete reference lines or arcs from a combo box. The
 * control, its combo box and the list controller share one iterator, so its current entry is the
 * choice of all three. Opening the combo box runs the list controller, which in turn runs the
 * controller for a new or edited reference; on closing, the exit code decides which entry is
 * selected. The iterator is refreshed before entries are shown or selected after a change.
 */
#include "Reference/STO_ManageReferenceCtrl.hpp"

#include "GUI_FrontEnd.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_Texts.hpp"
#include "Reference/STO_ManageReferenceNewEdit.hpp"
#include "STO_ReferenceTexts.hpp"

namespace STO {
namespace {

constexpr int DLG_List = 0;
constexpr int ID_ManageController = 1;
constexpr int ID_NewEditController = 1;
constexpr int MSG_AskDelete = 67;
enum ColumnT { colName, colDate };

/// Keeps what was typed to search it, until a row is chosen in another way.
class ManageReferenceListCtrlC : public GUI::ListDynCtrlC {
public:
    using ListDynCtrlC::ListDynCtrlC;

    // Taking the text also empties it, so one typed text names one new reference at most.
    StringC TakeTypedText() { return std::exchange(m_strTyped, {}); }

    bool HandleInput(const GUI::InputC& oInput) override
    {
        using enum GUI::InputC::KindT;
        // The text is only noted here; the search itself still runs in the base class below.
        if (oInput.eKind == IK_Search)
            m_strTyped = oInput.strText;
        else if (oInput.eKind == IK_Up || oInput.eKind == IK_Down || oInput.eKind == IK_SelectRow)
            m_strTyped.Clear();
        return ListDynCtrlC::HandleInput(oInput);
    }

private:
    StringC m_strTyped;
};

// The list works on the iterator of the combo box, so moving through it changes the choice at
// once. The entry chosen before is therefore kept, and put back unless the list closes with
// EC_KEY_CONT.
class ManageReferenceComboBoxC : public GUI::ComboBoxDynCtrlC {
public:
    using ComboBoxDynCtrlC::ComboBoxDynCtrlC;

protected:
    void OpenList() override
    {
        auto* poReferences = GetIteratorAs<ManageReferenceListIteratorC>();
        // Refreshed first, so the entry remembered is one from the current contents of the job.
        poReferences->Refresh();
        m_oChosenBefore = poReferences->GetCurrentRef();
        RunController(ID_ManageController, std::make_unique<ManageReferenceControllerC>(poReferences));
    }

    void OnControllerClosed(int /*nId*/, int nExitCode) override
    {
        if (nExitCode != EC_KEY_CONT)
            GetIteratorAs<ManageReferenceListIteratorC>()->SelectRef(m_oChosenBefore);
    }

private:
    ODM::DbRefC m_oChosenBefore;
};

} // namespace

// The kind is cast to the role of the feature, here and when a feature is made, so the numbers of
// ReferenceKindT must stay those of the roles.
ManageReferenceListIteratorC::ManageReferenceListIteratorC(ReferenceKindT eKind, const ODM::DbDatabaseC& oJob)
    : FeatureListIteratorC(oJob, false,
                           {.nShapeMask = ODM::SHAPES_POLYLINE_2D, .eRole = static_cast<ODM::RoleT>(eKind)}),
      m_eKind(eKind)
{
}

ManageReferenceControllerC::ManageReferenceControllerC(UTL::RefPtrC<ManageReferenceListIteratorC> poReferences)
    : m_poReferences(std::move(poReferences))
{
    auto& oList = MakeDialog<GUI::TableDialogC>(DLG_List, m_poReferences->GetKind() == RK_Arc ? T_SO_ARCS : T_SO_LINES)
                      .MakeList<ManageReferenceListCtrlC>(m_poReferences, [this](GUI::RowC& oRow) { FillRow(oRow); });
    oList.AddCol(QAF::P_NAME_TOK, colName);
    oList.AddCol(QAF::P_DATE_TOK, colDate);
    oList.ConfirmWithKey();
    SetKey(FK_F1, GUI::K_OK_TOK);
    // An empty feature asks for a new reference, and the text typed to search the list becomes its
    // proposed name.
    SetKey(FK_F2, QAF::K_NEW_TOK, [this, &oList] { Edit({}, oList.TakeTypedText()); });
    SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { Edit(m_poReferences->GetCurrentFeatureRef()); });
    SetKey(FK_F4, QAF::K_DELETE_TOK, [this] { Delete(); });
    UpdateFunctionKeys();
}

// Reads the feature on which the iterator stands, so it must stand on the row being filled.
void ManageReferenceControllerC::FillRow(GUI::RowC& oRow) const
{
    ODM::FeatureSummaryC oSummary;
    QAF::ReadFromJob([&] { oSummary = m_poReferences->GetCurrentFeatureRef().GetSummary(); }, QAF::MSG_Silent);
    oRow.SetItemText(colName, oSummary.strName);
    oRow.SetItemText(colDate, UTL::FormatDate(oSummary.dCreationTime));
}

// The proposed name is cut to the length a feature can hold. For an existing feature SetFeatureRef
// replaces it with the stored name, and if that read fails no dialog opens.
void ManageReferenceControllerC::Edit(const ODM::FeatureRefC& oFeature, const StringC& strNewName)
{
    const UTL::RefPtrC<ManageReferenceNewEditModelC> poModel =
        new ManageReferenceNewEditModelC(m_poReferences->GetKind(), m_poReferences->GetDatabase());
    poModel->GetInput().strName = strNewName.Left(ODM::DbFeatureC::MAX_FEATURE_ID_SIZE);
    if (!oFeature || poModel->SetFeatureRef(oFeature))
        RunController(ID_NewEditController, std::make_unique<ManageReferenceNewEditControllerC>(*poModel));
}

void ManageReferenceControllerC::Delete()
{
    const UTL::TextC& oQuestion = m_poReferences->GetKind() == RK_Arc ? M_SO_DELETE_ARC : M_SO_DELETE_LINE;
    if (GUI::Ask(UTL::Format(oQuestion, m_poReferences->GetElementStr()), MSG_AskDelete))
        m_poReferences->DeleteCurrent();
    // Deleting the last entry leaves nothing to edit or delete, so the keys are set again.
    UpdateFunctionKeys();
}

void ManageReferenceControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The refresh comes first, so that an entry just stored is in the list when it is to be
    // selected.
    m_poReferences->Refresh();
    // Edit is where this class runs a controller, with a ManageReferenceNewEditModelC, so the
    // model has that type here.
    if (nExitCode == EC_KEY_CONT)
        m_poReferences->SelectRef(GetController(nId)->GetModelAs<ManageReferenceNewEditModelC>()->GetFeatureRef());
    UpdateFunctionKeys();
}

// Edit and delete need an entry and are hidden in an empty list, while the key for a new one
// stays.
void ManageReferenceControllerC::UpdateFunctionKeys()
{
    for (const int nPosition : {FK_F3, FK_F4})
        ShowKey(nPosition, !m_poReferences->IsEmpty());
}

ManageReferenceCtrlC::ManageReferenceCtrlC(ReferenceKindT eKind, const ODM::DbDatabaseC& oJob)
    : ComboLineCtrlC(IC_ComboBoxDyn, eKind == RK_Arc ? P_SO_ARC : P_SO_LINE),
      m_poReferences(new ManageReferenceListIteratorC(eKind, oJob))
{
    // The combo box gets the same iterator as this control, so the refresh in OnShown also reaches
    // its entries.
    SetInputCtrl(std::make_unique<ManageReferenceComboBoxC>(m_poReferences));
}

void ManageReferenceCtrlC::OnShown()
{
    // The job may have changed while the control was out of view, so the entries are renewed
    // before the base class shows them.
    m_poReferences->Refresh();
    ComboLineCtrlC::OnShown();
}

} // namespace STO
