#pragma once

#include <optional>

namespace viewer {

// The answers the program gives without a window: "--help" and "--version" print and end, also
// where no display can be reached. Returns the exit code when the command line asked for one of
// them; nothing when the viewer is to start.
std::optional<int> AnswerWithoutWindow(int argc, char** argv);

// A start that cannot reach its display (none set, refused, or gone) ends with one line that says
// so and exit code 1, not with the toolkit's abort and a core dump. Call it before the
// QApplication is made; EndDisplayGuard once it exists, to give the toolkit's messages back.
void GuardDisplayConnection();
void EndDisplayGuard();

}  // namespace viewer
