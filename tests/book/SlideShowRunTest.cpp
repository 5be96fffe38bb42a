/*
 * Drives the stepping logic of a slide show by hand, with no timer or window: the tests play the
 * part of both. A tick, an activation or a turn may ask for a page; that page is then served until
 * PageShown or PageFailed is called. What comes in meanwhile is kept or dropped, and StepKept,
 * called after PageShown, runs what was kept. PageFailed needs no such call, as it returns the
 * next step itself.
 */
#include <gtest/gtest.h>

#include "book/SlideShowRun.h"

namespace {

using book::SlideAction;
using book::SlideDirection;
using book::SlideShowRun;

// A book of 6 pages: the covers 0 and 5, the inner pages 1 .. 4.
constexpr int kPageCount = 6;

// The page a step asks for, or 0.
int Asked(const SlideAction& action) {
  // An ended show also asks for page 0, so the end flag is checked here to keep the two apart.
  // Tests that expect an end read the action directly.
  EXPECT_FALSE(action.end);
  return action.askForPage;
}

TEST(SlideShowRun, TicksAskForTheInnerPagesInTurnOneAtATime) {
  SlideShowRun run(3, kPageCount);
  // The first step asks for the start page itself, not for the one after it.
  EXPECT_EQ(Asked(run.Tick()), 3);
  EXPECT_TRUE(run.Serving());
  run.PageShown();
  EXPECT_EQ(Asked(run.StepKept()), 0) << "no tick fell due meanwhile";
  EXPECT_EQ(Asked(run.Tick()), 4);
  run.PageShown();
  EXPECT_EQ(Asked(run.Tick()), 1) << "round again, past the back cover";
}

TEST(SlideShowRun, TicksWhileAPageIsServedAreTakenAfterItAsOne) {
  SlideShowRun run(1, kPageCount);
  EXPECT_EQ(Asked(run.Tick()), 1);
  EXPECT_EQ(Asked(run.Tick()), 0) << "the page is still served";
  EXPECT_EQ(Asked(run.Tick()), 0);
  run.PageShown();
  // Two ticks came while page 1 was served, yet one step to page 2 follows. Keeping a count
  // instead would make the show race through pages after a slow one.
  EXPECT_EQ(Asked(run.StepKept()), 2);
  run.PageShown();
  EXPECT_EQ(Asked(run.StepKept()), 0) << "the ticks kept made one step";
}

TEST(SlideShowRun, AnActivationWhileAPageIsServedAddsNothing) {
  SlideShowRun run(1, kPageCount);
  EXPECT_EQ(Asked(run.Activate()), 1);
  // Unlike a tick, a second activation is not kept, so StepKept finds nothing to run.
  EXPECT_EQ(Asked(run.Activate()), 0);
  run.PageShown();
  EXPECT_EQ(Asked(run.StepKept()), 0) << "that page was the step it would have run";
}

TEST(SlideShowRun, ATickKeptCountsOnlyWhileTheTimerStillRuns) {
  for (const bool pause : {true, false}) {
    SCOPED_TRACE(pause ? "paused meanwhile" : "the show has no timer");
    SlideShowRun run(1, kPageCount);
    EXPECT_EQ(Asked(run.Tick()), 1);
    EXPECT_EQ(Asked(run.Tick()), 0);
    // Either way the timer stops after the tick was kept and before the page is done, and the kept
    // tick no longer counts.
    if (pause)
      run.TogglePause();
    else
      run.SetTimed(false);
    EXPECT_FALSE(run.TimerRuns());
    run.PageShown();
    EXPECT_EQ(Asked(run.StepKept()), 0);
  }
}

TEST(SlideShowRun, PausedTicksAndActivationsDoNothingButKeysTurn) {
  SlideShowRun run(2, kPageCount);
  run.TogglePause();
  EXPECT_TRUE(run.Paused());
  EXPECT_FALSE(run.TimerRuns());
  EXPECT_EQ(Asked(run.Tick()), 0);
  EXPECT_EQ(Asked(run.Activate()), 0);
  const SlideAction turn = run.Turn(SlideDirection::Forward);
  // Page 2 and not 3: nothing has been asked for yet, so even a forward turn begins at the start
  // page.
  EXPECT_EQ(Asked(turn), 2);
  EXPECT_FALSE(turn.restartTimer) << "a stopped timer stays stopped";
  run.PageShown();
  run.TogglePause();
  EXPECT_TRUE(run.TimerRuns());
  // The turn made during the pause moved the position, so the timer carries on from page 2.
  EXPECT_EQ(Asked(run.Tick()), 3);
}

TEST(SlideShowRun, ATurnGivesThePageAWholeIntervalAndCutsTheServedPageShort) {
  SlideShowRun run(2, kPageCount);
  const SlideAction first = run.Turn(SlideDirection::Forward);
  EXPECT_EQ(Asked(first), 2);
  EXPECT_TRUE(first.restartTimer);
  // No page was being served, so there is no reveal to stop and the turn runs at once.
  EXPECT_FALSE(first.stopReveal);
  EXPECT_FALSE(run.CutShort());
  // Page 2 is still being revealed: it gives way to the page before it.
  EXPECT_EQ(Asked(run.Tick()), 0);
  const SlideAction back = run.Turn(SlideDirection::Back);
  // The turn cannot run while page 2 is served. It is kept, and the caller is told to stop the
  // reveal; CutShort stays true until StepKept has run the turn.
  EXPECT_EQ(Asked(back), 0);
  EXPECT_TRUE(back.stopReveal);
  EXPECT_TRUE(back.restartTimer);
  EXPECT_TRUE(run.CutShort());
  run.PageShown();
  // Back from page 2 is page 1. Had the earlier tick been run as well, the show would move on at
  // once from the page the user turned to.
  EXPECT_EQ(Asked(run.StepKept()), 1) << "the turn runs, and the tick kept is dropped";
  EXPECT_FALSE(run.CutShort());
  run.PageShown();
  EXPECT_EQ(Asked(run.StepKept()), 0);
}

TEST(SlideShowRun, AFailedPageIsSkippedFromThenOnAndTheNextFollowsAtOnce) {
  SlideShowRun run(1, kPageCount);
  EXPECT_EQ(Asked(run.Tick()), 1);
  run.PageShown();
  EXPECT_EQ(Asked(run.Tick()), 2);
  SlideAction failed = run.PageFailed(2);
  EXPECT_TRUE(failed.restartTimer) << "the next page gets a whole interval";
  // The failure itself brings the next request, with no PageShown and no StepKept between.
  EXPECT_EQ(Asked(failed), 3);
  run.PageShown();
  // Page 2 stays marked as failed, so back from 3 lands on 1, and the tick after that goes from 1
  // straight to 3.
  EXPECT_EQ(Asked(run.Turn(SlideDirection::Back)), 1) << "back past the failed page";
  run.PageShown();
  EXPECT_EQ(Asked(run.Tick()), 3) << "forward past it too";
  failed = run.PageFailed(3);
  EXPECT_EQ(Asked(failed), 4);
}

TEST(SlideShowRun, AFailureWhileATurnWaitsRunsTheTurn) {
  SlideShowRun run(3, kPageCount);
  EXPECT_EQ(Asked(run.Tick()), 3);
  EXPECT_EQ(Asked(run.Turn(SlideDirection::Back)), 0);
  // Without the waiting turn a failure of page 3 would lead on to 4; the turn back wins and gives
  // 2.
  EXPECT_EQ(Asked(run.PageFailed(3)), 2);
}

TEST(SlideShowRun, WithEveryInnerPageFailedTheShowEnds) {
  SlideShowRun run(1, kPageCount);
  EXPECT_EQ(Asked(run.Tick()), 1);
  // Pages 1 to 3 fail in turn, each while it is served, and each failure asks for the page after
  // it. The fourth failure leaves no inner page to ask for, and that is what ends the show.
  for (int page = 1; page <= 3; ++page) {
    const SlideAction failed = run.PageFailed(page);
    EXPECT_FALSE(failed.end);
    EXPECT_EQ(failed.askForPage, page + 1);
  }
  const SlideAction last = run.PageFailed(4);
  EXPECT_TRUE(last.end);
  EXPECT_EQ(last.askForPage, 0);
}

TEST(SlideShowRun, ABookOfCoversOnlyEndsAtTheFirstStep) {
  // Two pages are both covers, so there is nothing to step to. A second run is needed for
  // Activate, as the first has already ended.
  SlideShowRun run(0, 2);
  EXPECT_TRUE(run.Tick().end);
  SlideShowRun activated(0, 2);
  EXPECT_TRUE(activated.Activate().end);
}

TEST(SlideShowRun, OnceEndedNothingMoreIsAskedFor) {
  SlideShowRun run(1, kPageCount);
  EXPECT_EQ(Asked(run.Tick()), 1);
  // Ends the show while page 1 is still served, so the calls below are the late ones that can
  // still arrive for it.
  run.End();
  EXPECT_TRUE(run.CutShort()) << "the page being made stops";
  EXPECT_FALSE(run.TimerRuns());
  EXPECT_EQ(Asked(run.Turn(SlideDirection::Forward)), 0);
  run.PageShown();
  EXPECT_EQ(Asked(run.StepKept()), 0);
  EXPECT_EQ(Asked(run.Tick()), 0);
  const SlideAction failed = run.PageFailed(1);
  // The end flag marks a show that runs out of pages by itself. After End() a late failure neither
  // reports an end nor asks for a page.
  EXPECT_FALSE(failed.end);
  EXPECT_EQ(failed.askForPage, 0);
}

}  // namespace
