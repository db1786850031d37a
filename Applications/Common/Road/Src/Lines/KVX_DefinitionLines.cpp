/*
 * Lets the user enter the offsets, heights and flags that define the point to stake or check. An
 * entry takes the same path in the offset lines and the check boxes: the base class stores it in
 * the setout model and announces it, a hook (OnOffsetStored or OnFlagStored) does what is special
 * to the item, and then the active method is recomputed. The hook has to run between the two,
 * because the computation uses what it updates.
 */
#include "Lines/KVX_DefinitionLines.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

namespace KVX {
namespace {

constexpr int MSG_OFFSET_RIGHT_OF_LEFT_LINE = 6618;
constexpr int MSG_OFFSET_LEFT_OF_RIGHT_LINE = 6619;
constexpr int MSG_OFFSET_NEGATIVE = 6624;
constexpr int MSG_OFFSET_ANGLE_ZERO = 6632;

constexpr double LARGEST_OFFSET = 1000.0;
// 200 gon are PI, so the limit lies just below a half turn to either side.
constexpr double LARGEST_OFFSET_ANGLE = 199.9999 * MAT::PI / 200.0;

// Called while the line is constructed, so the label follows the method that is active at that
// moment.
UTL::TextC GetOffsetLabel()
{
    switch (ActiveMethodId()) {
    case SO_StakeLayer: return P_KVX_STAKE_LAYER_OFFSET;
    case SO_CheckLayer: return P_KVX_CHECK_LAYER_OFFSET;
    default: return IsChecking() ? P_KVX_CHECK_OFFSET : GetItemLabel(MVI_DefHosStkRef);
    }
}

// Only reports; the offset is already stored and stays. It runs after a change of the offset and
// of the flag MVI_ApplyTogHos, and does nothing while that flag is off.
void WarnOfOffsetSide(const SetoutModelC& oModel)
{
    if (!oModel.GetBool(MVI_ApplyTogHos))
        return;
    const ValueC oOffset = oModel.GetDouble(MVI_DefHosStkRef);
    const int nMethodId = ActiveMethodId();
    if (nMethodId == SO_StakeStringline && oOffset < 0.0)
        GUI::ShowError(M_KVX_OFFSET_NEGATIVE, MSG_OFFSET_NEGATIVE);
    if (nMethodId != SO_StakeXSlope && nMethodId != SO_StakeCrown)
        return;

    // Offsets count positive to the right. From the left line +0.5 brings the warning and -0.5
    // does not; from the right line it is the other way round. Zero never warns.
    const bool bFromLeftLine = ActiveWizard().GetRefHingeLine() == RHL_Left;
    if (bFromLeftLine && oOffset > 0.0)
        GUI::ShowWarning(M_KVX_OFFSET_RIGHT_OF_LEFT_LINE, MSG_OFFSET_RIGHT_OF_LEFT_LINE);
    else if (!bFromLeftLine && oOffset < 0.0)
        GUI::ShowWarning(M_KVX_OFFSET_LEFT_OF_RIGHT_LINE, MSG_OFFSET_LEFT_OF_RIGHT_LINE);
}

} // namespace

DefOffsetComboLineC::DefOffsetComboLineC(const StringC& strLabel, int nItemId, ScaleModeT eScaleMode)
    : InComboLineC(strLabel, nItemId, eScaleMode)
{
    Range(-LARGEST_OFFSET, LARGEST_OFFSET);
}

void DefOffsetComboLineC::OnInputChanged()
{
    InComboLineC::OnInputChanged();
    // The hook finds the new offset in the model, and what it changes there is in place for the
    // recomputation.
    OnOffsetStored();
    RecomputeActiveMethod();
}

DefHosStkRefComboLineC::DefHosStkRefComboLineC()
    : DefOffsetComboLineC(GetOffsetLabel(), MVI_DefHosStkRef, SCALE_Applied)
{
}

void DefHosStkRefComboLineC::OnOffsetStored()
{
    WarnOfOffsetSide(GetSetoutModel());
}

// Height offsets take SCALE_None, as the scale factor is for horizontal distances and chainages.
DefVosStkRefComboLineC::DefVosStkRefComboLineC()
    : DefOffsetComboLineC(IsChecking() ? P_KVX_CHECK_HEIGHT_OFFSET : GetItemLabel(MVI_DefVosStkRef), MVI_DefVosStkRef,
                          SCALE_None)
{
}

void DefVosStkRefComboLineC::OnOffsetStored()
{
    // The defined height includes this offset, so it has to be renewed before the recomputation.
    ActiveMethod()->UpdateDefinedHeight();
}

DefHos2ndLinComboLineC::DefHos2ndLinComboLineC()
    : DefOffsetComboLineC(GetItemLabel(MVI_DefHos2ndLin), MVI_DefHos2ndLin, SCALE_Applied)
{
}

DefVos2ndLinComboLineC::DefVos2ndLinComboLineC()
    : DefOffsetComboLineC(GetItemLabel(MVI_DefVos2ndLin), MVI_DefVos2ndLin, SCALE_None)
{
}

DefOffsetAngleToCtlInOutComboLineC::DefOffsetAngleToCtlInOutComboLineC()
    : InComboLineC(GetItemLabel(MVI_DefOffAngToCtl), MVI_DefOffAngToCtl)
{
    Range(-LARGEST_OFFSET_ANGLE, LARGEST_OFFSET_ANGLE);
}

void DefOffsetAngleToCtlInOutComboLineC::OnInputChanged()
{
    // Zero is refused before anything is stored. The model keeps its former angle, and Refresh
    // brings that back into the line.
    if (GetValue() == 0.0) {
        SetFocus();
        GUI::ShowError(M_KVX_OFFSET_ANGLE_ZERO, MSG_OFFSET_ANGLE_ZERO);
        return Refresh();
    }
    InComboLineC::OnInputChanged();
    RecomputeActiveMethod();
}

DefManualHeightInOutCombolineC::DefManualHeightInOutCombolineC()
    : InComboLineC(GetItemLabel(MVI_DefManualHeight), MVI_DefManualHeight)
{
    MayBeEmpty();
}

void DefManualHeightInOutCombolineC::OnInputChanged()
{
    InComboLineC::OnInputChanged();
    // The typed height must reach the defined height first, or the method would compute with the
    // old one.
    ActiveMethod()->UpdateDefinedHeight();
    RecomputeActiveMethod();
}

void DefinitionCheckBoxC::OnToggled()
{
    RoadCheckBoxC::OnToggled();
    OnFlagStored();
    RecomputeActiveMethod();
}

DefUseManualHeightInOutCheckBoxC::DefUseManualHeightInOutCheckBoxC()
    : DefinitionCheckBoxC(P_KVX_USE_MANUAL_HEIGHT, MVI_DefUseManualHeight)
{
}

// Switching on takes the manual height over into the defined height. Switching off empties
// MVI_DefHgt, so that the manual height does not linger, and gets the design height anew. That
// last step needs a valid chainage and is left out when checking.
void DefUseManualHeightInOutCheckBoxC::OnFlagStored()
{
    if (IsChecked()) {
        ActiveMethod()->UpdateDefinedHeight();
        return;
    }
    GetSetoutModel().SetItemEmpty(MVI_DefHgt);
    if (!IsChecking() && GetSetoutModel().GetChainage(MVI_DefSta).IsChainageValid())
        ActiveMethod()->ComputeDesignPoint(false);
}

ApplyDefOffCheckBoxC::ApplyDefOffCheckBoxC() : DefinitionCheckBoxC(P_KVX_APPLY_OFFSETS, MVI_ApplyDefOff) {}

void ApplyDefOffCheckBoxC::OnFlagStored()
{
    ActiveMethod()->UpdateDefinedHeight();
}

ApplyTogHosCheckBoxC::ApplyTogHosCheckBoxC() : DefinitionCheckBoxC(P_KVX_APPLY_ON_POLE_SIDE, MVI_ApplyTogHos) {}

// An offset typed while the flag was off has not been judged yet, so switching it on does that
// now.
void ApplyTogHosCheckBoxC::OnFlagStored()
{
    WarnOfOffsetSide(GetSetoutModel());
}

// Needs no hook of its own: storing the flag and recomputing is enough.
ApplyDefOff2ndLineCheckBoxC::ApplyDefOff2ndLineCheckBoxC()
    : DefinitionCheckBoxC(P_KVX_APPLY_2ND_LINE_OFFSETS, MVI_ApplyDefOff2ndLine)
{
}

ApplyDefOffAngToCtlCheckBoxC::ApplyDefOffAngToCtlCheckBoxC()
    : DefinitionCheckBoxC(P_KVX_APPLY_OFFSET_ANGLE, MVI_ApplyDefOffAngToCtl)
{
}

ApplyDefHosStkRefCheckBoxC::ApplyDefHosStkRefCheckBoxC()
    : DefinitionCheckBoxC(IsChecking() ? P_KVX_CHECK_AT_OFFSET : P_KVX_STAKE_AT_OFFSET, MVI_ApplyDefHosStkRef)
{
}

} // namespace KVX
