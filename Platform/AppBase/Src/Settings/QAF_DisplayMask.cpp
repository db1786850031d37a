/*
 * Keeps display masks, which are named lists of line ids, and lets the user choose, edit and view
 * them. Each mask is a configuration set of its own, found by application, sensor kind and index;
 * if it cannot be read, a built-in default takes its place. A stored change is announced as an
 * application event, on which the choice controls list the names again and the mask pages rebuild
 * their lines. Configurations refer to a mask by name, so the editor notes each rename in the
 * configuration model.
 */
#include "Settings/QAF_DisplayMask.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Application.hpp"
#include "GUI_Message.hpp"
#include "GUI_Tabs.hpp"
#include "QAF_SettingsTexts.hpp"
#include "Settings/QAF_PlatformSets.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_Events.hpp"
#include "UTL_Format.hpp"
#include "UTL_Texts.hpp"

namespace QAF {

namespace {

constexpr int DLG_Editor = 0;

constexpr int OFFERED_ATTRIBUTES = 4;

/// The masks that come filled; the last is the surveyor's own.
enum StockMaskT { MASK_Survey, MASK_Coordinates, MASK_Code };

bool IsSpacer(int nLine)
{
    return nLine == SMC_TYP_LineSpaceFull || nLine == SMC_TYP_LineSpaceHalf;
}

// Edits a copy of one mask. The controls are bound to the fields of m_oMask, and the stored mask
// stays as it is until UpdateModel succeeds in writing the copy.
class MaskEditorDialogC : public GUI::DialogC {
public:
    MaskEditorDialogC(AppConfigModelC& oConfig, int nIndex)
        : DialogC(T_EDIT_MASK), m_poConfig(&oConfig), m_oMasks(oConfig), m_nIndex(nIndex), m_oMask(m_oMasks.Get(nIndex))
    {
        SetKey(FK_F1, K_STORE_TOK);
        SetKey(FK_F4, K_CLEAR_TOK, [this] { ShowLines({}); });
        SetKey(FK_F5, K_DEFAULT_TOK, [this] { ShowLines(m_oMasks.GetDefault(m_nIndex)); });
    }

protected:
    void CreateCtrls() override
    {
        m_poName = &AddLine(IC_String, P_NAME_TOK).MaxChars(DisplayMaskC::MAX_NAME_SIZE).Required();
        m_poName->Bind(m_oMask.strName);

        std::vector<GUI::ChoiceC> aoChoices;
        for (const int nLine : m_oMasks.GetOfferedLines())
            aoChoices.push_back({GetLineText(nLine), nLine});
        for (int nRow = 0; nRow < DisplayMaskC::LINE_COUNT; ++nRow)
            AddChoice(UTL::Format(P_MASK_LINE, nRow + 1), aoChoices).Bind(m_oMask.anLines[nRow]);
    }

    GUI::CheckResultC CheckCtrls() override
    {
        const StringC strName = m_poName->GetString();
        const int nOwner = m_oMasks.Find(strName);
        // Masks are looked up by name, so a name must belong to one mask only and must not equal
        // the text for no mask. A match with the edited mask itself is allowed; this lets the user
        // keep the name or change just its case.
        if (strName == UTL::V_NONE || (nOwner != GUI::NO_ID && nOwner != m_nIndex)) {
            GUI::ShowNameExists(strName);
            return {CHECK_Refused, m_poName};
        }
        return DialogC::CheckCtrls();
    }

    void UpdateModel() override
    {
        // Both values must be taken before Set: once the mask is stored under a new name, the old
        // one can no longer be looked up.
        const bool bInUse = m_oMasks.Find(m_poConfig->GetDspMaskName()) == m_nIndex;
        const StringC strOldName = m_oMasks.Get(m_nIndex).strName;
        if (!m_oMasks.Set(m_nIndex, m_oMask)) {
            GUI::ShowError(M_SETTINGS_NOT_STORED);
            return;
        }
        // Noted even if the mask is not selected in the model. The stored configuration may still
        // use the old name, and it comes back when the user drops the edits.
        if (strOldName != m_oMask.strName) {
            m_poConfig->NoteDspMaskRenamed(strOldName, m_nIndex);
            m_poConfig->SetChanged();
        }
        // The model's own reference has to follow the new name at once, or it would point to no
        // mask.
        if (bInUse && m_poConfig->GetDspMaskName() != m_oMask.strName) {
            m_poConfig->SetDspMaskName(m_oMask.strName);
            m_poConfig->SetChanged();
        }
    }

private:
    void ShowLines(const DisplayMaskC& oMask)
    {
        // Replaces the lines but keeps the name typed so far, which is read from its control
        // before the assignment. The controls are bound to this member, so it is changed in place
        // and then shown by Refresh.
        m_oMask = {m_poName->GetString(), oMask.anLines};
        Refresh();
    }

    UTL::RefPtrC<AppConfigModelC> m_poConfig;
    DisplayMaskSetC m_oMasks;
    int m_nIndex;
    DisplayMaskC m_oMask;
    GUI::ComboLineCtrlC* m_poName = nullptr;
};

} // namespace

DisplayMaskSetC::DisplayMaskSetC(const AppConfigModelC& oModel)
    : DisplayMaskSetC(oModel.GetApplicationId(), oModel.GetSensorKind())
{
}

DisplayMaskC DisplayMaskSetC::Get(int nIndex) const
{
    CPI::ConfigSetArchiveC oArchive(m_nApplication, GetSetNumber(nIndex));
    if (!oArchive.Load())
        return GetDefault(nIndex);

    DisplayMaskC oMask{oArchive.ReadString()};
    for (int& nLine : oMask.anLines)
        oArchive.Read(nLine);
    // Checked once after all the reads. If any of them failed, the whole default is returned, so a
    // mask is never a mixture of stored and missing lines.
    return oArchive.HasReadFailed() ? GetDefault(nIndex) : oMask;
}

bool DisplayMaskSetC::Set(int nIndex, const DisplayMaskC& oMask) const
{
    CPI::ConfigSetArchiveC oArchive(m_nApplication, GetSetNumber(nIndex), 1);
    oArchive.WriteString(oMask.strName);
    for (const int nLine : oMask.anLines)
        oArchive.Write(nLine);
    if (!oArchive.Store())
        return false;
    // Listeners read the mask again from its archive, so they may be told only after the store has
    // succeeded.
    GetApplicationEvents().Notify(AE_DisplayMaskChanged, nIndex);
    return true;
}

// Reads the masks in index order and returns the first whose name matches without regard to case,
// or NO_ID. Stored names count here, and default names only for masks that cannot be read.
int DisplayMaskSetC::Find(const StringC& strName) const
{
    for (int nIndex = 0; nIndex < MASK_COUNT; ++nIndex)
        if (Get(nIndex).strName.EqualsNoCase(strName))
            return nIndex;
    return GUI::NO_ID;
}

// The sensor kind selects the height lines and, for the survey mask, the measured values as well.
// An index beyond the stock masks gives the user's own mask, which starts with the point id alone.
DisplayMaskC DisplayMaskSetC::GetDefault(int nIndex) const
{
    const bool bGnss = m_eSensor == SDI::MS_Gnss;
    const int nTargetHeight = bGnss ? SMC_TYP_AntennaHeight : SMC_TYP_ReflectorHeight;
    switch (nIndex) {
    case MASK_Survey:
        if (bGnss)
            return {V_MASK_SURVEY, {SMC_TYP_PointId, nTargetHeight, SMC_TYP_LineSpaceFull, SMC_TYP_Quality3D}};
        return {V_MASK_SURVEY,
                {SMC_TYP_PointId, nTargetHeight, SMC_TYP_LineSpaceFull, SMC_TYP_AngleHz, SMC_TYP_AngleV,
                 SMC_TYP_HorizDist, SMC_TYP_HeightDiff}};
    case MASK_Coordinates:
        return {V_MASK_COORDINATES,
                {SMC_TYP_PointId, nTargetHeight, SMC_TYP_LineSpaceFull, SMC_TYP_Easting, SMC_TYP_Northing,
                 bGnss ? SMC_TYP_GnssHeight : SMC_TYP_Height}};
    case MASK_Code:
        return {V_MASK_CODE,
                {SMC_TYP_PointId, SMC_TYP_ThematicCode, SMC_TYP_CodeDescription, SMC_TYP_Attribute1,
                 SMC_TYP_Attribute1 + 1}};
    default: return {V_MASK_OWN, {SMC_TYP_PointId}};
    }
}

// Contains the line ids that GetDefault lists for the same sensor kind, so the editor can show
// them as choices. A line added to a default mask has to be offered here too.
std::vector<int> DisplayMaskSetC::GetOfferedLines() const
{
    std::vector<int> anLines{SMC_TYP_LineSpaceFull, SMC_TYP_LineSpaceHalf, SMC_TYP_PointId, SMC_TYP_Easting,
                             SMC_TYP_Northing};
    if (m_eSensor == SDI::MS_Gnss)
        anLines.insert(anLines.end(), {SMC_TYP_GnssHeight, SMC_TYP_AntennaHeight, SMC_TYP_Quality3D});
    else
        anLines.insert(anLines.end(), {SMC_TYP_Height, SMC_TYP_ReflectorHeight, SMC_TYP_Reflector, SMC_TYP_AngleHz,
                                       SMC_TYP_AngleV, SMC_TYP_SlopeDist, SMC_TYP_HorizDist, SMC_TYP_HeightDiff});
    anLines.insert(anLines.end(), {SMC_TYP_ThematicCode, SMC_TYP_CodeDescription, SMC_TYP_FreeCode});
    // Attribute ids follow one another: with OFFERED_ATTRIBUTES at 4, the last one offered is
    // SMC_TYP_Attribute1 + 3.
    for (int nAttribute = 0; nAttribute < OFFERED_ATTRIBUTES; ++nAttribute)
        anLines.push_back(SMC_TYP_Attribute1 + nAttribute);
    return anLines;
}

int DisplayMaskSetC::GetSetNumber(int nIndex) const
{
    // Each sensor kind owns a block of MASK_COUNT sets. Kind value 2 with index 1 gives
    // SET_FirstDisplayMask + 2 * MASK_COUNT + 1. The index must stay below MASK_COUNT, and
    // changing that count or the sensor values would make stored masks turn up in other places.
    return SET_FirstDisplayMask + static_cast<int>(m_eSensor) * MASK_COUNT + nIndex;
}

DisplayMaskCtrlC::DisplayMaskCtrlC(AppConfigModelC* poModel, const StringC& strLabel)
    : ComboLineCtrlC(IC_ComboBox, strLabel.IsEmpty() ? P_DISPLAY_MASK : strLabel), m_poConfig(poModel)
{
    // The list must be filled before a name can be selected in it. The model is used right away,
    // so it must not be null.
    ListMasks();
    SetSelectedName(poModel->GetDspMaskName());
    m_oEventObserver.Attach(GetApplicationEvents());
}

void DisplayMaskCtrlC::SetSelectedName(const StringC& strName)
{
    const int nIndex = DisplayMaskSetC(*m_poConfig).Find(strName);
    // Entry 0 means no mask, so mask index 2 sits at entry 3. A name that is not found selects
    // entry 0.
    SetSelectedIndex(nIndex == GUI::NO_ID ? 0 : nIndex + 1);
}

bool DisplayMaskCtrlC::EditSelectedMask() const
{
    return EditDisplayMask(*m_poConfig, GetSelectedName());
}

DisplayMaskCtrlC& DisplayMaskCtrlC::BindToModel()
{
    Bind([this] { return GUI::ItemValueC(m_poConfig->GetDspMaskName()); },
         [this](const GUI::ItemValueC&) {
             // If neither the control nor the model has a mask, the model is left alone. Otherwise
             // an empty name would be replaced by the text for no mask, although both mean the
             // same.
             if (HasMask() || m_poConfig->HasDspMask())
                 m_poConfig->SetDspMaskName(GetSelectedName());
         });
    return *this;
}

void DisplayMaskCtrlC::MergeKeys(GUI::KeySetT& aKeys) const
{
    ComboLineCtrlC::MergeKeys(aKeys);
    // Set after the base class has merged its keys, so it takes the place of an F3 entry made
    // there. Without a mask there is nothing to edit and the key is left as it was.
    if (HasMask())
        aKeys[FK_F3] = GUI::KeyC{K_EDIT_MASK_TOK, [this] { EditSelectedMask(); }};
}

void DisplayMaskCtrlC::ListMasks()
{
    // The selection is kept by index rather than by name, so a mask that was just renamed stays
    // selected.
    const int nSelected = GetSelectedIndex();
    const DisplayMaskSetC oMasks(*m_poConfig);
    RemoveAllItems();
    AddItem(UTL::V_NONE);
    for (int nIndex = 0; nIndex < DisplayMaskSetC::MASK_COUNT; ++nIndex)
        AddItem(oMasks.Get(nIndex).strName);
    SetSelectedIndex(nSelected);
}

void DisplayMaskCtrlC::OnApplicationEvent(int nCode, int /*nValue*/)
{
    if (nCode == AE_DisplayMaskChanged)
        ListMasks();
}

DisplayMaskDialogC::DisplayMaskDialogC(const DisplayMaskSetC& oMasks, int nIndex, GUI::ModelC* poSurveyModel)
    : m_oMasks(oMasks), m_nIndex(nIndex)
{
    SetModel(poSurveyModel);
}

// Returns null if the configuration names no existing mask, so callers must be ready to go without
// the page.
std::unique_ptr<DisplayMaskDialogC> DisplayMaskDialogC::Create(const AppConfigModelC& oConfig,
                                                               GUI::ModelC* poSurveyModel)
{
    const DisplayMaskSetC oMasks(oConfig);
    const int nIndex = oMasks.Find(oConfig.GetDspMaskName());
    return nIndex == GUI::NO_ID ? nullptr : std::make_unique<DisplayMaskDialogC>(oMasks, nIndex, poSurveyModel);
}

void DisplayMaskDialogC::CreateCtrls()
{
    const DisplayMaskC oMask = m_oMasks.Get(m_nIndex);
    // Drops spacers at the end of the mask. The reversed search stops at the last line that is no
    // spacer, and base() is the position just behind it: point id, spacer, height, spacer, spacer
    // leaves the first three. A mask made of spacers alone leaves nothing.
    const auto itEnd = std::find_if_not(oMask.anLines.rbegin(), oMask.anLines.rend(), IsSpacer).base();
    // An id for which no line can be created is skipped, and the lines after it move up.
    for (auto itLine = oMask.anLines.begin(); itLine != itEnd; ++itLine)
        if (std::unique_ptr<GUI::BaseCtrlC> poLine = CreateLineOrSpacer(*itLine, GetModel()))
            AddCtrl(std::move(poLine));
    m_oEventObserver.Attach(GetApplicationEvents());
}

void DisplayMaskDialogC::OnApplicationEvent(int nCode, int nValue)
{
    if (nCode != AE_DisplayMaskChanged || nValue != m_nIndex)
        return;
    DeleteAllCtrls();
    CreateCtrls();
    // The name may have changed along with the lines. The dialog does not keep its page number, so
    // it looks for itself in the frame to set the right title.
    if (GUI::TabbedDialogC* poFrame = GetFrame())
        for (int nPage = 0; nPage < poFrame->GetPageCount(); ++nPage)
            if (poFrame->GetPage(nPage) == this)
                poFrame->SetPageTitle(nPage, GetMaskName());
}

// False if no mask has this name, as when none is selected, or if the editor could not be started.
// Callers use this to ask the user to choose a mask.
bool EditDisplayMask(AppConfigModelC& oConfig, const StringC& strName)
{
    const int nIndex = DisplayMaskSetC(oConfig).Find(strName);
    if (nIndex == GUI::NO_ID)
        return false;

    auto poEditor = std::make_unique<GUI::ControllerC>();
    poEditor->MakeDialog<MaskEditorDialogC>(DLG_Editor, oConfig, nIndex);
    return GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poEditor)));
}

} // namespace QAF
