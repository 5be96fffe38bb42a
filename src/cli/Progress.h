#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

namespace cli {

// A progress line for long work: "<label>: <done> of <total>" redrawn in place on standard error
// while the work runs. It shows only on a terminal, and only once the work has taken longer than
// a moment, so that quick runs and output read by programs stay clean. Destroying it erases the
// line, leaving the terminal as it was for the lines that follow.
//
//   Progress progress("checking album.ebk", pageCount);
//   for (int page = 0; page < pageCount; ++page) { ...; progress.Step(page + 1); }
class Progress {
 public:
  Progress(std::string label, int total);
  // For tests: draws on `out` as if it were a terminal, the first time after `delay`.
  Progress(std::string label, int total, std::ostream& out, std::chrono::milliseconds delay);
  ~Progress();

  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // `done` units of the total are done.
  void Step(int done);
  // Erases the line so that other output can be written; the next Step draws it again.
  void Clear();

 private:
  using Clock = std::chrono::steady_clock;

  std::string label_;
  int total_;
  std::ostream* out_;  // nullptr: not a terminal, nothing is drawn
  Clock::time_point showFrom_;
  Clock::time_point lastDrawn_{};
  size_t drawnWidth_ = 0;  // characters on the line now; 0 when nothing is shown
};

}  // namespace cli
