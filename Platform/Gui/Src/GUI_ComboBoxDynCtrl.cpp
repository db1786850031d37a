/*
 * Lets the user choose one row of an iterator, either in place with the arrow keys and searches or
 * in a list screen that runs as a guest of the dialog's controller. The box and its list share one
 * iterator, so its current row is the selection in both. Changes made by input fire
 * CE_ChoiceChanged; those made by the program through SetItemValue, SetSelectedStr or SetEmpty
 * fire nothing here.
 */
#include "GUI_ComboBoxDynCtrl.hpp"

#include "GUI_FrontEnd.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_Texts.hpp"

namespace GUI {

namespace {

constexpr int DLG_List = 0;
constexpr int COL_Text = 0;

/// The rows of a box by name. Anything but OK puts the selection back.
class PlainListControllerC : public ControllerC {
public:
    PlainListControllerC(const ListIteratorPtrC& poIterator, const StringC& strTitle)
        : m_poIterator(poIterator), m_nIndexAtOpening(poIterator->GetIndex())
    {
        ListDynCtrlC& oList = MakeDialog<TableDialogC>(DLG_List, strTitle).MakeList<ListDynCtrlC>(poIterator);
        oList.AddCol(strTitle, COL_Text);
        oList.ConfirmWithKey();
        MaskKeys(FK_F2, FK_ShiftF5);
        SetKey(FK_F1, K_OK_TOK);
    }

protected:
    void OnLeave(int nExitCode) override
    {
        // The list works on the box's own iterator, so leaving it without OK has to move the row
        // back.
        if (nExitCode != EC_KEY_CONT)
            m_poIterator->MoveTo(m_nIndexAtOpening);
    }

private:
    ListIteratorPtrC m_poIterator;
    int m_nIndexAtOpening;
};

constexpr int CTL_PlainList = -2;

} // namespace

ListIteratorC* ComboBoxDynCtrlC::GetIterator() const
{
    // Made at first use, and the initial entry is selected just that once. If CreateIterator gives
    // null, the next call tries again.
    if (!m_poIterator) {
        auto& oSelf = const_cast<ComboBoxDynCtrlC&>(*this);
        m_poIterator = oSelf.CreateIterator();
        if (m_poIterator)
            oSelf.SelectInitialEntry(*m_poIterator);
    }
    return m_poIterator.get();
}

bool ComboBoxDynCtrlC::SetSelectedStr(const StringC& strText, bool bNearest)
{
    return GetIterator() && GetIterator()->Search(strText, bNearest);
}

StringC ComboBoxDynCtrlC::GetString() const
{
    const ListIteratorC* poIterator = GetIterator();
    return poIterator && !poIterator->IsEmpty() ? poIterator->GetElementStr() : StringC();
}

void ComboBoxDynCtrlC::SetEmpty()
{
    if (GetIterator())
        GetIterator()->MoveToBegin();
}

bool ComboBoxDynCtrlC::SetActiveController(int nId, bool bNow)
{
    // The order matters: an unknown id fails before anything opens, and a box that is not yet
    // running must first become a guest.
    return GetController(nId) && (IsRunning() || Open()) && ControllerC::SetActiveController(nId, bNow);
}

void ComboBoxDynCtrlC::SetItemValue(const ItemValueC& oValue)
{
    // A value that is no text, such as the number 5, reads as an empty text here and so moves to
    // the first row.
    const StringC strText = oValue.GetOr(StringC());
    if (strText.IsEmpty())
        SetEmpty();
    else if (strText != GetString())
        SetSelectedStr(strText);
}

void ComboBoxDynCtrlC::Describe(ScreenControlC& oCtrl)
{
    InputCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_Lookup;
    oCtrl.strValue = GetString().Utf8();
}

bool ComboBoxDynCtrlC::HandleInput(const InputC& oInput)
{
    switch (oInput.eKind) {
    case InputC::IK_Open:
    case InputC::IK_Enter: OpenList(); return true;
    // Wraps around: when there is no row before this one, it goes on at the end.
    case InputC::IK_Left: return Move([](auto& oRows) { return oRows.MoveBack() || oRows.MoveToEnd(); });
    case InputC::IK_Right: return Move([](auto& oRows) { return oRows.Advance() || oRows.MoveToBegin(); });
    case InputC::IK_SetValue: return Move([&](auto& oRows) { return oRows.Search(oInput.strText); });
    case InputC::IK_Search: return Move([&](auto& oRows) { return oRows.Search(oInput.strText, true); });
    default: return false;
    }
}

void ComboBoxDynCtrlC::OpenList()
{
    if (GetIterator())
        RunController(CTL_PlainList, std::make_unique<PlainListControllerC>(m_poIterator, GetLineLabel()));
}

void ComboBoxDynCtrlC::OnHidden()
{
    if (IsRunning())
        Abandon(EC_KEY_ESC);
}

void ComboBoxDynCtrlC::OnGuestClosed(int nExitCode)
{
    // OK fires even if the same row was confirmed; any other exit fires only if the text now
    // differs from the one Open noted.
    if (nExitCode == EC_KEY_CONT || GetString() != m_strTextAtOpening)
        Fire(CE_ChoiceChanged);
}

bool ComboBoxDynCtrlC::Open()
{
    ControllerC* poHost = GetOwnerDialog() ? GetOwnerDialog()->GetController() : nullptr;
    // Must be noted before the guest runs, as OnGuestClosed compares with it.
    m_strTextAtOpening = GetString();
    return poHost && RunAsGuestOf(*poHost);
}

bool ComboBoxDynCtrlC::Move(const std::function<bool(ListIteratorC&)>& fnMove)
{
    const ListIteratorPtrC poIterator = GetIterator();
    if (!poIterator)
        return false;
    const int nOld = poIterator->GetIndex();
    if (!fnMove(*poIterator))
        return false;
    // A search that finds the current row counts as handled but fires nothing.
    if (poIterator->GetIndex() != nOld)
        Fire(CE_ChoiceChanged);
    return true;
}

} // namespace GUI
