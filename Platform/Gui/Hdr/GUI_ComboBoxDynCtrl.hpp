#pragma once

#include "GUI_Controller.hpp"
#include "GUI_ListIterator.hpp"

namespace GUI {

/// The input of a line that shows the row on which an iterator stands. It is a controller too: opening it runs a screen
/// on top of its dialog, a plain list unless OpenList starts a child.
///
/// Activating a child starts the box, and it closes when that leaves nothing to show. It then raises
/// CE_ChoiceChanged if the exit code was OK or the text is another.
class ComboBoxDynCtrlC : public InputCtrlC, public ControllerC {
public:
    explicit ComboBoxDynCtrlC(ListIteratorPtrC poIterator = {}) : m_poIterator(std::move(poIterator)) {}

    /// Calls CreateIterator, then SelectInitialEntry, if the box has none. May be null.
    ListIteratorC* GetIterator() const;
    template <class T>
    T* GetIteratorAs() const
    {
        return dynamic_cast<T*>(GetIterator());
    }
    /// Null makes the box ask CreateIterator again.
    void SetIterator(ListIteratorPtrC poIterator) { m_poIterator = std::move(poIterator); }

    bool SetSelectedStr(const StringC& strText, bool bNearest = false);
    StringC GetString() const override;
    bool IsEmpty() const override { return GetString().IsEmpty(); }
    /// Selects the first row, which is where a list has its "none".
    void SetEmpty() override;

    bool SetActiveController(int nId, bool bNow = true) override;
    ItemValueC GetItemValue() const override { return GetString(); }
    void SetItemValue(const ItemValueC& oValue) override;
    void Describe(ScreenControlC& oCtrl) override;
    bool HandleInput(const InputC& oInput) override;

protected:
    virtual ListIteratorPtrC CreateIterator() { return {}; }
    virtual void SelectInitialEntry(ListIteratorC& /*oIterator*/) {}
    /// The surveyor opens the box. An override adds a child and activates it, and reads it in OnControllerClosed.
    virtual void OpenList();

    void OnHidden() override;
    void OnGuestClosed(int nExitCode) override;

private:
    bool Open();
    bool Move(const std::function<bool(ListIteratorC&)>& fnMove);

    mutable ListIteratorPtrC m_poIterator;
    StringC m_strTextAtOpening;
};

} // namespace GUI
