/*
 * Lets the user choose or type a code with attributes, and checks it before a point is stored. The
 * code box and its list share one iterator, which reads the job's codes again before each choice.
 * The lines of the page work on the survey model, and CodeControllerConfigC compares that model
 * with the entries it last accepted. CreateCodePage has to come first: until then there is no
 * model, so the checks pass and Store writes nothing.
 */
#include "Measure/QAF_CodePage.hpp"

#include "GUI_FrontEnd.hpp"
#include "GUI_MenuDialog.hpp"
#include "GUI_Message.hpp"
#include "GUI_Tabs.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_CodeBox.hpp"
#include "QAF_SurveyTexts.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Format.hpp"
#include "UTL_Texts.hpp"

namespace QAF {

using namespace SurveyTexts;

namespace {

constexpr int CTL_CodeList = 0;
// Holds for the dialog for a new code and for text set in the box: 16 characters pass, 17 are
// refused.
constexpr int MAX_CODE_SIZE = 16;
constexpr int ATTRIBUTES_ON_PAGE = 4;

// Offers the listed codes as a menu, with a second dialog for a new one. It works directly on the
// iterator of the box, which must outlive it.
class CodeListControllerC : public GUI::ControllerC {
public:
    explicit CodeListControllerC(CodesIteratorC& oCodes) : m_oCodes(oCodes)
    {
        auto& oMenu = MakeDialog<GUI::MenuDialogC>(DLG_List, T_CODES);
        for (int nIndex = 0; nIndex < oCodes.GetItemCount(); ++nIndex)
            oCodes.Visit(nIndex, [&] {
                // Items are added in index order, so the iterator's index also serves as the
                // selected id. Each action keeps its index, so the iterator must not be refreshed
                // while the menu is open.
                oMenu.AddItem({.strText = oCodes.GetElementStr(),
                               .fnAction = [this, nIndex] { Choose(nIndex); },
                               .strDescription = oCodes.GetCode().strDescription});
            });
        oMenu.SetSelectedId(oCodes.GetIndex());
        oMenu.SetKey(FK_F2, K_NEW_CODE, [this] { SetActiveDialog(DLG_New); });

        GUI::DialogC& oNew = *AddDialog(DLG_New, std::make_unique<GUI::DialogC>(T_NEW_CODE));
        oNew.AddLine(IC_String, P_CODE).MaxChars(MAX_CODE_SIZE).Required().Bind(m_oNewCode.strName);
        oNew.AddLine(IC_String, P_CODE_DESCRIPTION).Bind(m_oNewCode.strDescription);
        oNew.SetKey(FK_F1, GUI::K_OK_TOK);
    }

protected:
    void OnDialogClosed(int nId, int nExitCode) override
    {
        if (nId != DLG_New || nExitCode != EC_KEY_CONT)
            return;
        // A name that is already listed selects the listed code, with the description it has
        // there.
        m_oCodes.Select(m_oNewCode);
        Close(EC_KEY_CONT);
    }

private:
    enum DialogT { DLG_List, DLG_New };

    void Choose(int nIndex)
    {
        m_oCodes.MoveTo(nIndex);
        Close(EC_KEY_CONT);
    }

    CodesIteratorC& m_oCodes;
    ODM::DbCodeC m_oNewCode;
};

class CodePageC : public GUI::DialogC {
public:
    explicit CodePageC(SurveyModelC* poModel) { SetModel(poModel); }

protected:
    void CreateCtrls() override
    {
        // The options are read once, when the lines are made. The attribute lines count up from
        // SMC_TYP_Attribute1, so those enumerators must stay consecutive.
        const unsigned uOptions = GetModelAs<SurveyModelC>()->GetOptions();
        AddStockLine(*this, SMC_TYP_ThematicCode, GetModel());
        AddStockLine(*this, SMC_TYP_CodeDescription, GetModel());
        for (int nIndex = 0; nIndex < ATTRIBUTES_ON_PAGE && (uOptions & SurveyModelC::OPT_Attributes) != 0; ++nIndex)
            AddStockLine(*this, static_cast<StockLineT>(SMC_TYP_Attribute1 + nIndex), GetModel());
        if ((uOptions & SurveyModelC::OPT_FreeCode) != 0)
            AddStockLine(*this, SMC_TYP_FreeCode, GetModel());
    }
};

/// The code's name, then the attributes.
std::vector<StringC> GetEntries(const SurveyModelC& oModel)
{
    // CheckAndStore relies on the code's name being the first entry.
    std::vector<StringC> astrEntries{oModel.GetCode().strName};
    for (int nIndex = 0; nIndex < SurveyModelC::ATTRIBUTE_COUNT; ++nIndex)
        astrEntries.push_back(oModel.GetAttribute(nIndex));
    return astrEntries;
}

/// The first thematic code of another name that any record of the point has; empty if there is none.
StringC FindOtherCode(const StringC& strPointId, const StringC& strCode)
{
    ODM::PointFilterC oFilter;
    oFilter.strName = strPointId;
    oFilter.nExcludedFlags = ODM::PF_Deleted;
    for (const ODM::PointRefC& oPoint : ODM::SelectPoints(GetMeasJob(), oFilter))
        for (const ODM::DbCodeInstanceC& oInstance : oPoint.Get().aoCodes)
            if (oInstance.oCode.eType == ODM::DbCodeC::CT_Point && !oInstance.oCode.strName.EqualsNoCase(strCode))
                return oInstance.oCode.strName;
    return {};
}

} // namespace

// Entry 0 is the empty code that stands for no choice. It must exist before Refresh, which keeps
// it and reads the rest behind it.
CodesIteratorC::CodesIteratorC(ODM::DbCodeC::TypeT eType) : m_eType(eType), m_aoCodes{{.eType = eType}}
{
    CodesIteratorC::Refresh();
}

StringC CodesIteratorC::GetElementStr() const
{
    return GetIndex() == 0 ? StringC(UTL::V_NONE) : GetCode().strName;
}

bool CodesIteratorC::Refresh()
{
    // This has to be a copy, because resize destroys the entries behind the first. Select then
    // finds the code again by name: if WALL was entry 2 and the job now lists FENCE, TREE and
    // WALL, it becomes entry 3. A selected code that the job does not list is added again, also
    // when there is no job or reading fails.
    const ODM::DbCodeC oSelected = GetCode();
    m_aoCodes.resize(1);
    const bool bRead = GetMeasJob() && ReadFromJob([this] {
                           for (const ODM::CodeRefC& oCode : ODM::SelectCodes(GetMeasJob(), m_eType))
                               m_aoCodes.push_back(oCode.Get());
                       });
    Select(oSelected);
    return bRead;
}

void CodesIteratorC::Select(const ODM::DbCodeC& oCode)
{
    const auto itListed = std::ranges::find_if(
        m_aoCodes, [&](const ODM::DbCodeC& oListed) { return oListed.strName.EqualsNoCase(oCode.strName); });
    // The index is taken before emplace_back, which makes the iterator invalid. With three entries
    // and an unlisted name it is 3, just where the new entry goes. An empty name finds entry 0.
    const int nIndex = static_cast<int>(itListed - m_aoCodes.begin());
    if (itListed == m_aoCodes.end())
        m_aoCodes.emplace_back(oCode).eType = m_eType;
    MoveTo(nIndex);
}

bool CodeBoxC::HandleInput(const GUI::InputC& oInput)
{
    if (oInput.eKind != GUI::InputC::IK_SetValue)
        return ComboBoxDynCtrlC::HandleInput(oInput);

    const StringC strName = StringC(oInput.strText).Trimmed();
    if (strName.GetLength() > MAX_CODE_SIZE) {
        // The input counts as handled although it is refused, and the selection stays as it was.
        GUI::ShowError(UTL::Format(GUI::M_INPUT_TOO_LONG, GetLineLabel(), MAX_CODE_SIZE));
        return true;
    }
    // Reading the list first lets a name that has since joined the job be found there instead of
    // being added as new. The word for no choice becomes an empty name and so selects entry 0.
    GetCodes().Refresh();
    GetCodes().Select({.strName = strName == UTL::V_NONE ? StringC() : strName});
    Fire(CE_ChoiceChanged);
    return true;
}

void CodeBoxC::OpenList()
{
    // The menu is filled in the controller's constructor, so the list must be up to date before
    // that.
    GetCodes().Refresh();
    RunController(CTL_CodeList, std::make_unique<CodeListControllerC>(GetCodes()));
}

std::unique_ptr<GUI::DialogC> CodeControllerConfigC::CreateCodePage(SurveyModelC* poModel)
{
    // The model is kept by pointer and must stay alive as long as this object uses it. The entries
    // it has now become the state that IsCodeChanged compares with.
    m_poModel = poModel;
    m_astrAccepted = GetEntries(*poModel);
    return std::make_unique<CodePageC>(poModel);
}

bool CodeControllerConfigC::IsCodeChanged() const
{
    // Compares the code's name and the attributes; a change to the description or the free code
    // alone does not count.
    return m_poModel && GetEntries(*m_poModel) != m_astrAccepted;
}

bool CodeControllerConfigC::CheckAndStore()
{
    if (!m_poModel)
        return true;
    std::vector<StringC> astrEntries = GetEntries(*m_poModel);
    // Attributes need a code: an empty name with one attribute filled in is refused, while entries
    // that are all empty pass. Accepting renews the state for IsCodeChanged and writes nothing to
    // the job.
    if (astrEntries.front().IsEmpty() && !std::ranges::all_of(astrEntries, &StringC::IsEmpty)) {
        GUI::ShowError(M_ATTRIBUTES_NEED_CODE);
        return false;
    }
    m_astrAccepted = std::move(astrEntries);
    return true;
}

bool CodeControllerConfigC::CheckMissmatch(const StringC& strPointId) const
{
    const StringC strCode = m_poModel ? m_poModel->GetCode().strName : StringC();
    StringC strOther;
    // Without a code there is nothing to compare, so the job is not read. A failed read gives
    // false, just as when the user declines.
    if (!strCode.IsEmpty() && !ReadFromJob([&] { strOther = FindOtherCode(strPointId, strCode); }))
        return false;
    return strOther.IsEmpty() || GUI::Ask(UTL::Format(M_CODE_MISMATCH, strPointId, strOther, strCode));
}

bool CodeControllerConfigC::CheckBeforeStore()
{
    return CheckAndStore() && CheckMissmatch(m_poModel ? m_poModel->GetPointId() : StringC());
}

bool CodeControllerConfigC::Store(const ODM::PointRefC& oPoint) const
{
    // Having no model counts as success, so a point can be stored without a code page.
    return !m_poModel || WriteToJob([&] { oPoint.SetCodes(m_poModel->GetCodeSet()); });
}

bool IsTriggerKey(const GUI::InputC& oInput, const GUI::DialogC& oDialog)
{
    if (oInput.eKind != GUI::InputC::IK_Enter)
        return false;
    // In a tabbed dialog the focus is looked up on the active page. Enter triggers unless the
    // focused line holds a dynamic combo box, which needs the key itself.
    const auto* poFrame = dynamic_cast<const GUI::TabbedDialogC*>(&oDialog);
    const GUI::DialogC* poPage = poFrame ? poFrame->GetPage(poFrame->GetActivePage()) : &oDialog;
    const auto* poLine = poPage ? dynamic_cast<const GUI::ComboLineCtrlC*>(poPage->GetFocus()) : nullptr;
    return !poLine || !poLine->GetComboBoxDynInputCtrl();
}

} // namespace QAF
