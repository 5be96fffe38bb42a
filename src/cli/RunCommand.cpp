/*
 * Runs a command's work and keeps its exit code in one variable, which CommandExitCode hands out
 * afterwards. A standard exception becomes one message and the failure code, while CLI11's usage
 * errors pass through.
 */
#include "cli/RunCommand.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "cli/TerminalText.h"

namespace cli {

namespace {

int exitCode = kExitDone;

}  // namespace

std::string ErrorText(std::string_view command, std::string_view message) {
  std::string text = "ebk";
  if (!command.empty()) text.append(" ").append(command);
  // Messages quote album text (names, property values): shown plain, as every album text is.
  return text.append(": ").append(TerminalText(message, /*keepLineEnds=*/true));
}

void PrintError(std::string_view command, std::string_view message) {
  std::cerr << ErrorText(command, message) << "\n";
}

void RunCommand(std::string_view command, const std::string& file, const std::function<int()>& work) {
  try {
    exitCode = work();
  } catch (const CLI::ParseError&) {
    // This handler must stand before the next one: ParseError is a std::exception too and would
    // otherwise be reported as failed work.
    throw;
  } catch (const std::exception& e) {
    PrintError(command, file.empty() ? std::string(e.what()) : file + ": " + e.what());
    exitCode = kExitFailed;
  }
}

void RunCommand(std::string_view command, const std::function<int()>& work) {
  RunCommand(command, std::string(), work);
}

int CommandExitCode() {
  return exitCode;
}

}  // namespace cli
