#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cli {

// The exit codes of every command, as `ebk --help`, the README and the man page give them.
inline constexpr int kExitDone = 0;    // the work is done (and an album checked has no faults)
inline constexpr int kExitFailed = 1;  // the work failed, or faults were found
inline constexpr int kExitUsage = 2;   // wrong usage: an unknown option, a missing argument or file

// Every command's callback runs its work through RunCommand, so that every command reports a
// failure the same way: one message on standard error,
//
//   ebk extract: holiday.ebk: block index: ...
//
// and exit code 1. The work returns its exit code (kExitDone, or kExitFailed for faults it has
// reported itself). CLI11's usage errors (CLI::ParseError, raised by the work too when it finds an
// argument wrong) go on to main, which reports them in the same form with exit code 2.
void RunCommand(std::string_view command, const std::function<int()>& work);
// The same for a command on one file, which every message of a failure names after the command.
void RunCommand(std::string_view command, const std::string& file, const std::function<int()>& work);

// "ebk COMMAND: message": the one form of the errors and faults that ebk reports on standard
// error. `command` may be empty when no command was chosen ("ebk: message").
std::string ErrorText(std::string_view command, std::string_view message);
// Writes ErrorText and a line end on standard error.
void PrintError(std::string_view command, std::string_view message);

// The exit code of the command that ran; main returns it.
int CommandExitCode();

}  // namespace cli
