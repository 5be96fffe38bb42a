// Turning with the keys and the wheel people try first, and the keys help: they turn as PgDn and
// PgUp do, queue behind a turn in progress, and rest while something covers the book.
#include <QApplication>
#include <QDialog>
#include <QShortcut>
#include <QTest>
#include <QWheelEvent>

#include "TurnFixture.h"
#include "pageobjects/PageImage.h"
#include "viewer/ContextMenu.h"
#include "viewer/KeysHelp.h"
#include "viewer/ReadingComforts.h"
#include "viewer/WheelNotches.h"

namespace viewertest {
namespace {

class ReadingKeysTest : public TurnTest {
 protected:
  std::unique_ptr<viewer::TfrmMain> OpenActive(int pageCount = 14) {
    album::AlbumContent content = MakeAlbum(pageCount);
    content.header.settings.AutoTurn = 0;
    auto window = Open(content, "reading" + std::to_string(pageCount) + ".ebk");
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    RunPostedEvents();  // the first activation's own work runs from the event loop
    return window;
  }

  // A wheel movement over the book, in eighths of a degree: negative towards the user. (The
  // platform's own wheel events travel up from the page objects to the window; events sent by a
  // program go to the widget they are sent to only, so this one is sent to the window.)
  static void Wheel(viewer::TfrmMain& window, int eighths, Qt::ScrollPhase phase = Qt::NoScrollPhase) {
    const QPointF at(window.width() / 2, window.height() / 2);
    QWheelEvent event(at, window.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                      phase, false);
    QApplication::sendEvent(&window, &event);
    RunPostedEvents();
  }

  static viewer::ReadingComforts& Comforts(viewer::TfrmMain& window) {
    return *window.findChild<viewer::ReadingComforts*>();
  }
};

TEST_F(ReadingKeysTest, ArrowsSpaceAndBackspaceTurnAsPageDownAndPageUp) {
  auto window = OpenActive();
  struct Case {
    Qt::Key key;
    const char* to;
    int style;
  };
  for (const Case& c :
       {Case{Qt::Key_Right, "7-8", 113}, Case{Qt::Key_Down, "7-8", 113}, Case{Qt::Key_Space, "7-8", 113},
        Case{Qt::Key_Left, "3-4", 112}, Case{Qt::Key_Up, "3-4", 112}, Case{Qt::Key_Backspace, "3-4", 112}}) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    window->GoToPage(5);
    animations_.clear();
    sounds_.clear();
    QTest::keyClick(window.get(), c.key);
    RunPostedEvents();
    EXPECT_EQ(ViewOf(*window), Expected(c.to));
    EXPECT_EQ(animations_, std::vector<int>{c.style});
    EXPECT_EQ(sounds_.size(), 1u);
  }
  // At the ends they stop where PgDn and PgUp stop.
  window->N18Click();
  QTest::keyClick(window.get(), Qt::Key_Left);
  RunPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("front"));
  window->N19Click();
  QTest::keyClick(window.get(), Qt::Key_Space);
  RunPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("back"));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ReadingKeysTest, KeysDuringATurnAreQueued) {
  auto window = OpenActive();
  window->GoToPage(5);
  int presses = 0;
  window->TurnImage()->OnProgress = [&](transitions::TImageShow& show) {
    if (show.Style() == 0 || show.Progress() != 40 || presses >= 2) return;
    ++presses;
    QTest::keyClick(window.get(), presses == 1 ? Qt::Key_Space : Qt::Key_Right);
  };
  QTest::keyClick(window.get(), Qt::Key_Right);
  // Each turn runs from the event loop, and asks for the next queued one from there.
  for (int i = 0; i < 4; ++i) RunPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("11-12")) << "7-8, then 9-10 and 11-12 for the keys pressed during it";
  EXPECT_EQ(animations_, (std::vector<int>{113, 113, 113}));
  EXPECT_EQ(mostTurnsRunning_, 1) << "never a turn inside a turn";
}

TEST_F(ReadingKeysTest, OneTurnPerWheelNotch) {
  auto window = OpenActive();
  window->GoToPage(5);
  Wheel(*window, -120);
  EXPECT_EQ(ViewOf(*window), Expected("7-8")) << "towards the user: forward";
  Wheel(*window, 120);
  EXPECT_EQ(ViewOf(*window), Expected("5-6")) << "away from the user: back";
  Wheel(*window, -240);
  EXPECT_EQ(ViewOf(*window), Expected("9-10")) << "two notches at once, two turns";
  EXPECT_EQ(animations_, (std::vector<int>{113, 112, 113, 113}));
  EXPECT_EQ(mostTurnsRunning_, 1);

  // A touchpad's small steps turn once they make up a notch, and not before.
  for (int step = 0; step < 3; ++step) Wheel(*window, 30, Qt::ScrollUpdate);
  EXPECT_EQ(ViewOf(*window), Expected("9-10"));
  Wheel(*window, 30, Qt::ScrollUpdate);
  EXPECT_EQ(ViewOf(*window), Expected("7-8"));
  // The glide after the fingers have left turns nothing.
  Wheel(*window, 600, Qt::ScrollMomentum);
  EXPECT_EQ(ViewOf(*window), Expected("7-8"));
}

TEST(WheelNotches, StepsAddUpAndAChangeOfDirectionStartsAgain) {
  viewer::WheelNotches notches;
  EXPECT_EQ(notches.Add(50), 0);
  EXPECT_EQ(notches.Add(50), 0);
  EXPECT_EQ(notches.Add(50), 1);   // 150: one notch, 30 left
  EXPECT_EQ(notches.Add(-60), 0);  // back the other way: the 30 are forgotten
  EXPECT_EQ(notches.Add(-60), -1);
  EXPECT_EQ(notches.Add(-365), -3);
  EXPECT_EQ(notches.Add(115), 0);
}

TEST_F(ReadingKeysTest, NothingTurnsWhileABoxOrTheHelpIsUp) {
  auto window = OpenActive();
  window->GoToPage(5);
  {
    QDialog box(window.get());
    box.setModal(true);
    box.show();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    Wheel(*window, -120);
    EXPECT_EQ(ViewOf(*window), Expected("5-6")) << "a box is up";
  }
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  QTest::keyClick(window.get(), Qt::Key_F1);
  RunPostedEvents();
  QWidget* help = Comforts(*window).KeysHelpOnShow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  Wheel(*window, -120);
  EXPECT_EQ(ViewOf(*window), Expected("5-6")) << "the wheel rests under the help";
  // Any key closes the help, PgDn included, and does nothing else. The platform gives keys to the
  // widget with the keyboard focus, which the help has taken.
  ASSERT_EQ(QApplication::focusWidget(), help);
  QPointer<QWidget> closing = help;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
  EXPECT_EQ(ViewOf(*window), Expected("5-6"));
  QTest::keyClick(window.get(), Qt::Key_PageDown);
  RunPostedEvents();
  EXPECT_EQ(ViewOf(*window), Expected("7-8")) << "with the help gone, the key turns again";

  // A click closes it too, and the click does nothing to the book.
  QTest::keyClick(window.get(), Qt::Key_F1);
  RunPostedEvents();
  closing = Comforts(*window).KeysHelpOnShow();
  ASSERT_FALSE(closing.isNull());
  QTest::mouseClick(closing.data(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
  EXPECT_EQ(ViewOf(*window), Expected("7-8"));
}

// Every key the book answers is in the help, as are the slide show's keys and the ways to mute and
// to quit, so that nothing needs guessing.
TEST_F(ReadingKeysTest, TheKeysHelpNamesEveryKey) {
  auto window = OpenActive();
  QString keys;
  for (const viewer::KeyHelpLine& line : viewer::KeyHelpLines()) keys += line.keys + u'\n';
  // How the help writes a key that Qt names otherwise.
  const std::map<QString, QString> written = {
      {QStringLiteral("PgDown"), QStringLiteral("PgDn")}, {QStringLiteral("Right"), QStringLiteral("→")},
      {QStringLiteral("Left"), QStringLiteral("←")},      {QStringLiteral("Up"), QStringLiteral("↑")},
      {QStringLiteral("Down"), QStringLiteral("↓")},      {QStringLiteral("Space"), QStringLiteral("空格")}};
  std::vector<QKeySequence> answered;
  for (const QAction* action : window->findChildren<QAction*>())
    if (!action->shortcut().isEmpty()) answered.push_back(action->shortcut());
  for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) answered.push_back(shortcut->key());
  ASSERT_GE(answered.size(), 10u);
  for (const QKeySequence& key : answered) {
    QString name = key.toString();
    if (const auto other = written.find(name); other != written.end()) name = other->second;
    EXPECT_TRUE(keys.contains(name)) << name.toStdString();
  }
  viewer::ContextMenu& menu = window->popProperty();
  for (const QAction* item : {menu.mnuWave, menu.N38})
    EXPECT_TRUE(keys.contains(item->text())) << item->text().toStdString() << ": the menu's way is named";
  // The slide show's own keys, under its heading.
  const std::vector<viewer::KeyHelpLine> lines = viewer::KeyHelpLines();
  const auto show = std::find_if(lines.begin(), lines.end(), [&](const viewer::KeyHelpLine& line) {
    return line.keys.isEmpty() && line.action == menu.N13->text().section(u'\t', 0, 0);
  });
  ASSERT_NE(show, lines.end());
  QString showKeys;
  for (auto line = show + 1; line != lines.end() && !line->keys.isEmpty(); ++line)
    showKeys += line->keys + u' ';
  for (const char* key : {"F5", "Esc", "PgDn", "PgUp", "空格"})
    EXPECT_TRUE(showKeys.contains(QString::fromUtf8(key))) << key;
}

}  // namespace
}  // namespace viewertest
