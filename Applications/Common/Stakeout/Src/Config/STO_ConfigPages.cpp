/*
 * Builds the settings pages and couples their controls to an edited copy of the settings.
 * UpdateFromModel fills the copy from the model and then runs the functions that show it; an event
 * that changes a value runs the functions that take the controls back into the copy. Both paths
 * end in ShowDependents, which switches controls on or off from the copy, so the copy must be
 * current by then. Pages override it where a plain switch cannot express the dependency.
 */
#include "Config/STO_ConfigPages.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Reference/STO_ManageReferenceCtrl.hpp"
#include "Settings/QAF_DisplayMask.hpp"

namespace STO {

GUI::ComboLineCtrlC& ConfigPageDialogC::AddLength(const UTL::TextC& oLabel, double& dValue, double dMin, double dMax)
{
    return Tie(AddLine(IC_Distance, oLabel).Range(dMin, dMax), dValue);
}

// Keeps the address of the switch, not its value, so the bool must live as long as the page uses
// the entry. The members of the edited settings do, since UpdateFromModel assigns that object in
// place.
void ConfigPageDialogC::DependOn(const bool& bSwitch, GUI::BaseCtrlC& oCtrl)
{
    oCtrl.SetIndent();
    m_aoDependents.emplace_back(&bSwitch, &oCtrl);
}

void ConfigPageDialogC::ShowDependents()
{
    for (const auto& [pbSwitch, poCtrl] : m_aoDependents)
        poCtrl->SetSwitchedOff(!*pbSwitch);
}

// The order matters: the functions in m_afnShow and ShowDependents both work from the copy made
// first.
void ConfigPageDialogC::UpdateFromModel()
{
    m_oEdited = m_oConfig.GetSettings();
    for (const auto& fnShow : m_afnShow)
        fnShow();
    ShowDependents();
}

void ConfigPageDialogC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    if (!GUI::IsValueChange(nEvent))
        return;
    // All the take functions run, not just the one for the control that changed, which is why the
    // control ID is not needed.
    for (const auto& fnTake : m_afnTake)
        fnTake();
    ShowDependents();
}

void GeneralPageDialogC::CreateCtrls()
{
    SetHelpId(17);
    SettingsC& oEdited = GetEdited();
    AddSwitch(P_SO_NEXT_POINT, oEdited.bNearestNextPt);
    AddSwitch(P_SO_USE_MASK, oEdited.bDisplayMask);
    // The mask control gets the config model itself, since the name of the mask is not part of the
    // edited settings.
    DependOn(oEdited.bDisplayMask, Add<QAF::DisplayMaskCtrlC>(GUI::NO_ID, &GetConfigModel()).BindToModel());
    AddSpacer();
    Tie(AddChoice(P_SO_STORE_ID_METHOD, {{V_SO_SAME_ID, ID_Same}, {V_SO_PREFIX, ID_Prefix}, {V_SO_SUFFIX, ID_Suffix}}),
        oEdited.eStorePtIDMethod);
    // Kept in a member because its state depends on an enum, while DependOn can follow only a
    // bool.
    m_poPrefixIdCtrl =
        &Tie(AddLine(IC_String, P_SO_AFFIX).MaxChars(SettingsC::MAX_AFFIX_SIZE).Indent(), oEdited.strPrefixOrSuffix);
}

// ID_Same is the method for which ApplyPrefixOrSuffix ignores the affix, so the field is switched
// off for it.
void GeneralPageDialogC::ShowDependents()
{
    ConfigPageDialogC::ShowDependents();
    m_poPrefixIdCtrl->SetSwitchedOff(GetEdited().eStorePtIDMethod == ID_Same);
}

void ChecksPageDialogC::CreateCtrls()
{
    SetHelpId(23);
    SettingsC& oEdited = GetEdited();
    AddSwitch(P_SO_POS_CHECK, oEdited.bPosCheck);
    // The limits here are those CheckStored applies on reading, so change them together, or a
    // value accepted on the page is reset at the next load.
    DependOn(oEdited.bPosCheck, AddLength(P_SO_POS_LIMIT, oEdited.dPosLimit, MIN_LIMIT, MAX_LENGTH));
    AddSpacer();
    AddSwitch(P_SO_HEIGHT_CHECK, oEdited.bHeightCheck);
    DependOn(oEdited.bHeightCheck, AddLength(P_SO_HEIGHT_LIMIT, oEdited.dHeightLimit, MIN_LIMIT, MAX_LENGTH));
}

void HeightsPageDialogC::CreateCtrls()
{
    SetHelpId(35);
    SettingsC& oEdited = GetEdited();
    AddSwitch(P_SO_HEIGHT_ENTRY, oEdited.bHeightEntry);
    AddSwitch(P_SO_USE_HEIGHT_OFFSET, oEdited.bHeightOffset);
    DependOn(oEdited.bHeightOffset, AddLength(P_SO_HEIGHT_OFFSET, oEdited.dHeightOffset, -MAX_LENGTH, MAX_LENGTH));
}

void VisualAudioPageDialogC::CreateCtrls()
{
    SetHelpId(37);
    SettingsC& oEdited = GetEdited();
    Tie(AddChoice(P_SO_ORIENTATION, m_aoOrientations), oEdited.eOrientation);
    // One place on the page is shared by this placeholder and four reference controls. The
    // placeholder takes it first, and ShowDependents swaps in the control that fits the
    // orientation.
    m_poNoReferenceCtrl = m_poCurrOrientRefCtrl = &AddOutput(IC_String, P_SO_NO_REFERENCE).Indent();
    m_poNoReferenceCtrl->SetSwitchedOff(true);

    // The control is owned by the page but not added to its layout, so it stays out of view until
    // ReplaceCtrl puts it in.
    const auto fnOwn = [this](std::unique_ptr<GUI::ComboLineCtrlC> poLine, const UTL::TextC& oLabel) {
        poLine->SetLabel(oLabel);
        return &OwnCtrl(std::move(poLine))->Indent();
    };
    // References to stake come from the data job and stored ones from the measurement job. The
    // orientation is the key by which ShowDependents finds the control.
    const auto fnOwnBoth = [&](const ODM::DbDatabaseC& oJob, OrientationT eToPoint, OrientationT eToLine) {
        m_oReferenceCtrls[eToPoint] = fnOwn(std::make_unique<QAF::DataManagementPointCtrlC>(oJob), P_SO_ORIENT_POINT);
        m_oReferenceCtrls[eToLine] = fnOwn(std::make_unique<ManageReferenceCtrlC>(RK_Line, oJob), P_SO_ORIENT_LINE);
    };
    fnOwnBoth(QAF::GetDataJob(), ORI_StakePoint, ORI_StakeLine);
    fnOwnBoth(QAF::GetMeasJob(), ORI_StorePoint, ORI_StoreLine);

    Tie(AddChoice(P_SO_STAKE_MODE, {{V_SO_POLAR, SM_Polar}, {V_SO_ORTHOGONAL, SM_Orthogonal}}), oEdited.eStakeMode);
    AddSwitch(P_SO_BULLS_EYE, oEdited.bBullsEye);
    AddSwitch(P_SO_BEEP, oEdited.bBeep);
    DependOn(oEdited.bBeep, Tie(AddChoice(P_SO_BEEP_TYPE, {{V_SO_BEEP_HEIGHT, BEEP_Height},
                                                           {V_SO_BEEP_POSITION, BEEP_Position},
                                                           {V_SO_BEEP_BOTH, BEEP_PositionAndHeight}}),
                                oEdited.eBeepDistType));
    DependOn(oEdited.bBeep, AddLength(P_SO_BEEP_DISTANCE, oEdited.dBeepDist, MIN_BEEP_DISTANCE, MAX_LENGTH));
}

void VisualAudioPageDialogC::ShowDependents()
{
    ConfigPageDialogC::ShowDependents();
    const auto itCtrl = m_oReferenceCtrls.find(GetEdited().eOrientation);
    // An orientation without an entry, such as ORI_North, gets the placeholder.
    GUI::ComboLineCtrlC* poWanted = itCtrl == m_oReferenceCtrls.end() ? m_poNoReferenceCtrl : itCtrl->second;
    // The exchange hands over the control now in place and records its successor in one step; when
    // nothing changes, the layout is left alone.
    if (poWanted != m_poCurrOrientRefCtrl)
        ReplaceCtrl(std::exchange(m_poCurrOrientRefCtrl, poWanted), poWanted);
}

void VisualAudioPageDialogC::UpdateFromModel()
{
    ConfigPageDialogC::UpdateFromModel();
    // All four controls get their names, so a later change of orientation shows the stored
    // reference at once. The keys are just the orientations for which GetReferenceMember gives a
    // member, so the pointer needs no test.
    for (const auto& [eOrientation, poCtrl] : m_oReferenceCtrls)
        if (const StringC& strName = GetEdited().*SettingsC::GetReferenceMember(eOrientation); !strName.IsEmpty())
            poCtrl->SetItemValue(strName);
}

/// A line starts on its first row, so the reference can change without an edit.
void VisualAudioPageDialogC::UpdateModel()
{
    // Only the control in view is read; the names for the other orientations stay as they were in
    // the copy.
    if (const auto pReference = SettingsC::GetReferenceMember(GetEdited().eOrientation))
        GetEdited().*pReference = m_poCurrOrientRefCtrl->GetString();
    // A reference taken from the first row came without an event, so the difference is looked for
    // here, before the base class updates the model.
    if (GetEdited() != GetConfigModel().GetSettings())
        GetConfigModel().SetChanged();
    ConfigPageDialogC::UpdateModel();
}

} // namespace STO
