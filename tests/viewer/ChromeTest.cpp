// The borderless window's chrome: the button strip, moving the window, closing it.
#include <signal.h>

#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "ViewerFixture.h"
#include "pageobjects/PageObject.h"
#include "support/Waits.h"
#include "viewer/MyPanel.h"
#include "viewer/SpeedButton.h"
#include "viewer/WindowMover.h"

namespace viewertest {
namespace {

// The helpers show a window on a four-page album and play mouse drags by sending events straight
// to a chosen widget. Delivery skips the search for the widget under the pointer, so each test
// decides exactly who gets the press.
class ChromeTest : public ViewerTest {
 protected:
  // listenForClose is set only by the tests that close the window from outside, by another process
  // or by a signal.
  std::unique_ptr<viewer::TfrmMain> Shown(bool listenForClose = false) {
    viewer::ViewerOptions options;
    options.arguments = {QString::fromStdString(WriteAlbum(MakeAlbum(4), "chrome.ebk").string())};
    options.desktop = kWideDesktop;
    options.listenForClose = listenForClose;
    auto window = StartWith(options);
    window->show();
    return window;
  }

  // Presses at `from` (in `target`), drags by `by` with the left button held, releases.
  static void Drag(QWidget* target, QPoint from, QPoint by) {
    // The mouse's screen positions do not move with the window.
    const QPoint globalOffset = target->mapToGlobal(QPoint(0, 0));
    // Each event carries the widget's own position and the matching screen position, the latter
    // from the offset taken before the press. Recomputing it per event would add the window's own
    // movement to the pointer's.
    const auto send = [=](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
      QMouseEvent event(type, QPointF(at), QPointF(at + globalOffset), button, held, Qt::NoModifier);
      QCoreApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // Two moves, both measured from the press: a drag by (40, 40) passes +20 and then +40. Code
    // that summed these distances would end at +60.
    send(QEvent::MouseMove, from + by / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
  }
};

TEST_F(ChromeTest, StripGeometry) {
  auto window = Shown();
  viewer::TMyPanel* strip = window->ButtonStrip();
  EXPECT_EQ(strip->size(), QSize(169, 24));
  // The strip ends 15 pixels before the right edge of a window 1346 wide: 1346 - 169 - 15 = 1162.
  EXPECT_EQ(strip->pos(), QPoint(1346 - 169 - 15, 5));
  // Check box, caption, slide show, mute, minimise, close, menu from left to right.
  std::vector<QRect> places;
  for (QObject* child : strip->children())
    if (auto* widget = qobject_cast<QWidget*>(child)) places.push_back(widget->geometry());
  // children() does not promise an order from left to right, so the places are sorted before
  // comparing.
  std::sort(places.begin(), places.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
  // The seven widths fill the strip without a gap: 13 + 48 + 4 * 24 + 12 = 169.
  const std::vector<QRect> expected = {QRect(0, 4, 13, 15),  QRect(13, 6, 48, 12),  QRect(61, 0, 24, 24),
                                       QRect(85, 0, 24, 24), QRect(109, 0, 24, 24), QRect(133, 0, 24, 24),
                                       QRect(157, 0, 12, 24)};
  EXPECT_EQ(places, expected);
  // The sorted rectangles do not tell which button is where, so these two are checked by name.
  EXPECT_EQ(window->btnMin()->geometry(), QRect(109, 0, 24, 24));
  EXPECT_EQ(window->btnClose()->geometry(), QRect(133, 0, 24, 24));
}

// Each control of the strip says what it does when the pointer rests on it.
TEST_F(ChromeTest, EveryControlOfTheStripHasAToolTip) {
  auto window = Shown();
  std::vector<QWidget*> controls;
  for (QObject* child : window->ButtonStrip()->children())
    if (auto* widget = qobject_cast<QWidget*>(child)) controls.push_back(widget);
  // The exact count keeps the loop below from passing on an empty or incomplete list.
  ASSERT_EQ(controls.size(), 7u);
  for (QWidget* control : controls) {
    EXPECT_FALSE(control->toolTip().isEmpty()) << control->metaObject()->className();
  }
  QWidget* preview = window->btnPreview();
  const QPoint at(preview->width() / 2, preview->height() / 2);
  // Sending the help event directly asks for the tip without a real pointer or the hover delay.
  QHelpEvent hover(QEvent::ToolTip, at, preview->mapToGlobal(at));
  QApplication::sendEvent(preview, &hover);
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 30000));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("F5"))) << QToolTip::text().toStdString();
  // The tip is shared by the whole application and would otherwise stay up into the next test.
  QToolTip::hideText();
}

TEST_F(ChromeTest, StripFollowsTheRightEdgeAfterAResize) {
  auto window = Shown();
  const QRect leftPanel = window->LeftPagePanel()->geometry();
  // One narrower and one wider size: the strip's left edge must go to 1000 - 184 = 816, then to
  // 1600 - 184 = 1416.
  for (QSize size : {QSize(1000, 500), QSize(1600, 700)}) {
    window->resize(size);
    EXPECT_EQ(window->ButtonStrip()->pos(), QPoint(size.width() - 169 - 15, 5));
    EXPECT_EQ(window->pnlPage()->size(), size);
    EXPECT_EQ(window->LeftPagePanel()->geometry(), leftPanel) << "nothing else is laid out again";
  }
}

TEST_F(ChromeTest, DraggingTheBookMovesTheWindowByHand) {
  auto window = Shown();
  // The offscreen platform has no window manager: the platform's move is refused.
  ASSERT_FALSE(window->windowHandle()->startSystemMove());
  for (QWidget* target :
       std::initializer_list<QWidget*>{window->pnlPage(), window->LeftPagePanel(), window->RightPagePanel(),
                                       static_cast<QWidget*>(window->PageObjects().at(0))}) {
    SCOPED_TRACE(target->metaObject()->className());
    // Read again for each target, because the window stays where the previous drag left it.
    const QPoint start = window->pos();
    Drag(target, QPoint(30, 30), QPoint(25, -12));
    EXPECT_EQ(window->pos(), start + QPoint(25, -12));
  }
}

TEST_F(ChromeTest, DraggingLeavesTheMoveToThePlatformWhenItCan) {
  auto window = Shown();
  int systemMoves = 0;
  // Stands in for the platform's move and answers true, meaning it was taken over. The window must
  // then leave its own position alone.
  window->Mover().SetSystemMove([&](QWindow* handle) {
    EXPECT_EQ(handle, window->windowHandle());
    ++systemMoves;
    return true;
  });
  const QPoint start = window->pos();
  Drag(window->RightPagePanel(), QPoint(30, 30), QPoint(40, 40));
  // Once for the whole drag, although it sends two moves.
  EXPECT_EQ(systemMoves, 1);
  EXPECT_EQ(window->pos(), start) << "the platform moves the window, not we";
}

TEST_F(ChromeTest, PressesOnButtonsDoNotMoveTheWindow) {
  auto window = Shown();
  int systemMoves = 0;
  // The comma operator counts the call and then answers true.
  window->Mover().SetSystemMove([&](QWindow*) { return ++systemMoves, true; });
  const QPoint start = window->pos();
  // The release is at (45, 45), outside the 24 by 24 button, so it is no click and the window is
  // not minimised.
  Drag(window->btnMin(), QPoint(5, 5), QPoint(40, 40));
  Drag(window->LeftTurnPanel()->findChild<viewer::TSpeedButton*>(), QPoint(5, 5), QPoint(40, 40));
  EXPECT_EQ(systemMoves, 0);
  EXPECT_EQ(window->pos(), start);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(ChromeTest, TheStripAndItsCaptionAreNoHandleOfTheWindow) {
  auto window = Shown();
  int systemMoves = 0;
  // Answers false, as a platform that refuses would. If the strip did start a move, both the count
  // and the window's position could give it away.
  window->Mover().SetSystemMove([&](QWindow*) { return ++systemMoves, false; });
  const QPoint start = window->pos();
  // The caption, and the strip's own pixels below the caption, beside no control.
  for (const auto& [target, at] : {std::pair<QWidget*, QPoint>{window->lblAuto(), QPoint(20, 5)},
                                   std::pair<QWidget*, QPoint>{window->ButtonStrip(), QPoint(20, 21)}}) {
    SCOPED_TRACE(target->metaObject()->className());
    if (target == window->ButtonStrip()) {
      // At x = 20 the caption covers y from 6 to 17, so y = 21 is the strip itself. Hitting a
      // control here would test the wrong widget.
      ASSERT_EQ(target->childAt(at), nullptr) << "no control there";
    }
    Drag(target, at, QPoint(-100, 200));
    EXPECT_EQ(systemMoves, 0);
    EXPECT_EQ(window->pos(), start);
    EXPECT_FALSE(window->chkAuto()->isChecked()) << "a drag is no click";
  }
}

TEST_F(ChromeTest, EdgesResizeTheWindowWhereThePlatformCannot) {
  auto window = Shown();
  const QRect before = window->geometry();
  // The grip on the right edge lies above everything at the window's right border.
  QWidget* grip = window->childAt(window->width() - 1, window->height() / 2);
  ASSERT_NE(grip, nullptr);
  EXPECT_EQ(grip->cursor().shape(), Qt::SizeHorCursor);
  // The grip travels with the edge it drags, so this too relies on screen positions fixed at the
  // press.
  Drag(grip, QPoint(1, 10), QPoint(-100, 0));
  // Only the right edge moves; left, top and height stay as they were.
  EXPECT_EQ(window->geometry(), before.adjusted(0, 0, -100, 0));
  EXPECT_EQ(window->ButtonStrip()->pos(), QPoint(before.width() - 100 - 169 - 15, 5));
}

TEST_F(ChromeTest, CloseButtonClosesTheWindow) {
  auto window = Shown();
  QTest::mouseClick(window->btnClose(), Qt::LeftButton);
  // Checked without waiting: the window has to be hidden by the time the click returns.
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ChromeTest, CloseRequestFromAnotherProcess) {
  auto window = Shown(/*listenForClose=*/true);
  const char* buildDir = std::getenv("EBK_BUILD_DIR");
  // Without EBK_BUILD_DIR the program is looked for below the current directory.
  const QString program = QString::fromUtf8(buildDir != nullptr ? buildDir : ".") + "/src/viewer/ebkview";
  QProcess sender;
  sender.start(program, {QStringLiteral("--close")});
  ASSERT_TRUE(sender.waitForStarted()) << program.toStdString();
  // Waits for both, since the exit code read next means something only once the sender has ended.
  EXPECT_TRUE(
      testsupport::WaitUntil([&] { return !window->isVisible() && sender.state() == QProcess::NotRunning; }));
  EXPECT_EQ(sender.exitCode(), 0) << sender.readAllStandardError().toStdString();

  // With no viewer listening, the request reports failure.
  window.reset();
  QProcess again;
  again.start(program, {QStringLiteral("--close")});
  ASSERT_TRUE(again.waitForFinished(60000));
  // The window is destroyed before this second request, so nobody is there to answer it.
  EXPECT_EQ(again.exitCode(), 1);
}

TEST_F(ChromeTest, TerminationSignalsCloseTheWindow) {
  // A closed window cannot show the second signal's effect, so each signal gets a new one.
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    auto window = Shown(/*listenForClose=*/true);
    // The signal goes to the test process itself, whose default action would be to end it. raise
    // returns 0 when the signal was sent; closing may follow later, hence the wait.
    ASSERT_EQ(raise(signal), 0);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return !window->isVisible(); }));
  }
}

}  // namespace
}  // namespace viewertest
