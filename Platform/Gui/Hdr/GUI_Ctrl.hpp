#pragma once

#include "GUI_FunctionKeys.hpp"
#include "GUI_Model.hpp"
#include "GUI_Screen.hpp"

#include <memory>

namespace GUI {

class DialogC;
struct InputC;

/// The indent of a line that depends on the one above.
inline constexpr int INDENT = 28;

/// The base of all controls. It works without a dialog. Its keys count while it has the focus.
class BaseCtrlC : public virtual FunctionKeysC {
public:
    using PlaceT = ScreenControlC::PlaceT;

    explicit BaseCtrlC(const StringC& strLabel = {}, CtrlStateT eState = CS_ReadWrite);
    ~BaseCtrlC() override;

    int GetId() const { return m_nId; }
    void SetId(int nId) { m_nId = nId; }
    const StringC& GetLabel() const { return m_strLabel; }
    void SetLabel(const StringC& strLabel) { m_strLabel = strLabel; }
    /// Shows the control in the warning colour.
    void SetAlert(bool bAlert) { m_bAlert = bAlert; }

    // State, switch, visibility and removal are independent: undoing one leaves the others in force.
    virtual bool SetCtrlState(CtrlStateT eState);
    CtrlStateT GetCtrlState() const { return m_eState; }
    /// Greys the control, whatever its state.
    void SetSwitchedOff(bool bOff) { m_bSwitchedOff = bOff; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsVisible() const { return m_bVisible; }
    bool IsEditable() const;

    void SetIndent(int nIndent = INDENT) { m_nIndent = nIndent; }
    /// Controls flow down the page unless they are put beside it, or fill it.
    void SetPlace(PlaceT ePlace) { m_ePlace = ePlace; }
    void SetRect(const RectC& oRect);
    const RectC& GetRect() const { return m_oRect; }

    virtual DialogC* GetOwnerDialog() const { return m_poDialog; }
    bool IsPlaced() const;
    /// False unless the control is placed and editable.
    virtual bool SetFocus();
    bool HasFocus() const;

    /// Notifies (event, control id). The dialog hears it too, in OnCtrlEvent.
    OBS::SubjectC& GetSubject() const { return m_oSubject; }
    /// Raises an event as if the surveyor had caused it.
    virtual void Fire(int nEvent);
    void OnEvent(int nEvent, ActionT fnAction);
    /// Runs whenever the surveyor has changed the value.
    void OnChange(ActionT fnAction);
    bool IsChangedByUser() const { return m_bChangedByUser; }

    /// The value in the form of a model item; a choice gives its id.
    virtual ItemValueC GetItemValue() const { return {}; }
    virtual void SetItemValue(const ItemValueC& /*oValue*/) {}

    /// Ties the control to a variable that outlives it: the dialog's Refresh shows it, and its Store writes it.
    template <class T>
    void Bind(T& oVariable)
    {
        Bind([&oVariable] { return ItemValueC(oVariable); },
             [&oVariable](const ItemValueC& oValue) {
                 if constexpr (std::is_floating_point_v<T>)
                     oVariable = oValue.GetOr(UNDEFINED);
                 else
                     oValue.Get(oVariable);
             });
    }
    void Bind(std::function<ItemValueC()> fnGet, std::function<void(const ItemValueC&)> fnSet = {});

    /// Asked of every editable control before OK or a page change.
    virtual CheckT CheckInput() { return CHECK_Good; }

    /// Says what is on show. An override calls its base first.
    virtual void Describe(ScreenControlC& oCtrl);
    /// Acts on an input for this control; false if it is not one that the control takes.
    virtual bool HandleInput(const InputC& /*oInput*/) { return false; }
    /// Whether HandleInput is called although the control is not editable, as for taps on a drawing.
    virtual bool TakesInputUnfocused() const { return false; }

protected:
    /// The control's dialog is shown, or the control is placed on a dialog on show.
    virtual void OnShown() {}
    /// The counterpart of OnShown. A dialog that is only covered stays shown.
    virtual void OnHidden() {}

private:
    friend class DialogC;
    friend class ComboLineCtrlC;

    void Listen(OBS::ObserverC::HandlerT fnHandler);

    int m_nId = NO_ID;
    StringC m_strLabel;
    CtrlStateT m_eState;
    bool m_bAlert = false;
    bool m_bSwitchedOff = false;
    bool m_bVisible = true;
    bool m_bChangedByUser = false;
    bool m_bShown = false;
    int m_nIndent = 0;
    PlaceT m_ePlace = ScreenControlC::CP_Flow;
    RectC m_oRect;
    DialogC* m_poDialog = nullptr;
    mutable OBS::SubjectC m_oSubject;
    std::vector<std::unique_ptr<OBS::ObserverC>> m_aListeners;
    std::function<ItemValueC()> m_fnGet;
    std::function<void(const ItemValueC&)> m_fnSet;
};

/// Text across the page, wrapped.
class TextCtrlC : public BaseCtrlC {
public:
    explicit TextCtrlC(const StringC& strText = {}) : BaseCtrlC(strText, CS_FocusUnable) {}

    void SetText(const StringC& strText) { SetLabel(strText); }
    const StringC& GetText() const { return GetLabel(); }
    void SetItemValue(const ItemValueC& oValue) override { SetText(oValue.GetOr(StringC())); }
};

class SpacerCtrlC : public BaseCtrlC {
public:
    static constexpr int GAP = 16;

    explicit SpacerCtrlC(int nHeight = GAP) : BaseCtrlC({}, CS_FocusUnable), m_nHeight(nHeight) {}
    void Describe(ScreenControlC& oCtrl) override;

private:
    int m_nHeight;
};

/// A rule, with a heading if it is given one.
class SeparatorCtrlC : public BaseCtrlC {
public:
    explicit SeparatorCtrlC(const StringC& strHeading = {}) : BaseCtrlC(strHeading, CS_FocusUnable) {}
    void Describe(ScreenControlC& oCtrl) override;
};

class CheckBoxCtrlC : public BaseCtrlC {
public:
    explicit CheckBoxCtrlC(const StringC& strLabel = {}, bool bChecked = false);

    bool IsChecked() const { return m_bChecked; }
    void SetChecked(bool bChecked = true) { m_bChecked = bChecked; }

    ItemValueC GetItemValue() const override { return m_bChecked; }
    void SetItemValue(const ItemValueC& oValue) override { m_bChecked = oValue.GetOr(false); }
    void Describe(ScreenControlC& oCtrl) override;
    bool HandleInput(const InputC& oInput) override;

private:
    bool m_bChecked;
};

/// An area that is drawn anew for every screen. As it stands it shows one picture, centred.
class DrawCtrlC : public BaseCtrlC {
public:
    explicit DrawCtrlC(double dWidth = 300.0, double dHeight = 200.0, PlaceT ePlace = ScreenControlC::CP_Flow);

    void SetSize(double dWidth, double dHeight);
    double GetWidth() const { return m_dWidth; }
    double GetHeight() const { return m_dHeight; }

    void SetPicture(RSC::PictureT ePicture, RSC::PictureT eBackground = RSC::PIC_None);
    RSC::PictureT GetPicture() const { return m_ePicture; }

    void Describe(ScreenControlC& oCtrl) override;
    bool TakesInputUnfocused() const override { return true; }

protected:
    virtual void Draw(CanvasC& oCanvas);
    /// What the drawing shows, in words, for the console and for scripts.
    virtual std::vector<ScreenValueC> DescribeValues();

private:
    double m_dWidth;
    double m_dHeight;
    RSC::PictureT m_ePicture = RSC::PIC_None;
    RSC::PictureT m_eBackground = RSC::PIC_None;
};

/// A strip of labelled values side by side, in the order of adding. The setters give false for an unknown id.
class MultiTextValueCtrlC : public BaseCtrlC {
public:
    MultiTextValueCtrlC() : BaseCtrlC({}, CS_FocusUnable) {}

    bool AddItem(int nId, InputKindT eKind, const StringC& strLabel = {});
    void RemoveAllItems() { m_aItems.clear(); }
    /// The label.
    bool SetText(int nId, const StringC& strLabel);
    bool SetValue(int nId, double dValue);
    /// For an item of kind IC_String.
    bool SetString(int nId, const StringC& strValue);

    void Describe(ScreenControlC& oCtrl) override;

private:
    struct ItemC {
        int nId;
        InputKindT eKind;
        StringC strLabel;
        ItemValueC oValue{};
        bool bVisible = true;
    };

    template <class T>
    bool SetField(int nId, T ItemC::*pField, const T& oValue);

    std::vector<ItemC> m_aItems;
};

} // namespace GUI
