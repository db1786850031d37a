/*
 * Lets the surveyor maintain the job's templates on three nested screens: the list, a template on
 * two tabs, and one element. Each editor works on a copy, which the screen above fetches in
 * OnControllerClosed and puts in its place. The element editor also stores directly into the
 * template copy of the screen above when it goes on to another element, and reports that through
 * HasStoredSome. The list screen changes the collection in memory and marks it in m_bChanged;
 * WriteIfChanged then brings all changes to the job at once.
 */
#include "SXS_TemplateScreens.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Code.hpp"
#include "QAF_Texts.hpp"
#include "SXS_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace SXS {
namespace {

constexpr int DLG_List = 0;
/// The sections of the guide that the help key opens.
enum HelpT { HELP_Templates = 423, HELP_TemplateGeneral = 424, HELP_TemplateElements = 425, HELP_Element = 426 };
constexpr int DLG_Element = 0;
constexpr int MSG_NoTemplate = 17;
constexpr int MSG_EmptyTemplate = 18;
constexpr int MSG_AskDelete = 67;
// COL_Name also serves as the number column in the list of elements.
enum ColumnT { COL_Name, COL_Elements, COL_Code, COL_CodeType };
// Starts at 1; the titles are therefore picked with eMode - 1.
enum ElementModeT { EM_Add = 1, EM_Edit, EM_Insert };
enum PageT { PAGE_General, PAGE_Elements };

StringC DescribeCode(const TemplateElementC& oElement)
{
    return oElement.HasCode() ? oElement.m_strCodeName : StringC(V_NO_CODE);
}

StringC DescribeCodeType(const TemplateElementC& oElement)
{
    // An element without a code still has a type, as Take gives it one; showing that type would
    // suggest a code.
    if (!oElement.HasCode())
        return V_NO_CODE;
    if (oElement.m_eCodeType == ECT_Free)
        return V_FREE_CODE;
    return oElement.m_eCodeType == ECT_LineOrArea ? V_LINE_CODE : V_POINT_CODE;
}

/// One element: its code, thematic or free, when a free code is recorded, and its attribute.
class TemplateElementControllerC : public GUI::ControllerC {
public:
    // The template is held by reference and must outlive this editor. The element is a copy, so
    // leaving without confirming drops what was entered for it.
    TemplateElementControllerC(TemplateModelC& oModel, TemplateC& oTemplate, TemplateElementC oElement,
                               ElementModeT eMode)
        : m_oModel(oModel), m_oTemplate(oTemplate), m_oElement(std::move(oElement)), m_eMode(eMode)
    {
        static constexpr UTL::TextC TITLES[] = {T_ADD_ELEMENT, T_EDIT_ELEMENT, T_INSERT_ELEMENT};
        SetTitle(TITLES[eMode - 1]);
        // A new element starts with the code of the one it was copied from, or with a thematic code.
        if (m_oElement.m_eCodeType == ECT_None || m_oElement.m_eCodingRecCode == CRC_Undefined) {
            m_oElement.m_eCodeType = ECT_Point;
            // Set for thematic codes too: an undefined timing would bring the element back into
            // this branch when it is next opened, and clear its code.
            m_oElement.m_eCodingRecCode = CRC_BeforeMeas;
            m_oElement.m_strCodeName.Clear();
            m_oElement.m_strAttribute.Clear();
        }
        // An undefined type counts as thematic, because the choice has just two entries.
        m_nChoice = GetCodeType(m_oElement.m_eCodeType) == SCT_FreeCode ? SCT_FreeCode : SCT_ThematicCodes;
        BuildDialog();
        SetKey(FK_F1, GUI::K_CONT_TOK, [this] {
            if (Take())
                Close(EC_KEY_CONT);
        });
        // F5 depends on the mode: it stores and goes on when adding, steps back when editing, and
        // is not set when inserting.
        if (eMode == EM_Add)
            SetKey(FK_F5, K_STORE_AND_NEXT, [this] { StoreAndNext(); });
        if (eMode == EM_Edit) {
            SetKey(FK_F5, K_PREVIOUS, [this] { Step(-1); });
            SetKey(FK_F6, K_NEXT, [this] { Step(+1); });
        }
    }

    const TemplateElementC& GetElement() const { return m_oElement; }
    /// Elements that were stored with the key that goes on to the next.
    bool HasStoredSome() const { return m_bStoredSome; }

private:
    // Builds the whole page anew from the members, because its lines depend on the kind of code.
    // It runs again after a change of kind and after each move to another element, so entries must
    // be in the members before the call.
    void BuildDialog()
    {
        GUI::DialogC& oPage = MakeDialog(DLG_Element);
        oPage.SetHelpId(HELP_Element);
        const auto nCount = m_oTemplate.m_vecElements.size();
        // Shows "3/12" when editing the third of twelve elements, and just "13" when adding one to
        // them.
        oPage.AddOutput(IC_String, P_ELEMENT)
            .SetString(m_eMode == EM_Edit ? UTL::Format("%u/%zu", m_oElement.m_ucNumber, nCount)
                                          : UTL::Format("%u", m_oElement.m_ucNumber));
        oPage.AddSpacer();
        oPage.AddChoice(P_CODE_TYPE, {{V_FREE_CODE, SCT_FreeCode}, {V_THEMATIC_CODE, SCT_ThematicCodes}})
            .Bind(m_nChoice)
            .OnChange([this] { OnCodeTypeChanged(); });
        // The timing applies to free codes alone; for thematic codes a spacer takes the place of
        // the line.
        if (m_nChoice == SCT_FreeCode)
            oPage.AddChoice(P_RECORD, {{V_BEFORE_POINT, CRC_BeforeMeas}, {V_AFTER_POINT, CRC_AfterMeas}})
                .Bind(m_oElement.m_eCodingRecCode);
        else
            oPage.AddSpacer();
        AddCodeLine(oPage);
        const SxsConfigModelC& oConfig = m_oModel.GetConfigModel();
        // The number is held from 0 and shown from 1, so a held 4 reads as attribute 5.
        if (oConfig.GetShowAttribute())
            oPage.AddLine(IC_String, UTL::Format(P_ATTRIBUTE, oConfig.GetAttribNum() + 1))
                .MayBeEmpty()
                .Bind(m_oElement.m_strAttribute);
        SetActiveDialog(DLG_Element);
    }

    /// The code is one of the job's codes of the kind chosen, or none, with the description that the job's code
    /// list gives it. A job without such codes leaves the code to be typed; it is then checked when it is taken.
    void AddCodeLine(GUI::DialogC& oPage)
    {
        // Emptied first, since the page is built repeatedly and the codes of the former kind must
        // not stay on offer.
        m_aoCodes.clear();
        const std::vector<ODM::DbCodeC::TypeT> aeTypes =
            m_nChoice == SCT_FreeCode ? std::vector{ODM::DbCodeC::CT_Free}
                                      : std::vector{ODM::DbCodeC::CT_Point, ODM::DbCodeC::CT_LineOrArea};
        QAF::ReadFromJob([&] {
            for (const ODM::DbCodeC::TypeT eType : aeTypes)
                for (const ODM::CodeRefC oCode : ODM::SelectCodes(m_oModel.GetTemplateHelper().GetDatabase(), eType))
                    m_aoCodes.push_back(oCode.Get());
        });
        // Point and line codes are merged into one order by name. The sort has to come before
        // AddCodeChoice, whose values are positions in this list.
        std::ranges::sort(m_aoCodes, UTL::LessNoCaseC(), &ODM::DbCodeC::strName);
        if (m_aoCodes.empty())
            oPage.AddLine(IC_String, P_CODE).MayBeEmpty().Bind(m_oElement.m_strCodeName);
        else
            AddCodeChoice(oPage);
        // Must exist before ShowDescription is called, which writes to it. Each rebuild replaces
        // the pointer.
        m_poDescription = &oPage.AddOutput(IC_String, QAF::P_DESCRIPTION_TOK);
        ShowDescription();
    }

    void AddCodeChoice(GUI::DialogC& oPage)
    {
        // Value 0 stands for no code, so the code at index i gets the value i + 1.
        std::vector<GUI::ChoiceC> aoChoices{{StringC(V_NO_CODE), 0}};
        for (std::size_t ulIndex = 0; ulIndex < m_aoCodes.size(); ++ulIndex)
            aoChoices.push_back({m_aoCodes[ulIndex].strName, static_cast<int>(ulIndex + 1)});
        oPage.AddChoice(P_CODE, aoChoices)
            .Bind(
                [this] {
                    // A name that the job does not offer is shown as value 0, no code. The third
                    // code of the list, at index 2, gives 3.
                    const auto itCode = FindOffered(m_oElement.m_strCodeName);
                    return GUI::ItemValueC(
                        itCode == m_aoCodes.end() ? 0 : static_cast<int>(itCode - m_aoCodes.begin()) + 1);
                },
                [this](const GUI::ItemValueC& oValue) {
                    // The reverse of the above: value 3 takes the code at index 2, and 0 or a
                    // value beyond the list clears the name.
                    const int nIndex = oValue.GetOr(0);
                    m_oElement.m_strCodeName = nIndex > 0 && static_cast<std::size_t>(nIndex) <= m_aoCodes.size()
                                                   ? m_aoCodes[static_cast<std::size_t>(nIndex) - 1].strName
                                                   : StringC();
                })
            .OnChange([this] {
                // The description is looked up by the element's code name, which holds the new
                // choice only after this.
                GetDialog(DLG_Element)->Store();
                ShowDescription();
            });
    }

    std::vector<ODM::DbCodeC>::const_iterator FindOffered(const StringC& strName) const
    {
        // Case is ignored, so a stored "tree" finds the job's "Tree"; storing the choice then
        // takes over the job's spelling.
        return std::ranges::find_if(m_aoCodes,
                                    [&](const ODM::DbCodeC& oCode) { return oCode.strName.EqualsNoCase(strName); });
    }

    void ShowDescription()
    {
        const auto itCode = FindOffered(m_oElement.m_strCodeName);
        // Without a match the line is emptied, so that no description of a former code remains.
        m_poDescription->SetString(itCode == m_aoCodes.end() ? StringC() : itCode->strDescription);
    }

    /// Another kind of code leaves the code and attribute of the former behind.
    void OnCodeTypeChanged()
    {
        // Comes before the clearing: it brings the new kind into m_nChoice, but also writes the
        // shown code and attribute, which would otherwise return.
        GetDialog(DLG_Element)->Store();
        m_oElement.m_strCodeName.Clear();
        m_oElement.m_strAttribute.Clear();
        if (m_nChoice == SCT_FreeCode && m_oElement.m_eCodingRecCode == CRC_Undefined)
            m_oElement.m_eCodingRecCode = CRC_BeforeMeas;
        BuildDialog();
    }

    /// The shown values into the element. False after a message.
    bool Take()
    {
        if (!Commit())
            return false;
        // Trimmed before the checks, so a code of nothing but blanks counts as none.
        m_oElement.m_strCodeName = m_oElement.m_strCodeName.Trimmed();
        // A free code may be left empty: the element keeps the free type and has no name.
        if (m_nChoice == SCT_FreeCode) {
            // A typed free code must be one of the job's too, as a picked one is.
            if (m_oElement.HasCode() && !FindJobCode({ODM::DbCodeC::CT_Free}, M_FREE_CODE_NOT_IN_JOB))
                return false;
            m_oElement.m_eCodeType = ECT_Free;
        } else if (m_oElement.HasCode()) {
            // Points are asked first, so a name that the job lists both as a point code and as a
            // line code is stored as a point code.
            const std::optional<ODM::DbCodeC::TypeT> eType =
                FindJobCode({ODM::DbCodeC::CT_Point, ODM::DbCodeC::CT_LineOrArea}, M_CODE_NOT_IN_JOB);
            if (!eType)
                return false;
            m_oElement.m_eCodeType = *eType == ODM::DbCodeC::CT_LineOrArea ? ECT_LineOrArea : ECT_Point;
        } else {
            // Not ECT_None, which the constructor takes for a new element: it would clear the
            // attribute at the next opening.
            m_oElement.m_eCodeType = ECT_Point;
        }
        const SxsConfigModelC& oConfig = m_oModel.GetConfigModel();
        // While the attribute is hidden, the element's copies stay as they are; WriteTemplates
        // sets them from the template in any case.
        if (oConfig.GetShowAttribute()) {
            m_oElement.m_ucAttributeNum = oConfig.GetAttribNum();
            m_oElement.m_bShowAttribute = true;
        }
        return true;
    }

    /// The kind of the first of these kinds under which the job lists the element's code; none after a message.
    std::optional<ODM::DbCodeC::TypeT> FindJobCode(std::initializer_list<ODM::DbCodeC::TypeT> aeTypes,
                                                   const UTL::TextC& oMissing) const
    {
        // Stays empty as well when the job cannot be read before a match, so this too ends in the
        // warning and the code is not taken.
        std::optional<ODM::DbCodeC::TypeT> eFound;
        QAF::ReadFromJob([&] {
            for (const ODM::DbCodeC::TypeT eCandidate : aeTypes)
                if (!eFound &&
                    ODM::FindCode(m_oModel.GetTemplateHelper().GetDatabase(), eCandidate, m_oElement.m_strCodeName))
                    eFound = eCandidate;
        });
        if (!eFound)
            GUI::ShowWarning(UTL::Format(oMissing, m_oElement.m_strCodeName), oMissing.TokenIdx());
        return eFound;
    }

    void StoreAndNext()
    {
        // Element 49 can be stored and leads to 50. At 50 the key does nothing, as no further one
        // would fit; that element is stored with F1.
        if (m_oElement.m_ucNumber > MAX_NUM_OF_ELEMENTS_IN_TEMPLATE - 1 || !Take())
            return;
        // Goes straight into the template of the screen below, so it stays even if the editor is
        // then left without confirming.
        m_oTemplate.m_vecElements.push_back(m_oElement);
        m_oTemplate.Renumber();
        m_bStoredSome = true;
        // Only the number moves on; the next element starts with the code, timing and attribute of
        // the one just stored.
        ++m_oElement.m_ucNumber;
        BuildDialog();
    }

    /// Saves the element shown, and shows its neighbour.
    void Step(int nStep)
    {
        if (!Take())
            return;
        auto& vecElements = m_oTemplate.m_vecElements;
        // The number counts from 1: element 3 is at index 2.
        const int nIndex = static_cast<int>(m_oElement.m_ucNumber) - 1;
        if (nIndex < 0 || nIndex >= static_cast<int>(vecElements.size()))
            return;
        vecElements[static_cast<std::size_t>(nIndex)] = m_oElement;
        m_bStoredSome = true;
        // At either end the element is stored but stays on show: from number 1 a step back gives
        // -1, and the method returns.
        const int nNext = nIndex + nStep;
        if (nNext < 0 || nNext >= static_cast<int>(vecElements.size()))
            return;
        // The neighbour brings its own number along, so a later F1 puts it back in its own place
        // and not in that of the element first opened.
        m_oElement = vecElements[static_cast<std::size_t>(nNext)];
        m_nChoice = GetCodeType(m_oElement.m_eCodeType) == SCT_FreeCode ? SCT_FreeCode : SCT_ThematicCodes;
        BuildDialog();
    }

    TemplateModelC& m_oModel;
    TemplateC& m_oTemplate;
    TemplateElementC m_oElement;
    std::vector<ODM::DbCodeC> m_aoCodes; ///< those offered on the code line, by name
    GUI::ComboLineCtrlC* m_poDescription = nullptr;
    ElementModeT m_eMode;
    int m_nChoice = SCT_ThematicCodes;
    bool m_bStoredSome = false;
};

/// A template on two tabs: its name, and its elements.
class TemplateHandlingControllerC : public GUI::TabbedControllerC {
public:
    // The values must equal those of ChildT in the list screen, because OpenEditor casts one to
    // the other.
    enum ModeT { HM_New = 1, HM_Edit, HM_Copy };

    TemplateHandlingControllerC(TemplateModelC& oModel, TemplateC oTemplate, ModeT eMode)
        : m_oModel(oModel), m_oTemplate(std::move(oTemplate)), m_eMode(eMode),
          m_strPreviousName(eMode == HM_Edit ? m_oTemplate.m_strName : StringC())
    {
        static constexpr UTL::TextC TITLES[] = {T_NEW_TEMPLATE, T_EDIT_TEMPLATE, T_COPY_TEMPLATE};
        SetTitle(TITLES[eMode - 1]);
        SetKey(FK_F1, QAF::K_STORE_TOK);
        GUI::DialogC& oGeneral = *AddPage(std::make_unique<GUI::DialogC>(), TT_GENERAL);
        oGeneral.SetHelpId(HELP_TemplateGeneral);
        oGeneral.AddSpacer();
        m_poNameCtrl =
            &oGeneral.AddLine(IC_String, P_TEMPLATE_NAME).MayBeEmpty().MaxChars(16).Bind(m_oTemplate.m_strName);
        m_poElementsPage = AddPage(std::make_unique<GUI::TableDialogC>(), TT_ELEMENTS);
        m_poElementsPage->SetHelpId(HELP_TemplateElements);
        m_poList = &m_poElementsPage->MakeList<GUI::ListMultiColCtrlC>();
        m_poList->AddCol(P_NUMBER, COL_Name);
        m_poList->AddCol(P_CODE, COL_Code);
        m_poList->AddCol(P_CODE_TYPE, COL_CodeType);
        // The constructor fills the list even without elements, which sets the function keys of
        // the page.
        FillList(0);
    }

    const TemplateC& GetTemplate() const { return m_oTemplate; }
    bool IsChanged() const { return m_bChanged; }

    // Stores into the template copy alone; the list screen takes it over after the close. The name
    // is checked first, then an empty template has to be confirmed, because the list screen does
    // not keep one.
    void OnF1Pressed() override
    {
        if (!Commit())
            return;
        m_oTemplate.m_strName = m_oTemplate.m_strName.Trimmed();
        if (!CheckName())
            return;
        if (m_oTemplate.m_vecElements.empty() && !GUI::Ask(M_EMPTY_TEMPLATE, MSG_EmptyTemplate)) {
            SetActivePage(PAGE_Elements);
            return;
        }
        // The template's points take the attribute that the settings show.
        const SxsConfigModelC& oConfig = m_oModel.GetConfigModel();
        // A template that was opened and confirmed without an edit still counts as changed if the
        // settings now differ from its attribute number or visibility.
        if (oConfig.GetAttribNum() != m_oTemplate.m_ucAttributeNum ||
            oConfig.GetShowAttribute() != m_oTemplate.m_bShowAttribute)
            m_bChanged = true;
        m_oTemplate.m_ucAttributeNum = oConfig.GetAttribNum();
        m_oTemplate.m_bShowAttribute = oConfig.GetShowAttribute();
        // A new or copied template has to be taken over in any case; an edited one counts here
        // when it was renamed.
        if (m_oTemplate.m_strName != m_strPreviousName || m_eMode != HM_Edit)
            m_bChanged = true;
        Close(EC_KEY_CONT);
    }

protected:
    void OnControllerClosed(int /*nId*/, int nExitCode) override
    {
        auto* poEditor = GetController<TemplateElementControllerC>(CTL_Element);
        if (!poEditor)
            return;
        // Both are fetched before RemoveController, after which poEditor must no longer be used.
        const TemplateElementC oElement = poEditor->GetElement();
        const bool bStoredSome = poEditor->HasStoredSome();
        RemoveController(CTL_Element);
        // Quit goes on through this screen, and the template is not handed over as confirmed.
        if (nExitCode == EC_KEY_QUIT) {
            Close(EC_KEY_QUIT);
            return;
        }
        // Elements that the editor stored on its way are already in the template, so they count
        // whatever key closed it.
        m_bChanged |= bStoredSome;
        auto& vecElements = m_oTemplate.m_vecElements;
        // Element number 3 gives index 2. The limit covers a number beyond the end, where an
        // insertion becomes an append.
        const std::size_t ulAt = std::min<std::size_t>(oElement.m_ucNumber - 1, vecElements.size());
        if (nExitCode == EC_KEY_CONT && m_eEditorMode == EM_Add) {
            vecElements.push_back(oElement);
            m_bChanged = true;
        } else if (nExitCode == EC_KEY_CONT && m_eEditorMode == EM_Insert) {
            // Inserting at index 2 moves the former third element to the fourth place; Renumber
            // below corrects the numbers.
            vecElements.insert(vecElements.begin() + static_cast<std::ptrdiff_t>(ulAt), oElement);
            m_bChanged = true;
        } else if (nExitCode == EC_KEY_CONT && ulAt < vecElements.size() && !(vecElements[ulAt] == oElement)) {
            // An element confirmed as it was changes nothing that the job would have to take.
            vecElements[ulAt] = oElement;
            m_bChanged = true;
        }
        m_oTemplate.Renumber();
        FillList(oElement.m_ucNumber - 1);
    }

private:
    static constexpr int CTL_Element = 2;

    bool CheckName()
    {
        // An edited template may keep its name, which the collection still contains. For a new one
        // or a copy the previous name is empty, so any name already in the collection is refused,
        // including that of the copied template.
        if (m_oTemplate.m_strName.IsEmpty()) {
            GUI::ShowNameEmpty(P_TEMPLATE_NAME);
        } else if (m_oTemplate.m_strName != m_strPreviousName &&
                   std::ranges::find(m_oModel.GetCollection().m_vecTemplates, m_oTemplate.m_strName,
                                     &TemplateC::m_strName) != m_oModel.GetCollection().m_vecTemplates.end()) {
            GUI::ShowNameExists(m_oTemplate.m_strName);
        } else {
            return true;
        }
        // The key can be pressed on the elements tab, so the tab with the name is brought up
        // before the focus is set.
        SetActivePage(PAGE_General);
        m_poNameCtrl->SetFocus();
        return false;
    }

    void FillList(std::size_t ulSelect)
    {
        m_poList->RemoveAllRows();
        for (std::size_t ulIndex = 0; ulIndex < m_oTemplate.m_vecElements.size(); ++ulIndex) {
            const TemplateElementC& oElement = m_oTemplate.m_vecElements[ulIndex];
            m_poList->AddRow(static_cast<int>(ulIndex), {UTL::Format("%u", oElement.m_ucNumber), DescribeCode(oElement),
                                                         DescribeCodeType(oElement)});
        }
        // In an empty list size() - 1 wraps to the largest value, so the minimum is ulSelect;
        // otherwise a place past the end selects the last row.
        m_poList->SetSelectedId(static_cast<int>(std::min(ulSelect, m_oTemplate.m_vecElements.size() - 1)));
        const std::size_t ulCount = m_oTemplate.m_vecElements.size();
        // Adding and inserting disappear at 50 elements, editing and deleting at none. Each change
        // of the elements comes through here, so the keys follow the count.
        const bool bRoom = ulCount < MAX_NUM_OF_ELEMENTS_IN_TEMPLATE;
        m_poElementsPage->SetKey(FK_F2, K_ADD, [this] { OpenElement(EM_Add); });
        m_poElementsPage->ShowKey(FK_F2, bRoom);
        m_poElementsPage->SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OpenElement(EM_Edit); });
        m_poElementsPage->ShowKey(FK_F3, ulCount > 0);
        m_poElementsPage->SetKey(FK_F4, QAF::K_DELETE_TOK, [this] { DeleteElement(); });
        m_poElementsPage->ShowKey(FK_F4, ulCount > 0);
        m_poElementsPage->SetKey(FK_F5, K_INSERT, [this] { OpenElement(EM_Insert); });
        m_poElementsPage->ShowKey(FK_F5, ulCount > 0 && bRoom);
    }

    std::size_t GetSelectedIndex() const
    {
        const int nId = m_poList->GetSelectedId();
        // No selection also gives 0, which is no valid index in an empty list; callers compare it
        // with the size.
        return nId < 0 ? 0 : static_cast<std::size_t>(nId);
    }

    void OpenElement(ElementModeT eMode)
    {
        const auto& vecElements = m_oTemplate.m_vecElements;
        const std::size_t ulSelected = GetSelectedIndex();
        // A new element begins as a copy of the selected one and so proposes its code and
        // attribute. In an empty template it is a default element, to which the editor gives a
        // thematic type.
        TemplateElementC oElement = ulSelected < vecElements.size() ? vecElements[ulSelected] : TemplateElementC();
        // With five elements and the second selected, adding gives number 6, while editing and
        // inserting give 2.
        if (eMode == EM_Add)
            oElement.m_ucNumber = static_cast<unsigned>(vecElements.size() + 1);
        else
            oElement.m_ucNumber = static_cast<unsigned>(ulSelected + 1);
        // Kept because OnControllerClosed learns the exit code but not the mode.
        m_eEditorMode = eMode;
        RunController(CTL_Element,
                      std::make_unique<TemplateElementControllerC>(m_oModel, m_oTemplate, oElement, eMode));
    }

    void DeleteElement()
    {
        const std::size_t ulSelected = GetSelectedIndex();
        auto& vecElements = m_oTemplate.m_vecElements;
        if (ulSelected >= vecElements.size() ||
            !GUI::Ask(UTL::Format(M_DELETE_ELEMENT, static_cast<int>(ulSelected + 1)), MSG_AskDelete))
            return;
        vecElements.erase(vecElements.begin() + static_cast<std::ptrdiff_t>(ulSelected));
        m_oTemplate.Renumber();
        m_bChanged = true;
        // Selects the element above the deleted one, or the new first one if the first was
        // deleted.
        FillList(ulSelected == 0 ? 0 : ulSelected - 1);
    }

    TemplateModelC& m_oModel;
    // Declared before m_strPreviousName, whose initializer reads the name from here and not from
    // the moved parameter.
    TemplateC m_oTemplate;
    ModeT m_eMode;
    StringC m_strPreviousName;
    GUI::ComboLineCtrlC* m_poNameCtrl;
    GUI::TableDialogC* m_poElementsPage;
    GUI::ListMultiColCtrlC* m_poList;
    ElementModeT m_eEditorMode = EM_Add;
    bool m_bChanged = false;
};

} // namespace

TemplatesManagementControllerC::TemplatesManagementControllerC(UTL::RefPtrC<TemplateModelC> poModel)
    : m_poModel(std::move(poModel))
{
    SetTitle(T_TEMPLATES);
    auto& oPage = MakeDialog<GUI::TableDialogC>(DLG_List, T_TEMPLATES);
    oPage.SetHelpId(HELP_Templates);
    m_poList = &oPage.MakeList<GUI::ListMultiColCtrlC>();
    m_poList->AddCol(P_TEMPLATE_NAME, COL_Name);
    m_poList->AddCol(P_ELEMENTS, COL_Elements, GUI::AL_RIGHT);
    m_poList->ConfirmWithKey();
    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_F2, QAF::K_NEW_TOK, [this] { OpenEditor(CTL_TemplateNew); });
    SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OpenEditor(CTL_TemplateEdit); });
    SetKey(FK_F4, QAF::K_DELETE_TOK, [this] { Delete(); });
    SetKey(FK_F5, K_COPY, [this] { OpenEditor(CTL_TemplateCopy); });
}

void TemplatesManagementControllerC::OnActivate()
{
    FillList(m_poModel->GetCollection().GetTemplateNameLast());
}

void TemplatesManagementControllerC::FillList(const StringC& strSelect)
{
    const auto& vecTemplates = m_poModel->GetCollection().m_vecTemplates;
    m_poList->RemoveAllRows();
    // Without a match the first row is selected, as when the template last chosen no longer
    // exists.
    int nSelect = 0;
    for (std::size_t ulIndex = 0; ulIndex < vecTemplates.size(); ++ulIndex) {
        m_poList->AddRow(static_cast<int>(ulIndex), {vecTemplates[ulIndex].m_strName,
                                                     UTL::Format("%zu", vecTemplates[ulIndex].m_vecElements.size())});
        if (vecTemplates[ulIndex].m_strName == strSelect)
            nSelect = static_cast<int>(ulIndex);
    }
    m_poList->SetSelectedId(nSelect);
    UpdateFunctionKeys();
}

void TemplatesManagementControllerC::UpdateFunctionKeys()
{
    const std::size_t ulCount = m_poModel->GetCollection().m_vecTemplates.size();
    // Copying needs both a template and room for another, so F5 is hidden at 0 and at 50.
    ShowKey(FK_F2, ulCount < MAX_NUM_OF_TEMPLATES);
    ShowKey(FK_F3, ulCount > 0);
    ShowKey(FK_F4, ulCount > 0);
    ShowKey(FK_F5, ulCount > 0 && ulCount < MAX_NUM_OF_TEMPLATES);
}

// The pointer leads into the vector of the collection and is void once a template is inserted or
// erased.
const TemplateC* TemplatesManagementControllerC::GetSelected() const
{
    const auto& vecTemplates = m_poModel->GetCollection().m_vecTemplates;
    const int nId = m_poList->GetSelectedId();
    // FillList selects row 0 even in an empty list, so the range has to be checked here.
    return nId >= 0 && static_cast<std::size_t>(nId) < vecTemplates.size()
               ? &vecTemplates[static_cast<std::size_t>(nId)]
               : nullptr;
}

void TemplatesManagementControllerC::OpenEditor(ChildT eChild)
{
    const TemplateC* poSelected = GetSelected();
    if (eChild != CTL_TemplateNew && !poSelected)
        return;
    TemplateC oTemplate = eChild == CTL_TemplateNew ? TemplateC() : *poSelected;
    // The editor may rename the template; this is the name under which the old entry is found when
    // it closes.
    m_strEditedName = eChild == CTL_TemplateEdit ? oTemplate.m_strName : StringC();
    const auto eMode = static_cast<TemplateHandlingControllerC::ModeT>(eChild);
    RunController(eChild, std::make_unique<TemplateHandlingControllerC>(*m_poModel, std::move(oTemplate), eMode));
}

void TemplatesManagementControllerC::OnControllerClosed(int nId, int nExitCode)
{
    auto* poEditor = GetController<TemplateHandlingControllerC>(nId);
    if (!poEditor)
        return;
    const TemplateC oEdited = poEditor->GetTemplate();
    const bool bChanged = poEditor->IsChanged();
    RemoveController(nId);
    if (nExitCode == EC_KEY_QUIT) {
        // Quit from the editor drops only what it shows; what this screen changed before goes to the job.
        WriteIfChanged();
        Close(EC_KEY_QUIT);
        return;
    }
    // Nothing to take over: the list is filled again with the same template selected.
    if (nExitCode != EC_KEY_CONT || !bChanged) {
        FillList(GetSelected() ? GetSelected()->m_strName : StringC());
        return;
    }
    auto& vecTemplates = m_poModel->GetCollection().m_vecTemplates;
    if (nId == CTL_TemplateEdit)
        if (const auto itOld = std::ranges::find(vecTemplates, m_strEditedName, &TemplateC::m_strName);
            itOld != vecTemplates.end())
            vecTemplates.erase(itOld);
    // The list stays in the order of the names; a template emptied of its elements is gone.
    if (!oEdited.m_vecElements.empty()) {
        // The new entry goes before the first greater name, ignoring case: "dam" lands between
        // "Bridge" and "Road". Without a greater name it goes to the end. The old entry is erased
        // before, since a new name may belong elsewhere.
        const auto itAfter = std::ranges::find_if(vecTemplates, [&](const TemplateC& oOther) {
            return oOther.m_strName.CompareNoCase(oEdited.m_strName) > 0;
        });
        vecTemplates.insert(itAfter, oEdited);
    }
    m_poModel->m_bChanged = true;
    FillList(oEdited.m_strName);
}

void TemplatesManagementControllerC::Delete()
{
    const TemplateC* poSelected = GetSelected();
    if (!poSelected || !GUI::Ask(UTL::Format(M_DELETE_TEMPLATE, poSelected->m_strName), MSG_AskDelete))
        return;
    auto& vecTemplates = m_poModel->GetCollection().m_vecTemplates;
    // Worked out before the erase, which makes poSelected void.
    const auto nIndex = static_cast<std::ptrdiff_t>(poSelected - vecTemplates.data());
    vecTemplates.erase(vecTemplates.begin() + nIndex);
    m_poModel->m_bChanged = true;
    // Selects the template before the deleted one: after index 4 it is 3, after 0 the new first
    // one.
    FillList(vecTemplates.empty()
                 ? StringC()
                 : vecTemplates[static_cast<std::size_t>(std::max<std::ptrdiff_t>(nIndex - 1, 0))].m_strName);
}

bool TemplatesManagementControllerC::WriteIfChanged()
{
    if (!m_poModel->m_bChanged)
        return true;
    if (m_poModel->GetTemplateHelper().WriteTemplates() != Sxs_Ok)
        return false;
    // Cleared after a successful write only, so a refused one is tried again at the next attempt.
    m_poModel->m_bChanged = false;
    return true;
}

void TemplatesManagementControllerC::OnF1Pressed()
{
    const TemplateC* poSelected = GetSelected();
    if (!poSelected) {
        GUI::ShowInformation(M_NO_TEMPLATE, MSG_NoTemplate);
        return;
    }
    TemplateHelperC& oHelper = m_poModel->GetTemplateHelper();
    // Set before writing, because WriteTemplates stores this name along with the templates;
    // without changes the name is written alone.
    oHelper.GetTemplateCollection().SetTemplateNameLast(poSelected->m_strName);
    const bool bWritten = m_poModel->m_bChanged ? WriteIfChanged() : oHelper.WriteTemplateNameLastUsed() == Sxs_Ok;
    if (bWritten)
        Close(EC_KEY_CONT);
}

/// Back writes the changes too; if the job refuses them, the screen stays with them, and quit leaves them.
bool TemplatesManagementControllerC::CanClose(bool bAsked)
{
    // After a successful F1 nothing is left marked as changed, so WriteIfChanged answers true
    // without writing again.
    return !bAsked || WriteIfChanged();
}

} // namespace SXS
