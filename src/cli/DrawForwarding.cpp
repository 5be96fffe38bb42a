// `ebk render`, `ebk thumbnail` and `ebk export` as ebk knows them: every argument after the command's name
// goes unread to the drawing program, which replaces this process (its own --help describes them).
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/DrawCommands.h"
#include "cli/RunCommand.h"
#include "cli/SiblingProgram.h"

namespace cli {

namespace fs = std::filesystem;

fs::path FindDrawProgram() {
  // Installed where the package keeps the programs that only other programs run; built beside ebk.
  const SiblingProgram drawProgram{kDrawProgramName, {"../libexec/ebk"}, "."};
  const fs::path folder = RunningProgramFolder();
  if (const std::optional<fs::path> found = FindSiblingProgram(drawProgram, folder)) return *found;
  throw std::runtime_error("the drawing program is missing (looked for " +
                           PlacesLookedAt(drawProgram, folder) + ")");
}

namespace {

// Runs the drawing program in place of this process, as "ebk COMMAND ARGS...".
[[noreturn]] void HandOver(const std::string& command, const std::vector<std::string>& args) {
  const fs::path program = FindDrawProgram();
  std::vector<std::string> words = {"ebk", command};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::cout.flush();
  std::fflush(nullptr);
  execv(program.c_str(), argv.data());
  throw std::runtime_error("cannot start " + program.string() + ": " + std::strerror(errno));
}

void AddHandedOver(CLI::App& app, const std::string& name, const char* description) {
  CLI::App* command = app.add_subcommand(name, description);
  command->prefix_command();
  command->set_help_flag();  // --help goes on to the drawing program, which knows the options
  command->callback([command, name] {
    RunCommand(name, [&]() -> int {
      HandOver(name, command->remaining());  // throws when the drawing program cannot start
    });
  });
}

void AddDrawCommands(CLI::App& app) {
  AddHandedOver(app, "render", kRenderDescription);
  AddHandedOver(app, "thumbnail", kThumbnailDescription);
  AddHandedOver(app, "export", kExportDescription);
}

const CommandRegistration drawCommandsRegistration{55, AddDrawCommands};

}  // namespace

}  // namespace cli
