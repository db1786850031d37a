#pragma once

#include "GUI_Codes.hpp"
#include "UTL_String.hpp"

#include <array>
#include <functional>
#include <map>
#include <optional>

namespace GUI {

using ActionT = std::function<void()>;

/// Whatever receives function keys: one handler for each position.
class FunctionKeyEventI {
public:
    virtual ~FunctionKeyEventI() = default;

    /// Calls the handler of that position.
    virtual void OnKeyPressed(int nPosition);

    virtual void OnF1Pressed() {}
    virtual void OnF2Pressed() {}
    virtual void OnF3Pressed() {}
    virtual void OnF4Pressed() {}
    virtual void OnF5Pressed() {}
    virtual void OnF6Pressed() {}
    virtual void OnShiftF1Pressed() {}
    virtual void OnShiftF2Pressed() {}
    virtual void OnShiftF3Pressed() {}
    virtual void OnShiftF4Pressed() {}
    virtual void OnShiftF5Pressed() {}
    virtual void OnShiftF6Pressed() {}
};

/// A function key. It runs its action if it has one, else the handler of its receiver.
struct KeyC {
    StringC strLabel{};
    ActionT fnAction{};
    FunctionKeyEventI* poReceiver = nullptr; ///< Must outlive the key.
    bool bEnabled = true;
    bool bVisible = true;

    void Press(int nPosition) const;
};

/// The twelve keys of a screen, by position.
using KeySetT = std::array<std::optional<KeyC>, FK_ShiftF6 + 1>;

/// The keys that a controller, a dialog or a control sets. The innermost that sets a position wins, even with a hidden
/// or disabled key. Changes show by themselves: there is nothing to publish or redraw.
///
///     SetKey(FK_F3, K_STORE, [this] { Store(); });
///     SetKey(FK_F4, K_DELETE);   // calls OnF4Pressed
class FunctionKeysC : public virtual FunctionKeyEventI {
public:
    using enum ExitCodeT;
    using enum KeyPositionT;
    using enum CtrlEventT;
    using enum CtrlStateT;
    using enum CheckT;
    using enum InputKindT;

    FunctionKeysC() = default;
    FunctionKeysC(const FunctionKeysC&) = delete;
    FunctionKeysC& operator=(const FunctionKeysC&) = delete;

    /// Enabled and visible. Without an action it goes to this object's own handler.
    void SetKey(int nPosition, const StringC& strLabel, ActionT fnAction = {});
    void SetKey(int nPosition, const StringC& strLabel, FunctionKeyEventI& oReceiver);
    /// Unsets the key, which lets an outer one through.
    void RemoveKey(int nPosition);
    /// A blank, disabled key that keeps the outer one away.
    void MaskKey(int nPosition);
    void MaskKeys(int nFirst, int nLast);

    // These leave the rest of the key as it is, and do nothing to an unset one.
    void EnableKey(int nPosition, bool bEnabled = true);
    void ShowKey(int nPosition, bool bVisible = true);
    void SetKeyLabel(int nPosition, const StringC& strLabel);

    /// Null if unset.
    const KeyC* GetKey(int nPosition) const;
    StringC GetKeyLabel(int nPosition) const;

    /// Lays these keys over the outer ones.
    virtual void MergeKeys(KeySetT& aKeys) const;

private:
    std::map<int, KeyC> m_oKeys;
};

} // namespace GUI
