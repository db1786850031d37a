#include "QPX_ReferenceSelection.hpp"

#include "GUI_Message.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "QPX_Texts.hpp"

namespace QPX {

QpxReferenceSelectionControllerC::QpxReferenceSelectionControllerC(UTL::RefPtrC<QpxModelC> poModel)
    : m_poModel(std::move(poModel))
{
    m_poList = m_poModel->m_poReferencesListIter != nullptr ? UTL::RefPtrC(m_poModel->m_poReferencesListIter)
                                                            : UTL::RefPtrC(new QpxReferencesListIteratorC(*m_poModel));
    SetTitle(T_REFERENCES);
    auto* poPage = AddPage(std::make_unique<GUI::TableDialogC>(), T_REFERENCES);
    m_poListCtrl = poPage->SetListCtrl(std::make_unique<QpxReferencesListCtrlC>(m_poList));
    m_poMap = AddPage(std::make_unique<QAF::MapDialogC>(), T_MAP);
    m_poMap->SetDatabase(m_poModel->GetDatabase());
    m_poMap->MakeLayer<QAF::DbLineLayerC>(LID_Lines, m_poModel->GetDatabase());
    if (!m_poModel->m_bExcludeAreas)
        m_poMap->MakeLayer<QAF::DbAreaLayerC>(LID_Areas, m_poModel->GetDatabase());
    m_oMapObserver.Attach(m_poMap->GetMapSubject());
    SetKey(GUI::FK_F1, K_ACCEPT);
}

void QpxReferenceSelectionControllerC::OnActivate()
{
    if (m_poList->IsListOutdated())
        m_poListCtrl->Refresh();
}

void QpxReferenceSelectionControllerC::OnMapEvent(int nCode, int /*nValue*/)
{
    if (nCode != QAF::MapDialogC::ME_Selected)
        return;
    ODM::FeatureRefC oTapped;
    for (const int nLayer : {LID_Lines, LID_Areas})
        if (const auto* poLayer = m_poMap->GetLayer<QAF::DbFeatureLayerC>(nLayer); poLayer != nullptr && !oTapped)
            oTapped = poLayer->GetSelectedFeature();
    if (!oTapped)
        return;
    const auto fnSelect = [&] {
        for (int nIndex = 0; nIndex < m_poList->GetItemCount(); ++nIndex)
            if (m_poList->GetRowDataAt(nIndex)->m_oFeature == oTapped)
                return m_poList->SetSelectedId(nIndex);
        return false;
    };
    // A line stored since the list was read is listed once it is tapped.
    if (!fnSelect()) {
        m_poListCtrl->Refresh();
        fnSelect();
    }
}

void QpxReferenceSelectionControllerC::OnF1Pressed()
{
    const QpxReferenceRowDataC* poRow = m_poList->GetRowData();
    if (poRow == nullptr) {
        GUI::MessageDialogC(GUI::MK_Information, MSG_NoLines, M_NO_LINES).Run();
        return;
    }
    if (m_poModel->CreateReferenceGeometry(poRow->m_oFeature))
        Close(GUI::EC_KEY_CONT);
}

} // namespace QPX
