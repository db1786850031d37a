/*
 * Edits, stores and restores the settings of the reference line application. ConfigControllerC
 * adds the tabbed pages; those defined here copy RefLineConfigC into their controls in
 * UpdateFromModel and back in UpdateModel, calling SetChanged when a value differs. ReadConfigSet
 * and WriteConfigSet carry the settings through an archive that is read by position, so both must
 * go through the fields in one order. Stake settings and a second copy of the mask name live in
 * the nested stake configuration and are kept in step with the line's own values. ConfigMaskC
 * loads and stores one display mask in an archive of its own.
 */
#include "REF_Config.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Config/STO_ConfigModel.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "QAF_Texts.hpp"
#include "REF_Application.hpp"
#include "REF_Texts.hpp"
#include "SDI_SystemState.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF {

namespace {

using M = RefLineModelC;
using C = ConfigModelC;

// The checks page uses this range for entry and ReadConfigSet uses it for stored limits, so a
// limit that the page accepts is also accepted at the next start. The beep distance below is
// paired in the same way.
constexpr double LIMIT_MIN = 0.001;
constexpr double LIMIT_MAX = 100.0;
constexpr double MIN_BEEP_DIST = 0.01;
constexpr double MAX_BEEP_DIST = 100.0;

/// Checked means yes.
int ToYesNo(bool bChecked)
{
    return bChecked ? C::YES : C::NO;
}

/// The captions of the reference line's values on the information page.
struct InfoTextC {
    int nItem;
    UTL::TextC oText;
};

// Searched by GetInfoDescriptionText. An item without a row has an empty text, and FillLines then
// leaves it out of the choices, so a new item needs a row here to become selectable. The row for
// MI_DELTA_HEIGHT does not serve its staking-only description, which is handled before the search.
constexpr InfoTextC INFO_TEXTS[] = {
    {M::MI_DELTA_DIST_ALONG_LINE, P_ALONG_DIFF},
    {M::MI_DELTA_CHAINAGE, P_INFO_DELTA_CHAINAGE},
    {M::MI_DELTA_OFFSET, P_ACROSS_DIFF},
    {M::MI_DELTA_HEIGHT, P_HEIGHT_DIFF},
    {M::MI_CHAINAGE, P_CHAINAGE},
    {M::MI_DIST_ALONG_LINE, P_DIST_ALONG},
    {M::MI_LINE_OFFSET, P_OFFSET_FROM_LINE},
    {M::MI_LINE_HEIGHT_DIFF, P_INFO_LINE_HEIGHT_DIFF},
    {M::MI_DEFINED_CHAINAGE, P_INFO_DEFINED_CHAINAGE},
    {M::MI_DEFINED_DIST_ALONG_LINE, P_INFO_DEFINED_DISTANCE},
    {M::MI_DEFINED_OFFSET, P_INFO_DEFINED_OFFSET},
    {M::MI_LINE_NAME, P_LINE},
    {M::MI_LINE_TYPE, P_INFO_LINE_TYPE},
    {M::MI_DESIGN_DIRECTION, P_INFO_DESIGN_DIRECTION},
    {M::MI_DESIGN_DISTANCE, P_TO_TARGET},
    {M::MI_DESIGN_EASTING, P_INFO_DESIGN_EASTING},
    {M::MI_DESIGN_NORTHING, P_INFO_DESIGN_NORTHING},
    {M::MI_DEFINED_HEIGHT, P_LINE_HEIGHT},
    {M::MI_MEAS_EASTING, P_INFO_MEAS_EASTING},
    {M::MI_MEAS_NORTHING, P_INFO_MEAS_NORTHING},
    {M::MI_MEAS_HEIGHT, P_INFO_MEAS_HEIGHT},
    {M::MI_CUT_FILL, P_CUT_FILL},
    {M::MI_SLOPE_RATIO_MEAS, P_INFO_MEAS_SLOPE},
    {M::MI_SLOPE_RATIO_DEFINED, P_SLOPE},
    {M::MI_SLOPE_DIST_HINGE, P_INFO_SLOPE_DIST_HINGE},
    {M::MI_SLOPE_DIST_LINE, P_INFO_SLOPE_DIST_LINE},
    {M::MI_SLOPE_HEIGHT_DIFF, P_INFO_SLOPE_HEIGHT_DIFF},
    {M::MI_MEAS_OFFSET_TO_HINGE, P_INFO_OFFSET_TO_HINGE},
    {M::MI_MEAS_HT_DIFF_TO_HINGE, P_INFO_HEIGHT_TO_HINGE},
    {M::MI_DIST_TO_START_POINT, P_DIST_TO_START_POINT},
    {M::MI_DIST_TO_END_POINT, P_DIST_TO_END_POINT},
    {M::MI_DIST_ALONG_LINE_TO_END, P_DIST_TO_END},
    {M::MI_PERP_DIST_TO_POINT, P_INFO_PERP_DIST},
    {M::MI_PERP_LINE_HEIGHT_DIFF, P_INFO_PERP_HEIGHT_DIFF},
    {M::MI_PERP_DIST_TO_START, P_INFO_PERP_TO_START},
};

// Offers the design point options as check boxes. They are gathered in one DesignPointsC, compared
// and stored as a whole. A new option needs a box, a line in both update methods and, to outlast a
// restart, the same place in ReadConfigSet and WriteConfigSet.
class DesignPageDialogC : public GUI::DialogC {
public:
    explicit DesignPageDialogC(RefLineConfigC& oConfig) : m_oConfig(oConfig) { SetHelpId(HLP_Settings); }

protected:
    void CreateCtrls() override
    {
        AddText(StringC(P_DESIGN_POINTS));
        AddCheckBox(ID_Horiz, P_DESIGN_HORIZ).SetIndent();
        AddCheckBox(ID_CurveMid, P_DESIGN_CURVE_MID).SetIndent(2 * GUI::INDENT);
        AddCheckBox(ID_CurveRadius, P_DESIGN_CURVE_CENTRE).SetIndent(2 * GUI::INDENT);
        AddCheckBox(ID_Bisected, P_DESIGN_BISECTED).SetIndent(2 * GUI::INDENT);
        AddCheckBox(ID_Average, P_DESIGN_AVERAGE).SetIndent(2 * GUI::INDENT);
        AddCheckBox(ID_Vert, P_DESIGN_VERT).SetIndent();
    }
    void UpdateFromModel() override
    {
        const C::DesignPointsC oPoints = m_oConfig.GetDesignPoints();
        GetCheckBox(ID_Horiz)->SetChecked(oPoints.bHorizPoints);
        GetCheckBox(ID_Vert)->SetChecked(oPoints.bVertPoints);
        GetCheckBox(ID_CurveMid)->SetChecked(oPoints.bCurveMidPoints);
        GetCheckBox(ID_CurveRadius)->SetChecked(oPoints.bCurveRadiusPoints);
        GetCheckBox(ID_Bisected)->SetChecked(oPoints.bOffsetBisectedPoints);
        GetCheckBox(ID_Average)->SetChecked(oPoints.bOffsetAverageDirection);
    }
    void UpdateModel() override
    {
        C::DesignPointsC oPoints;
        oPoints.bHorizPoints = GetCheckBox(ID_Horiz)->IsChecked();
        oPoints.bVertPoints = GetCheckBox(ID_Vert)->IsChecked();
        oPoints.bCurveMidPoints = GetCheckBox(ID_CurveMid)->IsChecked();
        oPoints.bCurveRadiusPoints = GetCheckBox(ID_CurveRadius)->IsChecked();
        oPoints.bOffsetBisectedPoints = GetCheckBox(ID_Bisected)->IsChecked();
        oPoints.bOffsetAverageDirection = GetCheckBox(ID_Average)->IsChecked();
        // A change that is not marked would not be stored.
        if (oPoints == m_oConfig.GetDesignPoints())
            return;
        m_oConfig.SetChanged();
        m_oConfig.SetDesignPoints(oPoints);
    }

private:
    enum { ID_Horiz = 2, ID_CurveMid = 4, ID_CurveRadius = 8, ID_Bisected = 16, ID_Average = 32, ID_Vert = 64 };
    // Held by reference, so the configuration must outlive the dialog; the same goes for the other
    // pages here.
    RefLineConfigC& m_oConfig;
};

// Edits the quality check: whether it runs, what it compares and its four limits. Layout hides
// limits without changing their values, and UpdateModel goes through all four whether they are
// shown or not.
class ChecksPageDialogC : public GUI::DialogC {
public:
    explicit ChecksPageDialogC(RefLineConfigC& oConfig) : m_oConfig(oConfig) { SetHelpId(HLP_Settings); }

protected:
    void CreateCtrls() override
    {
        AddCheckBox(ID_Check, P_CHECK_STAKED);
        AddChoice(ID_Type, P_CHECK_TYPE,
                  {{StringC(V_CHECK_CH_OFF_HT), C::QC_ChainageOffsetHeight},
                   {StringC(V_CHECK_CH_OFF), C::QC_ChainageOffset},
                   {StringC(V_CHECK_POS_HT), C::QC_PositionHeight},
                   {StringC(V_CHECK_POS), C::QC_Position},
                   {StringC(V_CHECK_HT), C::QC_Height}})
            .Indent();
        for (const auto& [nId, oLabel] :
             {std::pair{int(ID_Position), P_POSITION_LIMIT}, std::pair{int(ID_Chainage), P_CHAINAGE_LIMIT},
              std::pair{int(ID_Offset), P_OFFSET_LIMIT}, std::pair{int(ID_Height), P_HEIGHT_LIMIT}})
            AddLine(nId, IC_Distance, oLabel).Range(LIMIT_MIN, LIMIT_MAX).Required().Indent();
    }
    void UpdateFromModel() override
    {
        GetCheckBox(ID_Check)->SetChecked(m_oConfig.IsQualityCheck());
        GetLine(ID_Type)->SetSelectedId(m_oConfig.GetQualityCheckType());
        GetLine(ID_Position)->SetValue(m_oConfig.m_dPositionLimit);
        GetLine(ID_Chainage)->SetValue(m_oConfig.m_dChainageLimit);
        GetLine(ID_Offset)->SetValue(m_oConfig.m_dOffsetLimit);
        GetLine(ID_Height)->SetValue(m_oConfig.m_dHeightLimit);
        // Must follow the calls above, since visibility is worked out from the controls and not
        // from the configuration.
        Layout();
    }
    void UpdateModel() override
    {
        const bool bCheck = GetCheckBox(ID_Check)->IsChecked();
        if (bCheck != m_oConfig.IsQualityCheck()) {
            m_oConfig.SetChanged();
            m_oConfig.SetQualityCheck(bCheck);
        }
        if (const int eType = GetLine(ID_Type)->GetSelectedId(); eType != m_oConfig.GetQualityCheckType()) {
            m_oConfig.SetChanged();
            m_oConfig.SetQualityCheckType(eType);
        }
        // A changed limit must reach the archive too.
        for (const auto& [nId, pdLimit] : {std::pair{int(ID_Position), &m_oConfig.m_dPositionLimit},
                                           std::pair{int(ID_Chainage), &m_oConfig.m_dChainageLimit},
                                           std::pair{int(ID_Offset), &m_oConfig.m_dOffsetLimit},
                                           std::pair{int(ID_Height), &m_oConfig.m_dHeightLimit}}) {
            const double dValue = GetLine(nId)->GetValue();
            // A non-finite entry leaves the stored limit as it was. The comparison is exact, so
            // going from 0.02 to 0.021 already marks a change.
            if (std::isfinite(dValue) && dValue != *pdLimit) {
                m_oConfig.SetChanged();
                *pdLimit = dValue;
            }
        }
    }
    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        if (GUI::IsValueChange(nEvent) && (nCtrlId == ID_Check || nCtrlId == ID_Type))
            Layout();
    }

private:
    enum { ID_Check = 1, ID_Type = 2, ID_Position = 3, ID_Chainage = 4, ID_Offset = 5, ID_Height = 6 };

    /// Only the limits that the chosen check compares are offered.
    void Layout()
    {
        const bool bCheck = GetCheckBox(ID_Check)->IsChecked();
        const int eType = GetLine(ID_Type)->GetSelectedId();
        GetLine(ID_Type)->SetVisible(bCheck);
        // Both conditions must hold, so switching the check off hides every limit whatever the
        // type. With QC_PositionHeight the position and height limits remain, with
        // QC_ChainageOffset those for chainage and offset.
        const auto fnShow = [&](int nId, bool bShown) { GetLine(nId)->SetVisible(bCheck && bShown); };
        fnShow(ID_Position, eType == C::QC_PositionHeight || eType == C::QC_Position);
        fnShow(ID_Chainage, eType == C::QC_ChainageOffsetHeight || eType == C::QC_ChainageOffset);
        fnShow(ID_Offset, eType == C::QC_ChainageOffsetHeight || eType == C::QC_ChainageOffset);
        fnShow(ID_Height,
               eType == C::QC_ChainageOffsetHeight || eType == C::QC_PositionHeight || eType == C::QC_Height);
    }

    RefLineConfigC& m_oConfig;
};

// Edits the display mask and the lines of the information page. A line is stored as an index into
// the configuration's description table, and the combo items carry that index as their id, so the
// position of an item in the list does not matter.
class InfoPageDialogC : public GUI::DialogC {
public:
    explicit InfoPageDialogC(RefLineConfigC& oConfig) : m_oConfig(oConfig) { SetHelpId(HLP_Settings); }

protected:
    void CreateCtrls() override
    {
        AddCheckBox(ID_ShowMask, P_USE_DISPLAY_MASK);
        m_poMask = &Add<QAF::DisplayMaskCtrlC>(ID_Mask, &m_oConfig.GetStakeConfig());
        m_poMask->Indent();
        AddOutput(ID_Task, IC_String, P_TASK);
        // The ids run on from ID_FirstLine: the third line, unLine 2, has id 12 and caption number
        // 3. An id for a new control must stay clear of this run.
        for (unsigned unLine = 0; unLine < C::INFO_PAGE_LINES; ++unLine)
            AddChoice(ID_FirstLine + static_cast<int>(unLine), UTL::Format(P_INFO_LINE, unLine + 1));
        SetKey(FK_F3, K_CLEAR, [this] {
            // Clearing acts on the configuration at once, without waiting for UpdateModel, and
            // FillLines then brings the combos into line with it. The default key works the same
            // way.
            VERIFY(m_oConfig.SetInfoPageClear());
            m_oConfig.SetChanged();
            FillLines();
        });
        SetKey(FK_F4, K_DEFAULT_PAGE, [this] {
            VERIFY(m_oConfig.SetInfoPageDefault());
            m_oConfig.SetChanged();
            FillLines();
        });
    }
    void UpdateFromModel() override
    {
        GetCheckBox(ID_ShowMask)->SetChecked(m_oConfig.GetShowDspMask() == C::YES);
        m_poMask->SetSelectedName(m_oConfig.GetDspMask());
        GetLine(ID_Task)->SetString(GetTaskName(m_oConfig.GetTask()));
        FillLines();
        Layout();
    }
    void UpdateModel() override
    {
        // The switch is stored first because the copy into the stake settings further down reads
        // it back through GetShowDspMask.
        if (const int eShow = ToYesNo(GetCheckBox(ID_ShowMask)->IsChecked()); eShow != m_oConfig.GetShowDspMask()) {
            m_oConfig.SetChanged();
            m_oConfig.SetShowDspMask(eShow);
        }
        // Without a mask to choose from, the name becomes empty. A new name goes to the line's
        // configuration and to the stake configuration, which hold separate copies.
        if (const StringC strMask = m_poMask->HasMask() ? m_poMask->GetSelectedName() : StringC();
            strMask != m_oConfig.GetDspMask()) {
            m_oConfig.SetChanged();
            m_oConfig.SetDspMask(strMask);
            m_oConfig.GetStakeConfig().SetDspMaskName(strMask);
        }
        // Staking shows the mask as the stakeout does, by its own switch.
        STO::SettingsC oStake = m_oConfig.GetStakeConfig().GetSettings();
        if (const bool bShow = m_oConfig.GetShowDspMask() == C::YES; bShow != oStake.bDisplayMask) {
            oStake.bDisplayMask = bShow;
            m_oConfig.GetStakeConfig().SetSettings(oStake);
        }
        for (unsigned unLine = 0; unLine < C::INFO_PAGE_LINES; ++unLine) {
            const int nIndex = GetLine(ID_FirstLine + static_cast<int>(unLine))->GetSelectedId();
            unsigned unStored = 0;
            // A negative id means that nothing is selected, for example when the stored choice is
            // not active for the task; the stored index is then left alone. An equal index is
            // skipped too, so leaving the page untouched marks no change.
            if (nIndex < 0 ||
                (m_oConfig.GetInfoPageLineDescription(unLine, unStored) && unStored == static_cast<unsigned>(nIndex)))
                continue;
            m_oConfig.SetChanged();
            VERIFY(m_oConfig.SetInfoPageLineDescription(unLine, static_cast<unsigned>(nIndex)));
        }
    }
    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        if (GUI::IsValueChange(nEvent) && nCtrlId == ID_ShowMask)
            Layout();
    }

private:
    enum { ID_ShowMask = 1, ID_Mask = 2, ID_Task = 3, ID_FirstLine = 10 };

    void Layout() { m_poMask->SetSwitchedOff(!GetCheckBox(ID_ShowMask)->IsChecked()); }

    /// Every line offers what the task's group may show, and stands on its stored choice.
    void FillLines()
    {
        for (unsigned unLine = 0; unLine < C::INFO_PAGE_LINES; ++unLine) {
            GUI::ComboLineCtrlC* poLine = GetLine(ID_FirstLine + static_cast<int>(unLine));
            // The page is filled again on each load and by both function keys, so the old items
            // have to go first or they would pile up.
            poLine->RemoveAllItems();
            C::InfoDescriptionC oDescription{};
            bool bActive = false;
            // Entries that are inactive or have no text are passed over without renumbering: if
            // only 0 and 2 remain, the items carry the ids 0 and 2, which are the indices that
            // UpdateModel stores.
            for (unsigned unIndex = 0; unIndex < m_oConfig.GetInfoDescriptionCount(); ++unIndex)
                if (m_oConfig.GetInfoDescription(unIndex, oDescription, bActive) && bActive)
                    if (const StringC strText = GetInfoDescriptionText(oDescription); !strText.IsEmpty())
                        poLine->AddItem(strText, static_cast<int>(unIndex));
            unsigned unStored = 0;
            if (m_oConfig.GetInfoPageLineDescription(unLine, unStored))
                poLine->SetSelectedId(static_cast<int>(unStored));
        }
    }

    RefLineConfigC& m_oConfig;
    // Null until CreateCtrls has run; the update methods and Layout use it without a test.
    QAF::DisplayMaskCtrlC* m_poMask = nullptr;
};

} // namespace

// Finds the caption for one entry of the description table. The item type is tested first because
// it decides which set of ids usItemId belongs to. An id without a caption gives an empty text,
// and FillLines takes that as a reason to leave the entry out.
StringC GetInfoDescriptionText(const ConfigModelC::InfoDescriptionC& oDescription)
{
    if (oDescription.eItemType == C::IT_QAF_TYPE) {
        int nId = oDescription.usItemId;
        // With a GNSS sensor active, the reflector height is captioned as antenna height. Only the
        // local id changes, so the description itself stays valid when the sensor is switched.
        if (nId == QAF::SMC_TYP_ReflectorHeight && SDI::SystemStateC::Instance().GetActiveMeasSys() == SDI::MS_Gnss)
            nId = QAF::SMC_TYP_AntennaHeight;
        const UTL::TextC oText = QAF::GetLineText(nId);
        return oText.IsNone() ? StringC() : StringC(oText);
    }
    // The same item has the other sign while staking, and a name of its own.
    if (oDescription.usItemId == M::MI_DELTA_HEIGHT && oDescription.IsStakingOnly())
        return StringC(P_HEIGHT_TO_GO);
    for (const InfoTextC& oText : INFO_TEXTS)
        if (oText.nItem == oDescription.usItemId)
            return StringC(oText.oText);
    return {};
}

// The general page

GeneralPageDialogC::GeneralPageDialogC(RefLineConfigC& oConfig) : m_oConfig(oConfig)
{
    SetHelpId(HLP_Settings);
}

void GeneralPageDialogC::CreateCtrls()
{
    AddCheckBox(ID_ChainUse, P_USE_CHAINAGES);
    AddCheckBox(ID_AllowStakeDef, P_ALLOW_STAKE_DEF);
    AddCheckBox(ID_ViewResults, P_VIEW_RESULTS);
}

void GeneralPageDialogC::UpdateFromModel()
{
    GetCheckBox(ID_ChainUse)->SetChecked(m_oConfig.GetChainUse() == C::YES);
    GetCheckBox(ID_AllowStakeDef)->SetChecked(m_oConfig.GetAllowStakeDef() == C::YES);
    GetCheckBox(ID_ViewResults)->SetChecked(m_oConfig.GetViewResultsPage() == C::YES);
}

// Each option is compared and stored on its own, so SetChanged is called only for a real
// difference. A stored value that is neither YES nor NO shows as unchecked and is replaced by NO
// here.
void GeneralPageDialogC::UpdateModel()
{
    if (const int eUse = ToYesNo(GetCheckBox(ID_ChainUse)->IsChecked()); eUse != m_oConfig.GetChainUse()) {
        m_oConfig.SetChanged();
        m_oConfig.SetChainUse(eUse);
    }
    if (const int eAllow = ToYesNo(GetCheckBox(ID_AllowStakeDef)->IsChecked());
        eAllow != m_oConfig.GetAllowStakeDef()) {
        m_oConfig.SetChanged();
        m_oConfig.SetAllowStakeDef(eAllow);
    }
    if (const int eView = ToYesNo(GetCheckBox(ID_ViewResults)->IsChecked()); eView != m_oConfig.GetViewResultsPage()) {
        m_oConfig.SetChanged();
        m_oConfig.SetViewResultsPage(eView);
    }
}

// The guidance page

GraphicsPageDialogC::GraphicsPageDialogC(RefLineConfigC& oConfig) : m_oConfig(oConfig)
{
    SetHelpId(HLP_Settings);
}

// Creates three controls for one place on the page: a disabled dummy and a point choice for each
// of the two jobs. The dummy is the current one at first, and ShowOrientRefCtrl exchanges it for
// the one that the orientation needs.
void GraphicsPageDialogC::CreateCtrls()
{
    AddChoice(ID_Orientation, P_ORIENTATION, GetOrientations());
    m_poOrientRefDummyCtrl = &AddOutput(IC_String, P_ORIENT_POINT);
    m_poOrientRefDummyCtrl->Indent();
    VERIFY(m_poOrientRefDummyCtrl->SetCtrlState(GUI::BaseCtrlC::CS_Disabled));
    m_poCurrentRefCtrl = m_poOrientRefDummyCtrl;
    // The unique_ptr is handed over to the dialog, and the member keeps a plain pointer for use,
    // so it must not be deleted here.
    m_poStakePointCtrl =
        OwnCtrl(std::make_unique<QAF::DataManagementPointCtrlC>(QAF::GetDataJob(), StringC(P_ORIENT_STAKE_POINT)));
    m_poStakePointCtrl->Indent();
    m_poStorePointCtrl =
        OwnCtrl(std::make_unique<QAF::DataManagementPointCtrlC>(QAF::GetMeasJob(), StringC(P_ORIENT_STORE_POINT)));
    m_poStorePointCtrl->Indent();
    AddSpacer();
    AddChoice(ID_StakeMode, P_STAKE_MODE,
              {{StringC(V_STAKE_MODE_0), STO::SM_Polar}, {StringC(V_STAKE_MODE_1), STO::SM_Orthogonal}});
    AddSpacer();
    AddCheckBox(ID_Visual, P_VISUAL);
    AddSpacer();
    AddCheckBox(ID_Beep, P_BEEP);
    AddChoice(ID_BeepType, P_BEEP_TYPE,
              {{StringC(V_BEEP_TYPE_0), STO::BEEP_Height},
               {StringC(V_BEEP_TYPE_1), STO::BEEP_Position},
               {StringC(V_BEEP_TYPE_2), STO::BEEP_PositionAndHeight}})
        .Indent();
    AddLine(ID_BeepDist, IC_Distance, P_BEEP_DIST).Range(MIN_BEEP_DIST, MAX_BEEP_DIST).Required().Indent();
}

void GraphicsPageDialogC::OnShow()
{
    // The points of the jobs that are open now.
    m_poStakePointCtrl->SetDatabase(QAF::GetDataJob());
    m_poStorePointCtrl->SetDatabase(QAF::GetMeasJob());
}

void GraphicsPageDialogC::UpdateFromModel()
{
    const STO::SettingsC& oSettings = m_oConfig.GetStakeConfig().GetSettings();
    const int eOrientation = oSettings.eOrientation;
    VERIFY(GetLine(ID_Orientation)->SetSelectedId(eOrientation));
    ShowOrientRefCtrl(eOrientation);
    if (!oSettings.strOrientRefPtStake.IsEmpty())
        m_poStakePointCtrl->SetItemValue(oSettings.strOrientRefPtStake);
    if (!oSettings.strOrientRefPtStore.IsEmpty())
        m_poStorePointCtrl->SetItemValue(oSettings.strOrientRefPtStore);
    GetLine(ID_StakeMode)->SetSelectedId(oSettings.eStakeMode);
    GetCheckBox(ID_Visual)->SetChecked(oSettings.bBullsEye);
    GetCheckBox(ID_Beep)->SetChecked(oSettings.bBeep);
    GetLine(ID_BeepType)->SetSelectedId(oSettings.eBeepDistType);
    GetLine(ID_BeepDist)->SetValue(oSettings.dBeepDist);
    // Called on loading as well as on a change by the user, so what depends on the orientation is
    // told in both cases.
    OnOrientationChanged(eOrientation);
    Layout();
}

void GraphicsPageDialogC::UpdateModel()
{
    // Works on a copy, so stake settings without a control on this page pass through unchanged and
    // one comparison at the end finds any difference. The orientation is taken over first because
    // it decides which point name is read; the name for the other job keeps its old value.
    STO::SettingsC oSettings = m_oConfig.GetStakeConfig().GetSettings();
    // A negative id means no selection and keeps the stored value; stake mode and beep type are
    // treated alike.
    if (const int eOrientation = GetLine(ID_Orientation)->GetSelectedId(); eOrientation >= 0)
        oSettings.eOrientation = static_cast<STO::OrientationT>(eOrientation);
    if (static_cast<int>(oSettings.eOrientation) == ORI_StakePoint)
        oSettings.strOrientRefPtStake = m_poStakePointCtrl->GetString();
    if (static_cast<int>(oSettings.eOrientation) == ORI_StorePoint)
        oSettings.strOrientRefPtStore = m_poStorePointCtrl->GetString();
    if (const int eMode = GetLine(ID_StakeMode)->GetSelectedId(); eMode >= 0)
        oSettings.eStakeMode = static_cast<STO::StakeModeT>(eMode);
    oSettings.bBullsEye = GetCheckBox(ID_Visual)->IsChecked();
    oSettings.bBeep = GetCheckBox(ID_Beep)->IsChecked();
    if (const int eType = GetLine(ID_BeepType)->GetSelectedId(); eType >= 0)
        oSettings.eBeepDistType = static_cast<STO::BeepDistTypeT>(eType);
    if (const double dDist = GetLine(ID_BeepDist)->GetValue(); std::isfinite(dDist))
        oSettings.dBeepDist = dDist;
    if (oSettings == m_oConfig.GetStakeConfig().GetSettings())
        return;
    m_oConfig.SetChanged();
    m_oConfig.GetStakeConfig().SetSettings(oSettings);
}

void GraphicsPageDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (!GUI::IsValueChange(nEvent))
        return;
    if (nCtrlId == ID_Orientation) {
        const int eOrientation = GetLine(ID_Orientation)->GetSelectedId();
        if (eOrientation != m_eCurrentOrientation)
            ShowOrientRefCtrl(eOrientation);
        OnOrientationChanged(eOrientation);
    }
    if (nCtrlId == ID_Beep)
        Layout();
}

// Tells whether the chosen orientation has the point it needs, and hands the orientation back so
// that the caller can pass it to FocusOrientRefCtrl. Orientations other than the two with a point
// need nothing and count as valid.
bool GraphicsPageDialogC::IsOrientRefValid(int& eOrientation)
{
    // The controller may ask before the page has been opened, so the controls have to be created
    // before they are read.
    EnsureCtrls();
    GUI::ComboLineCtrlC* poOrientation = GetLine(ID_Orientation);
    if (!poOrientation)
        return false;
    eOrientation = poOrientation->GetSelectedId();
    if (eOrientation == ORI_StakePoint)
        return !m_poStakePointCtrl->GetString().IsEmpty();
    if (eOrientation == ORI_StorePoint)
        return !m_poStorePointCtrl->GetString().IsEmpty();
    return true;
}

// Expects one of the two orientations that need a point; any other trips the VERIFY and returns
// false.
bool GraphicsPageDialogC::FocusOrientRefCtrl(int eOrientation)
{
    if (eOrientation == ORI_StakePoint)
        return SetFocus(m_poStakePointCtrl);
    if (eOrientation == ORI_StorePoint)
        return SetFocus(m_poStorePointCtrl);
    return VERIFY(false);
}

void GraphicsPageDialogC::ShowOrientRefCtrl(int eOrientation)
{
    GUI::ComboLineCtrlC* poWanted = eOrientation == ORI_StakePoint   ? m_poStakePointCtrl
                                    : eOrientation == ORI_StorePoint ? m_poStorePointCtrl
                                                                     : m_poOrientRefDummyCtrl;
    // The member moves on only after a successful exchange, so it keeps naming the control that is
    // really in place and that the next call has to replace.
    if (poWanted != m_poCurrentRefCtrl && ReplaceCtrl(m_poCurrentRefCtrl, poWanted))
        m_poCurrentRefCtrl = poWanted;
    m_eCurrentOrientation = eOrientation;
}

void GraphicsPageDialogC::Layout()
{
    const bool bBeep = GetCheckBox(ID_Beep)->IsChecked();
    GetLine(ID_BeepType)->SetSwitchedOff(!bBeep);
    GetLine(ID_BeepDist)->SetSwitchedOff(!bBeep);
}

// The controller

ConfigControllerC::ConfigControllerC(RefLineConfigC& oConfig, bool bStakePages)
    : AppConfigControllerC(&oConfig.GetStakeConfig()), m_oConfig(oConfig), m_bStakePages(bStakePages)
{
    SetTitle(TT_SETTINGS);
}

void ConfigControllerC::LoadSettings()
{
    STO::ConfigModelC& oModel = m_oConfig.GetStakeConfig();
    // A model already loaded is left alone; loading again would put the stored values over changes
    // that are not stored yet.
    if (oModel.IsLoaded())
        return;
    LoadConfigData();
    // The stakeout's own checks and heights are not those of the line.
    STO::SettingsC oSettings = oModel.GetSettings();
    oSettings.eDtmMode = STO::DTM_None;
    oSettings.bHeightOffset = false;
    oSettings.dHeightOffset = 0.0;
    oSettings.bHeightCheck = false;
    oSettings.bPosCheck = false;
    oModel.SetSettings(oSettings);
    // The values forced above are no edits by the user, so the model has to start out as
    // unchanged.
    oModel.SetChanged(false);
}

// The stake pages are added when the caller asked for them or the task is a stake task. Otherwise
// m_poGraphicsPage is not set here, which is why OnF1Pressed tests it. The base class follows once
// all pages are in place.
void ConfigControllerC::OnInitialize()
{
    const bool bStake = m_bStakePages || IsStakeTask(m_oConfig.GetTask());
    AddPage(CreateGeneralPage(), TT_CONFIG_GENERAL);
    if (bStake)
        AddPage(std::make_unique<ChecksPageDialogC>(m_oConfig), TT_CONFIG_CHECKS);
    AddPage(std::make_unique<DesignPageDialogC>(m_oConfig), TT_CONFIG_DESIGN);
    if (bStake)
        m_poGraphicsPage = AddPage(CreateGraphicsPage(), TT_CONFIG_GRAPHICS);
    AddPage(std::make_unique<InfoPageDialogC>(m_oConfig), TT_CONFIG_INFO);
    AddPage(std::make_unique<QAF::AppConfigLogPageC>(&m_oConfig.GetStakeConfig()), QAF::TT_LOG_TOK);
    AppConfigControllerC::OnInitialize();
}

std::unique_ptr<GeneralPageDialogC> ConfigControllerC::CreateGeneralPage()
{
    return std::make_unique<GeneralPageDialogC>(m_oConfig);
}

// An orientation without its point holds back the base class's handling of the key: the error is
// shown, the guidance page is brought to the front and its point control gets the focus.
void ConfigControllerC::OnF1Pressed()
{
    if (int eOrientation = 0; m_poGraphicsPage && !m_poGraphicsPage->IsOrientRefValid(eOrientation)) {
        GUI::ShowError(StringC(M_ORIENT_POINT_MISSING), MSG_OrientPointMissing);
        GUI::TabbedDialogC* poTabs = GetTabbedDialog();
        // The page is found by pointer, so adding or moving pages in OnInitialize needs no change
        // here. It is activated before the focus is set, so that the focus lands on a visible
        // page.
        for (int nIndex = 0; nIndex < poTabs->GetPageCount(); ++nIndex)
            if (poTabs->GetPage(nIndex) == m_poGraphicsPage)
                poTabs->SetActivePage(nIndex);
        m_poGraphicsPage->FocusOrientRefCtrl(eOrientation);
        return;
    }
    AppConfigControllerC::OnF1Pressed();
}

namespace {

/// The log's settings come last: an older entry lacks them, and the log stays off. A first start writes no log, and
/// Default switches it off again, without a file or format of its own.
void ReadLogSettings(QAF::AppConfigModelC& oLog, CPI::ConfigSetArchiveC* poArchive)
{
    oLog.SetLogOn(poArchive != nullptr && poArchive->ReadBool(false));
    oLog.SetLogFile(poArchive != nullptr ? poArchive->ReadString() : StringC());
    oLog.SetFormatFile(poArchive != nullptr ? poArchive->ReadString() : StringC());
}

} // namespace

// Fills the configuration from an archive, or with defaults when poArchive is null. Values are
// read strictly in sequence, so each read must match the write at the same place in WriteConfigSet
// in type and order; one field left out would shift all that follow. A set number other than the
// stake configuration's is ignored.
void ConfigControllerC::ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive)
{
    RefLineConfigC& o = m_oConfig;
    if (nSet != o.GetStakeConfig().GetSetNumber())
        return;
    if (!poArchive) {
        o.SetSharedDefaults();
        o.GetStakeConfig().SetDspMaskName(o.GetDspMask());
        ReadSensorValues(nullptr);
        ReadLogSettings(o.GetStakeConfig(), nullptr);
        return;
    }
    CPI::ConfigSetArchiveC& a = *poArchive;
    o.SetShowDspMask(a.ReadShort(C::NO));
    StringC strMask = a.ReadString();
    o.SetDspMask(strMask.Left(static_cast<int>(ConfigMaskC::NAME_LENGTH)));
    o.SetChainUse(a.ReadShort(C::NO));
    o.SetAllowStakeDef(a.ReadShort(C::NO));
    o.SetViewResultsPage(a.ReadShort(C::NO));
    // This copy collects the stake values over the reads that follow. It is handed over near the
    // end, once the display mask switch has been added, so the stake configuration gets them all
    // in one step.
    STO::SettingsC oStake = o.GetStakeConfig().GetSettings();
    oStake.eOrientation =
        static_cast<STO::OrientationT>(a.ReadShort(static_cast<std::int16_t>(o.GetDefaultOrientation())));
    // A stored number other than SM_Polar becomes SM_Orthogonal, so an unknown mode cannot get
    // into the settings.
    oStake.eStakeMode = a.ReadShort(STO::SM_Orthogonal) == STO::SM_Polar ? STO::SM_Polar : STO::SM_Orthogonal;
    oStake.bBeep = a.ReadShort(C::NO) == C::YES;
    const int eBeepType = a.ReadShort(STO::BEEP_Position);
    // The test relies on BEEP_Height being the lowest and BEEP_PositionAndHeight the highest
    // value; a number outside becomes BEEP_Position.
    oStake.eBeepDistType = eBeepType >= STO::BEEP_Height && eBeepType <= STO::BEEP_PositionAndHeight
                               ? static_cast<STO::BeepDistTypeT>(eBeepType)
                               : STO::BEEP_Position;
    // What the pages take; a stored value beyond takes its default, and the start names it.
    oStake.dBeepDist = a.ReadChecked(0.5, {.dLeast = MIN_BEEP_DIST, .dMost = MAX_BEEP_DIST}, P_BEEP_DIST);
    oStake.bBullsEye = a.ReadShort(C::YES) == C::YES;
    // None of the pages above edits the extra values; they are read here and written back by
    // WriteConfigSet. In the archive 6 and 7 come before 1 to 5, and this order must not be
    // sorted.
    o.SetExtra6(a.ReadLong(28863550));
    o.SetExtra7(a.ReadLong(-1));
    o.SetExtra1(a.ReadShort(2));
    o.SetExtra2(a.ReadShort(0));
    o.SetExtra3(a.ReadShort(1));
    o.SetExtra4(a.ReadDouble(20.0));
    o.SetExtra5(a.ReadDouble(5.0));
    // Four pages of INFO_PAGE_LINES entries each, a fixed block without counts. An entry passes
    // through a signed 16-bit value: 40000 is stored as -25536, and the cast makes it 40000 again.
    std::array<C::InfoPageT, 4> aPages;
    for (C::InfoPageT& vecPage : aPages)
        for (std::size_t i = 0; i < C::INFO_PAGE_LINES; ++i)
            vecPage.push_back(static_cast<std::uint16_t>(a.ReadShort()));
    o.SetInfoPages(aPages);
    o.SetQualityCheck(a.ReadShort() != 0);
    o.SetQualityCheckType(a.ReadShort(C::QC_Position));
    // In the archive the chainage limit comes before the position limit, unlike on the page;
    // WriteConfigSet keeps the same order.
    for (const auto& [pdLimit, oLabel] :
         {std::pair{&o.m_dChainageLimit, P_CHAINAGE_LIMIT}, std::pair{&o.m_dPositionLimit, P_POSITION_LIMIT},
          std::pair{&o.m_dOffsetLimit, P_OFFSET_LIMIT}, std::pair{&o.m_dHeightLimit, P_HEIGHT_LIMIT}})
        *pdLimit = a.ReadChecked(0.02, {.dLeast = LIMIT_MIN, .dMost = LIMIT_MAX}, oLabel);
    C::DesignPointsC oPoints;
    for (bool* pbFlag : {&oPoints.bHorizPoints, &oPoints.bVertPoints, &oPoints.bCurveMidPoints,
                         &oPoints.bCurveRadiusPoints, &oPoints.bOffsetBisectedPoints, &oPoints.bOffsetAverageDirection})
        *pbFlag = a.ReadBool();
    o.SetDesignPoints(oPoints);
    // The stake configuration gets the name only while the mask is switched on, and an empty one
    // otherwise. The line's own configuration keeps the name in both cases.
    o.GetStakeConfig().SetDspMaskName(o.GetShowDspMask() == C::YES ? o.GetDspMask() : StringC());
    oStake.bDisplayMask = o.GetShowDspMask() == C::YES;
    o.GetStakeConfig().SetSettings(oStake);
    ReadSensorValues(poArchive);
    ReadLogSettings(o.GetStakeConfig(), poArchive);
}

// Counterpart of ReadConfigSet with the same fields, types and order, so a change in one needs the
// same change in the other. A field inserted in the middle would make entries already stored read
// wrongly from that place on.
void ConfigControllerC::WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& a)
{
    const RefLineConfigC& o = m_oConfig;
    if (nSet != o.GetStakeConfig().GetSetNumber())
        return;
    const STO::SettingsC& oStake = o.GetStakeConfig().GetSettings();
    a.WriteShort(static_cast<std::int16_t>(o.GetShowDspMask()));
    a.WriteString(o.GetDspMask());
    a.WriteShort(static_cast<std::int16_t>(o.GetChainUse()));
    a.WriteShort(static_cast<std::int16_t>(o.GetAllowStakeDef()));
    a.WriteShort(static_cast<std::int16_t>(o.GetViewResultsPage()));
    a.WriteShort(static_cast<std::int16_t>(oStake.eOrientation));
    a.WriteShort(static_cast<std::int16_t>(oStake.eStakeMode));
    a.WriteShort(static_cast<std::int16_t>(oStake.bBeep ? C::YES : C::NO));
    a.WriteShort(static_cast<std::int16_t>(oStake.eBeepDistType));
    a.WriteDouble(oStake.dBeepDist);
    a.WriteShort(static_cast<std::int16_t>(oStake.bBullsEye ? C::YES : C::NO));
    a.WriteLong(o.GetExtra6());
    a.WriteLong(o.GetExtra7());
    a.WriteShort(static_cast<std::int16_t>(o.GetExtra1()));
    a.WriteShort(static_cast<std::int16_t>(o.GetExtra2()));
    a.WriteShort(static_cast<std::int16_t>(o.GetExtra3()));
    a.WriteDouble(o.GetExtra4());
    a.WriteDouble(o.GetExtra5());
    // Each page takes up exactly INFO_PAGE_LINES entries: a shorter one is filled up with 0 and a
    // longer one is cut, so the fields after it keep their places.
    for (const C::InfoPageT& vecPage : o.GetInfoPages())
        for (std::size_t i = 0; i < C::INFO_PAGE_LINES; ++i)
            a.WriteShort(static_cast<std::int16_t>(i < vecPage.size() ? vecPage[i] : 0));
    a.WriteShort(o.IsQualityCheck() ? 1 : 0);
    a.WriteShort(static_cast<std::int16_t>(o.GetQualityCheckType()));
    for (const double dLimit : {o.m_dChainageLimit, o.m_dPositionLimit, o.m_dOffsetLimit, o.m_dHeightLimit})
        a.WriteDouble(dLimit);
    const C::DesignPointsC oPoints = o.GetDesignPoints();
    for (const bool bFlag :
         {oPoints.bHorizPoints, oPoints.bVertPoints, oPoints.bCurveMidPoints, oPoints.bCurveRadiusPoints,
          oPoints.bOffsetBisectedPoints, oPoints.bOffsetAverageDirection})
        a.WriteBool(bFlag);
    WriteSensorValues(a);
    const QAF::AppConfigModelC& oLog = m_oConfig.GetStakeConfig();
    a.WriteBool(oLog.IsLogOn());
    a.WriteString(oLog.GetLogFile());
    a.WriteString(oLog.GetFormatFile());
}

// Takes over the new name when the line's mask has been renamed. Without an index nothing is
// changed or stored. Otherwise both configurations are brought up to date, the stake one with an
// empty name while the mask is switched off, and the set is stored at once.
void ConfigControllerC::FollowRenamedMask()
{
    RefLineConfigC& o = m_oConfig;
    STO::ConfigModelC& oStake = o.GetStakeConfig();
    const std::optional<int> oIndex = oStake.FindRenamedDspMask(o.GetDspMask());
    if (!oIndex)
        return;
    const StringC strName = QAF::DisplayMaskSetC(oStake).Get(*oIndex).strName;
    o.SetDspMask(strName);
    oStake.SetDspMaskName(o.GetShowDspMask() == C::YES ? strName : StringC());
    StoreConfigData();
}

// The display mask

ConfigMaskC::ConfigMaskC(int nApplication, int nSet, bool bLoad) : m_nApplication(nApplication), m_nSet(nSet)
{
    // Load already falls back on defaults, so this branch is reached only when the active sensor
    // has none either. The mask is then blank and inactive.
    if (bLoad && !Load()) {
        m_bActive = false;
        m_strName = {};
        m_ausItems.fill(0);
    }
}

int ConfigMaskC::GetSensorSet()
{
    // Anything but GNSS shares set 10, even when the sensor is neither of the two that SetDefaults
    // knows.
    return SDI::SystemStateC::Instance().GetActiveMeasSys() == SDI::MS_Gnss ? 11 : 10;
}

void ConfigMaskC::SetName(const StringC& strName)
{
    // A longer name is cut without a message; Load comes through here too, so stored names get the
    // same treatment.
    m_strName = strName.Left(static_cast<int>(NAME_LENGTH));
}

bool ConfigMaskC::SetItem(std::size_t unIndex, std::uint16_t usItem)
{
    if (!VERIFY(unIndex < ITEMS))
        return false;
    m_ausItems[unIndex] = usItem;
    return true;
}

// True means that the mask has contents, not that a stored entry was found: without one the
// defaults for the active sensor are taken, and false is left for a sensor without defaults. The
// fields are read in the order in which Store writes them.
bool ConfigMaskC::Load()
{
    CPI::ConfigSetArchiveC oArchive(m_nApplication, m_nSet);
    if (!oArchive.Load())
        return SetDefaults();
    m_bActive = oArchive.ReadBool();
    SetName(oArchive.ReadString());
    for (std::uint16_t& usItem : m_ausItems)
        usItem = static_cast<std::uint16_t>(oArchive.ReadShort());
    return true;
}

bool ConfigMaskC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(m_nApplication, m_nSet, 1);
    oArchive.WriteBool(m_bActive);
    oArchive.WriteString(m_strName);
    for (const std::uint16_t usItem : m_ausItems)
        oArchive.WriteShort(static_cast<std::int16_t>(usItem));
    return oArchive.Store();
}

// Has a list for each of two sensor kinds. For any other it returns false before touching a
// member, so the old contents stay and the constructor has to blank the mask itself.
bool ConfigMaskC::SetDefaults()
{
    const SDI::MeasSysT eSensor = SDI::SystemStateC::Instance().GetActiveMeasSys();
    if (eSensor != SDI::MS_Tps && eSensor != SDI::MS_Gnss)
        return false;
    // The position in the list is the index that SetItem uses. An id may occur more than once, as
    // 1 does in both lists.
    static constexpr std::array<std::uint16_t, ITEMS> TPS_ITEMS{10, 50, 1, 12, 15, 21, 1, 13, 26};
    static constexpr std::array<std::uint16_t, ITEMS> GNSS_ITEMS{10, 1, 12, 15, 21, 1, 13, 26, 71};
    m_bActive = true;
    SetName(StringC(V_DEFAULT_MASK));
    m_ausItems = eSensor == SDI::MS_Tps ? TPS_ITEMS : GNSS_ITEMS;
    return true;
}

} // namespace REF
