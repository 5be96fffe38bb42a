// The run of a transition: events, progress sequences, manual mode, timing and stops.

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ImageShowFixture.h"
#include "transitions/ImageShow.h"

namespace transitions::testing {
namespace {

using Log = std::vector<std::string>;

// A control with an old picture on show and a new picture set, both w x h.
void ShowOldThenSetNew(TestShow& show, int w = 40, int h = 20) {
  // The old picture gets on show through a real run: a timed run in style 0 goes straight to
  // progress 100, so one Execute leaves the whole old picture in the frame and Progress at 100.
  // Tests attach their Recorder after this helper, so its events stay out of their logs.
  show.SetPicture(Solid(w, h, kOldColor));
  show.SetStyle(0);
  show.Execute();
  // Any style but 0 will do here, since TestShow returns the same left-to-right reveal whatever
  // style it is asked for. The second SetPicture only stores the new picture; the old one stays on
  // show until the next Execute.
  show.SetStyle(5);
  show.SetPicture(Solid(w, h, kNewColor));
}

TEST(ImageShowTest, NewControlStartsWithItsInitialValues) {
  TImageShow show;
  EXPECT_EQ(show.Style(), 51);
  EXPECT_EQ(show.StyleName(), "Appear and Contract to middle");
  // Later tests that set no step or delay rely on these two values: with Step 4 the progress runs
  // 4, 8, 12 and so on, which is how they meet 8 or 12 exactly.
  EXPECT_EQ(show.Step(), 4);
  EXPECT_EQ(show.Delay(), 40);
  EXPECT_TRUE(show.OverDraw());
  EXPECT_TRUE(show.ExactTiming());
  EXPECT_EQ(show.BgMode(), bmTiled);
  EXPECT_EQ(show.FrameColor(), -16777206);
  EXPECT_EQ(show.FrameWidth(), 0);
  EXPECT_EQ(show.Width(), 100);
  EXPECT_EQ(show.Height(), 100);
  EXPECT_FALSE(show.Manual());
  EXPECT_FALSE(show.Reverse());
  EXPECT_FALSE(show.Busy());
  EXPECT_FALSE(show.Center() || show.Stretch() || show.Proportional() || show.AutoSize());
  EXPECT_TRUE(show.DisplayBitmap().IsEmpty());
  EXPECT_TRUE(show.Picture().IsEmpty());
}

TEST(ImageShowTest, PropertyWritesAreClampedOrIgnored) {
  TImageShow show;
  const struct {
    int written;
    int stored;
  } steps[] = {{0, 1}, {-5, 1}, {1, 1}, {37, 37}, {100, 100}, {250, 100}};
  // Step is held between 1 and 100 on each write, so it can never be 0, with which a run would not
  // advance.
  for (const auto& c : steps) {
    show.SetStep(c.written);
    EXPECT_EQ(show.Step(), c.stored) << "Step := " << c.written;
  }

  // Unlike Step, a style outside 0 to 171 is not clamped: the write is dropped and the former
  // style stays.
  show.SetStyle(172);
  EXPECT_EQ(show.Style(), 51);
  show.SetStyle(-1);
  EXPECT_EQ(show.Style(), 51);
  show.SetStyle(0);
  EXPECT_EQ(show.StyleName(), "Custom");
  show.SetStyle(171);
  EXPECT_EQ(show.Style(), 171);

  // Names are matched without regard to case, and an unknown name such as "Zoom" leaves the style
  // as it was, here 18.
  show.SetStyleName("FADE");
  EXPECT_EQ(show.Style(), 118);
  show.SetStyleName("Expand from bottom");
  EXPECT_EQ(show.Style(), 18);
  show.SetStyleName("Zoom");
  EXPECT_EQ(show.Style(), 18);
  show.SetStyleName("custom");
  EXPECT_EQ(show.Style(), 0);

  // Progress moves only during a run.
  show.SetProgress(50);
  EXPECT_EQ(show.Progress(), 0);

  // Sizes are held between 0 and the largest side, and the owner hears the size taken.
  std::vector<std::pair<int, int>> resized;
  ShowHooks hooks;
  hooks.resized = [&](int w, int h) { resized.emplace_back(w, h); };
  show.SetHooks(std::move(hooks));
  // Both sides are clamped separately, and the hook gets the clamped values: 200000 by -3 is
  // reported as kMaxSide by 0.
  show.SetSize(200000, -3);
  EXPECT_EQ(show.Width(), TImageShow::kMaxSide);
  EXPECT_EQ(show.Height(), 0);
  show.SetSize(INT_MIN, INT_MAX);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{TImageShow::kMaxSide, 0}, {0, TImageShow::kMaxSide}}), resized);
}

// Without a picture Execute returns before the Start event, so an owner gets no Stop to match
// against either.
TEST(ImageShowTest, ExecuteWithoutPictureDoesNothing) {
  TestShow show;
  Recorder rec;
  rec.Attach(show);
  show.Execute();
  EXPECT_TRUE(rec.log.empty());
  EXPECT_FALSE(show.Busy());
  EXPECT_TRUE(show.DisplayBitmap().IsEmpty());
}

TEST(ImageShowTest, NormalRunFiresEventsInOrder) {
  TestShow show;
  ShowOldThenSetNew(show);
  // Two frames, at 50 and 100, are enough to show the order within a frame and the order at the
  // end: the frame is repainted before Progress is reported, and Complete comes before Stop.
  show.SetStep(50);
  Recorder rec;
  rec.Attach(show);
  show.Execute();
  const Log expected = {"Start", "Before", "After",    "Show",     "Progress", "Before",
                        "After", "Show",   "Progress", "Complete", "Stop"};
  EXPECT_EQ(rec.log, expected);
  EXPECT_FALSE(show.Busy());
  EXPECT_EQ(show.DisplayBitmap(), Solid(40, 20, kNewColor));
  // Every frame is shown at once over the picture area.
  for (const gfx::Rect& area : rec.shown) EXPECT_EQ(area, show.PictureRect());
}

TEST(ImageShowTest, ProgressAdvancesByStepAndEndsExactly) {
  const struct {
    int step;
    bool reverse;
    std::vector<int> progresses;
    int lastColumns;  // revealed columns of the last frame
  } cases[] = {
      {30, false, {30, 60, 90, 100}, 40},
      {30, true, {70, 40, 10, 0}, 0},
      {100, false, {100}, 40},
      {100, true, {0}, 0},
      {40, false, {40, 80, 100}, 40},
  };
  // The last step is cut to the end of the range. Forward with step 30, 90 + 30 = 120 becomes 100;
  // in reverse the run starts from 100 and 10 - 30 = -20 becomes 0, which leaves the old picture
  // whole and no column revealed.
  for (const auto& c : cases) {
    TestShow show;
    ShowOldThenSetNew(show);
    show.SetStep(c.step);
    show.SetReverse(c.reverse);
    Recorder rec;
    rec.Attach(show);
    show.Execute();
    EXPECT_EQ(rec.progresses, c.progresses) << "step " << c.step << " reverse " << c.reverse;
    EXPECT_EQ(RevealedColumns(show.DisplayBitmap()), c.lastColumns);
    EXPECT_EQ(rec.Count("Complete"), 1);
    EXPECT_EQ(rec.Count("Stop"), 1);
  }
}

TEST(ImageShowTest, FramesAreDrawnFromTheOldPictureAtTheirProgress) {
  TestShow show;
  // A width of 50 makes the column count differ from the progress value, so 30 percent must give
  // 15 columns and the two cannot be mixed up.
  ShowOldThenSetNew(show, 50, 10);
  show.SetStep(30);
  std::vector<int> columns;
  show.OnProgress = [&](TImageShow& sender) { columns.push_back(RevealedColumns(sender.DisplayBitmap())); };
  show.Execute();
  // px = MulDiv(50, progress, 100); progress 100 is the new picture whole.
  EXPECT_EQ(columns, (std::vector<int>{15, 30, 45, 50}));
}

TEST(ImageShowTest, TimedRunSleepsUntilEachFrameIsDue) {
  TestShow show;
  ShowOldThenSetNew(show);
  show.SetStep(25);
  show.SetDelay(40);
  Recorder rec;
  rec.Attach(show);
  // Each frame takes 15 ms: the control waits the remaining 25 ms before the next one.
  show.OnProgress = [&](TImageShow&) { show.clock.Advance(15); };
  // Drops whatever the helper's run asked of the same clock. Step 25 gives four frames, so there
  // are three waits: one between each two frames and none after the last. Each is 40 - 15 = 25 ms.
  show.clock.waits.clear();
  show.Execute();
  EXPECT_EQ(show.clock.waits, (std::vector<int32_t>{25, 25, 25}));
}

TEST(ImageShowTest, ExactTimingEnlargesTheStepAfterASlowFrame) {
  const struct {
    bool exactTiming;
    int delay;
    std::vector<int> progresses;  // first four
  } cases[] = {
      // 100 ms at Delay 40 and Step 4 gives a step of 10; the next fast frame is back to 4.
      {true, 40, {4, 14, 18, 28}},
      {false, 40, {4, 8, 12, 16}},
      // Without a delay there is nothing to keep up with: the step stays.
      {true, 0, {4, 8, 12, 16}},
  };
  for (const auto& c : cases) {
    TestShow show;
    ShowOldThenSetNew(show);
    show.SetExactTiming(c.exactTiming);
    show.SetDelay(c.delay);
    std::vector<int> progresses;
    // The first and third frames take 100 ms, the second almost none. With exact timing the step
    // after a slow frame is 4 * 100 / 40 = 10, so progress goes 4, 14, then 18 after the fast
    // frame, then 28. The enlarged step is not carried over to later frames.
    show.OnProgress = [&](TImageShow& sender) {
      progresses.push_back(sender.Progress());
      if (progresses.size() % 2 == 1) show.clock.Advance(100);  // every other frame is slow
    };
    show.Execute();
    ASSERT_GE(progresses.size(), 4u);
    EXPECT_EQ(std::vector<int>(progresses.begin(), progresses.begin() + 4), c.progresses)
        << "exact " << c.exactTiming << " delay " << c.delay;
    // Whatever steps the timing produced, the run still ends on 100 exactly.
    EXPECT_EQ(progresses.back(), 100);
  }
}

TEST(ImageShowTest, StopFromInsideAFrameEventEndsTheRun) {
  for (const char* where : {"Progress", "Before", "After"}) {
    TestShow show;
    ShowOldThenSetNew(show);
    Recorder rec;
    rec.Attach(show);
    // With the default step of 4 this fires in the second frame, so the run has a frame behind it
    // and many still to come when Stop is called.
    auto stopAt8 = [&](TImageShow& sender) {
      if (sender.Progress() == 8) sender.Stop();
    };
    const std::string w = where;
    if (w == "Progress") {
      // This replaces the handler set by Attach, so it must be assigned after it and has to record
      // the progress itself.
      show.OnProgress = [&](TImageShow& sender) {
        rec.progresses.push_back(sender.Progress());
        stopAt8(sender);
      };
    } else {
      auto handler = [&](TImageShow& sender, const gfx::Bitmap& picture, gfx::Bitmap& screen) {
        stopAt8(sender);
        // The pictures stay valid for the rest of the handler.
        EXPECT_EQ(picture.Width(), 40);
        EXPECT_EQ(screen.Width(), 40);
      };
      (w == "Before" ? show.OnBeforeNewFrame : show.OnAfterNewFrame) = handler;
      show.OnProgress = [&](TImageShow& sender) { rec.progresses.push_back(sender.Progress()); };
    }
    show.Execute();
    EXPECT_FALSE(show.Busy()) << where;
    // Progress is already 8 when the Before event fires. A Stop in Before or After still lets the
    // frame in hand reach its Progress event, which is why 8 is recorded in these cases too; no
    // frame follows it.
    EXPECT_EQ(rec.progresses.back(), 8) << where;
    EXPECT_EQ(rec.Count("Stop"), 1) << where;
    // Complete is kept for runs that reach their end; a stopped run reports Stop alone.
    EXPECT_EQ(rec.Count("Complete"), 0) << where;
  }
}

// The arguments of the last effect call.
struct EffectCall {
  int w, h, px, py, progress;
  friend bool operator==(const EffectCall&, const EffectCall&) = default;
};
// RecordCall is a plain function with no object to store its arguments in, so they are left here
// for the test to read.
EffectCall lastCall;

void RecordCall(gfx::Bitmap&, const gfx::Bitmap&, int w, int h, int px, int py, int progress) {
  lastCall = {w, h, px, py, progress};
}

class SpyShow : public TImageShow {
 protected:
  EffectProc ProcedureOf(int) const override { return &RecordCall; }
};

TEST(ImageShowTest, EffectReceivesExtentsFromTheLongerSide) {
  const EffectCall cases[] = {
      {400, 300, 148, 111, 37}, {300, 400, 111, 148, 37}, {200, 200, 100, 100, 50},
      {50, 50, 1, 1, 1},        {50, 50, 50, 50, 99},     {7, 3, 4, 2, 50},
  };
  // Extents are rounded to the nearest whole, halves upwards: 50 * 1 / 100 = 0.5 gives 1, 7 * 50 /
  // 100 = 3.5 gives 4, and 50 * 99 / 100 = 49.5 gives 50. An effect may thus see the full extent
  // before progress 100.
  for (const EffectCall& c : cases) {
    SpyShow show;
    show.SetPicture(Solid(c.w, c.h, kNewColor));
    show.SetManual(true);
    show.Execute();
    // Cleared so that a missing effect call shows up as zeros instead of the arguments of an
    // earlier case.
    lastCall = {};
    show.SetProgress(c.progress);
    EXPECT_EQ(lastCall, c) << c.w << "x" << c.h << " at " << c.progress;
    show.Stop();
  }
}

TEST(ImageShowTest, StepHundredGivesOneFrame) {
  TestShow show;
  ShowOldThenSetNew(show);
  show.SetStep(100);
  Recorder rec;
  rec.Attach(show);
  show.Execute();
  EXPECT_EQ(rec.progresses, std::vector<int>{100});
  // The single frame is drawn at once, and no wait follows the last frame of a run.
  EXPECT_TRUE(show.clock.waits.empty());
}

TEST(ImageShowTest, ManualModeLetsTheOwnerMoveProgress) {
  TestShow show;
  ShowOldThenSetNew(show);
  show.SetManual(true);
  Recorder rec;
  rec.Attach(show);

  // In manual mode Execute returns with the run still open: only Start has fired, and the frame
  // holds the old picture until the first SetProgress.
  show.Execute();
  EXPECT_TRUE(show.Busy());
  EXPECT_EQ(rec.log, Log{"Start"});
  EXPECT_EQ(show.DisplayBitmap(), Solid(40, 20, kOldColor));

  show.SetProgress(50);
  EXPECT_EQ(rec.log, (Log{"Start", "Before", "After", "Show", "Progress"}));
  EXPECT_EQ(RevealedColumns(show.DisplayBitmap()), 20);
  // Writing the value already held draws nothing and fires no events.
  show.SetProgress(50);
  EXPECT_EQ(rec.Count("Progress"), 1);
  show.SetProgress(300);  // clamped to 100
  EXPECT_EQ(show.Progress(), 100);
  EXPECT_EQ(rec.Count("Progress"), 2);
  // Reaching 100 by hand does not end a manual run.
  EXPECT_TRUE(show.Busy());

  show.Stop();
  EXPECT_FALSE(show.Busy());
  EXPECT_EQ(rec.Count("Stop"), 1);
  EXPECT_EQ(rec.Count("Complete"), 0);
  show.Stop();  // no run: nothing
  EXPECT_EQ(rec.Count("Stop"), 1);
}

TEST(ImageShowTest, SwitchingManualOffResumesTheTimedRun) {
  TestShow show;
  ShowOldThenSetNew(show);
  show.SetManual(true);
  show.SetStep(25);
  show.Execute();
  show.SetProgress(40);
  Recorder rec;
  rec.Attach(show);
  // The rest of the run happens inside this call, which returns only once the run has ended. It
  // goes on from 40 rather than from the start: 65, 90, then 115 cut to 100.
  show.SetManual(false);
  EXPECT_EQ(rec.progresses, (std::vector<int>{65, 90, 100}));
  EXPECT_EQ(rec.Count("Complete"), 1);
  EXPECT_EQ(rec.Count("Stop"), 1);
  EXPECT_FALSE(show.Busy());
}

TEST(ImageShowTest, SwitchingManualOnDuringATimedRunKeepsTheRunOpen) {
  TestShow show;
  ShowOldThenSetNew(show);
  show.SetStep(10);
  Recorder rec;
  rec.Attach(show);
  show.OnProgress = [&](TImageShow& sender) {
    rec.progresses.push_back(sender.Progress());
    // Turning Manual on from a handler makes Execute return after the current frame without ending
    // the run, so no Stop is fired and the owner can go on with SetProgress.
    if (sender.Progress() == 30) sender.SetManual(true);
  };
  show.Execute();
  EXPECT_TRUE(show.Busy());
  EXPECT_EQ(rec.progresses, (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(rec.Count("Stop"), 0);
  show.SetProgress(60);
  EXPECT_EQ(RevealedColumns(show.DisplayBitmap()), 24);
  show.Stop();
  EXPECT_EQ(rec.Count("Stop"), 1);
}

TEST(ImageShowTest, ManualWriteWhenIdleResetsProgressToTheStart) {
  TestShow show;
  ShowOldThenSetNew(show);  // leaves Progress at 100
  show.SetReverse(true);
  show.SetManual(true);
  // Progress was 100 before as well, so it is the 0 at the end, after Reverse is switched off,
  // that shows the write resetting it: a reversed run starts at 100, a forward one at 0.
  EXPECT_EQ(show.Progress(), 100);
  show.SetManual(false);
  show.SetReverse(false);
  show.SetManual(true);
  EXPECT_EQ(show.Progress(), 0);
}

TEST(ImageShowTest, StyleZeroIsDrawnByTheOwner) {
  {
    TestShow show;
    ShowOldThenSetNew(show);
    show.SetStyle(0);
    Recorder rec;
    rec.Attach(show);
    show.Execute();
    // A timed run in style 0 makes a single frame at 100 and never calls OnCustomDraw, although
    // the recorder has set a handler for it.
    EXPECT_EQ(rec.progresses, std::vector<int>{100});
    EXPECT_EQ(rec.Count("Custom"), 0);
    EXPECT_EQ(show.DisplayBitmap(), Solid(40, 20, kNewColor));
  }
  {
    TestShow show;
    ShowOldThenSetNew(show);
    show.SetStyle(0);
    show.SetManual(true);
    std::vector<int> drawnAt;
    show.OnCustomDraw = [&](TImageShow& sender, const gfx::Bitmap& picture, gfx::Bitmap& screen) {
      drawnAt.push_back(sender.Progress());
      EXPECT_EQ(picture, Solid(40, 20, kNewColor));
      screen.Set(0, 0, 0xFF123456);
    };
    show.Execute();
    // The handler is called for 1 to 99 only, hence 99 calls. At 100 the new picture is taken
    // whole and at 0 the old one, with no drawing by the owner.
    for (int p = 1; p <= 100; ++p) show.SetProgress(p);
    show.SetProgress(0);
    ASSERT_EQ(drawnAt.size(), 99u);
    EXPECT_EQ(drawnAt.front(), 1);
    EXPECT_EQ(drawnAt.back(), 99);
    EXPECT_EQ(show.DisplayBitmap().At(0, 0), kOldColor);  // progress 0: the old picture alone
  }
}

TEST(ImageShowTest, SecondRunStartsFromTheFrameOnShowOnlyWhenItFits) {
  const struct {
    bool overDraw;
    int newWidth;
    bool fromFrameOnShow;
  } cases[] = {{true, 40, true}, {false, 40, false}, {true, 41, false}};
  // The frame on show is reused only if OverDraw is on and its size equals that of the new
  // picture. Otherwise, as with width 41 against a frame of 40, the run starts from the
  // background, here a tiled solid colour.
  for (const auto& c : cases) {
    TestShow show;
    show.SetBgPicture(Solid(8, 8, kBackColor));
    ShowOldThenSetNew(show, 40, 20);
    show.SetPicture(Solid(c.newWidth, 20, kNewColor));
    show.SetOverDraw(c.overDraw);
    gfx::Bitmap startScreen;
    // The screen passed to OnStart is the old picture before any frame is drawn on it, so it is
    // copied here for the check after the run.
    show.OnStart = [&](TImageShow&, const gfx::Bitmap&, gfx::Bitmap& screen) { startScreen = screen; };
    show.Execute();
    const gfx::Pixel expected = c.fromFrameOnShow ? kOldColor : kBackColor;
    EXPECT_EQ(startScreen, Solid(c.newWidth, 20, expected))
        << "overDraw " << c.overDraw << " w " << c.newWidth;
  }
}

TEST(ImageShowTest, ReservedRunsDrawTheSameFrames) {
  // One control keeps its run's memory, the other does not; runs of several sizes, from the frame
  // on show and from the background, must give the same frames on both.
  TestShow plain, reserved;
  // The reservation matches the 40-wide runs; the run of width 30 uses a smaller size in between,
  // and the later ones return to 40.
  reserved.ReserveRun(40, 20);
  EXPECT_TRUE(reserved.Picture().IsEmpty()) << "reserving changes no picture";
  EXPECT_TRUE(reserved.DisplayBitmap().IsEmpty()) << "reserving changes no frame";
  const struct {
    int width;
    gfx::Pixel color;
    bool overDraw;
  } runs[] = {{40, kOldColor, true},
              {40, kNewColor, true},
              {30, kOldColor, true},
              {40, kNewColor, false},
              {40, kOldColor, true}};
  std::vector<gfx::Bitmap> frames[2];
  for (int i = 0; i < 2; ++i) {
    TestShow& show = i == 0 ? plain : reserved;
    show.SetBgPicture(Solid(8, 8, kBackColor));
    show.OnStart = [&frames, i](TImageShow&, const gfx::Bitmap&, gfx::Bitmap& screen) {
      frames[i].push_back(screen);
    };
    show.OnProgress = [&frames, i](TImageShow& s) { frames[i].push_back(s.DisplayBitmap()); };
    for (const auto& run : runs) {
      show.SetPicture(Solid(run.width, 20, run.color));
      show.SetOverDraw(run.overDraw);
      show.Execute();
    }
  }
  // Guards the comparison below, which two empty lists would also pass. Five runs of one start
  // screen and 25 frames give 130 bitmaps for each control.
  ASSERT_GT(frames[0].size(), 50u);
  EXPECT_EQ(frames[1], frames[0]);
}

TEST(ImageShowTest, PictureChangedDuringAManualRunLeavesItsFramesAlone) {
  TestShow show;
  ShowOldThenSetNew(show);
  show.SetManual(true);
  show.Execute();
  int changes = 0;
  show.OnChange = [&](TImageShow&) { ++changes; };
  // The change is reported at once, but the open run keeps the picture it started with, so
  // progress 100 still shows kNewColor. The grey picture would need a new Execute.
  show.SetPicture(Solid(40, 20, 0xFF777777));
  EXPECT_EQ(changes, 1);
  show.SetProgress(100);
  EXPECT_EQ(show.DisplayBitmap(), Solid(40, 20, kNewColor));
  show.Stop();
}

TEST(ImageShowTest, StyleChangeDuringAManualRunRecomposesTheFrame) {
  TestShow show;
  ShowOldThenSetNew(show);
  show.SetManual(true);
  show.Execute();
  show.SetProgress(50);
  Recorder rec;
  rec.Attach(show);
  show.SetStyle(0);  // the owner draws now, and this owner draws nothing
  // The frame is composed again from the old picture, so the half revealed before is gone. As
  // progress has not moved there is no Progress event, and the repaint is requested through
  // invalidate instead of being done at once.
  EXPECT_EQ(rec.log, (Log{"Before", "Custom", "After"}));
  EXPECT_EQ(show.DisplayBitmap(), Solid(40, 20, kOldColor));
  EXPECT_EQ(rec.invalidated, std::vector<gfx::Rect>{show.PictureRect()});
  show.Stop();
}

TEST(ImageShowTest, FailureInsideARunEndsItWithoutEvents) {
  TestShow show;
  ShowOldThenSetNew(show);
  Recorder rec;
  rec.Attach(show);
  show.OnProgress = [&](TImageShow& sender) {
    if (sender.Progress() == 12) throw std::runtime_error("handler failed");
  };
  // The exception from the third frame reaches the caller of Execute, and the run is closed on the
  // way out, so Busy does not stay set and block later runs.
  EXPECT_THROW(show.Execute(), std::runtime_error);
  EXPECT_FALSE(show.Busy());
  EXPECT_EQ(rec.Count("Stop"), 0);
  EXPECT_EQ(rec.Count("Complete"), 0);

  // The control is usable again.
  show.OnProgress = nullptr;
  show.Execute();
  EXPECT_EQ(rec.Count("Complete"), 1);
  EXPECT_EQ(show.DisplayBitmap(), Solid(40, 20, kNewColor));
}

TEST(ImageShowTest, StyleWithoutProcedureFailsTheRun) {
  class NoEffects : public TImageShow {
   protected:
    EffectProc ProcedureOf(int) const override { return nullptr; }
  } show;
  FakeClock clock;
  show.SetClock(clock);
  show.SetPicture(Solid(10, 10, kNewColor));
  // A missing procedure is an error, not a run without effect. The default style is not 0, so the
  // control has to ask for a procedure.
  EXPECT_THROW(show.Execute(), std::runtime_error);
  EXPECT_FALSE(show.Busy());
}

TEST(ImageShowTest, ClearEmptiesTheFrameOnlyWhenIdle) {
  TestShow show;
  ShowOldThenSetNew(show);
  show.SetManual(true);
  show.Execute();
  // During a run Clear is ignored, since the frame is still being drawn on; after Stop it empties
  // the frame, and both rectangles become empty with it.
  show.Clear();
  EXPECT_FALSE(show.DisplayBitmap().IsEmpty());
  show.Stop();
  show.Clear();
  EXPECT_TRUE(show.DisplayBitmap().IsEmpty());
  EXPECT_EQ(show.PictureRect(), gfx::Rect{});
  EXPECT_EQ(show.SourceRect(), gfx::Rect{});
}

TEST(ImageShowTest, DestroyingTheControlEndsARunWithoutEvents) {
  // The recorder is declared outside the block because the handlers hold a pointer to it, so it
  // must outlive the control. Leaving the block destroys the control with its manual run open, and
  // Stop is not fired.
  Recorder rec;
  {
    TestShow show;
    ShowOldThenSetNew(show);
    show.SetManual(true);
    rec.Attach(show);
    show.Execute();
  }
  EXPECT_EQ(rec.log, Log{"Start"});
}

}  // namespace
}  // namespace transitions::testing
