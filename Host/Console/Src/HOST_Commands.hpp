#pragma once

#include "HOST_ScriptRunner.hpp"

#include <span>

namespace HOST {

/// A command, or a check that follows `expect` or `if`. It takes its arguments from the words.
struct CommandC {
    const char* szName;
    const char* szArguments;
    void (*fnRun)(ScriptRunnerC& oRunner, WordsC& oWords);
};

/// What the surveyor does on the controller.
std::span<const CommandC> GetInputCommands();
/// What happens around the controller: the site, the devices, time.
std::span<const CommandC> GetSiteCommands();
/// The simulated instrument and its prisms, and a few that serve them.
std::span<const CommandC> GetInstrumentCommands();
/// Output, expectations and the course of the script.
std::span<const CommandC> GetScriptCommands();
/// These throw a MismatchC when they do not hold.
std::span<const CommandC> GetChecks();

/// The far end of a serial device, over a pseudo-terminal: "peer open|send|expect|find|clear|close ...".
void Peer(ScriptRunnerC& oRunner, WordsC& oWords);
/// Binds a serial device to a host path: "serial DEVICE PATH|none".
void Serial(ScriptRunnerC& oRunner, WordsC& oWords);

/// Runs "[not] CHECK".
void Check(ScriptRunnerC& oRunner, WordsC& oWords);

/// The forms of `aim` and `surface` that lead to the prisms and the shaped surfaces.
void AimAtPrism(ScriptRunnerC& oRunner, WordsC& oWords);
void AddShapedSurface(ScriptRunnerC& oRunner, WordsC& oWords);
/// "expect instrument on|off|locked|free".
void CheckInstrument(ScriptRunnerC& oRunner, WordsC& oWords);

/// However a script ends, on an error too, what it saved with `jobs save` and `site save` and has not restored is
/// restored: the current jobs at once, the site for the next run, each as the first save found it.
void LeaveAsFound();

/// A file named as it is, or relative to the script; throws if there is none.
StringC FindScriptFile(ScriptRunnerC& oRunner, const StringC& strName);

/// A path below the data directory; anything that leads out of it throws.
StringC ToDataPath(const StringC& strRelative);

/// The values that a query yields on a job's file, row after row; "NULL" for none.
std::vector<StringC> QueryJob(const StringC& strPath, const StringC& strQuery,
                              const std::vector<StringC>& aParameters = {});
std::optional<StringC> SeekJobFile(const StringC& strName);
StringC FindJobFile(const StringC& strName);

} // namespace HOST
