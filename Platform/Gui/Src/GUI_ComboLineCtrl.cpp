/*
 * Puts one labelled line on a dialog whose input part is a string, number, combo box or dynamic
 * combo box control, chosen by an InputKindT. The line owns the input and forwards to it; the
 * input points back through m_poLine, which is set and cleared together with ownership. Values,
 * items and limits live in the input, so a call meant for another kind fails VERIFY and changes
 * nothing or returns a neutral value. The chaining setters return the line, so that it can be
 * configured in one expression.
 */
#include "GUI_ComboLineCtrl.hpp"

#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_Desktop.hpp"
#include "UTL_Verify.hpp"

namespace GUI {

namespace {

// Whatever is not one of the three text and choice kinds counts as a number. MakeInput's default
// branch rests on the same split, so a new kind that is not a number has to be added in both.
bool IsNumber(InputKindT eKind)
{
    return eKind != IC_String && eKind != IC_ComboBox && eKind != IC_ComboBoxDyn;
}

std::unique_ptr<InputCtrlC> MakeInput(InputKindT eKind)
{
    switch (eKind) {
    case IC_String: return std::make_unique<EditStringCtrlC>();
    case IC_ComboBox: return std::make_unique<ComboBoxCtrlC>();
    case IC_ComboBoxDyn: return std::make_unique<ComboBoxDynCtrlC>();
    default: return std::make_unique<EditNumberCtrlC>(eKind);
    }
}

} // namespace

ComboLineCtrlC::ComboLineCtrlC(InputKindT eKind, const StringC& strLabel) : BaseCtrlC(strLabel), m_eKind(eKind)
{
    ReplaceInput(MakeInput(eKind));
}

ComboLineCtrlC::~ComboLineCtrlC()
{
    // The input is a member and is destroyed after this body, so its back pointer is cleared while
    // the line is still whole.
    m_poInput->m_poLine = nullptr;
}

// Swaps the input and carries over the control state alone; text, items, range and similar
// settings stay behind in the old input and have to be set again.
void ComboLineCtrlC::ReplaceInput(std::unique_ptr<InputCtrlC> poInput)
{
    if (!VERIFY(poInput != nullptr))
        return;
    std::unique_ptr<InputCtrlC> poOld = std::exchange(m_poInput, std::move(poInput));
    m_poInput->m_poLine = this;
    m_poInput->SetCtrlState(GetCtrlState());
    if (poOld)
        poOld->m_poLine = nullptr;
    // Past this point poOld is used without a null test: a line that is shown already has an
    // input. Off screen the old input is simply destroyed on return.
    if (!m_bShown)
        return;

    // On a live page the old input may be the one whose event is running.
    poOld->OnHidden();
    // The desktop holds the old input until its Settle loop destroys what was retired, so a
    // handler still on the stack can return into it.
    DesktopC::Instance().Retire(std::shared_ptr<InputCtrlC>(std::move(poOld)));
    m_poInput->OnShown();
}

void ComboLineCtrlC::SetInputKind(InputKindT eKind)
{
    // The exchange yields the previous kind, so setting the same kind again keeps the input and
    // what it holds.
    if (std::exchange(m_eKind, eKind) == eKind)
        return;
    // Between two number kinds the control stays and just changes its kind. From IC_String to
    // IC_Integer the cast gives null, so a new EditNumberCtrlC is made.
    if (EditNumberCtrlC* poNumber = GetNumberInputCtrl(); poNumber && IsNumber(eKind))
        poNumber->SetKind(eKind);
    else
        ReplaceInput(MakeInput(eKind));
}

EditStringCtrlC* ComboLineCtrlC::GetStringInputCtrl() const
{
    // The cast doubles as the kind check for the forwarding methods below: it gives null when the
    // input is of another class.
    return dynamic_cast<EditStringCtrlC*>(m_poInput.get());
}

EditNumberCtrlC* ComboLineCtrlC::GetNumberInputCtrl() const
{
    return dynamic_cast<EditNumberCtrlC*>(m_poInput.get());
}

ComboBoxCtrlC* ComboLineCtrlC::GetComboBoxInputCtrl() const
{
    return dynamic_cast<ComboBoxCtrlC*>(m_poInput.get());
}

ComboBoxDynCtrlC* ComboLineCtrlC::GetComboBoxDynInputCtrl() const
{
    return dynamic_cast<ComboBoxDynCtrlC*>(m_poInput.get());
}

void ComboLineCtrlC::SetValue(double dValue)
{
    if (VERIFY(GetNumberInputCtrl()))
        GetNumberInputCtrl()->SetValue(dValue);
}

double ComboLineCtrlC::GetValue() const
{
    return VERIFY(GetNumberInputCtrl()) ? GetNumberInputCtrl()->GetValue() : UNDEFINED;
}

bool ComboLineCtrlC::SetString(const StringC& strValue)
{
    // Both box kinds select an entry by its text, while an edit field takes the text itself. On a
    // number input VERIFY fails and the result is false.
    if (ComboBoxCtrlC* poBox = GetComboBoxInputCtrl())
        return poBox->SetSelectedStr(strValue);
    if (ComboBoxDynCtrlC* poBox = GetComboBoxDynInputCtrl())
        return poBox->SetSelectedStr(strValue);
    return VERIFY(GetStringInputCtrl()) && GetStringInputCtrl()->SetString(strValue);
}

int ComboLineCtrlC::AddItem(const StringC& strText, int nId)
{
    return VERIFY(GetComboBoxInputCtrl()) ? GetComboBoxInputCtrl()->AddItem(strText, nId) : NO_ID;
}

bool ComboLineCtrlC::RemoveItem(int nId)
{
    return VERIFY(GetComboBoxInputCtrl()) && GetComboBoxInputCtrl()->RemoveItem(nId);
}

void ComboLineCtrlC::RemoveAllItems()
{
    if (VERIFY(GetComboBoxInputCtrl()))
        GetComboBoxInputCtrl()->RemoveAllItems();
}

bool ComboLineCtrlC::SetSelectedId(int nId)
{
    return VERIFY(GetComboBoxInputCtrl()) && GetComboBoxInputCtrl()->SetSelectedId(nId);
}

int ComboLineCtrlC::GetSelectedId() const
{
    return VERIFY(GetComboBoxInputCtrl()) ? GetComboBoxInputCtrl()->GetSelectedId() : NO_ID;
}

bool ComboLineCtrlC::SetSelectedIndex(int nIndex)
{
    return VERIFY(GetComboBoxInputCtrl()) && GetComboBoxInputCtrl()->SetSelectedIndex(nIndex);
}

int ComboLineCtrlC::GetSelectedIndex() const
{
    return VERIFY(GetComboBoxInputCtrl()) ? GetComboBoxInputCtrl()->GetSelectedIndex() : NO_ID;
}

ComboLineCtrlC& ComboLineCtrlC::Value(const ItemValueC& oValue)
{
    SetItemValue(oValue);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::Items(const std::vector<ChoiceC>& aItems)
{
    if (VERIFY(GetComboBoxInputCtrl()))
        GetComboBoxInputCtrl()->AddItems(aItems);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::Range(double dMin, double dMax)
{
    if (VERIFY(GetNumberInputCtrl()))
        GetNumberInputCtrl()->SetRange(dMin, dMax);
    return *this;
}

CheckT ComboLineCtrlC::CheckRange() const
{
    const EditNumberCtrlC* poNumber = GetNumberInputCtrl();
    // Without a number input there is no range to break, so the answer is CHECK_Good.
    return VERIFY(poNumber) ? poNumber->CheckRange() : CHECK_Good;
}

ComboLineCtrlC& ComboLineCtrlC::Decimals(int nDecimals)
{
    if (VERIFY(GetNumberInputCtrl()))
        GetNumberInputCtrl()->SetDecimalPlaces(nDecimals);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::Unit(const StringC& strUnit)
{
    if (VERIFY(GetNumberInputCtrl()))
        GetNumberInputCtrl()->SetUnitText(strUnit);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::MaxChars(int nCount)
{
    if (VERIFY(GetStringInputCtrl()))
        GetStringInputCtrl()->SetCharsCountMax(nCount);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::FileName()
{
    if (VERIFY(GetStringInputCtrl()))
        GetStringInputCtrl()->SetAllowedCharsDef(EditStringCtrlC::AC_FileName);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::Required()
{
    m_poInput->SetEmptyAllowed(false);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::MayBeEmpty()
{
    m_poInput->SetEmptyAllowed(true);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::ReadOnly(bool bReadOnly)
{
    SetCtrlState(bReadOnly ? CS_FocusUnable : CS_ReadWrite);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::Indent(int nIndent)
{
    SetIndent(nIndent);
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::OnChange(ActionT fnAction)
{
    BaseCtrlC::OnChange(std::move(fnAction));
    return *this;
}

ComboLineCtrlC& ComboLineCtrlC::Bind(std::function<ItemValueC()> fnGet, std::function<void(const ItemValueC&)> fnSet)
{
    BaseCtrlC::Bind(std::move(fnGet), std::move(fnSet));
    return *this;
}

bool ComboLineCtrlC::SetCtrlState(CtrlStateT eState)
{
    return m_poInput->SetCtrlState(eState);
}

void ComboLineCtrlC::MergeKeys(KeySetT& aKeys) const
{
    BaseCtrlC::MergeKeys(aKeys);
    m_poInput->MergeKeys(aKeys);
}

void ComboLineCtrlC::Describe(ScreenControlC& oCtrl)
{
    // The input says what kind it is and what it holds; label, place and access are the line's.
    m_poInput->Describe(oCtrl);
    // Runs second because it overwrites access, focus, place, indent, label and alert, but leaves
    // eKind as the input set it.
    BaseCtrlC::Describe(oCtrl);
}

} // namespace GUI
