#include "book/SlideShowRun.h"

namespace book {

SlideAction SlideShowRun::Tick() {
  if (paused_) return {};
  return Step(SlideDirection::Forward);
}

SlideAction SlideShowRun::Activate() {
  // An activation while a page is being served adds nothing: that page is the step it would run.
  if (paused_ || serving_) return {};
  return Step(SlideDirection::Forward);
}

SlideAction SlideShowRun::Turn(SlideDirection direction) {
  if (ending_) return {};
  SlideAction action;
  action.restartTimer = TimerRuns();  // the page turned to gets a whole interval
  if (serving_) {
    pendingTurn_ = direction;
    cutShort_ = true;
    action.stopReveal = true;
    return action;
  }
  SlideAction step = Step(direction);
  step.restartTimer = action.restartTimer;
  return step;
}

SlideAction SlideShowRun::StepKept() {
  if (ending_) return {};
  return RunPendingStep();
}

SlideAction SlideShowRun::PageFailed(int page) {
  serving_ = false;
  if (ending_) return {};
  failedPages_.insert(page);
  SlideAction action;
  if (static_cast<int>(failedPages_.size()) >= step_.InnerPageCount()) {
    action.end = true;
  } else {
    // The page showed nothing: the next one follows at once, with a whole interval of its own.
    const bool restart = TimerRuns();
    if (!pendingTurn_) pendingTurn_ = SlideDirection::Forward;
    action = RunPendingStep();
    action.restartTimer = restart;
  }
  return action;
}

SlideAction SlideShowRun::Step(SlideDirection direction) {
  if (ending_) return {};
  if (serving_) {
    // The ticks that fall due while a page is revealed are taken afterwards, as one.
    tickDue_ = true;
    return {};
  }
  SlideAction action;
  const int page = NextShowablePage(direction);
  if (page == 0) {
    action.end = true;
    return action;
  }
  serving_ = true;
  cutShort_ = false;
  action.askForPage = page;
  return action;
}

SlideAction SlideShowRun::RunPendingStep() {
  if (pendingTurn_) {
    const SlideDirection direction = *pendingTurn_;
    pendingTurn_.reset();
    tickDue_ = false;
    return Step(direction);
  }
  if (tickDue_) {
    tickDue_ = false;
    // A tick that fell due counts only while the timer still runs (not once paused or ended).
    if (TimerRuns()) return Step(SlideDirection::Forward);
  }
  return {};
}

int SlideShowRun::NextShowablePage(SlideDirection direction) {
  for (int tries = step_.InnerPageCount(); tries > 0; --tries) {
    const int page = direction == SlideDirection::Forward ? step_.Next() : step_.Previous();
    if (!failedPages_.contains(page)) return page;
  }
  return 0;
}

}  // namespace book
