/*
 * Runs the dialog in which the user picks the kind of an element and the method that defines it. A
 * new element offers a choice of kinds, while an existing one keeps the kind of its segment copy.
 * Changes go through OnSelectionChanged, which refills the methods and the picture, and F1
 * remembers the method for its kind and passes both to OnMethodChosen.
 */
#include "KVE_ElementSelection.hpp"

#include "KVE_Texts.hpp"

namespace KVE {
namespace {

constexpr int DLG_Selection = 1;

} // namespace

ElementSelectionControllerC::ElementSelectionControllerC(KVEditorModelC& oModel, const ElementSelectionTextsC& oTexts)
    : m_oModel(oModel), m_oTexts(oTexts)
{
    SetModel(&oModel);
}

void ElementSelectionControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    // The dialog is built once; a later activation shows it again with the controls it has.
    if (GetDialog(DLG_Selection) != nullptr) {
        SetActiveDialog(DLG_Selection);
        return;
    }
    const bool bNew = !m_oModel.m_pSegmentCopy;
    GUI::DialogC& oDialog = MakeDialog(DLG_Selection, StringC(bNew ? m_oTexts.oNewTitle : m_oTexts.oEditTitle));
    oDialog.SetHelpId(m_oTexts.nHelpId);
    if (bNew) {
        m_poKind = &oDialog.AddChoice(m_oTexts.oKind, GetKinds());
        m_poKind->OnChange([this] { OnSelectionChanged(); });
        // Zero means that no kind is taken over yet, so OnSelectionChanged sees a difference from
        // the selected kind and fills the methods.
        m_nKind = 0;
    } else {
        m_nKind = m_oModel.m_pSegmentCopy->GetGeometryType();
        if (const StringC strName = GetKindName(m_nKind); !strName.IsEmpty())
            oDialog.AddOutput(GUI::IC_String, m_oTexts.oKind).SetString(strName);
    }
    m_poMethod = &oDialog.AddChoice(m_oTexts.oMethod);
    m_poMethod->OnChange([this] { OnSelectionChanged(); });
    m_poPicture = &AddPicture(oDialog);
    OnSelectionChanged();
    SetActiveDialog(DLG_Selection);
}

void ElementSelectionControllerC::OnSelectionChanged()
{
    bool bFill = m_poMethod->GetSelectedId() == GUI::NO_ID;
    if (m_poKind != nullptr && m_poKind->GetSelectedId() != m_nKind) {
        // The method chosen so far stays with its kind.
        if (m_nKind > 0 && m_poMethod->GetSelectedId() != GUI::NO_ID)
            GetMemory(m_nKind) = m_poMethod->GetSelectedId();
        // Changed only after the old method is stored, because m_nKind selects the memory that
        // receives it.
        m_nKind = m_poKind->GetSelectedId();
        bFill = true;
    }
    if (bFill && m_nKind > 0) {
        m_poMethod->RemoveAllItems();
        for (const GUI::ChoiceC& oMethod : GetMethods(m_nKind))
            m_poMethod->AddItem(oMethod.strText, oMethod.nId);
        // A remembered method that this kind does not offer gives way to the first one.
        if (!m_poMethod->SetSelectedId(GetMemory(m_nKind)))
            m_poMethod->SetSelectedIndex(0);
    }
    m_poPicture->SetPicture(m_nKind, m_poMethod->GetSelectedId());
}

void ElementSelectionControllerC::OnF1Pressed()
{
    if (m_poKind != nullptr) {
        m_nKind = m_poKind->GetSelectedId();
        m_oModel.m_nNewElementKind = m_nKind;
    }
    const int nMethod = m_poMethod->GetSelectedId();
    if (m_nKind > 0 && nMethod != GUI::NO_ID) {
        GetMemory(m_nKind) = nMethod;
        OnMethodChosen(m_nKind, nMethod);
        m_oModel.GetConfigModel()->SetModified();
    }
    Close(EC_KEY_CONT);
}

} // namespace KVE
