#pragma once

#include "GUI_Message.hpp"
#include "SOA_Config.hpp"

namespace SOA {

class SetsModelC;

/// What a message of the measuring run is, for how long it waits.
enum TimedKindT { TMK_Tolerance = 1, TMK_Run = 2, TMK_Always = 3 };

/// −1 for no time-out.
int GetTimeOutSeconds(TimeOutT eTimeOut);

/// The time-out of such a message under the settings: 0 lets it go by, −1 waits for the surveyor.
int GetMessageTimeOut(const SetsModelC& oModel, TimedKindT eKind);

/// Shows the message with the time-out of its kind; when that runs out, the message answers `nDefault`.
int ShowTimedMessage(const SetsModelC& oModel, TimedKindT eKind, GUI::MessageKindT eLook, int nNumber,
                     const StringC& strText, int nButtons, int nDefault);

/// Asks about a target that lacks faces in some sets: true to measure them again, false to take the target out of
/// the sets. Esc measures again, which loses nothing.
bool AskMeasureMissingAgain(const SetsModelC& oModel, std::uint16_t unTarget);

} // namespace SOA
