/*
 * Holds the common part of the controls, their state, place, focus and events, and several simple
 * controls built on it. Input goes into HandleInput, which changes the value and calls Fire; Fire
 * notifies m_oSubject, and with it the handlers added by OnEvent and OnChange. Output goes the
 * other way: Describe fills a ScreenControlC, with BaseCtrlC writing the shared fields and the
 * derived class then adding its kind and content.
 */
#include "GUI_Ctrl.hpp"

#include "GUI_Dialog.hpp"
#include "GUI_FrontEnd.hpp"
#include "GUI_Texts.hpp"

namespace GUI {

BaseCtrlC::BaseCtrlC(const StringC& strLabel, CtrlStateT eState) : m_strLabel(strLabel), m_eState(eState) {}

BaseCtrlC::~BaseCtrlC() = default;

bool BaseCtrlC::SetCtrlState(CtrlStateT eState)
{
    m_eState = eState;
    return true;
}

bool BaseCtrlC::IsEditable() const
{
    // Read-only (CS_FocusUnable) and disabled controls both count as not editable; Describe is
    // where the two are told apart.
    return IsVisible() && !m_bSwitchedOff && m_eState != CS_Disabled && m_eState != CS_FocusUnable;
}

void BaseCtrlC::SetRect(const RectC& oRect)
{
    // An explicit rectangle also switches the placing to CP_Fixed, so a later change of place has
    // to come after this call.
    m_oRect = oRect;
    m_ePlace = ScreenControlC::CP_Fixed;
}

bool BaseCtrlC::IsPlaced() const
{
    if (!m_poDialog)
        return false;
    // Belonging to a dialog is not enough: the control must also be in the list that GetCtrls
    // returns.
    const std::vector<BaseCtrlC*> apoPlaced = m_poDialog->GetCtrls();
    return std::ranges::find(apoPlaced, this) != apoPlaced.end();
}

bool BaseCtrlC::SetFocus()
{
    return m_poDialog && m_poDialog->SetFocus(this);
}

bool BaseCtrlC::HasFocus() const
{
    return m_poDialog && m_poDialog->GetFocus() == this;
}

void BaseCtrlC::Fire(int nEvent)
{
    // The mark is set before the notification, so that a handler already sees the control as
    // changed by the user.
    if (IsValueChange(nEvent))
        m_bChangedByUser = true;
    m_oSubject.Notify(nEvent, m_nId);
}

void BaseCtrlC::Listen(OBS::ObserverC::HandlerT fnHandler)
{
    // The control owns its observers, so a handler stays attached without the caller keeping
    // anything. Handlers add up: a second OnChange does not replace the first.
    m_aListeners.push_back(std::make_unique<OBS::ObserverC>(std::move(fnHandler)));
    m_aListeners.back()->Attach(m_oSubject);
}

void BaseCtrlC::OnEvent(int nEvent, ActionT fnAction)
{
    Listen([nEvent, fnAction = std::move(fnAction)](int nCode, int) {
        if (nCode == nEvent)
            fnAction();
    });
}

void BaseCtrlC::OnChange(ActionT fnAction)
{
    Listen([fnAction = std::move(fnAction)](int nCode, int) {
        if (IsValueChange(nCode))
            fnAction();
    });
}

void BaseCtrlC::Bind(std::function<ItemValueC()> fnGet, std::function<void(const ItemValueC&)> fnSet)
{
    // Unlike the handlers, there is one pair of functions, and binding again replaces both.
    m_fnGet = std::move(fnGet);
    m_fnSet = std::move(fnSet);
}

void BaseCtrlC::Describe(ScreenControlC& oCtrl)
{
    const bool bGreyed = m_bSwitchedOff || m_eState == CS_Disabled;
    // Greyed is tested first, so a read-only control that is switched off shows as CA_Disabled and
    // not as CA_ReadOnly.
    oCtrl.eAccess = bGreyed                      ? ScreenControlC::CA_Disabled
                    : m_eState == CS_FocusUnable ? ScreenControlC::CA_ReadOnly
                                                 : ScreenControlC::CA_Editable;
    oCtrl.bFocused = HasFocus();
    oCtrl.ePlace = m_ePlace;
    oCtrl.oRect = m_oRect;
    oCtrl.nIndent = m_nIndent;
    oCtrl.strLabel = m_strLabel.Utf8();
    oCtrl.bAlert = m_bAlert;
}

void SpacerCtrlC::Describe(ScreenControlC& oCtrl)
{
    BaseCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_Spacer;
    oCtrl.nHeight = m_nHeight;
}

void SeparatorCtrlC::Describe(ScreenControlC& oCtrl)
{
    BaseCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_Separator;
}

CheckBoxCtrlC::CheckBoxCtrlC(const StringC& strLabel, bool bChecked) : BaseCtrlC(strLabel), m_bChecked(bChecked) {}

void CheckBoxCtrlC::Describe(ScreenControlC& oCtrl)
{
    BaseCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_CheckBox;
    oCtrl.bChecked = m_bChecked;
}

bool CheckBoxCtrlC::HandleInput(const InputC& oInput)
{
    // Left and right both toggle, whereas IK_SetChoice gives the new state itself: index 0 clears
    // the box, any other index checks it.
    const bool bToggles = oInput.eKind == InputC::IK_Left || oInput.eKind == InputC::IK_Right;
    if (!bToggles && oInput.eKind != InputC::IK_SetChoice)
        return false;
    const bool bChecked = bToggles ? !m_bChecked : oInput.nIndex != 0;
    // Choosing index 1 on a box that is already checked counts as handled but fires nothing, so
    // handlers hear of real changes alone.
    if (std::exchange(m_bChecked, bChecked) != bChecked)
        Fire(CE_CheckBox);
    return true;
}

DrawCtrlC::DrawCtrlC(double dWidth, double dHeight, PlaceT ePlace)
    : BaseCtrlC({}, CS_FocusUnable), m_dWidth(dWidth), m_dHeight(dHeight)
{
    SetPlace(ePlace);
}

void DrawCtrlC::SetSize(double dWidth, double dHeight)
{
    m_dWidth = dWidth;
    m_dHeight = dHeight;
}

void DrawCtrlC::SetPicture(RSC::PictureT ePicture, RSC::PictureT eBackground)
{
    m_ePicture = ePicture;
    m_eBackground = eBackground;
}

void DrawCtrlC::Describe(ScreenControlC& oCtrl)
{
    BaseCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_Drawing;
    // Each description starts with a new canvas, so Draw has to paint the whole content every time
    // and cannot build on an earlier picture.
    oCtrl.oDrawing.oCanvas = CanvasC(m_dWidth, m_dHeight);
    Draw(oCtrl.oDrawing.oCanvas);
    oCtrl.oValues = DescribeValues();
}

void DrawCtrlC::Draw(CanvasC& oCanvas)
{
    // The order of the list puts the background beneath the picture. Both are centred and take the
    // shorter side as their size, so an area of 200 by 80 gives 80.
    for (const RSC::PictureT ePicture : {m_eBackground, m_ePicture})
        if (ePicture != RSC::PIC_None)
            oCanvas.DrawPicture(oCanvas.GetRect().GetCentre(), ePicture, std::min(m_dWidth, m_dHeight));
}

std::vector<ScreenValueC> DrawCtrlC::DescribeValues()
{
    // The name of the picture goes along as a value in words; the background is not mentioned
    // there.
    if (m_ePicture == RSC::PIC_None)
        return {};
    return {{P_PICTURE.GetWording(), RSC::GetPictureName(m_ePicture)}};
}

// Sets one field, given as a pointer to member, in the item with this id. An unknown id changes
// nothing and returns false, and so do the setters built on it.
template <class T>
bool MultiTextValueCtrlC::SetField(int nId, T ItemC::*pField, const T& oValue)
{
    const auto itItem = std::ranges::find(m_aItems, nId, &ItemC::nId);
    if (itItem == m_aItems.end())
        return false;
    (*itItem).*pField = oValue;
    return true;
}

bool MultiTextValueCtrlC::AddItem(int nId, InputKindT eKind, const StringC& strLabel)
{
    // Ids have to be unique because SetField stops at the first match. Items are described in the
    // order in which they were added.
    if (std::ranges::find(m_aItems, nId, &ItemC::nId) != m_aItems.end())
        return false;
    m_aItems.push_back({nId, eKind, strLabel});
    return true;
}

bool MultiTextValueCtrlC::SetText(int nId, const StringC& strLabel)
{
    return SetField(nId, &ItemC::strLabel, strLabel);
}

bool MultiTextValueCtrlC::SetValue(int nId, double dValue)
{
    // Numbers and strings share oValue, so the latest of SetValue and SetString wins.
    return SetField(nId, &ItemC::oValue, ItemValueC(dValue));
}

bool MultiTextValueCtrlC::SetString(int nId, const StringC& strValue)
{
    return SetField(nId, &ItemC::oValue, ItemValueC(strValue));
}

void MultiTextValueCtrlC::Describe(ScreenControlC& oCtrl)
{
    BaseCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_Values;
    for (const ItemC& oItem : m_aItems) {
        if (!oItem.bVisible)
            continue;
        ScreenValueC oValue{oItem.strLabel.Utf8(), oItem.oValue.GetOr(StringC()).Utf8()};
        // The text set above stands unless the item holds a finite number, which replaces it with
        // formatted digits and adds the unit. IC_Integer is shown with 0 decimals, other kinds
        // with DEFAULT_DECIMALS.
        if (const double dValue = oItem.oValue.GetOr(UNDEFINED); IsFinite(dValue)) {
            const UTL::QuantityT eQuantity = GetQuantity(oItem.eKind);
            oValue.strValue =
                UTL::FormatValue(eQuantity, dValue, oItem.eKind == IC_Integer ? 0 : UTL::DEFAULT_DECIMALS).Utf8();
            oValue.strUnit = UTL::GetUnitText(eQuantity).Utf8();
        }
        oCtrl.oValues.push_back(std::move(oValue));
    }
}

} // namespace GUI
