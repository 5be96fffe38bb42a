#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/RunCommand.h"

namespace cli {

std::vector<CommandEntry>& RegisteredCommands() {
  static std::vector<CommandEntry> commands;
  return commands;
}

namespace {

// The program's name in every usage line and message, whatever path it was started by.
constexpr char kProgramName[] = "ebk";

// The command a usage error belongs to; empty when none was chosen.
std::string ChosenCommand(const CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  return chosen.empty() ? std::string() : chosen.front()->get_name();
}

// "info, check, styles, ...": the commands in the order `ebk --help` lists them.
std::string CommandList(const CLI::App& app) {
  std::string list;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; }))
    list += (list.empty() ? "" : ", ") + command->get_name();
  return list;
}

bool IsCommand(const CLI::App& app, const std::string& name) {
  return !app.get_subcommands([&](const CLI::App* command) { return command->check_name(name); }).empty();
}

// A usage error in the form of every other error, and where to read how the command is used.
std::string UsageMessage(const CLI::App* app, const CLI::Error& error) {
  const std::string command = ChosenCommand(*app);
  std::string message = error.what();
  if (command.empty() && error.get_name() == "RequiredError")
    message = "a command is required; the commands are " + CommandList(*app);
  const std::string help = command.empty() ? "ebk --help" : "ebk " + command + " --help";
  return ErrorText(command, message) + "\nRun " + help + " for more information.\n";
}

// `ebk help` and `ebk help COMMAND` are `ebk --help` and `ebk COMMAND --help`, so that every
// command, the ones another program runs included, is described by the same words. The words
// come back in the reverse order CLI11 parses them in.
std::vector<std::string> ParsedWords(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  if (!words.empty() && words[0] == "help") {
    words.erase(words.begin());
    if (words.empty() || words[0].rfind('-', 0) == 0)
      words.insert(words.begin(), "--help");
    else
      words.insert(words.begin() + 1, "--help");
  }
  std::reverse(words.begin(), words.end());
  return words;
}

// A first word that names no command is answered with the commands there are.
int UnknownCommand(const CLI::App& app, const std::string& word) {
  PrintError("", "unknown command \"" + word + "\"; the commands are " + CommandList(app));
  std::cerr << "Run ebk --help for more information.\n";
  return kExitUsage;
}

}  // namespace

}  // namespace cli

int main(int argc, char** argv) {
  CLI::App app{
      "ebk: inspect, check, take apart, make, draw and salvage photo albums, and show their page "
      "transitions",
      cli::kProgramName};
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string(cli::kProgramName) + " " + EBK_VERSION,
                       "print the version and exit");
  app.footer(
      "Exit codes: 0 done, 1 failed (or faults found), 2 wrong usage.\n"
      "Run ebk help COMMAND (or ebk COMMAND --help) for the options of one command.");
  app.failure_message(cli::UsageMessage);
  auto commands = cli::RegisteredCommands();
  std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  for (const auto& command : commands) command.add(app);
  // Listed with the commands; the words are read as --help before CLI11 sees them.
  app.add_subcommand("help", "Describe ebk, or one command: ebk help COMMAND");
  std::vector<std::string> words = cli::ParsedWords(argc, argv);
  if (!words.empty() && words.back().rfind('-', 0) != 0 && !cli::IsCommand(app, words.back()))
    return cli::UnknownCommand(app, words.back());
  try {
    app.parse(words);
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
