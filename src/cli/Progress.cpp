#include "cli/Progress.h"

#include <unistd.h>

#include <cstdio>

namespace cli {

Progress::Progress(std::string label, int total)
    : label_(std::move(label)), total_(total), shown_(isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() {
  if (started_) std::fputc('\n', stderr);
}

void Progress::Step(int done) {
  if (!shown_) return;
  started_ = true;
  std::fprintf(stderr, "\r%s: %d/%d", label_.c_str(), done, total_);
  std::fflush(stderr);
}

}  // namespace cli
