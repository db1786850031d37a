/*
 * Ties a line or check box to one item of the setout model. SetoutItemHandlerC holds the item id
 * and observes the model; the controls read the item in Refresh, write it back when the user
 * changes it, and announce it so that other controls for the same item follow.
 */
#include "Lines/KVX_RoadComboLine.hpp"

#include "GUI_Config.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_Routines.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

namespace KVX {

SetoutItemHandlerC::SetoutItemHandlerC(int nItemId) : m_nItemId(nItemId)
{
    // The call is qualified because an override in a derived class cannot be reached from this
    // constructor.
    VERIFY(SetoutItemHandlerC::SetModel(ActiveSetoutModel()));
}

bool SetoutItemHandlerC::SetModel(GUI::ModelC* poModel)
{
    const auto* poSetoutModel = dynamic_cast<SetoutModelC*>(poModel);
    if (!poSetoutModel)
        return RefuseModel(poModel);
    m_oModelObserver.MoveTo(poSetoutModel->GetNotifier());
    return ModelHandlerC::SetModel(poModel);
}

SetoutModelC& SetoutItemHandlerC::GetSetoutModel() const
{
    // The cast needs no check, as SetModel refuses every other type of model.
    return *static_cast<SetoutModelC*>(GetModel());
}

void SetoutItemHandlerC::AnnounceItem() const
{
    GetSetoutModel().GetNotifier().Notify(m_nItemId);
}

RoadComboLineC::RoadComboLineC(GUI::InputKindT eKind, const StringC& strLabel, int nItemId, ScaleModeT eScaleMode)
    : ComboLineCtrlC(eKind, strLabel), SetoutItemHandlerC(nItemId), m_eScaleMode(eScaleMode)
{
    VERIFY(eScaleMode == SCALE_None || eKind == IC_Distance || eKind == IC_Chainage);
    OnEvent(CE_ValueEntered, [this] { OnInputChanged(); });
}

void RoadComboLineC::ShowValue(const ValueC& oValue)
{
    const GUI::InputKindT eKind = GetInputKind();
    if (eKind == IC_Float || eKind == IC_Value)
        Decimals(GUI::ConfigC::Get().nDistanceDecimals);

    const bool bLimited = eKind == IC_Float || eKind == IC_Distance || eKind == IC_Chainage;
    // The limit is tested on the value as stored, before the scale factor. Angles, slopes and
    // cross falls pass unlimited.
    if (bLimited && oValue.Abs() >= m_dDisplayLimit)
        SetEmpty();
    else if (m_eScaleMode == SCALE_None)
        SetValue(oValue.GetDbl());
    else
        SetValue(eKind == IC_Chainage ? ToShownChainage(oValue) : ApplyScaleFactor(oValue).GetDbl());
}

// The inverse of ShowValue: it takes the scaling off again, so the model holds unscaled values.
ValueC RoadComboLineC::GetStoredValue() const
{
    if (m_eScaleMode == SCALE_None)
        return GetValue();
    return GetInputKind() == IC_Chainage ? FromShownChainage(GetValue()).GetValue() : RemoveScaleFactor(GetValue());
}

void RoadComboLineC::Refresh()
{
    if (GetInputKind() == IC_String)
        SetString(GetSetoutModel().GetStr(GetItemId()));
    else if (GetInputKind() == IC_Chainage)
        ShowValue(GetSetoutModel().GetChainage(GetItemId()).GetValue());
    else
        ShowValue(GetSetoutModel().GetDouble(GetItemId()));
}

void RoadComboLineC::OnModelChanged(int nCode, int /*nValue*/)
{
    // After a computation any output may have changed, not just the item that was announced.
    if (nCode == GetItemId() || nCode == EV_ValuesComputed)
        Refresh();
}

void RoadComboLineC::OnShown()
{
    ComboLineCtrlC::OnShown();
    Refresh();
}

void RoadInComboLineC::OnModelChanged(int nCode, int /*nValue*/)
{
    // EV_ValuesComputed is left out on purpose here, so a computation does not overwrite an entry
    // that is still being typed.
    if (nCode == GetItemId())
        Refresh();
}

void RoadInComboLineC::OnInputChanged()
{
    GetSetoutModel().SetDouble(GetItemId(), GetStoredValue());
    AnnounceItem();
}

RoadCheckBoxC::RoadCheckBoxC(const StringC& strLabel, int nItemId)
    : CheckBoxCtrlC(strLabel), SetoutItemHandlerC(nItemId)
{
    OnEvent(CE_CheckBox, [this] { OnToggled(); });
}

void RoadCheckBoxC::Refresh()
{
    SetChecked(GetSetoutModel().GetBool(GetItemId()));
}

void RoadCheckBoxC::OnModelChanged(int nCode, int /*nValue*/)
{
    if (nCode == GetItemId())
        Refresh();
}

void RoadCheckBoxC::OnToggled()
{
    // Store first: the observers read the model as soon as the item is announced.
    GetSetoutModel().SetBool(GetItemId(), IsChecked());
    AnnounceItem();
}

} // namespace KVX
