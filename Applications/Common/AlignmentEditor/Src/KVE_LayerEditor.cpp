/*
 * Edits the name and the vertices of one cross section layer, on working copies held by the model,
 * in a dialog with a general, a vertex and a map page. Inserting or editing a vertex fills the
 * model's vertex copy and starts a child controller; when that closes, OnControllerClosed applies
 * the copy to the layer and clears it. Deleting and mirroring change the layer copy directly.
 * Changes to the vertices end with a rebuilt list, m_bChanged and a redraw request. With a single
 * layer, the name edited here is that of the template.
 */
#include "CTT_Compare.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "KVE_TemplateScreens.hpp"
#include "KVE_TemplateTexts.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

constexpr int DLG_Layer = 1;
constexpr int ID_NAME = 1;
// Offsets up to this distance from zero count as the centre line when a vertex is to be deleted:
// 0.00005 is the centre, 0.001 is not.
constexpr double CENTRE_TOLERANCE = 0.0001;

} // namespace

// Watches the display settings and, if there is a config model, its changes too.
LayerControllerC::LayerControllerC(KVEditorModelC& oModel) : NamedPartControllerC(oModel)
{
    m_oDisplayObserver.Attach(GUI::ConfigC::GetSubject());
    if (ConfigModelC* poConfig = oModel.GetConfigModel())
        m_oDisplayObserver.Attach(poConfig->GetChangeSubject());
}

LayerControllerC::~LayerControllerC()
{
    KVEditorModelC* poModel = GetModelAs<KVEditorModelC>();
    // The model holds only a plain pointer to the iterator owned here, so it must be cleared
    // before the iterator may go. The comparison leaves an iterator registered by somebody else
    // alone.
    if (poModel != nullptr && poModel->m_poVertexListIter == m_poIterator.get())
        poModel->m_poVertexListIter = nullptr;
}

void LayerControllerC::OnActivate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!VERIFY(oModel.m_pLayerCopy && oModel.m_pTemplateCopy))
        return;
    const bool bSingle = oModel.GetConfigModel()->m_bSingleLayer;
    // The dialog, its pages and the iterator are built on the first activation only. Later ones
    // just make the dialog active again and renew the keys.
    if (m_poDialog == nullptr) {
        const StringC strTitle = bSingle ? oModel.m_pTemplateCopy->m_strName : oModel.m_pLayerCopy->m_strName;
        m_poDialog = AddDialog(
            DLG_Layer, std::make_unique<TemplatePagesDialogC>(strTitle, [this](int nPage) { SetPageKeys(nPage); }),
            true);
        m_poGeneral = m_poDialog->AddPage(std::make_unique<GUI::DialogC>(), StringC(TPL_T_GENERAL), PG_General);
        m_poGeneral->SetHelpId(HLP_Layer);
        m_poName = &m_poGeneral->AddLine(ID_NAME, GUI::IC_String, StringC(bSingle ? TPL_P_TEMPLATE : TPL_P_LAYER))
                        .MaxChars(XMLManagerC::MAX_NAME);
        const bool bNew = bSingle ? oModel.m_bNewTemplate : oModel.m_bNewLayer;
        // A new layer or template starts with an empty name field, so that the user has to choose
        // a name.
        if (!bNew)
            m_poName->SetString(strTitle);
        // Attached after the field is filled, so that putting in the stored name cannot count as a
        // change by the user.
        m_poName->OnChange([this] { OnNameChanged(); });

        // The model has room for one vertex iterator, so an earlier one must have been withdrawn
        // by now.
        VERIFY(oModel.m_poVertexListIter == nullptr);
        m_poIterator = new VertexListIteratorC(&oModel);
        oModel.m_poVertexListIter = m_poIterator.get();
        m_poVerticesPage = m_poDialog->AddPage(
            std::make_unique<TemplateTablePageC>([this] { EditVertex(); },
                                                 [this] {
                                                     // Keeps the column layout chosen by the user in the
                                                     // config model, from where it outlives this dialog.
                                                     GetKVEModel()->GetConfigModel()->m_nVertexListConfig =
                                                         static_cast<unsigned>(m_poList->GetConfig());
                                                 }),
            StringC(TPL_T_VERTICES), PG_Vertices);
        m_poVerticesPage->SetHelpId(HLP_Layer);
        m_poList = m_poVerticesPage->SetListCtrl(std::make_unique<VertexListCtrlC>(m_poIterator));
        m_poMapPage =
            m_poDialog->AddPage(std::make_unique<MapViewDialogC>(true, *this, oModel), StringC(TPL_T_VIEW), PG_Map);
        m_poMapPage->SetHelpId(HLP_Layer);
        SetKey(FK_F1, K_CONT, [this] { OnOk(); });
    }
    SetActiveDialog(DLG_Layer);
    TemplateViewControllerC::OnActivate();
    SetPageKeys(m_poDialog->GetActivePageId());
}

// Gives the vertex and map pages their keys; the general page has none of its own. It runs again
// after a rebuild of the list, because the mirror key depends on which vertices exist.
void LayerControllerC::SetPageKeys(int nPageId)
{
    if (m_poDialog == nullptr || nPageId == PG_General)
        return;
    if (nPageId == PG_Vertices) {
        m_poVerticesPage->SetKey(FK_F2, K_INSERT, [this] { InsertVertex(); });
        m_poVerticesPage->SetKey(FK_F3, K_EDIT_ELEMENT, [this] { EditVertex(); });
        m_poVerticesPage->SetKey(FK_F4, K_DELETE, [this] { DeleteVertex(); });
        m_poVerticesPage->SetKey(FK_ShiftF4, StringC(TPL_K_MIRROR), [this] { MirrorVertices(); });
        // Mirroring makes sense only while one side of the centre is empty, and MirrorVertices
        // relies on that.
        m_poVerticesPage->EnableKey(FK_ShiftF4, m_poIterator && m_poIterator->IsOneSided());
        return;
    }
    if (!VERIFY(nPageId == PG_Map))
        return;
    // The view deletes the vertex that it shows, as the list does its selected one.
    m_poMapPage->SetKey(FK_F4, K_DELETE, [this] { DeleteVertex(); });
    SetMapKeys(StringC(TPL_K_PREV_VERTEX), StringC(TPL_K_NEXT_VERTEX), true);
}

// Refreshes the list without losing the column layout or the selected row. bRebuild is for changed
// vertices, false for a mere change of selection.
void LayerControllerC::RefreshVertexList(bool bRebuild)
{
    if (!m_poIterator || m_poList == nullptr)
        return;
    // Read before the refresh, which may move the selection, and put back afterwards if it did.
    const int nSelected = m_poIterator->GetSelectedId();
    GetKVEModel()->GetConfigModel()->m_nVertexListConfig = static_cast<unsigned>(m_poList->GetConfig());
    m_poList->RefreshList(bRebuild);
    if (m_poIterator->GetSelectedId() != nSelected)
        m_poIterator->SetSelectedId(nSelected);
    if (bRebuild && m_poDialog != nullptr)
        SetPageKeys(m_poDialog->GetActivePageId());
}

// Writes the name into the copy as it changes. Vertex names contain the layer name, as in "L2:"
// plus the name, so they are formed anew and the list is rebuilt to show them.
void LayerControllerC::OnNameChanged()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const StringC strName = m_poName->GetString();
    m_poDialog->SetTitle(strName);
    if (oModel.GetConfigModel()->m_bSingleLayer) {
        oModel.m_pTemplateCopy->m_strName = strName;
    } else {
        oModel.m_pLayerCopy->m_strName = strName;
        oModel.m_pLayerCopy->NameVertices();
    }
    RefreshVertexList(true);
    m_bChanged = true;
}

// Checks the name through TakeName against the other templates or layers and stores it only if
// accepted; false tells the caller that the page is not valid yet. Without a list iterator there
// are no other names to compare with.
bool LayerControllerC::ApplyGeneralPage()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const bool bSingle = oModel.GetConfigModel()->m_bSingleLayer;
    QPX::RowDataListIteratorC* poOthers = bSingle ? oModel.m_poTemplateListIter : oModel.m_poLayerListIter;
    const auto fnNameOf = [&](int nRow) {
        StringC strOther;
        poOthers->Visit(nRow, [&] { strOther = poOthers->GetElementStr(); });
        return strOther;
    };
    StringC strName;
    if (!TakeName(bSingle ? TPL_P_TEMPLATE : TPL_P_LAYER, poOthers != nullptr ? poOthers->GetItemCount() : 0,
                  poOthers != nullptr ? poOthers->GetSelectedId() : 0,
                  bSingle ? oModel.m_bNewTemplate : oModel.m_bNewLayer, fnNameOf, strName))
        return false;
    if (bSingle) {
        oModel.m_pTemplateCopy->m_strName = strName;
    } else if (oModel.m_pLayerCopy->m_strName != strName) {
        oModel.m_pLayerCopy->m_strName = strName;
        oModel.m_pLayerCopy->NameVertices();
    }
    return true;
}

bool LayerControllerC::IsNew() const
{
    return GetKVEModel()->m_bNewLayer;
}

// On the map page the same key steps to the previous vertex instead. In the list it starts a new
// vertex from the position of the selected one, which ApplyVertex then uses as the reference.
void LayerControllerC::InsertVertex()
{
    if (IsMapShown()) {
        SelectPrevious();
        return;
    }
    KVEditorModelC& oModel = *GetKVEModel();
    const VertexRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
        return;
    oModel.m_bNewVertex = true;
    VERIFY(0 == oModel.m_pVertexCopy);
    oModel.m_pVertexCopy = std::make_unique<VertexRowDataC>(poRow->m_dCLHOffset, poRow->m_dCLVOffset, poRow->m_dHeight);
    // The new vertex is numbered one further out than the selected one: -2 becomes -3 and 2
    // becomes 3. From the centre the side is still open, so it stays 0 and gets no name yet.
    const int nSide = poRow->m_nSide == 0 ? 0 : poRow->m_nSide < 0 ? poRow->m_nSide - 1 : poRow->m_nSide + 1;
    oModel.m_pVertexCopy->m_nSide = static_cast<std::int16_t>(nSide);
    // Side -3 gives "L3:" followed by the layer name.
    if (nSide != 0)
        oModel.m_pVertexCopy->m_strName =
            UTL::Format(nSide < 0 ? "L%d:" : "R%d:", std::abs(nSide)) + oModel.m_pLayerCopy->m_strName;
    RunController(CTL_Vertex, std::make_unique<VertexControllerC>(oModel));
}

// On the map page the key steps to the next vertex. In the list a full copy of the row goes to the
// child controller, so that leaving it without confirming changes nothing in the layer.
void LayerControllerC::EditVertex()
{
    if (IsMapShown()) {
        SelectNext();
        return;
    }
    KVEditorModelC& oModel = *GetKVEModel();
    const VertexRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
        return;
    oModel.m_bNewVertex = false;
    VERIFY(0 == oModel.m_pVertexCopy);
    oModel.m_pVertexCopy = std::make_unique<VertexRowDataC>(*poRow);
    RunController(CTL_Vertex, std::make_unique<VertexControllerC>(oModel));
}

// Asks whether the vertices further out move along with the change. Any answer other than the two
// moving keys counts as cancel.
int LayerControllerC::AskMoveOuter() const
{
    const bool bSingle = GetKVEModel()->GetConfigModel()->m_bSingleLayer;
    GUI::MessageDialogC oQuestion(GUI::MK_Question, bSingle ? MSG_MoveOuterSingle : MSG_MoveOuter,
                                  StringC(bSingle ? TPL_M_MOVE_OUTER_SINGLE : TPL_M_MOVE_OUTER));
    oQuestion.SetKey(FK_F1, StringC(TPL_K_ALL)).SetKey(FK_F4, StringC(TPL_K_THIS_ONLY)).SetKey(FK_F6, K_ABORT);
    oQuestion.SetDeclining(FK_F6);
    switch (oQuestion.Run()) {
    case FK_F1: return MA_All;
    case FK_F4: return MA_ThisOnly;
    default: return MA_Cancel;
    }
}

// Takes the confirmed vertex copy into the layer. Nothing is changed before the question about the
// outer vertices is answered, so cancelling there leaves the layer as it was.
void LayerControllerC::ApplyVertex()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const VertexRowDataC& oCopy = *oModel.m_pVertexCopy;
    XSectLayerC& oLayer = *oModel.m_pLayerCopy;
    // An inserted vertex that was never placed is not added: it would only repeat the one it started from.
    if (oModel.m_bNewVertex && oCopy.m_bUndefined)
        return;
    const XSectVertexC oVertex = oCopy.ToVertex();
    const unsigned unReference = static_cast<unsigned>(m_poIterator->GetSelectedId());
    const std::size_t ulCount = oLayer.m_vecXSectsVertices.size();
    // The first and last vertex have nothing further out, so no question is needed. Of five
    // vertices, only indices 1 to 3 lead to it.
    bool bAsk = unReference != 0 && unReference + 1 != ulCount;
    // The centre may itself be first or last in a one-sided layer, so it is judged apart. Moving
    // it concerns any other vertex. Inserting from it asks only if the side of the new vertex is
    // occupied: at offset 2 that takes a vertex on the right, at offset 0 one on either side.
    if (!bAsk && oCopy.m_nSide == 0) {
        if (!oModel.m_bNewVertex)
            bAsk = ulCount > 1;
        else
            bAsk = (CTT::IsLessEqual(oVertex.m_dCLHOffset, 0.0) && m_poIterator->GetLeftVertexCount() > 0) ||
                   (CTT::IsGreaterEqual(oVertex.m_dCLHOffset, 0.0) && m_poIterator->GetRightVertexCount() > 0);
    }
    bool bShift = false;
    if (bAsk) {
        const int nAnswer = AskMoveOuter();
        if (nAnswer == MA_Cancel)
            return;
        bShift = nAnswer == MA_All;
    }
    bool bApplied = false;
    int nIndex = static_cast<int>(unReference);
    if (oModel.m_bNewVertex) {
        // A negative index means that the layer refused the vertex; otherwise it is the row to
        // select.
        nIndex = oLayer.InsertVertex(unReference, oVertex, bShift);
        bApplied = nIndex >= 0;
    } else {
        bApplied = oLayer.ModifyVertex(unReference, oVertex, bShift);
        if (bApplied)
            oLayer.NameVertices();
    }
    if (!bApplied) {
        GUI::ShowError(StringC(TPL_M_LAYER_REFUSED), MSG_LayerRefused);
        return;
    }
    // The list is rebuilt first, because nIndex counts in the new rows; the second refresh then
    // shows the selection.
    RefreshVertexList(true);
    m_poIterator->SetSelectedId(nIndex);
    RefreshVertexList(false);
    m_bChanged = true;
    RequestRedraw();
}

// Applies the vertex only after confirmation and, for an existing one, only if it was changed. The
// editor has to be asked before RemoveController takes it away.
void LayerControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId != CTL_Vertex)
        return;
    KVEditorModelC& oModel = *GetKVEModel();
    const auto* poEditor = GetController<VertexControllerC>(CTL_Vertex);
    if (nExitCode == EC_KEY_CONT && oModel.m_pVertexCopy &&
        (oModel.m_bNewVertex || poEditor == nullptr || poEditor->IsVertexChanged()))
        ApplyVertex();
    // Cleared whatever the outcome, since InsertVertex and EditVertex expect to find no copy.
    oModel.m_pVertexCopy.reset();
    RemoveController(CTL_Vertex);
    RequestRedraw();
    SetPageKeys(m_poDialog->GetActivePageId());
}

void LayerControllerC::DeleteVertex()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const VertexRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
        return;
    // The offsets are measured from the centre vertex, so it must stay; the user gets a status
    // message only.
    if (CTT::IsLessEqual(std::fabs(poRow->m_dCLHOffset), CENTRE_TOLERANCE)) {
        GUI::ShowStatus(StringC(TPL_M_NO_CENTRE_DELETE));
        return;
    }
    if (!GUI::AskDelete(poRow->m_strName))
        return;
    XSectLayerC& oLayer = *oModel.m_pLayerCopy;
    const unsigned unIndex = static_cast<unsigned>(m_poIterator->GetSelectedId());
    bool bShift = false;
    // As in ApplyVertex, the ends of the layer have no outer vertices to move and are deleted
    // without this question.
    if (unIndex != 0 && unIndex + 1 != oLayer.m_vecXSectsVertices.size()) {
        const int nAnswer = AskMoveOuter();
        if (nAnswer == MA_Cancel)
            return;
        bShift = nAnswer == MA_All;
    }
    if (!oLayer.DeleteVertex(unIndex, bShift)) {
        GUI::ShowError(StringC(TPL_M_LAYER_REFUSED), MSG_LayerRefused);
        return;
    }
    RefreshVertexList(true);
    m_bChanged = true;
    RequestRedraw();
}

// Copies the occupied side to the empty one with the offset negated and the vertical offset kept.
// On the map page the key raises the exaggeration instead.
void LayerControllerC::MirrorVertices()
{
    if (IsMapShown()) {
        IncreaseExaggeration();
        return;
    }
    KVEditorModelC& oModel = *GetKVEModel();
    if (!m_poIterator || !VERIFY(m_poIterator->IsOneSided()))
        return;
    XSectLayerC& oLayer = *oModel.m_pLayerCopy;
    const auto fnMirror = [](const VertexRowDataC& oRow) {
        XSectVertexC oVertex;
        oVertex.m_dCLHOffset = -oRow.m_dCLHOffset;
        oVertex.m_dCLVOffset = oRow.m_dCLVOffset;
        return oVertex;
    };
    XSectVertexC oOutermost;
    const unsigned unLeft = m_poIterator->GetLeftVertexCount();
    if (unLeft > 0) {
        // Goes from the innermost left vertex outwards and appends, which keeps the order from
        // left to right: -5, -2, 0 becomes -5, -2, 0, 2, 5.
        for (int nIndex = static_cast<int>(unLeft) - 1; nIndex >= 0; --nIndex) {
            oOutermost = fnMirror(*m_poIterator->GetRowData(nIndex));
            oLayer.m_vecXSectsVertices.push_back(oOutermost);
        }
    } else {
        const unsigned unRight = m_poIterator->GetRightVertexCount();
        // Row 0 is the centre, so it starts at 1 and puts each mirrored vertex in front: 0, 3, 7
        // becomes -7, -3, 0, 3, 7. The index counts on the iterator's rows staying as they were
        // until the refresh below.
        for (unsigned unIndex = 1; unIndex <= unRight; ++unIndex) {
            oOutermost = fnMirror(*m_poIterator->GetRowData(static_cast<int>(unIndex)));
            oLayer.m_vecXSectsVertices.insert(oLayer.m_vecXSectsVertices.begin(), oOutermost);
        }
    }
    oLayer.NameVertices();
    RefreshVertexList(true);
    // Selects the outermost mirrored vertex, which the loops handled last. It is found by
    // position, as the mirroring on the right side has shifted the indices.
    m_poIterator->SelectByPosition(oOutermost.m_dCLHOffset, oOutermost.m_dCLVOffset);
    RefreshVertexList(false);
    m_bChanged = true;
    RequestRedraw();
}

} // namespace KVE
