// `ebk render` and `ebk thumbnail` as ebk knows them: every argument after the command's name goes
// unread to the drawing program, which replaces this process (its own --help describes them).
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/DrawCommands.h"
#include "cli/RunCommand.h"

namespace cli {

namespace fs = std::filesystem;

fs::path FindDrawProgram() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  const fs::path folder = error ? fs::path(".") : self.parent_path();
  const fs::path candidates[] = {folder / kDrawProgramName,
                                 folder / ".." / "libexec" / "ebk" / kDrawProgramName};
  for (const fs::path& candidate : candidates)
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  throw std::runtime_error(std::string("the drawing program is missing (looked for ") +
                           candidates[0].string() + " and " + candidates[1].string() + ")");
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
}

const CommandRegistration registration{55, AddDrawCommands};

}  // namespace

}  // namespace cli
