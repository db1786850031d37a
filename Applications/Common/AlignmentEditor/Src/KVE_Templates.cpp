/*
 * Runs the template catalogue: a list page and a map page share one row iterator, and templates
 * can be created, edited, copied and deleted. Creating and editing never touch the stored table
 * directly; they put working copies into the model and run a child controller on them. When that
 * child closes, OnControllerClosed stores the copy if the user confirmed and drops the copies in
 * either case. In single-layer configuration the template editor is skipped and the layer editor
 * opens at once. Each change to the table is followed by a save and a reload of the list, and the
 * page keys are set again because they depend on whether the list is empty.
 */
#include "GUI_Message.hpp"
#include "KVE_TemplateScreens.hpp"
#include "KVE_TemplateTexts.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

constexpr int DLG_Templates = 1;
const StringC SINGLE_LAYER_NAME = "Layer 1";

} // namespace

TemplatePagesDialogC::TemplatePagesDialogC(const StringC& strTitle, std::function<void(int)> fnPageShown)
    : TabbedDialogC(strTitle), m_fnPageShown(std::move(fnPageShown))
{
}

// Hands on the page id instead of the tab index, so that the receiver does not depend on the order
// of the pages.
void TemplatePagesDialogC::OnPageChanged(int nNewIndex, int /*nOldIndex*/)
{
    if (m_fnPageShown)
        m_fnPageShown(GetPageId(nNewIndex));
}

TemplateTablePageC::TemplateTablePageC(std::function<void()> fnRowChosen, std::function<void()> fnColumnsSwitched)
    : m_fnRowChosen(std::move(fnRowChosen)), m_fnColumnsSwitched(std::move(fnColumnsSwitched))
{
}

// A missing callback is allowed; its event is then ignored.
void TemplateTablePageC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    if (nEvent == GUI::CE_RowConfirmed && m_fnRowChosen)
        m_fnRowChosen();
    else if (nEvent == GUI::CE_ColumnsSwitched && m_fnColumnsSwitched)
        m_fnColumnsSwitched();
}

// Tells the user about a failed save and returns false. The change in memory is not undone by
// this.
bool SaveTemplateDesign()
{
    XMLManagerC& oManager = *XMLManagerC::Instance();
    if (oManager.SaveDocument())
        return true;
    GUI::ShowError(UTL::Format(TPL_M_NOT_SAVED, oManager.GetFileName()), MSG_TemplateNotSaved);
    return false;
}

TemplatesControllerC::TemplatesControllerC(KVEditorModelC& oModel) : TemplateViewControllerC(oModel)
{
    SetHelpId(HLP_Templates);
}

// The model holds a plain pointer to the iterator, which would dangle once this controller is
// gone. It is cleared only if it still points to this controller's iterator, so one that has been
// put in its place survives.
TemplatesControllerC::~TemplatesControllerC()
{
    KVEditorModelC* poModel = GetModelAs<KVEditorModelC>();
    if (poModel != nullptr && poModel->m_poTemplateListIter == m_poIterator.get())
        poModel->m_poTemplateListIter = nullptr;
}

MapViewDialogC* TemplatesControllerC::GetMapDialog()
{
    return m_poMapPage;
}

bool TemplatesControllerC::IsMapShown() const
{
    return m_pTemplatesDialog != nullptr && m_pTemplatesDialog->GetActivePageId() == PG_Map;
}

// Builds the dialog and its pages on the first activation; later ones reload the list, activate
// the dialog and set the keys again.
void TemplatesControllerC::OnActivate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (m_pTemplatesDialog == nullptr) {
        // An iterator that the model already has is shared, so its other users keep the same list
        // and selection. Otherwise a new one is published in the model, where the drawing code of
        // the base class looks for it.
        if (oModel.m_poTemplateListIter == nullptr) {
            m_poIterator = new TemplateListIteratorC(&oModel);
            oModel.m_poTemplateListIter = m_poIterator.get();
        } else {
            m_poIterator = dynamic_cast<TemplateListIteratorC*>(oModel.m_poTemplateListIter);
        }
        m_pTemplatesDialog = AddDialog(
            DLG_Templates,
            std::make_unique<TemplatePagesDialogC>(StringC(TPL_T_CATALOGUE), [this](int nPage) { SetPageKeys(nPage); }),
            true);
        m_poListPage = m_pTemplatesDialog->AddPage(std::make_unique<TemplateTablePageC>([this] { EditTemplate(); }),
                                                   StringC(TPL_T_LIST), PG_List);
        m_poListPage->SetHelpId(HLP_Templates);
        m_poListPage->SetListCtrl(std::make_unique<TemplateListCtrlC>(&oModel, m_poIterator));
        m_poMapPage = m_pTemplatesDialog->AddPage(std::make_unique<MapViewDialogC>(true, *this, oModel),
                                                  StringC(TPL_T_VIEW), PG_Map);
        m_poMapPage->SetHelpId(HLP_Templates);
        SetKey(FK_F1, K_CONT, [this] { Close(EC_KEY_CONT); });
    }
    // The reload comes before SetPageKeys, which offers keys according to whether the list is
    // empty.
    m_poIterator->Refresh(true);
    SetActiveDialog(DLG_Templates);
    TemplateViewControllerC::OnActivate();
    SetPageKeys(m_pTemplatesDialog->GetActivePageId());
}

// Runs on a page change, on activation and after the list has changed, so it has to take keys away
// as well as add them.
void TemplatesControllerC::SetPageKeys(int nPageId)
{
    if (m_pTemplatesDialog == nullptr)
        return;
    const bool bEmpty = IsListEmpty();
    if (nPageId == PG_List) {
        m_poListPage->SetKey(FK_F2, K_NEW, [this] { NewTemplate(); });
        // After the last template has been deleted the keys from the earlier call are still there.
        // They need a selected template, so just the key for a new one remains.
        if (bEmpty) {
            for (const int nKey : {FK_F3, FK_F4, FK_F5})
                m_poListPage->RemoveKey(nKey);
            return;
        }
        m_poListPage->SetKey(FK_F3, K_EDIT_ELEMENT, [this] { EditTemplate(); });
        m_poListPage->SetKey(FK_F4, K_DELETE, [this] { DeleteTemplate(); });
        m_poListPage->SetKey(FK_F5, StringC(TPL_K_COPY), [this] { CopyTemplate(); });
        return;
    }
    if (!VERIFY(nPageId == PG_Map))
        return;
    // The view deletes and copies the template that it shows, as the list does its selected one.
    if (bEmpty) {
        m_poMapPage->RemoveKey(FK_F4);
        m_poMapPage->RemoveKey(FK_F5);
    } else {
        m_poMapPage->SetKey(FK_F4, K_DELETE, [this] { DeleteTemplate(); });
        m_poMapPage->SetKey(FK_F5, StringC(TPL_K_COPY), [this] { CopyTemplate(); });
    }
    SetMapKeys(StringC(TPL_K_PREV_TEMPLATE), StringC(TPL_K_NEXT_TEMPLATE), !bEmpty);
}

// Also called through the base class when stepping on the map. bReload tells whether the rows
// themselves have changed or merely need refreshing; the selection is kept in both cases.
void TemplatesControllerC::RefreshList(bool bReload)
{
    if (!m_poIterator)
        return;
    m_poIterator->RefreshKeepingSelection(bReload);
}

// On the map page this steps to the previous template instead, in line with what F2 means there.
// On the list page it starts an empty template copy.
void TemplatesControllerC::NewTemplate()
{
    if (IsMapShown()) {
        SelectPrevious();
        return;
    }
    KVEditorModelC& oModel = *GetKVEModel();
    // StoreTemplate reads this flag later to decide between adding a template and replacing the
    // selected one.
    oModel.m_bNewTemplate = true;
    VERIFY(0 == oModel.m_pTemplateCopy);
    oModel.m_pTemplateCopy = std::make_unique<XSecTemplateC>();
    if (!oModel.GetConfigModel()->m_bSingleLayer) {
        RunController(CTL_Template, std::make_unique<TemplateControllerC>(oModel));
        return;
    }
    // The template editor is bypassed, so the layer it would have created is prepared here, with
    // one first vertex named "CL:Layer 1". The layer is not yet part of the template copy;
    // StoreTemplate adds it when the user confirms.
    oModel.m_bNewLayer = true;
    VERIFY(0 == oModel.m_pLayerCopy);
    oModel.m_pLayerCopy = std::make_unique<XSectLayerC>();
    oModel.m_pLayerCopy->m_strName = SINGLE_LAYER_NAME;
    XSectVertexC oCentre;
    oCentre.m_strName = UTL::Format("CL:%s", SINGLE_LAYER_NAME);
    oModel.m_pLayerCopy->m_vecXSectsVertices.push_back(oCentre);
    RunController(CTL_Layer, std::make_unique<LayerControllerC>(oModel));
}

// On the map page this steps to the next template instead, in line with F3 there. On the list page
// it edits a copy of the selected template, so cancelling leaves the stored one as it was.
void TemplatesControllerC::EditTemplate()
{
    if (IsMapShown()) {
        SelectNext();
        return;
    }
    KVEditorModelC& oModel = *GetKVEModel();
    const TemplateRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr || poRow->m_pTemplate == nullptr)
        return;
    oModel.m_bNewTemplate = false;
    VERIFY(0 == oModel.m_pTemplateCopy);
    oModel.m_pTemplateCopy = std::make_unique<XSecTemplateC>(*poRow->m_pTemplate);
    if (!oModel.GetConfigModel()->m_bSingleLayer) {
        RunController(CTL_Template, std::make_unique<TemplateControllerC>(oModel));
        return;
    }
    XSecTemplateC& oCopy = *oModel.m_pTemplateCopy;
    // Remembers which layer of the copy is being edited. StoreTemplate writes the result back to
    // this position.
    m_nLayerIndex = 0;
    oModel.m_bNewLayer = false;
    VERIFY(0 == oModel.m_pLayerCopy);
    oModel.m_pLayerCopy = std::make_unique<XSectLayerC>();
    // A template without layers gets an empty one as a placeholder, so that index 0 exists and can
    // be replaced on confirming.
    if (oCopy.m_vecLayers.empty()) {
        oCopy.m_vecLayers.push_back(*oModel.m_pLayerCopy);
    } else {
        // Looks for the layer with the single-layer name and falls back to the first. Layers
        // "Base" and "Layer 1" give index 1; "Base" and "Top" give index 0, and the working copy
        // of "Base" is then renamed below.
        for (std::size_t ulIndex = 0; ulIndex < oCopy.m_vecLayers.size(); ++ulIndex) {
            if (oCopy.m_vecLayers[ulIndex].m_strName == SINGLE_LAYER_NAME) {
                m_nLayerIndex = static_cast<unsigned>(ulIndex);
                break;
            }
        }
        *oModel.m_pLayerCopy = oCopy.m_vecLayers[m_nLayerIndex];
    }
    oModel.m_pLayerCopy->m_strName = SINGLE_LAYER_NAME;
    RunController(CTL_Layer, std::make_unique<LayerControllerC>(oModel));
}

// Refuses to delete a template that an assignment still refers to, and names the chainage of the
// first such assignment. This is checked before the user is asked to confirm, so the question
// appears only for a template that may go.
void TemplatesControllerC::DeleteTemplate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const TemplateRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr || poRow->m_pTemplate == nullptr)
        return;
    XSectTableC& oTable = XMLManagerC::Instance()->GetXSectTable();
    const StringC strName = poRow->m_strName;
    for (const XSectAssignmentC& oAssignment : oTable.m_vecAssignments) {
        if (oAssignment.m_pTemplate != poRow->m_pTemplate)
            continue;
        const StringC strChainage =
            UTL::FormatValue(UTL::Q_Chainage, oModel.GetEquationChainage(oAssignment.m_dStation));
        GUI::ShowWarning(UTL::Format(TPL_M_TEMPLATE_USED, strName, strChainage), MSG_TemplateUsed);
        return;
    }
    if (!GUI::AskDelete(strName))
        return;
    const int nIndex = oTable.GetTemplateIndex(poRow->m_pTemplate);
    if (!VERIFY(nIndex >= 0))
        return;
    oTable.RemoveTemplate(static_cast<unsigned>(nIndex));
    // The row was read from the list before this reload, so poRow is not used from here on.
    RefreshList(true);
    SaveTemplateDesign();
    RequestRedraw();
    RefreshMap();
    SetPageKeys(m_pTemplatesDialog->GetActivePageId());
}

void TemplatesControllerC::CopyTemplate()
{
    const TemplateRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr || poRow->m_pTemplate == nullptr)
        return;
    XSectTableC& oTable = XMLManagerC::Instance()->GetXSectTable();
    XSecTemplateC oCopy = *poRow->m_pTemplate;
    // The callback answers whether a candidate name is taken by comparing it with the rows of the
    // list. A free name matters because the new row is found by name below.
    oCopy.m_strName = MakeCopyName(poRow->m_strName, [&](const StringC& strCandidate) {
        for (int nRow = 0; nRow < m_poIterator->GetItemCount(); ++nRow)
            if (m_poIterator->GetRowData(nRow)->m_strName == strCandidate)
                return true;
        return false;
    });
    oTable.AddTemplate(oCopy);
    // The reload has to come first, as the copy has no row until then. Search then selects it, and
    // the second refresh keeps that new selection without reloading.
    RefreshList(true);
    m_poIterator->Search(oCopy.m_strName);
    RefreshList(false);
    RequestRedraw();
    RefreshMap();
    SaveTemplateDesign();
    SetPageKeys(m_pTemplatesDialog->GetActivePageId());
}

// Moves the working copy into the table and saves it. It needs a template copy in the model, which
// OnControllerClosed checks; with bLayerEditor it needs the layer copy too.
void TemplatesControllerC::StoreTemplate(bool bLayerEditor)
{
    KVEditorModelC& oModel = *GetKVEModel();
    XSecTemplateC& oCopy = *oModel.m_pTemplateCopy;
    if (bLayerEditor) {
        VERIFY(oModel.GetConfigModel()->m_bSingleLayer);
        // The new-template flag is tested as well as the index, because m_nLayerIndex may still
        // hold the position from an earlier edit.
        if (oModel.m_bNewTemplate || m_nLayerIndex >= oCopy.m_vecLayers.size())
            oCopy.AddLayer(*oModel.m_pLayerCopy);
        else
            oCopy.ReplaceLayer(m_nLayerIndex, *oModel.m_pLayerCopy);
    }
    XSectTableC& oTable = XMLManagerC::Instance()->GetXSectTable();
    const TemplateRowDataC* poRow = m_poIterator->GetRowData();
    // The template to replace is found through the selected row, so the selection must still be on
    // the one that was opened. For a new template the index is ignored.
    const int nIndex = poRow != nullptr ? oTable.GetTemplateIndex(poRow->m_pTemplate) : -1;
    if (oModel.m_bNewTemplate || !VERIFY(nIndex >= 0))
        oTable.AddTemplate(oCopy);
    else
        oTable.ReplaceTemplate(static_cast<unsigned>(nIndex), oCopy);
    oModel.m_bEmptyDesign = false;
    SaveTemplateDesign();
    // Selects the stored template by its name, which the editor may have changed, once the reload
    // has given it a row.
    RefreshList(true);
    m_poIterator->Search(oCopy.m_strName);
    RefreshList(false);
}

// Any exit other than the confirming key discards the edit. Children with other ids are ignored.
void TemplatesControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId != CTL_Template && nId != CTL_Layer)
        return;
    KVEditorModelC& oModel = *GetKVEModel();
    if (nExitCode == EC_KEY_CONT && oModel.m_pTemplateCopy)
        StoreTemplate(nId == CTL_Layer);
    if (oModel.m_pLayerCopy)
        VERIFY(oModel.GetConfigModel()->m_bSingleLayer);
    // Both copies must be gone before the next edit, which expects them to be null. They also
    // decide which list the map draws and browses, so one left behind would keep the map out of
    // catalogue mode.
    oModel.m_pLayerCopy.reset();
    oModel.m_pTemplateCopy.reset();
    RemoveController(nId);
    RequestRedraw();
    if (m_pTemplatesDialog != nullptr)
        SetPageKeys(m_pTemplatesDialog->GetActivePageId());
}

} // namespace KVE
