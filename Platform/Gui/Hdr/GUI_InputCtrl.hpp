#pragma once

#include "GUI_Ctrl.hpp"
#include "UTL_Quantity.hpp"

namespace GUI {

class ComboLineCtrlC;

/// How the numbers of a kind of line are shown and read.
UTL::QuantityT GetQuantity(InputKindT eKind);

/// The part of a line that holds the value. It shares state, focus and events with its line, and works without one.
///
/// Until SetEmptyAllowed is called an empty input passes the check, but the surveyor cannot clear a number.
class InputCtrlC : public BaseCtrlC {
public:
    using BaseCtrlC::BaseCtrlC;

    /// Empty is not 0: it shows blank.
    virtual bool IsEmpty() const = 0;
    virtual void SetEmpty() = 0;
    /// The value as it is shown, without its unit.
    virtual StringC GetString() const = 0;

    /// True lets the surveyor clear the value; false makes it required before OK or a page change.
    void SetEmptyAllowed(bool bAllowed) { m_oEmptyAllowed = bAllowed; }

    CheckT CheckInput() override;
    bool SetCtrlState(CtrlStateT eState) override;
    DialogC* GetOwnerDialog() const override;
    bool SetFocus() override;
    void Fire(int nEvent) override;

protected:
    bool MayBeCleared() const { return m_oEmptyAllowed.value_or(false); }
    /// The label that the surveyor sees: the line's, if there is one.
    const StringC& GetLineLabel() const;
    /// Takes what the surveyor entered, unless the line's check refuses it, and raises the event.
    void Enter(const ItemValueC& oValue, int nEvent);

private:
    friend class ComboLineCtrlC;

    ComboLineCtrlC* m_poLine = nullptr;
    std::optional<bool> m_oEmptyAllowed;
};

class EditStringCtrlC : public InputCtrlC {
public:
    enum AllowedCharsT { AC_Any, AC_FileName };

    using InputCtrlC::InputCtrlC;

    /// The limits are on what the surveyor types; code may set any text.
    bool SetString(const StringC& strValue);
    StringC GetString() const override { return m_strValue; }
    bool IsEmpty() const override { return m_strValue.IsEmpty(); }
    void SetEmpty() override { m_strValue.Clear(); }

    /// 0 is no limit.
    void SetCharsCountMax(int nCount) { m_nMaxLength = nCount; }
    void SetAllowedCharsDef(AllowedCharsT eAllowed) { m_eAllowed = eAllowed; }

    ItemValueC GetItemValue() const override { return m_strValue; }
    void SetItemValue(const ItemValueC& oValue) override { m_strValue = oValue.GetOr(StringC()); }
    void Describe(ScreenControlC& oCtrl) override;
    bool HandleInput(const InputC& oInput) override;

private:
    StringC m_strValue;
    int m_nMaxLength = 0;
    AllowedCharsT m_eAllowed = AC_Any;
};

/// Any number, in metres or radians, shown and typed in the surveyor's units.
class EditNumberCtrlC : public InputCtrlC {
public:
    explicit EditNumberCtrlC(InputKindT eKind, const StringC& strLabel = {});

    InputKindT GetKind() const { return m_eKind; }
    void SetKind(InputKindT eKind);

    /// An undefined or infinite value empties the input, and an empty one reads as undefined.
    void SetValue(double dValue) { m_dValue = IsFinite(dValue) ? dValue : UNDEFINED; }
    double GetValue() const { return m_dValue; }
    bool IsEmpty() const override { return IsUndefined(m_dValue); }
    void SetEmpty() override { m_dValue = UNDEFINED; }
    StringC GetString() const override;

    /// Beyond this, in the units shown, no line takes a number unless its range says otherwise: every digit of it is
    /// still true at six decimals, and no site is so large.
    static constexpr double MOST_TYPED = 1e9;

    /// Limits what the surveyor types, both ends included. An undefined end reaches as far as a line of the kind takes
    /// a number (`GetMost`).
    void SetRange(double dMin, double dMax);
    /// The range that a typed value must lie in, ends included.
    double GetLeast() const;
    double GetMost() const;
    /// The most, in metres or radians, that a line of this kind takes without a range: MOST_TYPED in the units
    /// shown, or the largest whole number for a count.
    static double GetMost(InputKindT eKind);
    void SetDecimalPlaces(int nDecimals) { m_nDecimals = nDecimals; }
    void SetUnitText(const StringC& strUnit) { m_strUnit = strUnit; }
    /// A value set from code, such as one read from the settings, is not checked as a typed one is. This refuses one
    /// outside the range with the message that a typed one gets; an empty input passes.
    CheckT CheckRange() const;

    ItemValueC GetItemValue() const override;
    void SetItemValue(const ItemValueC& oValue) override { SetValue(oValue.GetOr(UNDEFINED)); }
    void Describe(ScreenControlC& oCtrl) override;
    bool HandleInput(const InputC& oInput) override;

private:
    StringC FormatNumber(double dValue) const;
    StringC GetUnit() const;
    std::optional<double> Parse(const StringC& strText) const;
    std::optional<double> FitIntoRange(double dValue) const;
    StringC DescribeRange() const;
    void EnterText(const StringC& strText);

    InputKindT m_eKind;
    UTL::QuantityT m_eQuantity;
    double m_dValue = UNDEFINED;
    double m_dMin = UNDEFINED;
    double m_dMax = UNDEFINED;
    int m_nDecimals = UTL::DEFAULT_DECIMALS;
    StringC m_strUnit;
};

/// An entry of a fixed list. Without an id it gets its index.
struct ChoiceC {
    StringC strText;
    int nId = NO_ID;
};

/// A fixed list. The first item selects itself; without items the id and the index are NO_ID.
class ComboBoxCtrlC : public InputCtrlC {
public:
    using InputCtrlC::InputCtrlC;

    /// Gives the id, or NO_ID if that is listed already.
    int AddItem(const StringC& strText, int nId = NO_ID);
    void AddItems(const std::vector<ChoiceC>& aItems);
    bool RemoveItem(int nId);
    void RemoveAllItems();
    bool HasItem(int nId) const { return FindItem(nId) != NO_ID; }
    int GetItemCount() const { return static_cast<int>(m_aItems.size()); }
    const std::vector<ChoiceC>& GetItems() const { return m_aItems; }

    // Selecting what is not listed gives false and changes nothing.
    bool SetSelectedId(int nId) { return SetSelectedIndex(FindItem(nId)); }
    bool SetSelectedIndex(int nIndex);
    bool SetSelectedStr(const StringC& strText);
    int GetSelectedId() const;
    int GetSelectedIndex() const { return m_nSelected; }

    /// Opening the box raises CE_ListRequested instead of dropping the list down.
    void SetRequestsList(bool bRequests = true) { m_bRequestsList = bRequests; }

    StringC GetString() const override;
    bool IsEmpty() const override { return m_nSelected == NO_ID; }
    /// Selects nothing, and keeps the items.
    void SetEmpty() override { m_nSelected = NO_ID; }

    ItemValueC GetItemValue() const override;
    void SetItemValue(const ItemValueC& oValue) override;
    void Describe(ScreenControlC& oCtrl) override;
    bool HandleInput(const InputC& oInput) override;

protected:
    virtual int GetChoiceEvent() const { return CE_ChoiceChanged; }

private:
    int FindItem(int nId) const;
    int FindText(const StringC& strText) const;
    bool Choose(int nIndex);

    std::vector<ChoiceC> m_aItems;
    int m_nSelected = NO_ID;
    bool m_bRequestsList = false;
};

/// A whole group of radio buttons: each item is one button.
class RadioGroupCtrlC : public ComboBoxCtrlC {
public:
    using ComboBoxCtrlC::ComboBoxCtrlC;

    void Describe(ScreenControlC& oCtrl) override;

protected:
    int GetChoiceEvent() const override { return CE_Radio; }
};

} // namespace GUI
