#pragma once

#include "GUI_InputCtrl.hpp"

namespace GUI {

class ComboBoxDynCtrlC;

/// A line: a label and one input. The calls for values go to the input; one that does not fit its kind fails a VERIFY.
///
///     m_poRod = &AddLine(ID_ROD, IC_Distance, P_ROD_LENGTH).Range(0.0, 100.0).Required().Bind(oRod.dLength);
class ComboLineCtrlC : public BaseCtrlC {
public:
    explicit ComboLineCtrlC(InputKindT eKind, const StringC& strLabel = {});
    ~ComboLineCtrlC() override;

    InputKindT GetInputKind() const { return m_eKind; }
    /// Between two kinds of number the input stays, with its value and settings; otherwise it is a new one.
    void SetInputKind(InputKindT eKind);
    /// Puts an input of the caller's in place of the line's own, whose kind stays.
    template <class T>
    T* SetInputCtrl(std::unique_ptr<T> poInput)
    {
        T* poRaw = poInput.get();
        ReplaceInput(std::move(poInput));
        return poRaw;
    }

    InputCtrlC* GetInputCtrl() const { return m_poInput.get(); }
    // Null if the input is of another kind.
    EditStringCtrlC* GetStringInputCtrl() const;
    EditNumberCtrlC* GetNumberInputCtrl() const;
    ComboBoxCtrlC* GetComboBoxInputCtrl() const;
    ComboBoxDynCtrlC* GetComboBoxDynInputCtrl() const;

    bool IsEmpty() const { return m_poInput->IsEmpty(); }
    void SetEmpty() { m_poInput->SetEmpty(); }

    /// Undefined empties the line.
    void SetValue(double dValue);
    /// Undefined if the line is empty.
    double GetValue() const;
    double GetValueOr(double dIfEmpty) const { return IsEmpty() ? dIfEmpty : GetValue(); }

    /// Sets a text line; on a list, selects that entry.
    bool SetString(const StringC& strValue);
    /// What the line shows, whatever its kind.
    StringC GetString() const { return m_poInput->GetString(); }

    int AddItem(const StringC& strText, int nId = NO_ID);
    bool RemoveItem(int nId);
    void RemoveAllItems();
    bool SetSelectedId(int nId);
    int GetSelectedId() const;
    bool SetSelectedIndex(int nIndex);
    int GetSelectedIndex() const;

    // Settings, for chaining.
    ComboLineCtrlC& Value(const ItemValueC& oValue);
    ComboLineCtrlC& Items(const std::vector<ChoiceC>& aItems);
    ComboLineCtrlC& Range(double dMin, double dMax);
    ComboLineCtrlC& Decimals(int nDecimals);
    ComboLineCtrlC& Unit(const StringC& strUnit);
    ComboLineCtrlC& MaxChars(int nCount);
    /// Refuses what cannot be in the name of a file or a job.
    ComboLineCtrlC& FileName();
    /// OK and a page change are refused while the line is empty.
    ComboLineCtrlC& Required();
    /// The surveyor may clear the number.
    ComboLineCtrlC& MayBeEmpty();
    ComboLineCtrlC& ReadOnly(bool bReadOnly = true);
    ComboLineCtrlC& Indent(int nIndent = INDENT);
    ComboLineCtrlC& OnChange(ActionT fnAction);
    ComboLineCtrlC& Bind(std::function<ItemValueC()> fnGet, std::function<void(const ItemValueC&)> fnSet = {});
    template <class T>
    ComboLineCtrlC& Bind(T& oVariable)
    {
        BaseCtrlC::Bind(oVariable);
        return *this;
    }

    /// Also asked when a value has been entered: CHECK_Refused then brings the old value back.
    CheckT CheckInput() override { return m_poInput->CheckInput(); }
    /// For `CheckCtrls`: refuses a number set from code that lies outside the range, as a typed one is refused.
    CheckT CheckRange() const;
    bool SetCtrlState(CtrlStateT eState) override;
    ItemValueC GetItemValue() const override { return m_poInput->GetItemValue(); }
    void SetItemValue(const ItemValueC& oValue) override { m_poInput->SetItemValue(oValue); }
    void MergeKeys(KeySetT& aKeys) const override;
    void Describe(ScreenControlC& oCtrl) override;
    bool HandleInput(const InputC& oInput) override { return m_poInput->HandleInput(oInput); }

protected:
    // An override calls these, which tell the input.
    void OnShown() override { m_poInput->OnShown(); }
    void OnHidden() override { m_poInput->OnHidden(); }

private:
    void ReplaceInput(std::unique_ptr<InputCtrlC> poInput);

    InputKindT m_eKind;
    std::unique_ptr<InputCtrlC> m_poInput;
};

} // namespace GUI
