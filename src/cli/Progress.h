#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>

namespace cli {

// The progress line of every long command, in one form:
//
//   packing holiday.ebk: 120 of 300 pictures, about 7 s left
//
// redrawn in place on standard error while the work runs. It shows only on a terminal, and only
// once the work has taken longer than kProgressDelay, so that quick runs and output read by
// programs stay clean; from then on it is redrawn every tenth of a second, also while one long
// step keeps the work from reporting. Finish() (or destroying it) erases the line, leaving the
// terminal as it was for the summary that follows.
//
//   Progress progress("checking album.ebk", "pages", pageCount);
//   for (int page = 0; page < pageCount; ++page) { ...; progress.Step(page + 1); }
//   progress.Finish();
//   std::cout << summary;
class Progress {
 public:
  using Clock = std::chrono::steady_clock;

  // `unit` names what is counted, in the plural ("pages").
  Progress(std::string label, std::string unit, int total);
  // For tests: draws on `out` as if it were a terminal, first after `delay` by the clock `now`,
  // and only when Step is called (no redrawing of its own).
  Progress(std::string label, std::string unit, int total, std::ostream& out, std::chrono::milliseconds delay,
           std::function<Clock::time_point()> now);
  ~Progress();

  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // `done` units of the total are done.
  void Step(int done);
  // Erases the line so that other output can be written; it stays away until the next Step.
  void Clear();
  // Erases the line for good.
  void Finish();

  // The line as drawn: "label: done of total unit", and the time left once something is done.
  static std::string Line(const std::string& label, const std::string& unit, int done, int total,
                          Clock::duration elapsed);

 private:
  void DrawLocked(Clock::time_point now);
  void ClearLocked();
  void Redraw();  // the redrawing thread

  std::string label_;
  std::string unit_;
  int total_;
  std::ostream* out_;  // nullptr: not a terminal, nothing is drawn
  std::function<Clock::time_point()> now_;
  Clock::time_point started_;
  Clock::time_point showFrom_;
  Clock::time_point lastDrawn_{};
  size_t drawnWidth_ = 0;  // characters on the line now; 0 when nothing is shown
  int done_ = 0;
  bool held_ = false;  // cleared by Clear(), until the next Step
  bool finished_ = false;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread redrawing_;
};

// Work done within this time shows no progress at all.
inline constexpr std::chrono::milliseconds kProgressDelay{300};

}  // namespace cli
