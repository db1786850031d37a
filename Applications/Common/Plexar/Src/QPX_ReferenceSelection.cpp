#include "QPX_ReferenceSelection.hpp"

#include "GUI_Message.hpp"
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
    SetKey(GUI::FK_F1, K_ACCEPT);
}

void QpxReferenceSelectionControllerC::OnActivate()
{
    if (m_poList->IsListOutdated())
        m_poListCtrl->Refresh();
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
