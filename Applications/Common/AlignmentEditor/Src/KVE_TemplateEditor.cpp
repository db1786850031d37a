/*
 * Runs the dialog that edits one cross-section template, always on the model's m_pTemplateCopy.
 * OnActivate builds the general, layers and map pages once, and the field handlers write each
 * change to the copy. New and Edit put a layer into m_pLayerCopy and start the layer controller;
 * OnControllerClosed takes that layer into the template or drops it. Each change of the layers has
 * to be followed by a rebuild of the list, since its rows point into the template's layer vector.
 * OnOk closes only after ApplyGeneralPage has accepted the name.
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

constexpr int DLG_Template = 1;
constexpr int ID_NAME = 1;
constexpr int ID_USE_REF_HEIGHT = 2;
constexpr int ID_REF_HEIGHT = 3;
constexpr double REF_HEIGHT_LIMIT = 9999999999.0;

} // namespace

bool NamedPartControllerC::IsMapShown() const
{
    return m_poDialog != nullptr && m_poDialog->GetActivePageId() == PG_MAP;
}

void NamedPartControllerC::OnOk()
{
    if (!ApplyGeneralPage())
        return;
    KVEditorModelC& oModel = *GetKVEModel();
    // Changing an existing template also affects the assignments that use it, so their list is
    // marked as changed. A null or different iterator makes the cast give null, and nothing is
    // marked.
    if (!IsNew())
        if (auto* poAssignments = dynamic_cast<XSectionListIteratorC*>(oModel.m_poXSectionListIter))
            poAssignments->SetChanged(true);
    // Cleared before closing, because CanClose asks its question only while this flag is set.
    m_bChanged = false;
    Close(EC_KEY_CONT);
}

bool NamedPartControllerC::CanClose(bool bAsked)
{
    // The question comes only when the caller wants one and something has changed; otherwise
    // closing is allowed at once.
    if (!bAsked || !m_bChanged)
        return true;
    return GetKVEModel()->AskYesNo();
}

// Brings the user back to the name field and returns false, so that a failed check can end with a
// single return. The page is switched first because the field lies on the general page.
bool NamedPartControllerC::Refuse()
{
    if (m_poDialog->GetActivePageId() != PG_GENERAL)
        m_poDialog->SetActivePage(m_poDialog->GetPageIndex(PG_GENERAL));
    m_poGeneral->SetFocus(m_poName);
    return false;
}

// Reads the name, trims it and checks it against the other rows. strName is written before the
// checks end, so it holds a usable name only when the result is true. With nRows at 0, fnNameOf is
// never called.
bool NamedPartControllerC::TakeName(const UTL::TextC& oWhat, int nRows, int nSelected, bool bNew,
                                    const std::function<StringC(int)>& fnNameOf, StringC& strName)
{
    if (!m_poGeneral->Check())
        return Refuse();
    strName = m_poName->GetString().Trimmed();
    if (strName.IsEmpty()) {
        GUI::ShowNameEmpty(StringC(oWhat));
        return Refuse();
    }
    for (int nRow = 0; nRow < nRows; ++nRow) {
        // An existing part may keep its own name, so its row is left out. A new part has no row
        // yet, and the selected row counts like the others.
        if (!bNew && nRow == nSelected)
            continue;
        if (fnNameOf(nRow) == strName) {
            GUI::ShowNameExists(strName);
            return Refuse();
        }
    }
    return true;
}

TemplateControllerC::TemplateControllerC(KVEditorModelC& oModel) : NamedPartControllerC(oModel) {}

TemplateControllerC::~TemplateControllerC()
{
    // The model holds only a plain pointer to the iterator, so it is cleared here before
    // m_poIterator goes. A pointer to another iterator is left alone.
    KVEditorModelC* poModel = GetModelAs<KVEditorModelC>();
    if (poModel != nullptr && poModel->m_poLayerListIter == m_poIterator.get())
        poModel->m_poLayerListIter = nullptr;
}

void TemplateControllerC::OnActivate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // The rest of the method, and the layer iterator's constructor, read this copy.
    if (!VERIFY(oModel.m_pTemplateCopy))
        return;
    // Built on the first activation only; later ones, such as the return from the layer editor,
    // reuse the pages and just set the keys again.
    if (m_poDialog == nullptr) {
        XSecTemplateC& oCopy = *oModel.m_pTemplateCopy;
        m_poDialog = AddDialog(
            DLG_Template,
            std::make_unique<TemplatePagesDialogC>(oCopy.m_strName, [this](int nPage) { SetPageKeys(nPage); }), true);
        m_poGeneral = m_poDialog->AddPage(std::make_unique<GUI::DialogC>(), StringC(TPL_T_GENERAL), PG_General);
        m_poGeneral->SetHelpId(HLP_TemplateGeneral);
        m_poName =
            &m_poGeneral->AddLine(ID_NAME, GUI::IC_String, StringC(TPL_P_TEMPLATE)).MaxChars(XMLManagerC::MAX_NAME);
        m_poGeneral->AddSpacer();
        m_poUseRefHeight = &m_poGeneral->AddCheckBox(ID_USE_REF_HEIGHT, StringC(TPL_P_USE_REF_HEIGHT));
        m_poRefHeight = &m_poGeneral->AddLine(ID_REF_HEIGHT, GUI::IC_Distance, StringC(TPL_P_REF_HEIGHT))
                             .Range(-REF_HEIGHT_LIMIT, REF_HEIGHT_LIMIT);
        // A new template leaves the field blank, so the user has to enter a name before TakeName
        // accepts the page.
        if (!oModel.m_bNewTemplate)
            m_poName->SetString(oCopy.m_strName);
        m_poUseRefHeight->SetChecked(oCopy.m_bRefHeightUse);
        m_poRefHeight->SetValue(oCopy.m_dRefHeight);
        m_poRefHeight->SetVisible(oCopy.m_bRefHeightUse);
        // Mode 2 is the value that VertexListCtrlC::ShowsHeights tests for, so this choice also
        // decides whether the vertex list has a height column.
        oModel.GetConfigModel()->m_nHeightMode = oCopy.m_bRefHeightUse ? 2 : 1;
        // The handlers are attached after the fields are filled, so that the starting values do
        // not count as changes by the user.
        m_poName->OnChange([this] { OnNameChanged(); });
        m_poUseRefHeight->OnChange([this] { OnUseRefHeightChanged(); });
        m_poRefHeight->OnChange([this] { OnRefHeightChanged(); });

        VERIFY(oModel.m_poLayerListIter == nullptr);
        // The constructor fills the rows from m_pTemplateCopy at once. m_poIterator shares
        // ownership with the list control, while the model gets only the bare pointer.
        m_poIterator = new LayerListIteratorC(&oModel);
        oModel.m_poLayerListIter = m_poIterator.get();
        m_poLayersPage = m_poDialog->AddPage(std::make_unique<TemplateTablePageC>([this] { EditLayer(); }),
                                             StringC(TPL_T_LAYERS), PG_Layers);
        m_poLayersPage->SetHelpId(HLP_TemplateLayers);
        m_poLayersPage->SetListCtrl(std::make_unique<LayerListCtrlC>(m_poIterator));
        m_poMapPage =
            m_poDialog->AddPage(std::make_unique<MapViewDialogC>(true, *this, oModel), StringC(TPL_T_VIEW), PG_Map);
        m_poMapPage->SetHelpId(HLP_TemplateLayers);
        SetKey(FK_F1, K_CONT, [this] { OnOk(); });
    }
    SetActiveDialog(DLG_Template);
    TemplateViewControllerC::OnActivate();
    SetPageKeys(m_poDialog->GetActivePageId());
}

void TemplateControllerC::SetPageKeys(int nPageId)
{
    // The page callback is handed over while the dialog is still being made, so a call can come
    // before m_poDialog is set. For the same reason a null m_poIterator counts as an empty list
    // below.
    if (m_poDialog == nullptr)
        return;
    const bool bEmpty = !m_poIterator || m_poIterator->IsEmpty();
    if (nPageId == PG_General)
        return;
    if (nPageId == PG_Layers) {
        m_poLayersPage->SetKey(FK_F2, K_NEW, [this] { NewLayer(); });
        if (bEmpty) {
            // Without layers there is nothing to edit, delete or copy. The keys are removed
            // because they may remain from a time when the list had rows.
            for (const int nKey : {FK_F3, FK_F4, FK_F5})
                m_poLayersPage->RemoveKey(nKey);
            return;
        }
        m_poLayersPage->SetKey(FK_F3, K_EDIT_ELEMENT, [this] { EditLayer(); });
        m_poLayersPage->SetKey(FK_F4, K_DELETE, [this] { DeleteLayer(); });
        m_poLayersPage->SetKey(FK_F5, StringC(TPL_K_COPY), [this] { CopyLayer(); });
        return;
    }
    if (!VERIFY(nPageId == PG_Map))
        return;
    // The view deletes and copies the layer that it shows, as the list does its selected one.
    if (bEmpty) {
        m_poMapPage->RemoveKey(FK_F4);
        m_poMapPage->RemoveKey(FK_F5);
    } else {
        m_poMapPage->SetKey(FK_F4, K_DELETE, [this] { DeleteLayer(); });
        m_poMapPage->SetKey(FK_F5, StringC(TPL_K_COPY), [this] { CopyLayer(); });
    }
    SetMapKeys(StringC(TPL_K_PREV_LAYER), StringC(TPL_K_NEXT_LAYER), !bEmpty);
}

void TemplateControllerC::RefreshLayerList(bool bRebuild)
{
    if (!m_poIterator)
        return;
    m_poIterator->RefreshKeepingSelection(bRebuild);
}

void TemplateControllerC::OnNameChanged()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const StringC strName = m_poName->GetString();
    m_poDialog->SetTitle(strName);
    m_bChanged = true;
    // The copy takes the name as typed, untrimmed and unchecked; ApplyGeneralPage replaces it with
    // the accepted one.
    oModel.m_pTemplateCopy->m_strName = strName;
}

void TemplateControllerC::OnUseRefHeightChanged()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const bool bUse = m_poUseRefHeight->IsChecked();
    oModel.m_pTemplateCopy->m_bRefHeightUse = bUse;
    oModel.GetConfigModel()->m_nHeightMode = bUse ? 2 : 1;
    m_poRefHeight->SetVisible(bUse);
}

void TemplateControllerC::OnRefHeightChanged()
{
    XSecTemplateC& oCopy = *GetKVEModel()->m_pTemplateCopy;
    if (m_poRefHeight->IsEmpty()) {
        // An emptied field gets the last valid height back instead of counting as zero.
        m_poRefHeight->SetValue(oCopy.m_dRefHeight);
        return;
    }
    const double dHeight = m_poRefHeight->GetValue();
    // Also ends the handler when the value has only been put back to what the copy holds.
    if (CTT::IsEqual(dHeight, oCopy.m_dRefHeight))
        return;
    // The question below is about layers, so without any the height is set directly.
    if (oCopy.m_vecLayers.empty()) {
        m_bChanged = true;
        oCopy.SetRefHeight(dHeight, false);
        return;
    }
    GUI::MessageDialogC oQuestion(GUI::MK_Question, MSG_AdjustLayers, StringC(TPL_M_ADJUST_LAYERS));
    oQuestion.SetKey(FK_F1, StringC(TPL_K_ALL)).SetKey(FK_F4, StringC(K_KEEP)).SetKey(FK_F6, StringC(K_ABORT));
    // Declining the message counts as FK_F6, which lands in the default branch.
    oQuestion.SetDeclining(FK_F6);
    switch (oQuestion.Run()) {
    case FK_F1:
        m_bChanged = true;
        oCopy.SetRefHeight(dHeight, false);
        break;
    case FK_F4:
        m_bChanged = true;
        oCopy.SetRefHeight(dHeight, true);
        // This answer passes true to SetRefHeight and is the one followed by a rebuild of the rows
        // and a redraw.
        RefreshLayerList(true);
        RequestRedraw();
        break;
    default:
        // Earlier changes stay marked: only this one is taken back.
        m_poRefHeight->SetValue(oCopy.m_dRefHeight);
        break;
    }
}

bool TemplateControllerC::ApplyGeneralPage()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const auto* poTemplates = dynamic_cast<TemplateListIteratorC*>(oModel.m_poTemplateListIter);
    StringC strName;
    // With no template iterator the row count is 0, so the lambda never follows the null pointer.
    if (!TakeName(
            TPL_P_TEMPLATE, poTemplates != nullptr ? poTemplates->GetItemCount() : 0,
            poTemplates != nullptr ? poTemplates->GetSelectedId() : 0, oModel.m_bNewTemplate,
            [&](int nRow) { return poTemplates->GetRowData(nRow)->m_strName; }, strName))
        return false;
    oModel.m_pTemplateCopy->m_strName = strName;
    return true;
}

bool TemplateControllerC::IsNew() const
{
    return GetKVEModel()->m_bNewTemplate;
}

void TemplateControllerC::OpenLayerEditor()
{
    RunController(CTL_Layer, std::make_unique<LayerControllerC>(*GetKVEModel()));
}

void TemplateControllerC::NewLayer()
{
    // While the map is shown, this call steps to the previous layer instead, just as EditLayer
    // steps to the next.
    if (IsMapShown()) {
        SelectPrevious();
        return;
    }
    KVEditorModelC& oModel = *GetKVEModel();
    oModel.m_bNewLayer = true;
    VERIFY(0 == oModel.m_pLayerCopy);
    oModel.m_pLayerCopy = std::make_unique<XSectLayerC>();
    // The new layer starts with one default vertex, so the vertex list has a row from the
    // beginning.
    oModel.m_pLayerCopy->m_vecXSectsVertices.emplace_back();
    OpenLayerEditor();
}

void TemplateControllerC::EditLayer()
{
    if (IsMapShown()) {
        SelectNext();
        return;
    }
    KVEditorModelC& oModel = *GetKVEModel();
    const LayerRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr || poRow->m_pLayer == nullptr)
        return;
    oModel.m_bNewLayer = false;
    VERIFY(0 == oModel.m_pLayerCopy);
    // The editor works on a separate copy, so cancelling leaves the template's layer as it was.
    oModel.m_pLayerCopy = std::make_unique<XSectLayerC>(*poRow->m_pLayer);
    OpenLayerEditor();
}

void TemplateControllerC::DeleteLayer()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const LayerRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr || !GUI::AskDelete(poRow->m_strName))
        return;
    // The selected row number serves as the layer index, which holds because LayerListIteratorC
    // adds its rows in the order of m_vecLayers. The rows' layer pointers are stale from here
    // until the rebuild, so poRow must not be used afterwards.
    oModel.m_pTemplateCopy->RemoveLayer(static_cast<unsigned>(m_poIterator->GetSelectedId()));
    RefreshLayerList(true);
    m_bChanged = true;
    RequestRedraw();
    SetPageKeys(m_poDialog->GetActivePageId());
}

void TemplateControllerC::CopyLayer()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const LayerRowDataC* poRow = m_poIterator ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr || poRow->m_pLayer == nullptr)
        return;
    // Copied by value, since adding a layer can move the vector that m_pLayer points into.
    XSectLayerC oCopy = *poRow->m_pLayer;
    oCopy.m_strName = MakeCopyName(poRow->m_strName, [&](const StringC& strCandidate) {
        for (int nRow = 0; nRow < m_poIterator->GetItemCount(); ++nRow)
            if (m_poIterator->GetRowData(nRow)->m_strName == strCandidate)
                return true;
        return false;
    });
    oModel.m_pTemplateCopy->AddLayer(oCopy);
    RefreshLayerList(true);
    // The rebuild keeps the old selection; the search then moves it to the new layer, and the
    // second refresh runs without a rebuild.
    m_poIterator->Search(oCopy.m_strName);
    RefreshLayerList(false);
    m_bChanged = true;
    RequestRedraw();
    // On the view, a second layer gives Previous and Next something to step to.
    SetPageKeys(m_poDialog->GetActivePageId());
}

void TemplateControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId != CTL_Layer)
        return;
    KVEditorModelC& oModel = *GetKVEModel();
    // Only a confirmed close changes the template. m_bNewLayer, set by NewLayer or EditLayer,
    // decides between adding and replacing, and replacing relies on the selection still standing
    // on the edited layer.
    if (nExitCode == EC_KEY_CONT && oModel.m_pLayerCopy && oModel.m_pTemplateCopy) {
        XSecTemplateC& oTemplate = *oModel.m_pTemplateCopy;
        if (oModel.m_bNewLayer)
            oTemplate.AddLayer(*oModel.m_pLayerCopy);
        else
            oTemplate.ReplaceLayer(static_cast<unsigned>(m_poIterator->GetSelectedId()), *oModel.m_pLayerCopy);
        RefreshLayerList(true);
        m_poIterator->Search(oModel.m_pLayerCopy->m_strName);
        RefreshLayerList(false);
        m_bChanged = true;
        RequestRedraw();
    }
    // Dropped after a cancel too, because NewLayer and EditLayer expect m_pLayerCopy to be empty.
    // It comes after the search above, which still reads the layer's name.
    oModel.m_pLayerCopy.reset();
    RemoveController(CTL_Layer);
    SetPageKeys(m_poDialog->GetActivePageId());
}

} // namespace KVE
