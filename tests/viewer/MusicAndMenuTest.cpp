// The music and the mute switch, and the context menu, through the real window.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "TurnFixture.h"
#include "players/MusicPlayer.h"
#include "slideshow/PreviewForm.h"
#include "support/MixedAudio.h"
#include "support/ToneFiles.h"
#include "viewer/ContextMenu.h"
#include "viewer/SpeedButton.h"

namespace viewertest {
namespace {

class MusicTest : public TurnTest {
 protected:
  std::unique_ptr<viewer::TfrmMain> OpenWithMusic(double seconds) {
    album::AlbumContent content = MakeAlbum(6);
    content.header.settings.AutoTurn = 0;
    content.header.music =
        testsupport::ToneMp3Bytes("viewer-music-" + std::to_string(seconds) + ".mp3", seconds);
    return Open(content, "music.ebk");
  }

  // The glyph's tag, the menu's check mark and the player, which must agree after every click.
  static std::string MuteState(const viewer::TfrmMain& window) {
    const int tag = window.btnWave()->Tag();
    const bool check = window.popProperty().mnuWave->isChecked();
    const players::PlayState state = window.MusicPlayer()->State();
    if (tag == 1 && check && state == players::psPaused) return "muted";
    if (tag == 0 && !check && state == players::psPlaying) return "playing";
    return "mixed";
  }
};

TEST_F(MusicTest, TheMusicStartsOnceAndAgainWhenItEnds) {
  auto window = OpenWithMusic(1.0);
  ASSERT_NE(window->MusicPlayer(), nullptr);
  EXPECT_EQ(window->MusicPlayer()->State(), players::psPlaying);
  EXPECT_EQ(window->MusicPlayer()->Starts(), 1) << "one start at start-up";
  EXPECT_TRUE(window->popProperty().mnuWave->isVisible());
  // What the player says when its second end is reported; later ends do not change it.
  std::vector<int> states;
  int startsAtSecondEnd = 0;
  players::PlayState stateAtSecondEnd = players::psStopped;
  QObject::connect(window->MusicPlayer(), &players::MusicPlayer::PlayStateChange, [&](int state) {
    if (startsAtSecondEnd != 0) return;
    states.push_back(state);
    if (std::count(states.begin(), states.end(), players::psStopped) == 2) {
      startsAtSecondEnd = window->MusicPlayer()->Starts();
      stateAtSecondEnd = window->MusicPlayer()->State();
    }
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return startsAtSecondEnd != 0; }, 60000)) << "played to its end twice";
  // The restart is reported from inside the stop's report, so the two arrive here nested.
  EXPECT_EQ(std::count(states.begin(), states.end(), players::psPlaying), 2);
  EXPECT_EQ(startsAtSecondEnd, 3);
  EXPECT_EQ(stateAtSecondEnd, players::psPlaying);
}

// The music is far longer than the test, so no delay of a loaded machine reaches its end (that a
// paused piece never reports its end is the player's own test).
TEST_F(MusicTest, MuteFromEitherControlPausesAndResumesWhereItWas) {
  auto window = OpenWithMusic(60.0);
  ASSERT_NE(window->MusicPlayer(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->MusicPlayer()->PositionSeconds() > 0.0; }, 30000));
  EXPECT_EQ(MuteState(*window), "playing");

  window->btnWave()->click();
  EXPECT_EQ(MuteState(*window), "muted");
  const double pausedAt = window->MusicPlayer()->PositionSeconds();
  EXPECT_GT(pausedAt, 0.0);
  std::vector<int> reported;
  const auto connection = QObject::connect(window->MusicPlayer(), &players::MusicPlayer::PlayStateChange,
                                           [&](int state) { reported.push_back(state); });
  // Half a second of sound made by the mixer: playing music would have moved that far.
  testsupport::MixedAudio mixed;
  ASSERT_TRUE(QTest::qWaitFor([&] { return mixed.Seconds() > 0.5; }, 30000));
  EXPECT_EQ(window->MusicPlayer()->PositionSeconds(), pausedAt) << "paused, the music keeps its place";
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(MuteState(*window), "muted");

  window->popProperty().mnuWave->trigger();
  EXPECT_EQ(MuteState(*window), "playing");
  EXPECT_EQ(reported, std::vector<int>{players::psPlaying});
  EXPECT_EQ(window->MusicPlayer()->Starts(), 1) << "resumed, not started again";
  QObject::disconnect(connection);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->MusicPlayer()->PositionSeconds() > pausedAt; }, 30000));

  window->mnuWaveClick();
  EXPECT_EQ(MuteState(*window), "muted");
  window->btnWaveClick();
  EXPECT_EQ(MuteState(*window), "playing");
}

class ContextMenuTest : public TurnTest {};

// The items as the menu draws them: caption, shortcut text after a tab, "[x]" for a check mark,
// "-" for a separator; hidden items are left out.
std::vector<std::string> Items(const QMenu* menu) {
  std::vector<std::string> items;
  for (const QAction* action : menu->actions()) {
    if (!action->isVisible()) continue;
    std::string item = action->isSeparator() ? "-" : action->text().toStdString();
    if (action->isChecked()) item += " [x]";
    if (action->menu() != nullptr) item += " >";
    items.push_back(item);
  }
  return items;
}

TEST_F(ContextMenuTest, StructureTextsAndCheckMarks) {
  unsetenv("EBKVIEW_HOMEPAGE");
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  auto window = Open(content, "menu.ebk");
  viewer::ContextMenu& menu = window->popProperty();
  EXPECT_EQ(Items(menu.popProperty()),
            (std::vector<std::string>{"幻灯放映\tF5", "翻页 >", "自动翻页", "静音", "退出相册"}))
      << "no home page set: no home page item; no music: mute is there all the same";
  EXPECT_EQ(Items(menu.N15->menu()),
            (std::vector<std::string>{"封面", "封底", "-", "前一页\tPgUp", "后一页\tPgDn", "第一页\tHome",
                                      "最后一页\tEnd", "-", "全部页面\tG"}))
      << "the overview comes last, after a line of its own";
  const std::vector<std::pair<QAction*, QKeySequence>> keys = {{menu.N13, QKeySequence(Qt::Key_F5)},
                                                               {menu.mnuPre, QKeySequence(Qt::Key_PageUp)},
                                                               {menu.mnuNext, QKeySequence(Qt::Key_PageDown)},
                                                               {menu.N40, QKeySequence(Qt::Key_Home)},
                                                               {menu.N41, QKeySequence(Qt::Key_End)}};
  for (const auto& [action, key] : keys) EXPECT_EQ(action->shortcut(), key) << action->text().toStdString();

  // Without music the loudspeaker and the menu item still switch one mute state, which silences
  // the page turns; each shows what the other did.
  window->mnuAutoClick();
  window->btnWaveClick();
  EXPECT_EQ(Items(menu.popProperty()),
            (std::vector<std::string>{"幻灯放映\tF5", "翻页 >", "自动翻页 [x]", "静音 [x]", "退出相册"}));
  EXPECT_EQ(window->btnWave()->Tag(), 1);
  menu.mnuWave->trigger();
  EXPECT_FALSE(menu.mnuWave->isChecked());
  EXPECT_EQ(window->btnWave()->Tag(), 0);

  // The hidden home page item leaves no gap.
  menu.popProperty()->popup(window->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.popProperty()));
  EXPECT_TRUE(menu.popProperty()->actionGeometry(menu.N1).isEmpty());
  EXPECT_EQ(menu.popProperty()->actionGeometry(menu.mnuWave).top(),
            menu.popProperty()->actionGeometry(menu.mnuAuto).bottom() + 1);
  menu.popProperty()->close();
}

TEST_F(ContextMenuTest, KeysWorkWithTheMenuClosed) {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  auto window = Open(content, "keys.ebk");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const std::vector<std::pair<Qt::Key, std::string>> presses = {
      {Qt::Key_End, "11-12"}, {Qt::Key_PageUp, "9-10"}, {Qt::Key_Home, "1-2"}, {Qt::Key_PageDown, "3-4"}};
  for (const auto& [key, view] : presses) {
    QTest::keyClick(window.get(), key);
    RunPostedEvents();
    EXPECT_EQ(ViewOf(*window), Expected(view)) << QKeySequence(key).toString().toStdString();
  }
  EXPECT_FALSE(window->popProperty().popProperty()->isVisible());

  // F5 opens the slide show, which holds the key press until it ends; it is ended at once here.
  int shows = 0;
  QObject::connect(window.get(), &viewer::TfrmMain::SlideShowOpening, [&](slideshow::TfrmPreview* show) {
    ++shows;
    show->SetClock(clock_);
    QTimer::singleShot(0, show, [show] { show->N1Click(); });
  });
  QTest::keyClick(window.get(), Qt::Key_F5);
  EXPECT_EQ(shows, 1) << "F5 starts the slide show";
  EXPECT_EQ(window->ActiveSlideShow(), nullptr);
  EXPECT_EQ(ViewOf(*window), Expected("3-4")) << "the book is as it was";
}

TEST_F(ContextMenuTest, RightButtonOpensOnReleaseAndRemembersTheHalf) {
  auto window = Open(MakeAlbum(14), "right.ebk");
  viewer::ContextMenu& menu = window->popProperty();
  const QPoint windowAt = window->pos();
  for (const auto& [panel, tag] :
       {std::pair{window->LeftPagePanel(), 0}, std::pair{window->RightPagePanel(), 1}}) {
    const QPoint at(panel->width() / 2, panel->height() / 2);
    QTest::mousePress(panel, Qt::RightButton, {}, at);
    EXPECT_FALSE(menu.popProperty()->isVisible()) << "nothing on the press";
    QTest::mouseRelease(panel, Qt::RightButton, {}, at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu.popProperty()->isVisible(); }, 30000));
    EXPECT_EQ(menu.Tag(), tag);
    EXPECT_EQ(window->pos(), windowAt) << "the right button moves nothing";
    menu.popProperty()->close();
  }
  // The menu button opens the menu below itself, placed from the button rather than from the
  // pointer's place on the screen (which Wayland does not give).
  window->btnMenu()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu.popProperty()->isVisible(); }, 30000));
  const QPoint below = window->btnMenu()->mapToGlobal(QPoint(0, window->btnMenu()->height()));
  // (Sideways the platform keeps it on the screen.)
  EXPECT_EQ(menu.popProperty()->geometry().top(), below.y());
  EXPECT_EQ(menu.Tag(), 1) << "the button lies on the right half";
  menu.popProperty()->close();
  // The half is decided by the screen position the menu opens at.
  const QRect frame = window->frameGeometry();
  menu.popPropertyPopup(QPoint(frame.left() + frame.width() / 2 - 1, frame.top()));
  EXPECT_EQ(menu.Tag(), 0);
  menu.popPropertyPopup(QPoint(frame.left() + frame.width() / 2, frame.top()));
  EXPECT_EQ(menu.Tag(), 1);
}

// The home page item is offered only for a web address; the menu reads the setting as it opens.
TEST_F(ContextMenuTest, HomePageOnlyWhenSetAndExit) {
  auto window = Open(MakeAlbum(4), "home.ebk");
  viewer::ContextMenu& menu = window->popProperty();
  struct Case {
    const char* setting;
    const char* opened;  // nullptr: no item
  };
  for (const Case& c :
       {Case{nullptr, nullptr}, Case{"www.publisher.test", "http://www.publisher.test"},
        Case{"https://publisher.test/album", "https://publisher.test/album"},
        Case{"file:///etc/passwd", nullptr}, Case{"calc.exe", nullptr}, Case{"  ", nullptr}}) {
    const std::string name = c.setting != nullptr ? c.setting : "(unset)";
    if (c.setting != nullptr) {
      setenv("EBKVIEW_HOMEPAGE", c.setting, 1);
    } else {
      unsetenv("EBKVIEW_HOMEPAGE");
    }
    menu.popProperty()->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.popProperty()));
    menu.popProperty()->close();
    EXPECT_EQ(menu.N1->isVisible(), c.opened != nullptr) << name;
    opened_.clear();
    window->N1Click();
    const std::vector<QUrl> expected =
        c.opened != nullptr ? std::vector<QUrl>{QUrl(c.opened)} : std::vector<QUrl>{};
    EXPECT_EQ(opened_, expected) << name;
  }
  unsetenv("EBKVIEW_HOMEPAGE");
  menu.N38->trigger();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace viewertest
