/*
 * Keeps function keys by position and runs what a press stands for. A key calls its own action if
 * it has one, else its receiver, whose OnKeyPressed leads on to the handler for that position.
 * MergeKeys lays one set over another.
 */
#include "GUI_FunctionKeys.hpp"

#include "UTL_Verify.hpp"

namespace GUI {

namespace {

bool IsPosition(int nPosition)
{
    return nPosition >= FK_F1 && nPosition <= FK_ShiftF6;
}

} // namespace

void FunctionKeyEventI::OnKeyPressed(int nPosition)
{
    using I = FunctionKeyEventI;
    // Indexed by position, so the order must follow the enumerators from FK_F1 to FK_ShiftF6.
    // Other positions are ignored.
    static constexpr void (I::*HANDLERS[])() = {&I::OnF1Pressed,      &I::OnF2Pressed,      &I::OnF3Pressed,
                                                &I::OnF4Pressed,      &I::OnF5Pressed,      &I::OnF6Pressed,
                                                &I::OnShiftF1Pressed, &I::OnShiftF2Pressed, &I::OnShiftF3Pressed,
                                                &I::OnShiftF4Pressed, &I::OnShiftF5Pressed, &I::OnShiftF6Pressed};
    if (IsPosition(nPosition))
        (this->*HANDLERS[nPosition])();
}

void KeyC::Press(int nPosition) const
{
    // A copy, since the action may well replace its own key.
    if (const ActionT fnRunning = fnAction)
        fnRunning();
    else if (poReceiver)
        poReceiver->OnKeyPressed(nPosition);
}

void FunctionKeysC::SetKey(int nPosition, const StringC& strLabel, ActionT fnAction)
{
    // Replaces the whole entry, so an earlier EnableKey or ShowKey is forgotten. With an empty
    // action, a press goes to this object's own handlers.
    if (VERIFY(IsPosition(nPosition)))
        m_oKeys[nPosition] = {strLabel, std::move(fnAction), this};
}

void FunctionKeysC::SetKey(int nPosition, const StringC& strLabel, FunctionKeyEventI& oReceiver)
{
    // The receiver is kept by address and must outlive the key.
    if (VERIFY(IsPosition(nPosition)))
        m_oKeys[nPosition] = {strLabel, {}, &oReceiver};
}

void FunctionKeysC::RemoveKey(int nPosition)
{
    m_oKeys.erase(nPosition);
}

void FunctionKeysC::MaskKey(int nPosition)
{
    // A blank, disabled key still takes its position in MergeKeys and covers one merged before; a
    // removed key would let that one through.
    SetKey(nPosition, {});
    EnableKey(nPosition, false);
}

void FunctionKeysC::MaskKeys(int nFirst, int nLast)
{
    for (int nPosition = nFirst; nPosition <= nLast; ++nPosition)
        MaskKey(nPosition);
}

void FunctionKeysC::EnableKey(int nPosition, bool bEnabled)
{
    // Asked first, because the index operator would create a missing key.
    if (m_oKeys.contains(nPosition))
        m_oKeys[nPosition].bEnabled = bEnabled;
}

void FunctionKeysC::ShowKey(int nPosition, bool bVisible)
{
    if (m_oKeys.contains(nPosition))
        m_oKeys[nPosition].bVisible = bVisible;
}

void FunctionKeysC::SetKeyLabel(int nPosition, const StringC& strLabel)
{
    if (m_oKeys.contains(nPosition))
        m_oKeys[nPosition].strLabel = strLabel;
}

const KeyC* FunctionKeysC::GetKey(int nPosition) const
{
    const auto itKey = m_oKeys.find(nPosition);
    return itKey == m_oKeys.end() ? nullptr : &itKey->second;
}

StringC FunctionKeysC::GetKeyLabel(int nPosition) const
{
    const KeyC* poKey = GetKey(nPosition);
    return poKey ? poKey->strLabel : StringC();
}

void FunctionKeysC::MergeKeys(KeySetT& aKeys) const
{
    // Overwrites what is there, so the set merged last wins.
    for (const auto& [nPosition, oKey] : m_oKeys)
        aKeys[nPosition] = oKey;
}

} // namespace GUI
