#pragma once

#include <optional>
#include <set>

#include "book/SlideStep.h"

namespace book {

enum class SlideDirection { Forward, Back };

// What the slide-show window does once a rule of the show has decided. Several may hold at once;
// the window does them in this order.
struct SlideAction {
  bool restartTimer = false;  // the timer counts a whole interval from now
  bool stopReveal = false;    // the page being revealed gives way at once
  bool end = false;           // nothing is left to show: the show ends
  int askForPage = 0;         // the page to ask for; 0 for none
};

// The rules of one slide show: which page each step asks for and when a step runs. The show asks
// for one page at a time and is "serving" from the request until that page is built and revealed
// or has failed. Meanwhile a tick of the timer is kept and taken afterwards (while the timer still
// runs), an activation adds nothing, and a turn by a key cuts the page short and runs next. A page
// that fails is skipped from then on; with every inner page failed, the show ends. Paused, the
// timer stops and ticks do nothing; the keys still turn.
//
// The rules read no clock: the timer's ticks come in through Tick, so a test drives time by
// calling it. The window keeps the timer running exactly while TimerRuns() holds.
class SlideShowRun {
 public:
  SlideShowRun() = default;
  SlideShowRun(int startPage, int pageCount) : step_(startPage, pageCount) {}

  // The first page and the album's page count (see SlideStep).
  void StartAt(int startPage, int pageCount) { step_ = SlideStep(startPage, pageCount); }

  // Whether the show has a timer at all (an interval was set).
  void SetTimed(bool timed) { timed_ = timed; }

  SlideAction Tick();
  SlideAction Activate();
  SlideAction Turn(SlideDirection direction);
  void TogglePause() { paused_ = !paused_; }
  // A page's block has come and its objects are being made (asked for or not).
  void PageArrives() { serving_ = true; }
  // Making the page's objects threw; its failure comes next through PageFailed.
  void PageBroke() { serving_ = false; }
  // The page is built and revealed: the show serves no page any more.
  void PageShown() { serving_ = false; }
  // Once the window is done with the page shown: the step kept meanwhile, if any.
  SlideAction StepKept();
  SlideAction PageFailed(int page);
  void End() { ending_ = true; }

  bool TimerRuns() const { return timed_ && !paused_ && !ending_; }
  bool Paused() const { return paused_; }
  bool Serving() const { return serving_; }
  bool Ending() const { return ending_; }
  // The page being served was given up for another (or for the end): make no more of it.
  bool CutShort() const { return cutShort_ || ending_; }

 private:
  SlideAction Step(SlideDirection direction);
  SlideAction RunPendingStep();
  int NextShowablePage(SlideDirection direction);

  SlideStep step_;
  bool timed_ = true;
  bool paused_ = false;
  bool ending_ = false;
  bool serving_ = false;
  bool tickDue_ = false;   // a tick fell due while a page was served
  bool cutShort_ = false;  // the page being served is abandoned for pendingTurn_
  std::optional<SlideDirection> pendingTurn_;
  std::set<int> failedPages_;
};

}  // namespace book
