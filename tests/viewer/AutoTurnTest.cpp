// Automatic turning through the real window: switching on and off from the three controls, the
// first activation, the timer's ticks up to the back cover.
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include "TurnFixture.h"
#include "pageobjects/PageImage.h"
#include "viewer/ContextMenu.h"

namespace viewertest {
namespace {

class AutoTurnTest : public TurnTest {
 protected:
  std::unique_ptr<viewer::TfrmMain> OpenWith(int pageCount, int autoTurn) {
    album::AlbumContent content = MakeAlbum(pageCount);
    content.header.settings.AutoTurn = static_cast<uint8_t>(autoTurn);
    return Open(content, "auto" + std::to_string(pageCount) + "-" + std::to_string(autoTurn) + ".ebk");
  }

  // The one on/off state as its three places show it; "mixed" when they disagree.
  static std::string State(const viewer::TfrmMain& window) {
    const bool menu = window.popProperty().mnuAuto->isChecked();
    const bool box = window.chkAuto()->isChecked();
    const bool timer = window.Timer1()->isActive();
    if (menu && box && timer) return "on";
    if (!menu && !box && !timer) return "off";
    return "mixed";
  }
};

TEST_F(AutoTurnTest, FirstActivationTurnsThenEveryIntervalUpToTheBackCoverThenSwitchesOff) {
  auto window = OpenWith(14, 1);
  EXPECT_EQ(window->Timer1()->interval(), 5000);
  std::vector<std::string> shown;
  std::vector<bool> timerDuringTurn;
  window->TurnImage()->OnProgress = [&](transitions::TImageShow&) {
    timerDuringTurn.push_back(window->Timer1()->isActive());
  };
  window->TurnImage()->OnComplete = [&](transitions::TImageShow& show) {
    if (show.Style() != 0) shown.push_back(ViewOf(*window));
  };
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  RunPostedEvents();
  EXPECT_TRUE(window->Activated());
  EXPECT_EQ(ViewOf(*window), Expected("3-4")) << "one turn at once";
  EXPECT_EQ(State(*window), "on");

  // The real timer turns once by itself; then it is held, and the test gives the ticks, so that
  // no state between two ticks can be missed however slow the machine is.
  constexpr int kHeld = 24 * 60 * 60 * 1000;
  const auto firstTimedTurn = shown.size() + 1;
  const auto countTurns = window->TurnImage()->OnComplete;
  window->TurnImage()->OnComplete = [&](transitions::TImageShow& show) {
    countTurns(show);
    if (shown.size() == firstTimedTurn) window->Timer1()->setInterval(kHeld);
  };
  window->Timer1()->setInterval(20);
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() == firstTimedTurn; }, 60000)) << "the timer turns";
  EXPECT_EQ(ViewOf(*window), Expected("5-6"));
  EXPECT_EQ(State(*window), "on");
  for (int tick = 0; tick < 20 && ViewOf(*window) != "back"; ++tick) window->Timer1Timer();
  ASSERT_EQ(ViewOf(*window), "back");
  EXPECT_EQ(State(*window), "on") << "the tick after the turn to the back cover switches off";
  window->Timer1Timer();
  EXPECT_EQ(State(*window), "off");
  EXPECT_EQ(ViewOf(*window), "back");
  EXPECT_EQ(shown, (std::vector<std::string>{Expected("3-4"), Expected("5-6"), Expected("7-8"),
                                             Expected("9-10"), Expected("11-12")}));
  EXPECT_EQ(std::count(timerDuringTurn.begin(), timerDuringTurn.end(), true), 0)
      << "the timer rests during a turn";

  // Later activations change nothing, also where applying the setting again would turn a page.
  window->N40Click();
  const size_t turns = animations_.size();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->FormActivate();
  EXPECT_EQ(State(*window), "off");
  EXPECT_EQ(ViewOf(*window), Expected("1-2"));
  EXPECT_EQ(animations_.size(), turns);
}

// The turn of the first activation runs from the event loop, not inside Qt's handling of the
// activation: a page change rebuilds widgets, and the window must not change under that handling.
TEST_F(AutoTurnTest, FirstActivationTurnsAfterTheActivationHasBeenHandled) {
  auto window = OpenWith(14, 1);
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(window.get(), &activate);
  EXPECT_EQ(ViewOf(*window), Expected("1-2")) << "nothing turns inside the activation";
  EXPECT_TRUE(animations_.empty());
  RunPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("3-4"));
  EXPECT_EQ(State(*window), "on");
}

TEST_F(AutoTurnTest, FirstActivationAppliesTheSetting) {
  struct Case {
    int pageCount;
    int autoTurn;
    const char* state;
    const char* view;
  };
  for (const Case& c : {Case{14, 0, "off", "1-2"}, Case{3, 1, "off", "1"}, Case{4, 1, "on", "back"}}) {
    SCOPED_TRACE(std::to_string(c.pageCount) + " pages, AutoTurn " + std::to_string(c.autoTurn));
    auto window = OpenWith(c.pageCount, c.autoTurn);
    window->FormActivate();
    EXPECT_EQ(State(*window), c.state);
    EXPECT_EQ(ViewOf(*window), Expected(c.view));
    EXPECT_EQ(window->Settings().AutoTurn, c.pageCount <= 3 ? 0 : c.autoTurn);
  }
}

TEST_F(AutoTurnTest, EachControlSwitchesOnWithOneTurnAndOffWithNone) {
  const std::vector<std::pair<const char*, std::function<void(viewer::TfrmMain&)>>> controls = {
      {"menu item", [](viewer::TfrmMain& w) { w.popProperty().mnuAuto->trigger(); }},
      {"check box", [](viewer::TfrmMain& w) { QTest::mouseClick(w.chkAuto(), Qt::LeftButton); }},
      {"caption", [](viewer::TfrmMain& w) { QTest::mouseClick(w.lblAuto(), Qt::LeftButton); }},
  };
  // Each click's command runs from the event loop, after the click.
  const auto clickAndRun = [](const std::function<void(viewer::TfrmMain&)>& click, viewer::TfrmMain& w) {
    click(w);
    RunPostedEvents();
  };
  for (const auto& [name, click] : controls) {
    SCOPED_TRACE(name);
    auto window = OpenWith(14, 0);
    window->FormActivate();
    clickAndRun(click, *window);
    EXPECT_EQ(State(*window), "on");
    EXPECT_EQ(ViewOf(*window), Expected("3-4"));
    clickAndRun(click, *window);
    EXPECT_EQ(State(*window), "off");
    EXPECT_EQ(ViewOf(*window), Expected("3-4"));
  }
}

TEST_F(AutoTurnTest, SwitchedOnOnTheBackCoverSwitchesOffAtOnce) {
  auto window = OpenWith(14, 0);
  window->N19Click();
  std::vector<bool> ticks;  // the check box's changes: on, then off again by the immediate tick
  QObject::connect(window->chkAuto(), &QCheckBox::toggled, [&](bool on) { ticks.push_back(on); });
  window->mnuAutoClick();
  EXPECT_EQ(ticks, (std::vector<bool>{true, false}));
  EXPECT_EQ(State(*window), "off");
  EXPECT_EQ(ViewOf(*window), "back");
  EXPECT_TRUE(animations_.empty());
}

// A damaged page no longer holds the book: automatic turning goes on past it, and the reader is
// told of it once.
TEST_F(AutoTurnTest, ADamagedPageDoesNotStopAutomaticTurning) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[5].records.push_back(album::RecordContent{"otImage", {'T', 'P', 'F', '1'}});
  auto window = Open(content, "auto-broken.ebk");
  window->mnuAutoClick();  // 1-2 -> 3-4
  ASSERT_EQ(State(*window), "on");
  std::vector<bool> turningAtMessage;
  viewer::SetMessageReporter([&](viewer::MessageIcon icon, const QString& text) {
    messages_.push_back({icon, text});
    turningAtMessage.push_back(window->Timer1()->isActive());
  });
  window->Timer1Timer();  // 3-4 -> 5-6: page 5 holds a damaged object
  EXPECT_EQ(ViewOf(*window), Expected("5-6"));
  EXPECT_EQ(State(*window), "on");
  RunPostedEvents();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(turningAtMessage, std::vector<bool>{false}) << "the book rests while the reader reads";
  EXPECT_TRUE(window->Timer1()->isActive()) << "and turns on afterwards";
  EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("第 5 页"))) << messages_[0].text.toStdString();
  window->Timer1Timer();
  EXPECT_EQ(ViewOf(*window), Expected("7-8"));
}

TEST_F(AutoTurnTest, ManualNavigationLeavesTheTimerAlone) {
  auto window = OpenWith(14, 0);
  window->mnuAutoClick();  // 1-2 -> 3-4
  window->N41Click();
  window->mnuPreClick();
  EXPECT_EQ(State(*window), "on");
  window->Timer1Timer();
  EXPECT_EQ(ViewOf(*window), Expected("11-12")) << "the tick turns from the spread then on show";
}

}  // namespace
}  // namespace viewertest
