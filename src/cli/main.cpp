#include <algorithm>
#include <exception>
#include <string>

#include "cli/Commands.h"
#include "cli/RunCommand.h"

namespace cli {

std::vector<CommandEntry>& RegisteredCommands() {
  static std::vector<CommandEntry> commands;
  return commands;
}

namespace {

// The command a usage error belongs to; empty when none was chosen.
std::string ChosenCommand(const CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  return chosen.empty() ? std::string() : chosen.front()->get_name();
}

// A usage error in the form of every other error, and where to read how the command is used.
std::string UsageMessage(const CLI::App* app, const CLI::Error& error) {
  const std::string command = ChosenCommand(*app);
  const std::string help = command.empty() ? "ebk --help" : "ebk " + command + " --help";
  return ErrorText(command, error.what()) + "\nRun " + help + " for more information.\n";
}

}  // namespace

}  // namespace cli

int main(int argc, char** argv) {
  CLI::App app{
      "ebk: inspect, check, take apart, make, draw and salvage photo albums, and show their page "
      "transitions"};
  app.require_subcommand(1);
  app.footer("Exit codes: 0 done, 1 failed (or faults found), 2 wrong usage.");
  app.failure_message(cli::UsageMessage);
  auto commands = cli::RegisteredCommands();
  std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  for (const auto& command : commands) command.add(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? cli::kExitDone : cli::kExitUsage;
  } catch (const std::exception& e) {
    // Every command's work reports its own failures; this is what fails outside of them.
    cli::PrintError(cli::ChosenCommand(app), e.what());
    return cli::kExitFailed;
  }
  return cli::CommandExitCode();
}
