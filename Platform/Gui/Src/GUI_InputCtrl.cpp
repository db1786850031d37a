#include "GUI_InputCtrl.hpp"

#include "GUI_ComboLineCtrl.hpp"
#include "GUI_FrontEnd.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Units.hpp"

#include <limits>

namespace GUI {

namespace {

/// Blank is for the check of the page, and the length for that of the line.
CPI::FileNameFaultE FindNameFault(const StringC& strName)
{
    const CPI::FileNameFaultE eFault = CPI::FindFileNameFault(strName);
    return eFault == CPI::FNF_Blank || eFault == CPI::FNF_TooLong ? CPI::FNF_None : eFault;
}

} // namespace

UTL::QuantityT GetQuantity(InputKindT eKind)
{
    switch (eKind) {
    case IC_Time: return UTL::Q_Time;
    case IC_Date: return UTL::Q_Date;
    case IC_Distance: return UTL::Q_Distance;
    case IC_Chainage: return UTL::Q_Chainage;
    case IC_Angle: return UTL::Q_Angle;
    case IC_Direction:
    case IC_AngleHz:
    case IC_AngleV: return UTL::Q_Direction;
    case IC_Area: return UTL::Q_Area;
    case IC_Volume: return UTL::Q_Volume;
    case IC_Slope:
    case IC_Grade:
    case IC_CrossFall:
    case IC_Gradient: return UTL::Q_Grade;
    case IC_Percent: return UTL::Q_Percent;
    default: return UTL::Q_Number;
    }
}

CheckT InputCtrlC::CheckInput()
{
    return m_oEmptyAllowed == false && GetString().Trimmed().IsEmpty() ? CHECK_Missing : CHECK_Good;
}

bool InputCtrlC::SetCtrlState(CtrlStateT eState)
{
    if (m_poLine)
        m_poLine->BaseCtrlC::SetCtrlState(eState);
    return BaseCtrlC::SetCtrlState(eState);
}

DialogC* InputCtrlC::GetOwnerDialog() const
{
    return m_poLine ? m_poLine->GetOwnerDialog() : BaseCtrlC::GetOwnerDialog();
}

bool InputCtrlC::SetFocus()
{
    return m_poLine ? m_poLine->SetFocus() : BaseCtrlC::SetFocus();
}

void InputCtrlC::Fire(int nEvent)
{
    ComboLineCtrlC* poLine = m_poLine;
    if (poLine)
        SetId(poLine->GetId());
    BaseCtrlC::Fire(nEvent);
    if (poLine)
        poLine->Fire(nEvent);
}

const StringC& InputCtrlC::GetLineLabel() const
{
    return m_poLine ? m_poLine->GetLabel() : GetLabel();
}

void InputCtrlC::Enter(const ItemValueC& oValue, int nEvent)
{
    const ItemValueC oOld = GetItemValue();
    SetItemValue(oValue);
    if ((m_poLine ? m_poLine->CheckInput() : CheckInput()) == CHECK_Refused)
        SetItemValue(oOld);
    else
        Fire(nEvent);
}

bool EditStringCtrlC::SetString(const StringC& strValue)
{
    m_strValue = strValue;
    return true;
}

void EditStringCtrlC::Describe(ScreenControlC& oCtrl)
{
    InputCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_Edit;
    oCtrl.strValue = m_strValue.Utf8();
    oCtrl.nMaxLength = m_nMaxLength;
}

bool EditStringCtrlC::HandleInput(const InputC& oInput)
{
    if (oInput.eKind != InputC::IK_SetValue)
        return false;
    Fire(CE_EditBegins);
    const StringC strText = oInput.strText;
    if (m_nMaxLength > 0 && strText.GetLength() > m_nMaxLength)
        ShowError(UTL::Format(M_INPUT_TOO_LONG, GetLineLabel(), m_nMaxLength));
    else if (const auto eFault = m_eAllowed == AC_FileName ? FindNameFault(strText) : CPI::FNF_None)
        ShowError(DescribeFileNameFault(eFault, GetLineLabel()));
    else
        Enter(strText, CE_ValueEntered);
    return true;
}

EditNumberCtrlC::EditNumberCtrlC(InputKindT eKind, const StringC& strLabel)
    : InputCtrlC(strLabel), m_eKind(eKind), m_eQuantity(GetQuantity(eKind))
{
}

void EditNumberCtrlC::SetKind(InputKindT eKind)
{
    m_eKind = eKind;
    m_eQuantity = GetQuantity(eKind);
}

StringC EditNumberCtrlC::FormatNumber(double dValue) const
{
    return UTL::FormatValue(m_eQuantity, dValue, m_eKind == IC_Integer ? 0 : m_nDecimals);
}

StringC EditNumberCtrlC::GetString() const
{
    return IsEmpty() ? StringC() : FormatNumber(m_dValue);
}

StringC EditNumberCtrlC::GetUnit() const
{
    return m_strUnit.IsEmpty() ? UTL::GetUnitText(m_eQuantity) : m_strUnit;
}

void EditNumberCtrlC::SetRange(double dMin, double dMax)
{
    m_dMin = dMin;
    m_dMax = dMax;
}

ItemValueC EditNumberCtrlC::GetItemValue() const
{
    if (IsEmpty())
        return {};
    return m_eKind == IC_Integer ? ItemValueC(std::llround(m_dValue)) : ItemValueC(m_dValue);
}

void EditNumberCtrlC::Describe(ScreenControlC& oCtrl)
{
    InputCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_Edit;
    oCtrl.strValue = GetString().Utf8();
    oCtrl.strUnit = GetUnit().Utf8();
    oCtrl.bNumeric = true;
}

bool EditNumberCtrlC::HandleInput(const InputC& oInput)
{
    if (oInput.eKind != InputC::IK_SetValue)
        return false;
    Fire(CE_EditBegins);
    EnterText(StringC(oInput.strText).Trimmed());
    return true;
}

std::optional<double> EditNumberCtrlC::Parse(const StringC& strText) const
{
    const std::optional<double> oValue = UTL::ParseValue(m_eQuantity, strText);
    if (!oValue || !IsFinite(*oValue))
        return std::nullopt;
    // A whole number beyond what a count takes is refused with the range.
    const bool bWhole = *oValue == std::round(*oValue);
    return m_eKind != IC_Integer || bWhole ? oValue : std::nullopt;
}

double EditNumberCtrlC::GetLeast() const
{
    return IsFinite(m_dMin) ? m_dMin : -GetMost(m_eKind);
}

double EditNumberCtrlC::GetMost() const
{
    return IsFinite(m_dMax) ? m_dMax : GetMost(m_eKind);
}

double EditNumberCtrlC::GetMost(InputKindT eKind)
{
    if (eKind == IC_Integer)
        return std::numeric_limits<int>::max();
    const UTL::QuantityT eQuantity = GetQuantity(eKind);
    const bool bScaled = eQuantity == UTL::Q_Number || eQuantity == UTL::Q_Distance || eQuantity == UTL::Q_Chainage ||
                         eQuantity == UTL::Q_Area || eQuantity == UTL::Q_Volume;
    // In the units shown: one unit of length is so many metres, an area or a volume so many of its own.
    const double dUnit = bScaled                                                      ? *UTL::ParseValue(eQuantity, "1")
                         : eQuantity == UTL::Q_Angle || eQuantity == UTL::Q_Direction ? UTL::PI / 200.0
                                                                                      : 1.0;
    return MOST_TYPED * dUnit;
}

/// A limit that is typed as it is shown may miss the true one by its rounding.
std::optional<double> EditNumberCtrlC::FitIntoRange(double dValue) const
{
    const double dLeast = GetLeast();
    const double dMost = GetMost();
    const double dNearest = dValue < dLeast ? dLeast : dValue > dMost ? dMost : dValue;
    const UTL::QuantityT eUnwrapped = m_eQuantity == UTL::Q_Direction ? UTL::Q_Angle : m_eQuantity;
    const bool bFits = dNearest == dValue || (m_eKind != IC_Integer && dNearest != 0.0 && dValue != 0.0 &&
                                              UTL::FormatValue(eUnwrapped, dNearest, m_nDecimals) ==
                                                  UTL::FormatValue(eUnwrapped, dValue, m_nDecimals));
    return bFits ? std::optional(dNearest) : std::nullopt;
}

StringC EditNumberCtrlC::DescribeRange() const
{
    const auto fnLimit = [this](double dLimit) {
        const bool bWraps = m_eQuantity == UTL::Q_Direction;
        StringC strLimit = bWraps ? UTL::FormatValue(UTL::Q_Angle, dLimit, m_nDecimals) : FormatNumber(dLimit);
        // A limit that the decimals would show as 0, such as a least radius of 0.0001, is shown with the digits it
        // needs, lest 0 seem to lie inside the range.
        for (int nDecimals = 4; !bWraps && m_eKind != IC_Integer && dLimit != 0.0 && nDecimals <= 8 &&
                                UTL::ParseValue(m_eQuantity, strLimit).value_or(0.0) == 0.0;
             ++nDecimals)
            strLimit = UTL::FormatValue(m_eQuantity, dLimit, nDecimals);
        return UTL::JoinUnit(strLimit, GetUnit());
    };
    return UTL::Format(M_INPUT_BETWEEN, GetLineLabel(), fnLimit(GetLeast()), fnLimit(GetMost()));
}

CheckT EditNumberCtrlC::CheckRange() const
{
    if (IsEmpty() || FitIntoRange(m_dValue))
        return CHECK_Good;
    ShowError(DescribeRange());
    return CHECK_Refused;
}

void EditNumberCtrlC::EnterText(const StringC& strText)
{
    if (strText.IsEmpty() && (MayBeCleared() || IsEmpty()))
        return Enter({}, CE_ValueEntered);
    if (strText.IsEmpty())
        return ShowError(UTL::Format(M_INPUT_MISSING, GetLineLabel()));

    const std::optional<double> oValue = Parse(strText);
    if (!oValue)
        return ShowError(UTL::Format(M_INPUT_UNREADABLE, strText, GetLineLabel()));
    const std::optional<double> oFitted = FitIntoRange(*oValue);
    if (!oFitted)
        return ShowError(DescribeRange());
    Enter(*oFitted, CE_ValueEntered);
}

int ComboBoxCtrlC::AddItem(const StringC& strText, int nId)
{
    if (nId == NO_ID)
        nId = GetItemCount();
    if (HasItem(nId))
        return NO_ID;
    m_aItems.push_back({strText, nId});
    if (m_aItems.size() == 1)
        m_nSelected = 0;
    return nId;
}

void ComboBoxCtrlC::AddItems(const std::vector<ChoiceC>& aItems)
{
    for (const ChoiceC& oItem : aItems)
        AddItem(oItem.strText, oItem.nId);
}

bool ComboBoxCtrlC::RemoveItem(int nId)
{
    const int nIndex = FindItem(nId);
    if (nIndex == NO_ID)
        return false;
    m_aItems.erase(m_aItems.begin() + nIndex);
    if (nIndex == m_nSelected)
        m_nSelected = m_aItems.empty() ? NO_ID : 0;
    else if (nIndex < m_nSelected)
        --m_nSelected;
    return true;
}

void ComboBoxCtrlC::RemoveAllItems()
{
    m_aItems.clear();
    m_nSelected = NO_ID;
}

bool ComboBoxCtrlC::SetSelectedIndex(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return false;
    m_nSelected = nIndex;
    return true;
}

bool ComboBoxCtrlC::SetSelectedStr(const StringC& strText)
{
    return SetSelectedIndex(FindText(strText));
}

int ComboBoxCtrlC::GetSelectedId() const
{
    return IsEmpty() ? NO_ID : m_aItems[m_nSelected].nId;
}

StringC ComboBoxCtrlC::GetString() const
{
    return IsEmpty() ? StringC() : m_aItems[m_nSelected].strText;
}

ItemValueC ComboBoxCtrlC::GetItemValue() const
{
    return IsEmpty() ? ItemValueC() : ItemValueC(GetSelectedId());
}

void ComboBoxCtrlC::SetItemValue(const ItemValueC& oValue)
{
    if (StringC strText; oValue.Get(strText))
        SetSelectedStr(strText);
    else
        SetSelectedId(oValue.GetOr(NO_ID));
}

void ComboBoxCtrlC::Describe(ScreenControlC& oCtrl)
{
    InputCtrlC::Describe(oCtrl);
    oCtrl.eKind = m_bRequestsList ? ScreenControlC::CK_Lookup : ScreenControlC::CK_Choice;
    oCtrl.strValue = GetString().Utf8();
    oCtrl.nChoice = m_nSelected;
    for (const ChoiceC& oItem : m_aItems)
        oCtrl.oChoices.push_back(oItem.strText.Utf8());
}

bool ComboBoxCtrlC::HandleInput(const InputC& oInput)
{
    const int nCount = GetItemCount();
    switch (oInput.eKind) {
    case InputC::IK_SetChoice: return Choose(oInput.nIndex);
    case InputC::IK_SetValue: return Choose(FindText(oInput.strText));
    case InputC::IK_Left: return nCount > 0 && Choose((std::max(m_nSelected, 0) + nCount - 1) % nCount);
    case InputC::IK_Right: return nCount > 0 && Choose((m_nSelected + 1) % nCount);
    case InputC::IK_Open:
    case InputC::IK_Enter:
        if (!m_bRequestsList)
            return false;
        Fire(CE_ListRequested);
        return true;
    default: return false;
    }
}

int ComboBoxCtrlC::FindItem(int nId) const
{
    const auto itItem = std::ranges::find(m_aItems, nId, &ChoiceC::nId);
    return itItem == m_aItems.end() ? NO_ID : static_cast<int>(itItem - m_aItems.begin());
}

int ComboBoxCtrlC::FindText(const StringC& strText) const
{
    auto itItem = std::ranges::find(m_aItems, strText, &ChoiceC::strText);
    if (itItem == m_aItems.end())
        itItem =
            std::ranges::find_if(m_aItems, [&](const ChoiceC& oItem) { return oItem.strText.EqualsNoCase(strText); });
    return itItem == m_aItems.end() ? NO_ID : static_cast<int>(itItem - m_aItems.begin());
}

bool ComboBoxCtrlC::Choose(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return false;
    if (nIndex != m_nSelected)
        Enter(m_aItems[nIndex].nId, GetChoiceEvent());
    return true;
}

void RadioGroupCtrlC::Describe(ScreenControlC& oCtrl)
{
    ComboBoxCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_Radio;
}

} // namespace GUI
