/*
 * Lets the user choose a stored line or area as reference, from a list page or a map page, and
 * gives a combo box and combo line that open this choice. The model's list iterator is the shared
 * state: its current row is the choice, a tap on the map moves that row, and the map marking is
 * redrawn from it. A function key then has the model build the reference geometry from the row's
 * feature before the controller closes, starts the editor or runs the caller's action. Import runs
 * on a second model, and its result comes back when that controller closes.
 */
#include "QPX_ReferenceSelection.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "QPX_ImportReference.hpp"
#include "QPX_ReferenceController.hpp"
#include "QPX_Texts.hpp"
#include "UTL_Verify.hpp"

namespace QPX {
namespace {

/// The map layer that shows a stored kind: a 3D line that is an area by its mark is drawn with the lines.
int GetLayerOfKind(int eKind)
{
    switch (eKind) {
    case ODM::SH_Polyline2D:
    case ODM::SH_Polyline3D: return QpxReferenceSelectionControllerC::LID_Lines;
    case ODM::SH_Area2D:
    case ODM::SH_Area3D: return QpxReferenceSelectionControllerC::LID_Areas;
    // The callers take 0 as "no layer", so it must not become the id of a real one.
    default: return 0;
    }
}

} // namespace

QpxReferenceSelectionControllerC::QpxReferenceSelectionControllerC(UTL::RefPtrC<QpxModelC> poModel, bool bReadOnly)
    : m_poModel(std::move(poModel)), m_bReadOnly(bReadOnly)
{
    // The model's pointer is set by the first iterator's constructor and cleared by its
    // destructor. Joining that iterator keeps one selection for this controller and the combo box;
    // a new one is made only when none is registered.
    m_poList = m_poModel->m_poReferencesListIter != nullptr
                   ? UTL::RefPtrC<QpxReferencesListIteratorC>(m_poModel->m_poReferencesListIter)
                   : UTL::RefPtrC<QpxReferencesListIteratorC>(new QpxReferencesListIteratorC(*m_poModel));
    SetTitle(T_REFERENCES);
    m_poListPage = AddPage(std::make_unique<GUI::TableDialogC>(), T_REFERENCES);
    m_poListCtrl = m_poListPage->SetListCtrl(std::make_unique<QpxReferencesListCtrlC>(m_poList));
    // The map has to be added second, because OnPageChanged knows it by index 1.
    m_poMap = AddPage(std::make_unique<QAF::MapDialogC>(), T_MAP);
    m_poMap->SetDatabase(m_poModel->GetDatabase());
    m_poMap->MakeLayer<QAF::DbLineLayerC>(LID_Lines, m_poModel->GetDatabase());
    // Areas that are no reference here stay in sight, but cannot be picked; the drawing is only a background.
    m_poMap->MakeLayer<QAF::DbAreaLayerC>(LID_Areas, m_poModel->GetDatabase())
        .SetSelectable(!m_poModel->m_bExcludeAreas);
    m_poMap->MakeLayer<QAF::CadLayerC>(LID_Cad, m_poModel->GetDatabase()).SetSelectable(false);
    m_poPicked = &m_poMap->AddOutput(IC_String, P_ALIGNMENT);
    m_oMapObserver.Attach(m_poMap->GetMapSubject());
    SetKey(GUI::FK_F1, K_ACCEPT);
    UpdateKeys();
}

void QpxReferenceSelectionControllerC::SetF4Action(const StringC& strLabel, GUI::ActionT fnAction)
{
    // The combo box passes on its label and action even when none were set, so an empty one of
    // either kind ends here and leaves F4 without a key.
    if (strLabel.IsEmpty() || !fnAction)
        return;
    m_fnF4Action = std::move(fnAction);
    m_poListPage->SetKey(GUI::FK_F4, strLabel, *this);
}

void QpxReferenceSelectionControllerC::UpdateList(bool bReload)
{
    // A reload goes through the list control and reads the job again. Otherwise the rows stay as
    // they are, and the iterator only looks up its selected name once more.
    if (bReload)
        m_poListCtrl->Refresh();
    else
        m_poList->Refresh(false);
}

void QpxReferenceSelectionControllerC::UpdateKeys()
{
    if (m_bReadOnly)
        return;
    // Editing needs a row, so F3 comes and goes with the list's content, while import stays on
    // offer for an empty list. This has to run again after whatever may have changed the number of
    // rows.
    if (m_poList->IsEmpty())
        m_poListPage->RemoveKey(GUI::FK_F3);
    else
        m_poListPage->SetKey(GUI::FK_F3, K_EDIT, *this);
    m_poListPage->SetKey(GUI::FK_F5, K_IMPORT, *this);
}

void QpxReferenceSelectionControllerC::OnActivate()
{
    if (m_poList->IsListOutdated())
        m_poListCtrl->Refresh();
    UpdateKeys();
}

void QpxReferenceSelectionControllerC::OnPageChanged(int nNewIndex, int nOldIndex)
{
    if (nNewIndex == 1)
        SelectCurrentOnMap();
    else if (nOldIndex == 1 && m_poList->IsListOutdated())
        m_poListCtrl->Refresh();
}

void QpxReferenceSelectionControllerC::SelectCurrentOnMap()
{
    const QpxReferenceRowDataC* poRow = m_poList->GetRowData();
    const int nKindLayer = poRow != nullptr ? GetLayerOfKind(poRow->m_eKind) : 0;
    // Rows come from CreateRowDataWithFeature, which accepts just the four shapes that
    // GetLayerOfKind maps. A row without a layer means that the two switches have drifted apart.
    VERIFY(poRow == nullptr || nKindLayer != 0);
    // Both layers are visited so that an old mark in the other one goes too: for an area row, the
    // areas get its id and the lines get 0. Without a row nKindLayer is 0, matches neither layer,
    // and poRow is not touched.
    for (const int nLayer : {LID_Lines, LID_Areas})
        if (auto* poLayer = m_poMap->GetLayer<QAF::DbFeatureLayerC>(nLayer))
            poLayer->SelectOnly(nLayer == nKindLayer ? poRow->m_oFeature.GetUniqueId() : 0);
    m_poPicked->SetString(poRow != nullptr ? poRow->m_strName : StringC());
}

void QpxReferenceSelectionControllerC::OnMapEvent(int nCode, int nValue)
{
    // Only the layer whose selection changed is read; a tap on empty ground, on the drawing or on what cannot be
    // picked leaves the reference chosen last, marked as F1 takes it.
    if (nCode != QAF::MapDialogC::ME_Selected)
        return;
    // The event brings a layer kind, not a layer id, so it is translated first. Other kinds give
    // 0, hence an empty feature and the way back to the current row.
    const int nLayer = nValue == QAF::LayerC::LK_Lines ? LID_Lines : nValue == QAF::LayerC::LK_Areas ? LID_Areas : 0;
    const auto* poLayer = nLayer != 0 ? m_poMap->GetLayer<QAF::DbFeatureLayerC>(nLayer) : nullptr;
    const ODM::FeatureRefC oTapped = poLayer != nullptr ? poLayer->GetSelectedFeature() : ODM::FeatureRefC();
    if (!oTapped) {
        SelectCurrentOnMap();
        return;
    }
    // Rows are compared by feature and not by name, so that of two lines with the same name the
    // tapped one is selected.
    const auto fnSelect = [&] {
        for (int nIndex = 0; nIndex < m_poList->GetItemCount(); ++nIndex)
            if (m_poList->GetRowDataAt(nIndex)->m_oFeature == oTapped)
                return m_poList->SetSelectedId(nIndex);
        return false;
    };
    // A line stored since the list was read is listed once it is tapped. One that is no reference here leaves the
    // choice as it was, and the map and the name line say so.
    if (!fnSelect()) {
        m_poListCtrl->Refresh();
        if (!fnSelect()) {
            SelectCurrentOnMap();
            return;
        }
    }
    StringC strName;
    QAF::ReadFromJob([&] { strName = oTapped.GetName(); });
    m_poPicked->SetString(strName);
}

void QpxReferenceSelectionControllerC::OnF1Pressed()
{
    // The list is brought up to date before the row is fetched, since a reload destroys the row
    // objects and a pointer taken earlier would dangle.
    if (m_poList->IsListOutdated())
        m_poListCtrl->Refresh();
    const QpxReferenceRowDataC* poRow = m_poList->GetRowData();
    if (poRow == nullptr) {
        GUI::MessageDialogC(GUI::MK_Information, MSG_NoLines, M_NO_LINES).Run();
        return;
    }
    // If the geometry cannot be built, the controller stays open and the user can choose another
    // row.
    if (m_poModel->CreateReferenceGeometry(poRow->m_oFeature))
        Close(GUI::EC_KEY_CONT);
}

void QpxReferenceSelectionControllerC::OnF3Pressed()
{
    const QpxReferenceRowDataC* poRow = m_poList->GetRowData();
    // The editor gets only the model, so the geometry must exist in it before the editor starts.
    // OnControllerClosed removes it again.
    if (m_bReadOnly || poRow == nullptr || !m_poModel->CreateReferenceGeometry(poRow->m_oFeature))
        return;
    RunController(CTL_Edit, std::make_unique<QpxHzReferenceControllerC>(m_poModel));
}

void QpxReferenceSelectionControllerC::OnF4Pressed()
{
    const QpxReferenceRowDataC* poRow = m_poList->GetRowData();
    // Read-only mode does not block this key. Unlike after F3, the geometry is left in the model
    // for the action to use.
    if (!m_fnF4Action || poRow == nullptr || !m_poModel->CreateReferenceGeometry(poRow->m_oFeature))
        return;
    m_fnF4Action();
}

void QpxReferenceSelectionControllerC::OnF5Pressed()
{
    if (m_bReadOnly)
        return;
    // The import works on a model of its own, which offers every kind, and hands back what it remembers. It stores
    // an area as a line, which a list of lines alone still shows.
    UTL::RefPtrC<QpxModelC> poImport(new QpxModelC);
    poImport->m_bExclude3D = false;
    poImport->m_bExcludeAreas = false;
    poImport->m_bLinesAndArcsOnly = m_poModel->m_bLinesAndArcsOnly;
    poImport->m_bStoreAreasAsLines = true;
    poImport->m_eJobUsage = m_poModel->m_eJobUsage;
    poImport->SetDatabase(m_poModel->GetDatabase());
    poImport->m_eDesignState = DES_Import;
    poImport->CopyRememberedChoices(*m_poModel);
    // Attached before the controller runs, so that a line overwritten during the import is
    // reported to this model's observers through OnImportEvent.
    m_oImportObserver.Attach(poImport->GetSubject());
    RunController(CTL_Import, std::make_unique<QpxImportReferenceControllerC>(poImport));
}

void QpxReferenceSelectionControllerC::OnImportEvent(int nCode, int nValue)
{
    if (VERIFY(nCode == QpxModelC::NI_Overwritten))
        m_poModel->GetSubject().Notify(nCode, nValue);
}

void QpxReferenceSelectionControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_Edit) {
        // Only an accepted edit can call for new rows, but the geometry built for the editor is
        // dropped however it was left.
        if (nExitCode == GUI::EC_KEY_CONT)
            m_poListCtrl->Refresh();
        m_poModel->DeleteReferenceGeometry();
    } else if (nId == CTL_Import) {
        m_oImportObserver.DetachAll();
        // The reload must come before the search, or the imported line has no row yet. The search
        // is partial, so if the name is not listed, the next one in order or the first row is
        // selected.
        m_poListCtrl->Refresh();
        if (const auto* poImport = GetController<QpxImportReferenceControllerC>(CTL_Import)) {
            if (!poImport->GetImportedName().IsEmpty())
                m_poList->Search(poImport->GetImportedName(), true);
            m_poModel->CopyRememberedChoices(poImport->GetQpxModel());
        }
    }
    UpdateKeys();
}

QpxReferenceComboBoxC::QpxReferenceComboBoxC(UTL::RefPtrC<QpxModelC> poModel, bool bReadOnly)
    : m_poModel(std::move(poModel)), m_bReadOnly(bReadOnly)
{
}

void QpxReferenceComboBoxC::SetF4Action(const StringC& strLabel, GUI::ActionT fnAction)
{
    // Both are kept unchecked until OpenList hands them to a new selection controller.
    m_strF4Label = strLabel;
    m_fnF4Action = std::move(fnAction);
}

GUI::ListIteratorPtrC QpxReferenceComboBoxC::CreateIterator()
{
    if (m_poModel->m_poReferencesListIter != nullptr)
        return UTL::RefPtrC<GUI::ListIteratorC>(m_poModel->m_poReferencesListIter);
    return UTL::RefPtrC<GUI::ListIteratorC>(new QpxReferencesListIteratorC(*m_poModel));
}

void QpxReferenceComboBoxC::SelectInitialEntry(GUI::ListIteratorC& oIterator)
{
    // The search is for the exact name. If the reference is not listed, the iterator stays where
    // it was.
    if (const QpxReferenceGeometryC* poReference = m_poModel->GetReferenceGeometry())
        oIterator.Search(poReference->GetReferenceName());
}

void QpxReferenceComboBoxC::OpenList()
{
    auto poSelection = std::make_unique<QpxReferenceSelectionControllerC>(m_poModel, m_bReadOnly);
    poSelection->SetF4Action(m_strF4Label, m_fnF4Action);
    RunController(CTL_Selection, std::move(poSelection));
}

// An empty label falls back to the standard one for a reference.
QpxReferenceComboLineC::QpxReferenceComboLineC(UTL::RefPtrC<QpxModelC> poModel, bool bReadOnly, const StringC& strLabel)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel.IsEmpty() ? StringC(P_REFERENCE) : strLabel)
{
    m_poBox = SetInputCtrl(std::make_unique<QpxReferenceComboBoxC>(std::move(poModel), bReadOnly));
    // Asked once now, so that the model's list exists and stands on its reference.
    m_poBox->GetIterator();
}

} // namespace QPX
