#pragma once

#include "UTL_String.hpp"

namespace KVL {

/// The rail application's messages, by number.
enum : int {
    MSG_OffChainageLine = 7201,
    MSG_NoRails = 7202,
    MSG_ChainageNotOnTrack = 7203,
    MSG_ChainageRange = 7204,
    MSG_NoTrack = 7205,
    MSG_NoRailSelected = 7206,
};

/// A message of the rail application. 7204 inserts the two parameters into its text, in their order.
class MsgDefC {
public:
    explicit MsgDefC(int nNumber, const StringC& strFirst = {}, const StringC& strSecond = {});

    const StringC& GetText() const { return m_strText; }
    /// Waits for the surveyor's answer.
    int Show() const;

private:
    int m_nNumber;
    int m_nKind = 0;
    StringC m_strText;
};

/// Tells the surveyor from where to where the chainage line of the selected track runs.
void ShowChainageLineRange();

} // namespace KVL
