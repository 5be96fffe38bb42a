// A Flash movie made by our own writer plays in the book, and the movie sees the mouse's moves
// but not its presses, the right button or the keys. The engine takes seconds to start and to
// compile the emulator, so one window serves every check.
#include <signal.h>

#include <QApplication>
#include <QMenu>
#include <QTabletEvent>
#include <QTest>
#include <algorithm>

#include "FlashFixture.h"
#include "ViewerFixture.h"
#include "pageobjects/PageFlash.h"
#include "players/CoolFlash.h"
#include "players/FlashEngine.h"
#include "players/FlashPlayerFiles.h"
#include "support/MouseInput.h"
#include "support/Waits.h"
#include "swf/MovingShapes.h"
#include "viewer/ContextMenu.h"
#include "viewer/EventHook.h"

#ifdef EBK_HAVE_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineView>

#include "players/flashweb/FlashViewPool.h"
#endif

namespace viewertest {
namespace {

#ifdef EBK_HAVE_WEBENGINE

using PlayerState = players::TShockwaveFlash::PlayerState;

// How many events of each kind the page has seen since the counters were set up.
int PageEvents(QWebEngineView* view, const char* type) {
  // A kind that has not occurred has no entry in window.seen, so `|| 0` turns undefined into a
  // count. The table must already exist; the test installs it once the movie plays.
  return Evaluate(view, QStringLiteral("window.seen['%1'] || 0").arg(QLatin1String(type))).toInt();
}

class FlashPlaybackTest : public ViewerTest {};

// The sections depend on their order. The counters go in after the movie has started, the input
// sections come before the check that reads the counters, and the section that kills the renderer
// is last because the view does not survive it.
TEST_F(FlashPlaybackTest, MoviePlaysAndKeepsPressesRightButtonAndKeysAway) {
  ASSERT_FALSE(players::FlashPlayerFolder().empty()) << "no Flash player files: run scripts/install-deps.sh";
  // With an empty pool, the view compared after the return to the page is one this window made
  // itself.
  players::flashweb::DropIdleFlashViews();  // the views kept from other tests
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;  // the book stays on the movie's page
  // The last argument, "5", gives the object a link to page 5, so the click further down has a
  // link that it could wrongly follow.
  for (const auto& r : FlashRecords("Movie", {u"C:\\movies\\shapes.swf"},
                                    swf::MakeMovingShapesMovie(swf::DemoMoviePlan()), "5"))
    content.pages[1].records.push_back(r);
  auto window = Start(WriteAlbum(content, "playing.ebk"));
  window->show();
  // Index 0 is the picture that MakeAlbum puts on the page; the records added here follow it.
  auto* object = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects().at(1));
  ASSERT_NE(object, nullptr);
  players::TCoolFlash* flash = object->Flash();
  EXPECT_EQ(flash->State(), PlayerState::Starting);
  // The wait ends on any state other than Starting, so a failed start is reported at once by the
  // next check instead of using up the whole limit.
  ASSERT_TRUE(QTest::qWaitFor([&] { return flash->State() != PlayerState::Starting; }, kPlayerStartLimitMs));
  ASSERT_EQ(flash->State(), PlayerState::Playing);
  auto* view = qobject_cast<QWebEngineView*>(flash->PlayerView());
  ASSERT_NE(view, nullptr);
  // Qt WebEngine takes its input through the view's focus proxy, a widget inside the view. Events
  // sent to the view itself would not follow the path of real input.
  QWidget* input = view->focusProxy();
  ASSERT_NE(input, nullptr);

  {
    SCOPED_TRACE("the movie's colours show and change from frame to frame");
    // The first frame may reach the screen a little after the player says it is drawn.
    QImage first;
    // Each try stores the picture it judged in `first`, so the comparison that follows starts from
    // a frame known to show the movie.
    const auto showsTheMovie = [&] {
      first = object->grab().toImage();
      return ShowsDemoMovie(first);
    };
    EXPECT_TRUE(QTest::qWaitFor(showsTheMovie, 60000));
    // QImage compares pixels, so one changed pixel is enough to show that the movie runs on and is
    // not a still picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return object->grab().toImage() != first; }, 60000));
  }

  // The listeners sit on window and run in the capture phase (the last argument, true), so they
  // count an event before a handler deeper in the page can stop it. The closing `true` gives the
  // script a plain value to return.
  Evaluate(view,
           QStringLiteral(
               "window.seen = {};"
               "for (const type of ['pointermove', 'mousemove', 'pointerdown', 'mousedown', 'mouseup',"
               "    'dblclick', 'contextmenu', 'keydown', 'keyup', 'wheel', 'touchstart', 'touchend'])"
               "  window.addEventListener(type, () => { window.seen[type] = (window.seen[type] || 0) + 1; },"
               "                          true);"
               "true"));
  const QPoint middle(input->width() / 2, input->height() / 2);
  {
    SCOPED_TRACE("mouse moves reach the movie");
    // The points run from middle to middle + (12, 4), each different from the one before. The page
    // may merge moves that come close together, so the check asks for at least one and not for
    // five.
    for (int step = 0; step < 5; ++step) QTest::mouseMove(input, middle + QPoint(step * 3, step));
    EXPECT_TRUE(QTest::qWaitFor([&] { return PageEvents(view, "mousemove") > 0; }, 60000));
  }
  {
    SCOPED_TRACE("a left press moves the window and never follows the link");
    const QPoint start = window->pos();
    // Taken once, before the drag. The window moves under the pointer, so mapping each point
    // afresh would add the window's own travel: after the first move by (10, 4), the second would
    // come out at (30, 12) instead of (20, 8).
    const QPoint globalOffset = input->mapToGlobal(QPoint(0, 0));
    // Qt's convention for the last two values: `button` is the one that changed, which is none for
    // a move, and `held` is what is down after the event, which is none for the release.
    for (auto [type, at, button, held] :
         {std::tuple{QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton},
          std::tuple{QEvent::MouseMove, middle + QPoint(10, 4), Qt::NoButton, Qt::LeftButton},
          std::tuple{QEvent::MouseMove, middle + QPoint(20, 8), Qt::NoButton, Qt::LeftButton},
          std::tuple{QEvent::MouseButtonRelease, middle + QPoint(20, 8), Qt::LeftButton, Qt::NoButton}}) {
      QMouseEvent event(type, QPointF(at), QPointF(at + globalOffset), button, Qt::MouseButtons(held), {});
      QCoreApplication::sendEvent(input, &event);
    }
    EXPECT_EQ(window->pos(), start + QPoint(20, 8));
    // A press and release on one spot is what would follow a link, unlike the drag above. Posted
    // events run first, so a page turn that the click had queued would show in CurrentPage.
    QTest::mouseClick(input, Qt::LeftButton, {}, middle);
    RunPostedEvents();
    EXPECT_EQ(window->CurrentPage(), 2);
  }
  {
    SCOPED_TRACE("a double-click is the object's, not the movie's");
    int doubleClicks = 0;
    // The hook watches the object while the events go to the input widget inside it, so the count
    // shows that the double-click was handed up, and handed up once.
    viewer::EventHook hook(object, QEvent::MouseButtonDblClick, [&](QEvent*) { ++doubleClicks; });
    testsupport::DoubleClick(input, Qt::LeftButton, middle);
    EXPECT_EQ(doubleClicks, 1);
  }
  {
    SCOPED_TRACE("the right button opens no menu");
    QTest::mouseClick(input, Qt::RightButton, {}, middle);
    // A menu may be opened by a queued call, so the queue is emptied before looking. The window's
    // own menu is checked first, then any other popup, such as one the web view might open itself.
    RunQueuedCalls();
    EXPECT_FALSE(window->popProperty().popProperty()->isVisible());
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, nullptr);
  }
  {
    SCOPED_TRACE("keys do not reach the movie");
    // Nothing is checked here, as the page would receive a key later, in its own process. The
    // counters are read once a later move has arrived.
    input->setFocus();
    // (Space and the arrows are the book's own keys, which turn it, as PgDn does below.)
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Z, Qt::Key_Return}) QTest::keyClick(input, key);
  }
  {
    SCOPED_TRACE("a finger and a pen are the mouse's: the movie never sees them");
    static QPointingDevice* touchscreen = QTest::createTouchDevice();
    // The sequence object sends its event when it is destroyed at the end of the statement, so two
    // statements make two separate events, a press and then a release.
    QTest::touchEvent(input, touchscreen).press(0, middle);
    QTest::touchEvent(input, touchscreen).release(0, middle);
    static QPointingDevice pen(QStringLiteral("pen"), 7, QInputDevice::DeviceType::Stylus,
                               QPointingDevice::PointerType::Pen,
                               QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    const QPointF global = input->mapToGlobal(QPointF(middle));
    // The changed button is the left one in both events; what differs is the set still held, left
    // after the press and none after the release.
    for (auto [type, buttons] :
         {std::pair{QEvent::TabletPress, Qt::LeftButton}, std::pair{QEvent::TabletRelease, Qt::NoButton}}) {
      QTabletEvent event(type, &pen, QPointF(middle), global, 0.5, 0, 0, 0, 0, 0, {}, Qt::LeftButton,
                         Qt::MouseButtons(buttons));
      QCoreApplication::sendEvent(input, &event);
    }
  }
  // Input reaches the page in the order it was sent: once a later move has arrived, everything
  // sent before it has arrived too.
  const int moves = PageEvents(view, "mousemove");
  QTest::mouseMove(input, middle + QPoint(-7, -5));
  ASSERT_TRUE(QTest::qWaitFor([&] { return PageEvents(view, "mousemove") > moves; }, 60000));
  // The page's pointerdown stands for mouse, finger and pen alike, so its zero covers all three
  // kinds of press sent above. Moves are left out because they are meant to arrive.
  for (const char* type : {"pointerdown", "mousedown", "mouseup", "dblclick", "contextmenu", "keydown",
                           "keyup", "touchstart", "touchend"})
    EXPECT_EQ(PageEvents(view, type), 0) << type;

  {
    SCOPED_TRACE("the window's keys still work while the movie has the focus");
    input->setFocus();
    QTest::keyClick(input, Qt::Key_PageDown);
    // A spread holds two pages, so one turn takes the book from 2 to 4.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->CurrentPage() == 4; }, 60000));
  }
  {
    SCOPED_TRACE("back on the page, the movie plays again in a view kept from the first visit");
    window->GoToPage(1);
    // The object and its player are fetched again, since those from the first visit went with
    // their spread.
    object = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects().at(1));
    ASSERT_NE(object, nullptr);
    flash = object->Flash();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return flash->State() != PlayerState::Starting; }, kPlayerStartLimitMs));
    ASSERT_EQ(flash->State(), PlayerState::Playing);
    // `view` still holds the address from the first visit, so equality means that the kept view
    // was used again and no second one was built.
    EXPECT_EQ(flash->PlayerView(), view);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShowsDemoMovie(object->grab().toImage()); }, 60000));
  }
  {
    SCOPED_TRACE("a renderer that dies after playing leaves the stand-in, not a black box");
    const qint64 renderer = view->page()->renderProcessPid();
    // A process id of 0 means that no renderer runs. It must stop the test here, because kill with
    // 0 would signal the whole process group, this test included.
    ASSERT_GT(renderer, 0);
    ::kill(static_cast<pid_t>(renderer), SIGKILL);
    // The death is noticed through the event loop, so the state changes only while events are
    // processed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return flash->State() == PlayerState::Failed; }, 30000));
    view = nullptr;  // gone with its renderer
    EXPECT_EQ(flash->PlayerView(), nullptr);
    EXPECT_FALSE(flash->StandInReason().isEmpty());
    EXPECT_EQ(object->grab().toImage().pixelColor(3, 3), QColor(235, 235, 240));
  }
}

// A book whose first spread holds a movie on each page, opened on it with both movies playing.
// Until a test says otherwise, the warm page outlives any stall of a loaded machine.
class WarmPageTest : public FlashPlaybackTest {
 protected:
  // A failed ASSERT in here makes GoogleTest skip the test body, so the tests can rely on window_
  // being set and on both movies having been started.
  void SetUp() override {
    FlashPlaybackTest::SetUp();
    ASSERT_FALSE(players::FlashPlayerFolder().empty())
        << "no Flash player files: run scripts/install-deps.sh";
    players::flashweb::DropIdleFlashViews();  // the views kept from other tests
    players::flashweb::SetWarmFlashViewLifetime(std::chrono::hours(1));
    album::AlbumContent content = MakeAlbum(8);
    content.header.settings.AutoTurn = 0;
    // Pages 1 and 2 face each other. The names become Movie1 and Movie2, since two objects on show
    // may not share a name.
    for (int page : {1, 2})
      for (const auto& r : FlashRecords("Movie" + std::to_string(page), {u"C:\\movies\\shapes.swf"},
                                        swf::MakeMovingShapesMovie(swf::DemoMoviePlan())))
        content.pages[static_cast<size_t>(page)].records.push_back(r);
    window_ = Start(WriteAlbum(content, "spread.ebk"));
    window_->show();
    ExpectBothPlay();
  }
  // This runs even when SetUp stopped early, and window_ may then still be null, which reset
  // accepts. The lifetime outlives a test unless it is put back, and the window goes before the
  // base fixture is taken down.
  void TearDown() override {
    players::flashweb::SetWarmFlashViewLifetime(players::flashweb::kWarmFlashViewLifetime);
    window_.reset();
    FlashPlaybackTest::TearDown();
  }

  // The list is read from the window on each call, because a page change replaces the objects;
  // pictures fail the cast and are left out.
  std::vector<players::TCoolFlash*> Movies() const {
    std::vector<players::TCoolFlash*> found;
    for (pageobjects::PageObject* object : window_->PageObjects())
      if (auto* flash = qobject_cast<pageobjects::TPageFlash*>(object)) found.push_back(flash->Flash());
    return found;
  }

  // none_of is true for an empty list, so without the size check a spread that lost its movies
  // would pass. A movie that failed also ends the wait, and the last loop then reports its state.
  void ExpectBothPlay() const {
    const std::vector<players::TCoolFlash*> shown = Movies();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return std::none_of(shown.begin(), shown.end(),
                              [](auto* flash) { return flash->State() == PlayerState::Starting; });
        },
        kPlayerStartLimitMs));
    for (players::TCoolFlash* flash : shown) EXPECT_EQ(flash->State(), PlayerState::Playing);
  }

  std::unique_ptr<viewer::TfrmMain> window_;
};

TEST_F(WarmPageTest, AfterLeavingASpreadOfMoviesOnePlayerPageStaysWarm) {
  window_->GoToPage(5);
  EXPECT_TRUE(Movies().empty());
  // This count has to be read before any event is processed, as the surplus view is dropped from
  // the event loop.
  EXPECT_EQ(players::flashweb::IdleFlashViewCount(), 2) << "both wait while the page changes";
  // One pass through the event loop is enough to let the deferred trimming run.
  QTest::qWait(0);
  EXPECT_EQ(players::flashweb::IdleFlashViewCount(), 1) << "once it is over, one stays warm";

  window_->GoToPage(1);
  // Two movies need two views: the warm one leaves the pool and the other movie gets a new one.
  // The count is read without waiting, so the warm view is taken during GoToPage itself.
  EXPECT_EQ(players::flashweb::IdleFlashViewCount(), 0);
  ExpectBothPlay();
}

TEST_F(WarmPageTest, OnceNoMovieHasBeenOnShowForItsLifetimeTheWarmPageGoes) {
  window_->GoToPage(5);
  QTest::qWait(0);
  EXPECT_EQ(players::flashweb::IdleFlashViewCount(), 1);
  // The view went idle under the one-hour lifetime, so this also shows that a new lifetime applies
  // to a page that is already waiting.
  players::flashweb::SetWarmFlashViewLifetime(std::chrono::milliseconds(1));
  EXPECT_TRUE(testsupport::WaitUntil([] { return players::flashweb::IdleFlashViewCount() == 0; }));
  players::flashweb::SetWarmFlashViewLifetime(players::flashweb::kWarmFlashViewLifetime);
  // The pool is empty by now, so both movies have to start without a warm page.
  window_->GoToPage(1);
  ExpectBothPlay();
}

#else

// The suite keeps its name in a build without the engine, so a filter on it reports a skip instead
// of matching nothing.
TEST(FlashPlaybackTest, NeedsTheWebEngine) {
  GTEST_SKIP() << "built without Qt WebEngine: Flash objects show their stand-in";
}

#endif

}  // namespace
}  // namespace viewertest
