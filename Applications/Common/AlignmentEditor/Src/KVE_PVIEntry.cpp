/*
 * Runs the entry dialog for one point of a vertical alignment, where the user picks a parabola, an
 * arc or neither and gives one defining value. The dialog works on the row copy in the editor
 * model: SetupLines and ShowValues read it, OnOk writes the input to it and ResetValues restores
 * its saved state. The kind determines the list of methods, and the method determines which value
 * line is placed. The configuration supplies the defaults for a new point and takes over the
 * choices made on OK.
 */
#include "KVE_PIEditor.hpp"
#include "KVE_PITexts.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

constexpr int DLG_Entry = 1;
// Keeps zero out of the radius and length lines; the K value line has its own lower limit of 0.
constexpr double MIN_VALUE = 0.0001;
constexpr double MAX_VALUE = 9999999999.0;
constexpr double K_PER_PERCENT = 100.0;
constexpr int SPACE_HEIGHT = 16;

// MK_None makes OnMethodChanged stop before it reads the method line.
enum MethodKindE { MK_None = 1, MK_Parabola = 2, MK_Curve = 3 };
// Tells which value line is placed at the moment, so that OnKindChanged can take off the right
// one.
enum ValueLineE { VL_None = 0, VL_Length = 1, VL_Radius = 2, VL_KValue = 3 };

PIRowDataC* GetRowCopy(const KVEditorModelC& oModel)
{
    // Null when the model holds no copy or one of another type. The model keeps ownership, so
    // callers must not delete the result.
    return dynamic_cast<PIRowDataC*>(oModel.m_pPICopy.get());
}

} // namespace

PVIControllerC::PVIControllerC(KVEditorModelC& oModel) : PIEntryControllerC(oModel)
{
    m_poPage = AddDialog(DLG_Entry, std::make_unique<PVIDialogC>(oModel, *this), true);
    m_poPage->SetHelpId(HLP_PVIEntry);
}

PVIDialogC::PVIDialogC(KVEditorModelC& oModel, PIEntryControllerC& oController)
    : ElementPageAbstractC(oModel), m_oController(oController)
{
}

PVIDialogC::~PVIDialogC() = default;

void PVIDialogC::CreateCtrls()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // The line ids serve as indexes, so LN_Length must stay the highest id stored here. A line
    // with a higher id needs a larger array.
    m_apoLines.assign(LN_Length + 1, nullptr);
    m_poChainage = &Add<ChainageComboLineC>(LN_Chainage, &oModel, StringC(P_PI_CHAINAGE));
    m_poChainage->Required();
    m_apoLines[LN_Chainage] = m_poChainage;
    m_apoLines[LN_Height] = &AddLine(LN_Height, GUI::IC_Distance, P_PI_HEIGHT).Required();
    AddSpacer(SPACE_HEIGHT);
    m_apoLines[LN_Kind] = &AddChoice(
        LN_Kind, P_PVI_KIND,
        {{StringC(V_PI_NONE), PIE_None}, {StringC(V_PVI_PARABOLA), PIE_Parabola}, {StringC(V_PVI_ARC), PIE_Curve}});
    // The page owns the new line, and m_apoLines gets a plain pointer to it. The line is not
    // placed yet; OnMethodChanged does that once its method is selected.
    const auto fnOwn = [&](int nId, const UTL::TextC& oLabel) -> GUI::ComboLineCtrlC& {
        GUI::ComboLineCtrlC* poLine =
            OwnCtrl(std::make_unique<GUI::ComboLineCtrlC>(GUI::IC_Distance, StringC(oLabel)), nId);
        m_apoLines[static_cast<std::size_t>(nId)] = poLine;
        return *poLine;
    };
    m_apoLines[LN_Method] =
        OwnCtrl(std::make_unique<GUI::ComboLineCtrlC>(GUI::IC_ComboBox, StringC(P_PI_METHOD)), LN_Method);
    // A K value is no length: it keeps the decimals of the line but takes no unit.
    fnOwn(LN_KValue, P_PI_K_VALUE).Range(0.0, MAX_VALUE).Required().Unit({});
    fnOwn(LN_Radius, P_PI_RADIUS).Range(MIN_VALUE, MAX_VALUE).Required();
    fnOwn(LN_Length, P_PI_LENGTH).Range(MIN_VALUE, MAX_VALUE).Required();
    // Kind and method are left out here because OnCtrlEvent reports their changes.
    for (const int nId : {LN_Chainage, LN_Height, LN_KValue, LN_Radius, LN_Length})
        Line(nId).OnChange([this] {
            SetValueChanged(true);
            m_oController.SetChanged();
        });
    SetExcludedLines(m_poChainage);
    // Needs all the lines above, since it selects entries in them and places or takes off the
    // optional ones.
    SetupLines();
}

// 0 means no value line, which holds only while none of the three ids is 0.
int PVIDialogC::GetValueLineOf(int nMethod) const
{
    switch (nMethod) {
    case PIM_Length: return LN_Length;
    case PIM_Radius: return LN_Radius;
    case PIM_KValue: return LN_KValue;
    default: return 0;
    }
}

void PVIDialogC::SetupLines()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const ConfigModelC& oConfig = *oModel.GetConfigModel();
    PIRowDataC* poRow = GetRowCopy(oModel);
    if (!VERIFY(poRow != nullptr))
        return;
    // ResetValues writes this state back before it calls SetupLines again, so the second save
    // stores the same values.
    m_oSaved = *poRow;
    SetTitle(oModel.m_bNewPI ? T_PVI_NEW : T_PVI_EDIT);
    PIElementTypeE eKind = poRow->m_eType;
    const bool bEmpty = oModel.m_poPIListIter == nullptr || oModel.m_poPIListIter->IsEmpty();
    // A new point starts with the kind last confirmed in OnOk, or with none if the list is empty.
    if (oModel.m_bNewPI)
        eKind = bEmpty ? PIE_None : static_cast<PIElementTypeE>(oConfig.m_nPVIType);
    if (eKind != PIE_None && eKind != PIE_Parabola && eKind != PIE_Curve) {
        VERIFY(false);
        eKind = PIE_None;
    }
    Line(LN_Kind).SetSelectedId(eKind);
    int nMethod = oModel.m_bNewPI ? PIM_Unknown : poRow->m_eMethod;
    // A new point and an edited row without a method both take the configured one. For kind none
    // the value goes unused, as the test of eKind below shows.
    if (nMethod == PIM_Unknown)
        nMethod = eKind == PIE_Parabola ? oConfig.m_nPVIParabolaMethod : oConfig.m_nPVICurveMethod;
    // Must come before the method is selected, because it rebuilds the items of that line. It also
    // applies the configured method, which the row's own method then replaces.
    OnKindChanged();
    if (eKind != PIE_None && Line(LN_Method).SetSelectedId(nMethod))
        OnMethodChanged();
}

void PVIDialogC::OnKindChanged()
{
    const ConfigModelC& oConfig = *GetKVEModel()->GetConfigModel();
    GUI::ComboLineCtrlC& oMethod = Line(LN_Method);
    if (m_nValueLine != VL_None)
        TakeOffCtrl(&Line(m_nValueLine == VL_Length ? LN_Length : m_nValueLine == VL_Radius ? LN_Radius : LN_KValue));
    m_nValueLine = VL_None;
    TakeOffCtrl(&oMethod);
    // Both kinds share this line, so the old items have to go, or an arc could still offer the K
    // value.
    oMethod.RemoveAllItems();
    const int nKind = Line(LN_Kind).GetSelectedId();
    if (nKind == PIE_Parabola) {
        oMethod.Items({{StringC(V_PVI_BY_LENGTH), PIM_Length}, {StringC(V_PVI_BY_K), PIM_KValue}});
        oMethod.SetSelectedId(oConfig.m_nPVIParabolaMethod);
        m_nMethodKind = MK_Parabola;
    } else if (nKind == PIE_Curve) {
        oMethod.Items({{StringC(V_PVI_BY_LENGTH), PIM_Length}, {StringC(V_PVI_BY_RADIUS), PIM_Radius}});
        oMethod.SetSelectedId(oConfig.m_nPVICurveMethod);
        m_nMethodKind = MK_Curve;
    } else {
        m_nMethodKind = MK_None;
        return;
    }
    // A configured method that is not in the list leaves nothing selected; the first item, by
    // length, then applies.
    if (oMethod.GetSelectedIndex() < 0)
        oMethod.SetSelectedIndex(0);
    PlaceCtrl(&oMethod);
    // Relies on m_nMethodKind being set above, otherwise no value line would follow the method.
    OnMethodChanged();
}

void PVIDialogC::OnMethodChanged()
{
    // Taking off all three first means that at most one value line is placed afterwards.
    for (const int nId : {LN_Length, LN_Radius, LN_KValue})
        TakeOffCtrl(&Line(nId));
    m_nValueLine = VL_None;
    if (m_nMethodKind == MK_None)
        return;
    const int nLine = GetValueLineOf(Line(LN_Method).GetSelectedId());
    if (nLine == 0)
        return;
    PlaceCtrl(&Line(nLine));
    m_nValueLine = nLine == LN_Length ? VL_Length : nLine == LN_Radius ? VL_Radius : VL_KValue;
}

void PVIDialogC::UpdateFromModel()
{
    ShowValues();
}

void PVIDialogC::ShowValues()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const PIRowDataC* poRow = GetRowCopy(oModel);
    for (const int nId : {LN_Chainage, LN_Height, LN_KValue, LN_Radius, LN_Length})
        Line(nId).SetEmpty();
    // The row holds the K value unscaled, which is mode 1, so the mode goes back before the line
    // is filled. With unit 2, RefreshKValueLine then turns 5000 into 50. If mode 2 were still set,
    // it would return early and leave 5000 in a line labelled per percent.
    m_nKValueMode = 1;
    if (poRow != nullptr && !oModel.m_bNewPI) {
        m_poChainage->SetChainage(poRow->m_dChainage);
        Line(LN_Height).SetValue(poRow->m_dHeight);
        // Both values are filled although only one line is placed, so a change of method brings up
        // the other value.
        const bool bUnknown = poRow->m_eMethod == PIM_Unknown;
        if (poRow->m_eType == PIE_Parabola || poRow->m_eType == PIE_Curve) {
            if (bUnknown || poRow->m_eMethod == PIM_Length)
                Line(LN_Length).SetValue(poRow->m_dLength);
            if (poRow->m_eType == PIE_Parabola && (bUnknown || poRow->m_eMethod == PIM_KValue))
                Line(LN_KValue).SetValue(poRow->m_dKValue);
            if (poRow->m_eType == PIE_Curve && (bUnknown || poRow->m_eMethod == PIM_Radius))
                Line(LN_Radius).SetValue(poRow->m_dRadius);
        }
    }
    RefreshKValueLine();
}

// Converts what the line shows, including input not yet confirmed, when the configured unit
// differs from the one in m_nKValueMode.
void PVIDialogC::RefreshKValueLine()
{
    const int nUnit = GetKVEModel()->GetConfigModel()->m_nKValueUnit;
    if (nUnit == m_nKValueMode)
        return;
    GUI::ComboLineCtrlC& oLine = Line(LN_KValue);
    // An empty line gives the null value, which the tests below skip, so it stays empty instead of
    // showing a scaled number.
    const double dShown = oLine.IsEmpty() ? GetNullValue() : oLine.GetValue();
    if (nUnit == 1) {
        oLine.SetLabel(StringC(P_PI_K_VALUE));
        oLine.Range(0.0, MAX_VALUE);
        m_nKValueMode = 1;
        if (!IsUndefined(dShown))
            oLine.SetValue(dShown * K_PER_PERCENT);
    } else if (nUnit == 2) {
        oLine.SetLabel(StringC(P_PI_K_PER_PERCENT));
        // The upper limit is scaled with the value, so both units allow the same range of stored K
        // values.
        oLine.Range(0.0, MAX_VALUE / K_PER_PERCENT);
        m_nKValueMode = 2;
        if (!IsUndefined(dShown))
            oLine.SetValue(dShown / K_PER_PERCENT);
    } else {
        VERIFY(false);
        oLine.SetLabel(StringC(C_PI_K_VALUE));
    }
}

void PVIDialogC::OnConfigChanged()
{
    // Before CreateCtrls has run there is no K value line to refresh.
    if (m_apoLines.empty())
        return;
    RefreshKValueLine();
}

void PVIDialogC::ResetValues()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // The row must be restored first, because SetupLines and ShowValues both read it.
    if (PIRowDataC* poRow = GetRowCopy(oModel))
        *poRow = m_oSaved;
    SetupLines();
    ShowValues();
    FollowFocus();
    // Comes last, so it also clears a change reported while the lines were being filled.
    m_oController.SetChanged(false);
}

void PVIDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    // Typed input does not pass through here; the callbacks set in CreateCtrls handle it.
    if (nEvent != GUI::CE_ChoiceChanged)
        return;
    if (nCtrlId == LN_Kind)
        OnKindChanged();
    else if (nCtrlId == LN_Method)
        OnMethodChanged();
    else
        return;
    SetValueChanged(true);
    m_oController.SetChanged();
}

void PVIDialogC::OnFocusChanged(int nCtrlId)
{
    // A job point gives its height; the inverse serves the lengths and the radius.
    SetInputMode(nCtrlId == LN_Height || nCtrlId == LN_KValue ? IM_Blocked : IM_Plain);
    ElementPageAbstractC::OnFocusChanged(nCtrlId);
    for (const int nKey : {FK_F4, FK_F5}) {
        if (nCtrlId == LN_Height)
            RemoveKey(nKey);
        else
            MaskKey(nKey);
    }
}

void PVIDialogC::TakeHeight(double dHeight)
{
    // An undefined height leaves the line as it is.
    if (IsUndefined(dHeight))
        return;
    Line(LN_Height).SetValue(dHeight);
    SetValueChanged(true);
}

bool PVIDialogC::OnOk()
{
    KVEditorModelC& oModel = *GetKVEModel();
    ConfigModelC& oConfig = *oModel.GetConfigModel();
    PIRowDataC* poRow = GetRowCopy(oModel);
    // The chainage is checked before the row is touched, so refused input leaves the copy
    // unchanged.
    if (!VERIFY(poRow != nullptr) || m_poChainage->CheckInput() != GUI::CHECK_Good)
        return false;
    // Clears the values of the former kind and method, since only the one defining value is
    // written below.
    poRow->Reset();
    poRow->m_dChainage = m_poChainage->GetChainage();
    poRow->m_dStation = oModel.GetEquationChainage(poRow->m_dChainage);
    poRow->m_dHeight = Line(LN_Height).GetValue();
    const int nKind = Line(LN_Kind).GetSelectedId();
    const auto eMethod = static_cast<PIMethodE>(Line(LN_Method).GetSelectedId());
    if (nKind == PIE_Parabola) {
        // The K value is scaled back by the unit the line shows: 50 in mode 2 is stored as 5000,
        // while mode 1 stores the number as entered.
        if (eMethod == PIM_Length)
            poRow->m_dLength = Line(LN_Length).GetValue();
        else
            poRow->m_dKValue = Line(LN_KValue).GetValue() * (m_nKValueMode == 2 ? K_PER_PERCENT : 1.0);
        poRow->m_eMethod = eMethod;
        oConfig.m_nPVIParabolaMethod = eMethod;
        poRow->m_eType = PIE_Parabola;
    } else if (nKind == PIE_Curve) {
        if (eMethod == PIM_Length)
            poRow->m_dLength = Line(LN_Length).GetValue();
        else
            poRow->m_dRadius = Line(LN_Radius).GetValue();
        poRow->m_eMethod = eMethod;
        oConfig.m_nPVICurveMethod = eMethod;
        poRow->m_eType = PIE_Curve;
    } else {
        poRow->m_eType = PIE_None;
        poRow->m_eMethod = PIM_Unknown;
    }
    // SetupLines offers this kind for the next new point, and PIE_None is remembered too.
    oConfig.m_nPVIType = poRow->m_eType;
    oConfig.SetModified();
    return true;
}

} // namespace KVE
