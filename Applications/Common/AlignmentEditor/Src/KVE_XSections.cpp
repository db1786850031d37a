/*
 * Runs the list of cross section assignments and the page on which one is created or edited. The
 * list controller opens the page controller, and when that closes with the continue code it saves
 * the design and rebuilds the rows. Both share the iterators of the lists and the flag for a new
 * assignment through the model, while the assignments themselves live in the table of the XML
 * manager. Row numbers serve as indices into that table, so the rows have to be refreshed after a
 * change to it.
 */
#include "CTT_Compare.hpp"
#include "GUI_Message.hpp"
#include "KVE_TemplateScreens.hpp"
#include "KVE_TemplateTexts.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

// Both dialogs can have number 1, since each belongs to a controller of its own.
constexpr int DLG_Assignments = 1;
constexpr int DLG_Assignment = 1;
constexpr int ID_CHAINAGE = 1;
constexpr int ID_TEMPLATE = 2;

XSectTableC& GetTable()
{
    return XMLManagerC::Instance()->GetXSectTable();
}

/// The length of the profile by chainage; 0 without elements.
double GetProfileRun(const KVEditorModelC& oModel)
{
    const QPX::QpxReference2DC* poProfile =
        oModel.m_pCenterLine ? oModel.m_pCenterLine->GetVerticalAlignment() : nullptr;
    if (poProfile == nullptr || poProfile->GetSegmentCount() == 0)
        return 0.0;
    // Only the two outer points count: from 20 to 470 the run is 450.
    return poProfile->GetSegment(poProfile->GetSegmentCount() - 1)->GetToPoint().GetX() -
           poProfile->GetSegment(0)->GetFromPoint().GetX();
}

bool HasProfile(const KVEditorModelC& oModel)
{
    const QPX::QpxReference2DC* poProfile =
        oModel.m_pCenterLine ? oModel.m_pCenterLine->GetVerticalAlignment() : nullptr;
    return poProfile != nullptr && poProfile->GetSegmentCount() > 0;
}

} // namespace

/// The page of one assignment; F3 and F4 offer the ends of the alignment while the chainage line has the focus.
class XSectionPageC : public GUI::DialogC {
public:
    XSectionPageC(XSectionControllerC& oController, const StringC& strTitle)
        : DialogC(strTitle), m_oController(oController)
    {
    }

protected:
    void OnFocusChanged(int nCtrlId) override { m_oController.OnFocusMoved(nCtrlId); }

private:
    XSectionControllerC& m_oController;
};

XSectionsControllerC::XSectionsControllerC(KVEditorModelC& oModel) : MapViewControllerC(oModel)
{
    SetHelpId(HLP_Assignments);
}

// Takes back only pointers to this controller's own iterators. The model may have had a template
// iterator before this screen was opened, and that one has to stay.
XSectionsControllerC::~XSectionsControllerC()
{
    KVEditorModelC* poModel = GetModelAs<KVEditorModelC>();
    if (poModel == nullptr)
        return;
    if (poModel->m_poXSectionListIter == m_poIterator.get())
        poModel->m_poXSectionListIter = nullptr;
    if (poModel->m_poTemplateListIter == m_poTemplates.get())
        poModel->m_poTemplateListIter = nullptr;
}

// Builds the page on the first activation and afterwards just refreshes it. The iterators go into
// the model because the assignment page takes them from there.
void XSectionsControllerC::OnActivate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (m_poPage == nullptr) {
        VERIFY(oModel.m_poXSectionListIter == nullptr);
        m_poIterator = new XSectionListIteratorC(&oModel);
        oModel.m_poXSectionListIter = m_poIterator.get();
        if (oModel.m_poTemplateListIter == nullptr) {
            m_poTemplates = new TemplateListIteratorC(&oModel);
            oModel.m_poTemplateListIter = m_poTemplates.get();
        }
        auto& oFrame = MakeDialog<TemplatePagesDialogC>(DLG_Assignments, StringC(TPL_T_ASSIGNMENTS),
                                                        [this](int) { SetPageKeys(); });
        m_poPage = oFrame.AddPage(std::make_unique<TemplateTablePageC>([this] { EditAssignment(); }),
                                  StringC(TPL_T_ASSIGNMENT_LIST));
        m_poPage->SetHelpId(HLP_Assignments);
        m_poPage->SetListCtrl(std::make_unique<XSectionListCtrlC>(m_poIterator));
        SetKey(FK_F1, K_CONT, [this] { Close(EC_KEY_CONT); });
    }
    m_poIterator->Refresh(true);
    SetActiveDialog(DLG_Assignments);
    SetPageKeys();
}

void XSectionsControllerC::OnEnter()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // Back from the conversion, which found a fault here: check again at once.
    if (oModel.m_bRecheck && oModel.m_vCheckError.bCheckFailed) {
        oModel.m_vCheckError.bCheckFailed = false;
        CheckAssignments();
    }
}

// Editing, deleting and checking are offered only while there are rows. Call it after the rows
// have been refreshed, since it goes by the iterator and not by the table.
void XSectionsControllerC::SetPageKeys()
{
    if (m_poPage == nullptr)
        return;
    m_poPage->SetKey(FK_F2, K_NEW, [this] { NewAssignment(); });
    if (!m_poIterator || m_poIterator->IsEmpty()) {
        for (const int nKey : {FK_F3, FK_F4, FK_F5})
            m_poPage->RemoveKey(nKey);
        return;
    }
    m_poPage->SetKey(FK_F3, K_EDIT_ELEMENT, [this] { EditAssignment(); });
    m_poPage->SetKey(FK_F4, K_DELETE, [this] { RemoveAssignment(); });
    m_poPage->SetKey(FK_F5, K_CHECK, [this] { CheckAssignments(); });
}

void XSectionsControllerC::RefreshAssignments(bool bRebuild)
{
    if (!m_poIterator)
        return;
    m_poIterator->RefreshKeepingSelection(bRebuild);
}

// The flag in the model tells the page controller to add an assignment. EditAssignment clears it,
// so that the selected row is loaded and replaced instead.
void XSectionsControllerC::NewAssignment()
{
    GetKVEModel()->m_bNewXSection = true;
    RunController(CTL_Assignment, std::make_unique<XSectionControllerC>(*GetKVEModel()));
}

void XSectionsControllerC::EditAssignment()
{
    if (!m_poIterator || m_poIterator->GetRowData() == nullptr)
        return;
    GetKVEModel()->m_bNewXSection = false;
    RunController(CTL_Assignment, std::make_unique<XSectionControllerC>(*GetKVEModel()));
}

// Asks first, then removes and saves. The copy taken before the removal is enough to put the
// assignment back: its template is untouched, and AddAssignment finds the place by station.
void XSectionsControllerC::RemoveAssignment()
{
    const XSectionRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
        return;
    if (GUI::ShowMessage(GUI::MK_Question, MSG_DeleteAssignment,
                         UTL::Format(TPL_M_DELETE_ASSIGNMENT, poRow->m_strTemplateName, poRow->m_strChainage),
                         GUI::MB_YesNo) != GUI::MB_Yes)
        return;
    XSectTableC& oTable = GetTable();
    const auto unIndex = static_cast<unsigned>(m_poIterator->GetSelectedId());
    if (!VERIFY(unIndex < oTable.m_vecAssignments.size()))
        return;
    const XSectAssignmentC oRemoved = oTable.m_vecAssignments[unIndex];
    oTable.RemoveAssignment(unIndex);
    if (!SaveTemplateDesign()) {
        // The file keeps the assignment, and so does the design.
        oTable.AddAssignment(oRemoved.m_dStation, oRemoved.m_pTemplate);
        return;
    }
    RefreshAssignments(true);
    SetPageKeys();
}

// Acts on the continue code or on rows marked as changed; after another exit the page controller
// is just removed.
void XSectionsControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId != CTL_Assignment)
        return;
    KVEditorModelC& oModel = *GetKVEModel();
    if (nExitCode == EC_KEY_CONT || (m_poIterator && m_poIterator->IsChanged())) {
        oModel.m_bEmptyDesign = false;
        SaveTemplateDesign();
        m_poIterator->SetChanged(false);
        // The order matters: the rows are rebuilt first, then the index stored by Apply can be
        // selected, and the second refresh takes up that selection without rebuilding.
        RefreshAssignments(true);
        m_poIterator->SetSelectedId(m_poIterator->m_nSelectIndex);
        RefreshAssignments(false);
        SetPageKeys();
    }
    RemoveController(CTL_Assignment);
}

// Repeats the message until one of its two keys is pressed, as another answer leaves bCheckFailed
// set. The caller has to set that flag and nIndex beforehand: without the flag nothing is shown,
// and F1 selects the row at nIndex. The result is true on every path.
bool XSectionsControllerC::ShowFinding(int nNumber, const StringC& strText)
{
    KVEditorModelC& oModel = *GetKVEModel();
    while (oModel.m_vCheckError.bCheckFailed) {
        const int nAnswer = GUI::MessageDialogC(GUI::MK_Warning, nNumber, strText)
                                .SetKey(FK_F1, K_EDIT_ELEMENT)
                                .SetKey(FK_F6, K_ABORT)
                                .SetDeclining(FK_F6)
                                .Run();
        if (nAnswer == FK_F1) {
            oModel.m_vCheckError.bCheckFailed = false;
            m_poIterator->SetSelectedId(oModel.m_vCheckError.nIndex);
            RefreshAssignments(false);
        } else if (nAnswer == FK_F6) {
            oModel.m_vCheckError.bCheckFailed = false;
        }
    }
    return true;
}

// Looks for assignments outside the alignment first and compares neighbouring templates only if
// there are none, so one run shows one finding at most. After a finding m_bRecheck is cleared, and
// later checks then no longer close the screen.
void XSectionsControllerC::CheckAssignments()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const bool bFromConversion = oModel.m_bRecheck;
    bool bFound = false;
    oModel.CheckCrossSectionRange();
    if (oModel.m_vCheckError.bCheckFailed) {
        bFound = true;
        const XSectionRowDataC* poRow = m_poIterator->GetRowData(oModel.m_vCheckError.nIndex);
        const StringC strChainage = poRow ? poRow->m_strChainage : StringC();
        switch (oModel.m_vCheckError.nRangeResult) {
        case CheckErrorC::RR_Vertical:
            ShowFinding(MSG_OutsideVertical, UTL::Format(TPL_M_OUTSIDE_VERTICAL, strChainage));
            break;
        case CheckErrorC::RR_Horizontal:
            ShowFinding(MSG_OutsideHorizontal, UTL::Format(TPL_M_OUTSIDE_HORIZONTAL, strChainage));
            break;
        default: ShowFinding(MSG_OutsideBoth, UTL::Format(TPL_M_OUTSIDE_BOTH, strChainage)); break;
        }
    } else {
        const bool bSingle = oModel.GetConfigModel()->m_bSingleLayer;
        XSectCheckResultC oResult;
        // In single layer mode this can rename first layers, so that different layer names alone
        // are no finding.
        GetTable().CheckAssignments(bSingle, oResult);
        if (oResult.bFound) {
            bFound = true;
            oModel.m_vCheckError.bCheckFailed = true;
            oModel.m_vCheckError.nIndex = static_cast<std::uint16_t>(oResult.unIndex);
            oModel.m_vCheckError.nSubject = CheckErrorC::SUB_Templates;
            // The finding names the later of two neighbours: index 2 means that the templates of
            // rows 1 and 2 do not fit together.
            const XSectionRowDataC* poBefore =
                VERIFY(oResult.unIndex > 0) ? m_poIterator->GetRowData(static_cast<int>(oResult.unIndex) - 1) : nullptr;
            const XSectionRowDataC* poFound = m_poIterator->GetRowData(static_cast<int>(oResult.unIndex));
            const StringC strBefore = poBefore ? poBefore->m_strTemplateName : StringC();
            const StringC strFound = poFound ? poFound->m_strTemplateName : StringC();
            ShowFinding(bSingle ? MSG_UnlikeSingle : MSG_UnlikeTemplates,
                        UTL::Format(bSingle ? TPL_M_UNLIKE_SINGLE : TPL_M_UNLIKE_TEMPLATES, strBefore, strFound));
        }
    }
    if (!bFound)
        GUI::ShowInformation(StringC(TPL_M_ASSIGNMENTS_GOOD), MSG_AssignmentsGood);
    if (!bFromConversion)
        return;
    // Passed, the conversion goes on; after a finding the surveyor mends it first.
    if (bFound) {
        oModel.m_bRecheck = false;
        return;
    }
    Close(EC_KEY_CONT);
}

XSectionControllerC::XSectionControllerC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
    SetHelpId(HLP_Assignment);
}

// Builds the page once; a later activation just shows it again. For editing, chainage and template
// come from the selected row. For a new assignment no chainage is set, and the template selected
// in the shared iterator is offered.
void XSectionControllerC::OnActivate()
{
    if (m_poPage != nullptr) {
        SetActiveDialog(DLG_Assignment);
        return;
    }
    const bool bNew = m_oModel.m_bNewXSection;
    auto* poPage = AddDialog(
        DLG_Assignment,
        std::make_unique<XSectionPageC>(*this, StringC(bNew ? TPL_T_NEW_ASSIGNMENT : TPL_T_EDIT_ASSIGNMENT)), true);
    m_poPage = poPage;
    poPage->SetHelpId(HLP_Assignment);
    m_pStartChainage =
        poPage->AddCtrl(std::make_unique<ChainageComboLineC>(&m_oModel, StringC(TPL_P_CHAINAGE)), ID_CHAINAGE);
    m_pStartChainage->Required();
    m_pStartChainage->OnChange([this] { m_bChainageChanged = true; });
    poPage->AddSpacer();
    auto* poTemplates = dynamic_cast<TemplateListIteratorC*>(m_oModel.m_poTemplateListIter);
    std::vector<GUI::ChoiceC> aTemplates;
    if (VERIFY(0 != poTemplates)) {
        // Refreshed first, because the row number becomes the id of the choice, and Apply uses
        // that id to fetch the row.
        poTemplates->Refresh(true);
        for (int nRow = 0; nRow < poTemplates->GetItemCount(); ++nRow)
            aTemplates.push_back({poTemplates->GetRowData(nRow)->m_strName, nRow});
    }
    m_poTemplate = &poPage->AddChoice(ID_TEMPLATE, StringC(TPL_P_TEMPLATE), aTemplates);
    auto* poAssignments = dynamic_cast<XSectionListIteratorC*>(m_oModel.m_poXSectionListIter);
    if (!bNew && VERIFY(0 != poAssignments)) {
        const XSectionRowDataC* poRow = poAssignments->GetRowData();
        if (VERIFY(0 != poRow)) {
            m_pStartChainage->SetChainage(poRow->m_dChainage);
            // Moves the selection of the shared iterator, from which the choice below takes its
            // own.
            if (poTemplates != nullptr)
                poTemplates->Search(poRow->m_strTemplateName);
        }
    }
    if (poTemplates != nullptr && !poTemplates->IsEmpty())
        m_poTemplate->SetSelectedId(poTemplates->GetSelectedId());
    SetKey(FK_F1, K_CONT);
    SetKey(FK_F3, StringC(TPL_K_START));
    SetKey(FK_F4, StringC(TPL_K_END));
    MaskKey(FK_F2);
    MaskKey(FK_F5);
    SetActiveDialog(DLG_Assignment);
    // Called directly so that F3 and F4 suit the line that has the focus at the start.
    OnFocusMoved(poPage->GetFocusId());
}

void XSectionControllerC::OnFocusMoved(int nCtrlId)
{
    EnableKey(FK_F3, nCtrlId == ID_CHAINAGE);
    EnableKey(FK_F4, nCtrlId == ID_CHAINAGE);
}

// Offers the later of the two starts, from which both alignment and profile exist: with 1000 and
// 1020 it is 1020. Without a profile the horizontal start is taken.
void XSectionControllerC::OnF3Pressed()
{
    const double dHz = m_oModel.m_dHzStartChainage;
    const double dVt = m_oModel.m_dVtStartChainage;
    m_pStartChainage->SetChainage(HasProfile(m_oModel) && CTT::IsGreaterEqual(dVt, dHz) ? dVt : dHz);
    // Makes Validate search for a duplicate of the new value.
    m_bChainageChanged = true;
}

// Offers the earlier of the two ends. An alignment from 1000 with a length of 500 ends at 1500, a
// profile from 1020 with a run of 450 at 1470, so 1470 is set. Without a profile the end of the
// alignment is taken.
void XSectionControllerC::OnF4Pressed()
{
    const double dHzEnd =
        m_oModel.m_dHzStartChainage + (m_oModel.m_pCenterLine ? m_oModel.m_pCenterLine->GetLength() : 0.0);
    const double dVtEnd = HasProfile(m_oModel) ? m_oModel.m_dVtStartChainage + GetProfileRun(m_oModel) : dHzEnd;
    m_pStartChainage->SetChainage(CTT::IsLessEqual(dVtEnd, dHzEnd) ? dVtEnd : dHzEnd);
    m_bChainageChanged = true;
}

// No two assignments may share a chainage. When editing, the selected row is passed over, or it
// would collide with itself, and an unchanged chainage is not searched for. A missing template or
// a taken chainage puts the focus on its line.
bool XSectionControllerC::Validate()
{
    if (!m_poPage->Check())
        return false;
    auto* poTemplates = dynamic_cast<TemplateListIteratorC*>(m_oModel.m_poTemplateListIter);
    if (poTemplates == nullptr || poTemplates->IsEmpty() || m_poTemplate->GetSelectedId() < 0) {
        GUI::ShowStatus(StringC(TPL_M_NO_TEMPLATE));
        m_poPage->SetFocus(m_poTemplate);
        return false;
    }
    if (!m_bChainageChanged)
        return true;
    const double dChainage = m_pStartChainage->GetChainage();
    auto* poAssignments = dynamic_cast<XSectionListIteratorC*>(m_oModel.m_poXSectionListIter);
    if (poAssignments == nullptr)
        return true;
    for (int nRow = 0; nRow < poAssignments->GetItemCount(); ++nRow) {
        if (!m_oModel.m_bNewXSection && nRow == poAssignments->GetSelectedId())
            continue;
        const XSectionRowDataC* poRow = poAssignments->GetRowData(nRow);
        if (CTT::IsEqual(poRow->m_dChainage, dChainage)) {
            GUI::ShowWarning(UTL::Format(TPL_M_CHAINAGE_TAKEN, poRow->m_strChainage), MSG_ChainageTaken);
            m_poPage->SetFocus(m_pStartChainage);
            return false;
        }
    }
    return true;
}

// Writes the entries into the table and stores the resulting index, which the list controller
// selects after the page has closed. The index can change when editing: in 0, 100 and 200, moving
// index 1 to 300 gives index 2.
void XSectionControllerC::Apply()
{
    auto* poTemplates = dynamic_cast<TemplateListIteratorC*>(m_oModel.m_poTemplateListIter);
    auto* poAssignments = dynamic_cast<XSectionListIteratorC*>(m_oModel.m_poXSectionListIter);
    if (!VERIFY(0 != poTemplates) || !VERIFY(0 != poAssignments))
        return;
    const TemplateRowDataC* poRow = poTemplates->GetRowData(m_poTemplate->GetSelectedId());
    if (!VERIFY(poRow != nullptr && poRow->m_pTemplate != nullptr))
        return;
    poTemplates->SetSelectedId(m_poTemplate->GetSelectedId());
    XSectTableC& oTable = GetTable();
    const double dChainage = m_pStartChainage->GetChainage();
    const unsigned unIndex = m_oModel.m_bNewXSection
                                 ? oTable.AddAssignment(dChainage, poRow->m_pTemplate)
                                 : oTable.ReplaceAssignment(static_cast<unsigned>(poAssignments->GetSelectedId()),
                                                            dChainage, poRow->m_pTemplate);
    poAssignments->m_nSelectIndex = static_cast<std::uint16_t>(unIndex);
}

// Nothing reaches the table before Validate has passed. Saving is left to the list controller,
// which does it on receiving the code given to Close.
void XSectionControllerC::OnF1Pressed()
{
    if (!Validate())
        return;
    Apply();
    Close(EC_KEY_CONT);
}

} // namespace KVE
