#pragma once

#include <vector>

#include <CLI/CLI.hpp>

namespace cli {

// Each subcommand of `ebk` lives in its own file and registers itself with a static
// CommandRegistration, so adding a command touches no other file:
//
//   const cli::CommandRegistration stylesCommandRegistration{30, AddStylesCommand};
//
// Files are compiled in batches, so the registration's name is the command's own.
// The order number sorts the commands in `ebk --help`. A command's callback runs its work through
// RunCommand (cli/RunCommand.h), which reports its failures and sets the exit code.
using AddCommand = void (*)(CLI::App& app);

struct CommandEntry {
  int order;
  AddCommand add;
};

std::vector<CommandEntry>& RegisteredCommands();

struct CommandRegistration {
  CommandRegistration(int order, AddCommand add) { RegisteredCommands().push_back({order, add}); }
};

}  // namespace cli
