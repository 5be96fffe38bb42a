// `ebk styles`: the transition styles, number and name, one per line.
#include <iostream>

#include "cli/Commands.h"
#include "cli/RunCommand.h"
#include "transitions/StyleTable.h"

namespace cli {

namespace {

void AddStylesCommand(CLI::App& app) {
  CLI::App* styles =
      app.add_subcommand("styles", "List the transition styles: number and name, one per line");
  styles->callback([] {
    RunCommand("styles", [] {
      for (int style = 1; style <= transitions::kStyleCount; ++style)
        std::cout << style << ' ' << transitions::StyleName(style) << '\n';
      return kExitDone;
    });
  });
}

const CommandRegistration stylesCommandRegistration{30, AddStylesCommand};

}  // namespace

}  // namespace cli
