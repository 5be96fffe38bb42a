#include <algorithm>
#include <exception>
#include <iostream>

#include "cli/Commands.h"

namespace cli {

std::vector<CommandEntry>& RegisteredCommands() {
  static std::vector<CommandEntry> commands;
  return commands;
}

int& ExitCode() {
  static int code = 0;
  return code;
}

}  // namespace cli

int main(int argc, char** argv) {
  CLI::App app{
      "ebk: inspect, check, take apart, make, draw and salvage photo albums, and show their page "
      "transitions"};
  app.require_subcommand(1);
  auto commands = cli::RegisteredCommands();
  std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  for (const auto& command : commands) command.add(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  } catch (const std::exception& e) {
    std::cerr << "ebk: " << e.what() << "\n";
    return 1;
  }
  return cli::ExitCode();
}
