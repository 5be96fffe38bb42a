// Flash page objects: the movie file in the temporary folder, the state restored from the control
// data, the version text, the stand-in and the rules that keep clicks and keys from the movie.
// These run without the web engine (an empty player folder); FlashPlaybackTest plays movies.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <tuple>

#include "FlashFixture.h"
#include "ViewerFixture.h"
#include "pageobjects/FlashMovie.h"
#include "pageobjects/PageFlash.h"
#include "pageobjects/TempFolder.h"
#include "players/CoolFlash.h"
#include "players/FlashEngine.h"
#include "swf/MovingShapes.h"
#include "transitions/Random.h"
#include "viewer/ContextMenu.h"

namespace viewertest {
namespace {

using Names = std::vector<std::string>;
using PlayerState = players::TShockwaveFlash::PlayerState;

// The first three bytes are the signature of an uncompressed SWF, but no complete movie follows.
// That suffices where only the file and the input matter; its seven bytes are the file size
// checked below.
const std::vector<uint8_t> kTinyMovie{'F', 'W', 'S', 9, 1, 2, 3};

// Counts the events of some kinds that reach a widget.
class EventCounter : public QObject {
 public:
  // The watched widget is not owned. Qt takes the filter off by itself when the counter is
  // destroyed, so either of the two may go first.
  explicit EventCounter(QObject* watched) { watched->installEventFilter(this); }
  // `at` after a check keeps the method const and adds no entry for a kind that was not seen.
  int Count(QEvent::Type type) const { return counts_.count(type) ? counts_.at(type) : 0; }
  // Returning false lets the event go on to the widget, so counting does not change what is being
  // tested.
  bool eventFilter(QObject*, QEvent* event) override {
    ++counts_[event->type()];
    return false;
  }

 private:
  std::map<QEvent::Type, int> counts_;
};

// A parent that records the mouse events its children leave to it.
class Owner : public QWidget {
 public:
  // Qt passes a mouse or key event on to the parent when the child ignores it, so these count what
  // the child let through and not what it was sent.
  int presses = 0, doubleClicks = 0, keys = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
  // QWidget's own version would call mousePressEvent, and one double-click would then raise
  // `presses` as well.
  void mouseDoubleClickEvent(QMouseEvent*) override { ++doubleClicks; }
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// The override is a member, so it is in force before a test body opens its window and ends with
// the fixture. A test can lay another over it for a while, as VersionText does.
class FlashTest : public ViewerTest {
 protected:
  // No player on this machine, as far as these tests are concerned: every Flash shows its stand-in.
  FlashPlayerFolderOverride noPlayer_{(TestDirectory() / "no-player").string()};
};

// One page gets two movies with different extensions and the same bytes, so that mixing up their
// files or names would show.
TEST_F(FlashTest, MoviesAreWrittenForTheirFlashAndRemovedWithIt) {
  album::AlbumContent content = MakeAlbum(14);
  for (const auto& r : FlashRecords("FlashA", {u"C:\\movies\\intro.swf"}, kTinyMovie, "5"))
    content.pages[1].records.push_back(r);
  for (const auto& r : FlashRecords("FlashB", {u"C:\\movies\\extra.spl"}, kTinyMovie))
    content.pages[1].records.push_back(r);
  auto window = Start(WriteAlbum(content, "flash.ebk"));
  window->show();
  // The added records follow the picture already on their page; Picture2 belongs to the facing
  // page. This order gives the indexes 1 and 2 used below.
  ASSERT_EQ(ObjectNames(*window), (Names{"Picture1", "FlashA", "FlashB", "Picture2"}));

  std::vector<std::filesystem::path> movies;
  for (int i : {1, 2}) {
    auto* flash = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects()[static_cast<size_t>(i)]);
    ASSERT_NE(flash, nullptr);
    const std::filesystem::path movie = flash->Movie();
    EXPECT_EQ(movie.parent_path(), window->TempFolder());
    // Only the first letter is fixed; a number drawn at random takes part in the name.
    EXPECT_EQ(movie.filename().string().substr(0, 1), "F");
    EXPECT_EQ(movie.extension(), i == 1 ? ".swf" : ".spl");
    EXPECT_EQ(pageobjects::FileSizeOf(movie), 7);
    EXPECT_EQ(flash->geometry(), QRect(50, 60, 200, 150));
    // The inner view is placed relative to the object, so filling it means starting at (0, 0) with
    // the same size.
    EXPECT_EQ(flash->Flash()->geometry(), QRect(0, 0, 200, 150));
    movies.push_back(movie);
  }
  // No events are processed between the page change and the check, so the files must be gone by
  // the time GoToPage returns.
  window->GoToPage(3);
  for (const auto& movie : movies) EXPECT_FALSE(std::filesystem::exists(movie)) << movie;
}

TEST_F(FlashTest, PressOnAFlashMovesTheWindowAndNeverFollowsItsLink) {
  album::AlbumContent content = MakeAlbum(14);
  for (const auto& r : FlashRecords("Flash", {u"C:\\movies\\intro.swf"}, kTinyMovie, "5"))
    content.pages[1].records.push_back(r);
  auto window = Start(WriteAlbum(content, "flashpress.ebk"));
  window->show();
  auto* flash = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects().at(1));
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->cursor().shape(), Qt::ArrowCursor) << "a link that is never followed shows no hand";
  // The mouse lands on the movie view inside the object.
  QWidget* target = flash->Flash();
  const QPoint start = window->pos();
  // The moves land at (55, 50) and (70, 60) within the view as it stood at the press, so the
  // window has to end up 30 to the right and 20 down.
  const QPoint from(40, 40), by(30, 20);
  // Measured before the press and kept for all four events, so that the global positions describe
  // the pointer's path and not the window's.
  const QPoint globalOffset = target->mapToGlobal(QPoint(0, 0));
  for (auto [type, at, button, held] :
       {std::tuple{QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton},
        std::tuple{QEvent::MouseMove, from + by / 2, Qt::NoButton, Qt::LeftButton},
        std::tuple{QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton},
        std::tuple{QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton}}) {
    QMouseEvent event(type, QPointF(at), QPointF(at + globalOffset), button, Qt::MouseButtons(held), {});
    QCoreApplication::sendEvent(target, &event);
  }
  EXPECT_EQ(window->pos(), start + by) << "the window follows the press";
  // The drag alone would not prove that the link is dead, since a press that moves is no click;
  // this one stays in place.
  QTest::mouseClick(target, Qt::LeftButton, {}, from);
  RunPostedEvents();
  EXPECT_EQ(window->CurrentPage(), 2) << "the link to page 5 is not followed";
  EXPECT_TRUE(opened_.empty());
}

TEST_F(FlashTest, RightClickOnAFlashOpensNoMenu) {
  album::AlbumContent content = MakeAlbum(14);
  for (const auto& r : FlashRecords("Flash", {u"C:\\movies\\intro.swf"}, kTinyMovie))
    content.pages[1].records.push_back(r);
  auto window = Start(WriteAlbum(content, "flashright.ebk"));
  window->show();
  // The click goes to the inner view, where a real one would land, and not to the page object
  // around it.
  QWidget* flash = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects().at(1))->Flash();
  const QPoint start = window->pos();
  QTest::mouseClick(flash, Qt::RightButton, {}, QPoint(20, 20));
  RunQueuedCalls();
  EXPECT_FALSE(window->popProperty().popProperty()->isVisible());
  // The right button must not start the drag that the left one does.
  EXPECT_EQ(window->pos(), start);
  // Elsewhere on the page the same click opens the window's menu.
  QTest::mouseClick(window->LeftPagePanel(), Qt::RightButton, {}, QPoint(5, 5));
  // This is the counterpart that gives the check above its meaning: without it, a menu that did
  // not open anywhere would pass too.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->popProperty().popProperty()->isVisible(); }, 30000));
  // An open popup grabs mouse and keyboard, so it is closed before the window is destroyed.
  window->popProperty().popProperty()->close();
}

// Both hosts get the same events. They differ in the press alone, which the book's window needs
// for dragging; the double-click reaches the parent in both.
TEST_F(FlashTest, InTheSlideShowAPressDoesNothingAndADoubleClickIsReported) {
  for (auto host : {pageobjects::TPageFlash::Host::Book, pageobjects::TPageFlash::Host::SlideShow}) {
    const bool show = host == pageobjects::TPageFlash::Host::SlideShow;
    SCOPED_TRACE(show ? "slide show" : "book");
    Owner owner;
    owner.resize(300, 300);
    // The parent owns the object and deletes it, so each round of the loop starts with a new pair.
    auto* flash = new pageobjects::TPageFlash(&owner, host);
    flash->setGeometry(10, 10, 100, 80);
    owner.show();
    // What a double-click brings: press, release, double-click, release.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
      // The last but one argument of the event holds the buttons still down afterwards: left for a
      // press or double-click, none for a release.
      const bool down = type != QEvent::MouseButtonRelease;
      QMouseEvent event(type, QPointF(5, 5), QPointF(flash->Flash()->mapToGlobal(QPoint(5, 5))),
                        Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, {});
      QCoreApplication::sendEvent(flash->Flash(), &event);
    }
    // The book counts 1 and not 2, because Qt delivers the second press of a double-click as
    // MouseButtonDblClick.
    EXPECT_EQ(owner.presses, show ? 0 : 1) << "presses go to the book's window only";
    EXPECT_EQ(owner.doubleClicks, 1);
    QTest::keyClick(flash->Flash(), Qt::Key_A);
    EXPECT_EQ(owner.keys, 0) << "keys stop at the movie view";
  }
}

// With Strecth on, a resize hides the view, shows it again and gives it the focus; with it off,
// the view only takes the new size.
TEST_F(FlashTest, ResizeWithStrecthHidesShowsAndFocusesTheView) {
  for (bool strecth : {true, false}) {
    SCOPED_TRACE(strecth ? "Strecth on" : "Strecth off");
    QWidget owner;
    owner.resize(300, 300);
    auto* flash = new pageobjects::TPageFlash(&owner);
    flash->setGeometry(10, 10, 100, 80);
    flash->SetStrecth(strecth);
    // Another widget holds the focus beforehand, so if the view has it afterwards, the resize gave
    // it.
    auto* other = new QLineEdit(&owner);
    other->move(0, 200);
    owner.show();
    // hasFocus is true only within the active window, so without this the check would fail
    // whatever the resize did.
    QApplication::setActiveWindow(&owner);
    other->setFocus();
    // Installed after owner.show(), so that the first Show is not counted and the numbers belong
    // to the resize alone.
    EventCounter events(flash->Flash());
    flash->resize(120, 90);
    EXPECT_EQ(flash->Flash()->size(), QSize(120, 90));
    EXPECT_EQ(events.Count(QEvent::Hide), strecth ? 1 : 0);
    EXPECT_EQ(events.Count(QEvent::Show), strecth ? 1 : 0);
    EXPECT_TRUE(flash->Flash()->isVisible());
    EXPECT_EQ(flash->Flash()->hasFocus(), strecth);
  }
  // A hidden object takes no part: nothing is shown by a resize.
  QWidget owner;
  // Its owner is not shown, so the view is hidden too, and a Show here would mean that the resize
  // had made it visible.
  auto* flash = new pageobjects::TPageFlash(&owner);
  EventCounter events(flash->Flash());
  flash->resize(50, 50);
  EXPECT_EQ(events.Count(QEvent::Show), 0);
}

TEST_F(FlashTest, ControlDataRestoresMovieLoopAndQuality) {
  // The model is filled by hand and applied directly, so this checks the control data alone,
  // without an album file or a window.
  album::TPageFlash model;
  model.ControlData = album::MakeFlashControlData(
      album::FlashControlState{u"D:\\动画\\intro.swf", false, album::FlashQuality::Low});
  pageobjects::TPageFlash flash;
  flash.Apply(model);
  EXPECT_EQ(flash.Movie(), "D:\\动画\\intro.swf");
  EXPECT_FALSE(flash.Flash()->Loop());
  EXPECT_EQ(flash.Flash()->Quality(), album::FlashQuality::Low);
  // The name is what follows the last backslash, also on systems where a backslash does not
  // separate folders.
  EXPECT_EQ(flash.Flash()->StoredMovieName(), QStringLiteral("intro.swf"));

  // Control data of another layout: only the extension is known.
  model.ControlData = {'x', 0, 'a', '.', 's', 'p', 'l', 0};
  // Applied to the same object on purpose: the name restored a moment ago must be cleared and not
  // left over. Of the text "a.spl" in the bytes, only ".spl" is kept.
  flash.Apply(model);
  EXPECT_EQ(flash.Movie(), "movie.spl");
  EXPECT_TRUE(flash.Flash()->StoredMovieName().isEmpty());
}

TEST_F(FlashTest, WithoutAPlayerTheStandInNamesTheStoredMovie) {
  // A complete movie, so that the player is all that is lacking. This sets StandIn, a good movie
  // that cannot play here, apart from Failed, where the bytes themselves are no movie.
  const std::vector<uint8_t> movie = swf::MakeMovingShapesMovie(swf::DemoMoviePlan());
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    PlayerState state;
    const char* reason;  // under the movie's name
  };
  const Case cases[] = {
      {"a movie, no player", movie, PlayerState::StandIn, "没有 Flash 播放器"},
      {"not a Flash movie", std::vector<uint8_t>(100, 'x'), PlayerState::Failed, "不是 Flash 动画"},
      {"an empty movie", {}, PlayerState::Failed, "不是 Flash 动画"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that a message from an earlier one is not counted against it.
    messages_.clear();
    album::AlbumContent content = MakeAlbum(4);
    for (const auto& r : FlashRecords("Flash", {u"C:\\电影\\片头.swf"}, c.bytes))
      content.pages[1].records.push_back(r);
    auto window = Start(WriteAlbum(content, "standin.ebk"));
    window->show();
    EXPECT_TRUE(messages_.empty()) << "the page never fails for its movie";
    ASSERT_EQ(ObjectNames(*window), (Names{"Picture1", "Flash", "Picture2"}));
    auto* flash = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects()[1]);
    EXPECT_EQ(flash->Flash()->State(), c.state);
    EXPECT_EQ(flash->Flash()->StandInReason(), QString::fromUtf8(c.reason));
    EXPECT_EQ(flash->Flash()->PlayerView(), nullptr);
    EXPECT_EQ(flash->Flash()->StoredMovieName(), QStringLiteral("片头.swf"))
        << "not the temporary file's name";
    // The stored path served only for the name and extension; Movie() now points to the file
    // written for this object.
    EXPECT_NE(flash->Movie(), "C:\\电影\\片头.swf");
    // The stand-in's pale panel fills the object.
    const QImage shown = flash->grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(235, 235, 240));
  }
}

// Each 16-bit half holds its smaller part in front. 0x0102030A has the bytes 1, 2, 3, 10, read in
// the order second, first, fourth, third: 2.1.10.3. The all-ones value checks that no part is read
// as a negative number.
TEST_F(FlashTest, VersionText) {
  EXPECT_EQ(players::FlashVersionText(0x00090000), "9.0.0.0");
  EXPECT_EQ(players::FlashVersionText(0x0102030A), "2.1.10.3");
  EXPECT_EQ(players::FlashVersionText(0), "0.0.0.0");
  EXPECT_EQ(players::FlashVersionText(0xFFFFFFFF), "255.255.255.255");

  // The emulator's version a.b.c reads as a.b.c.0; with no player there is no version.
  const std::filesystem::path folder = TestDirectory() / "player-1.2.3";
  std::filesystem::create_directories(folder);
  const std::vector<uint8_t> none;
  // An empty script will do, since no movie is started and the version comes from package.json.
  pageobjects::WriteFileInFolder(folder, "ruffle.js", none);
  const std::string description = R"({"name":"x","version":"1.2.3"})";
  pageobjects::WriteFileInFolder(
      folder, "package.json",
      std::span(reinterpret_cast<const uint8_t*>(description.data()), description.size()));
  {
    // Covers the fixture's empty folder until the block ends, so the player made after the block
    // finds none again.
    FlashPlayerFolderOverride player(folder.string());
    players::TCoolFlash flash;
    if (players::FlashEngineBuiltIn()) {
      // Going back through the same order, the bytes 2, 1, 0, 3 read as 1.2.3.0.
      EXPECT_EQ(flash.FlashVersion(), 0x02010003u);
      EXPECT_EQ(flash.Version(), QStringLiteral("1.2.3.0"));
    } else {
      // The files alone are not enough: a build without the engine reports no version even when a
      // player folder is present.
      EXPECT_EQ(flash.Version(), QStringLiteral("0.0.0.0"));
    }
  }
  players::TCoolFlash withoutPlayer;
  EXPECT_EQ(withoutPlayer.Version(), QStringLiteral("0.0.0.0"));
}

TEST_F(FlashTest, StreamWithoutItsFlashIsSkippedAndOtherRecordsCreateNothing) {
  album::AlbumContent content = MakeAlbum(4);
  auto& records = content.pages[1].records;
  // Put in front of all the others, the stream has no Flash before it that it could belong to.
  records.insert(records.begin(), album::RecordContent{"otFlashStream", {1, 2, 3}});
  records.push_back(album::RecordContent{"otMovie", {9, 9, 9, 9}});
  records.push_back(PictureRecord("Second", 10, 10, 100, 100));
  // Type names match whatever their case, so this record does make an object, unlike the two
  // unknown kinds around it.
  records.push_back(album::RecordContent{"OTIMAGE", PictureRecord("Capitals", 0, 0, 50, 50).bytes});
  records.push_back(album::RecordContent{"otSomethingElse", {1}});
  auto window = Start(WriteAlbum(content, "skipped.ebk"));
  // The text after << is evaluated only when the check fails, and the list then has a front.
  EXPECT_TRUE(messages_.empty()) << messages_.front().text.toStdString();
  // The two pictures keep their place in the record order, so the skipped records leave no gap and
  // do not stop the ones after them.
  EXPECT_EQ(ObjectNames(*window), (Names{"Picture1", "Second", "Capitals", "Picture2"}));
}

TEST_F(FlashTest, ObjectNamesAreUniqueAmongObjectsOnShow) {
  struct Case {
    int page;
    const char* name;
  };
  // A name of the window's own parts, and one taken by the left page on show.
  for (const Case& c : {Case{1, "btnClose"}, Case{2, "Picture1"}}) {
    SCOPED_TRACE(c.name);
    messages_.clear();
    album::AlbumContent content = MakeAlbum(4);
    // The picture on page 2 clashes with one on page 1, which shows that names are compared across
    // the whole spread and not page by page.
    content.pages[static_cast<size_t>(c.page)].records.push_back(PictureRecord(c.name, 0, 0, 10, 10));
    auto window = Start(WriteAlbum(content, "names.ebk"));
    // The complaint is delivered through posted events, so it has not arrived before these have
    // run.
    RunPostedEvents();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.contains(QString::fromUtf8(c.name))) << messages_[0].text.toStdString();
  }
}

TEST_F(FlashTest, MovieNumbersAreDrawnFromTheProgramsGenerator) {
  const transitions::SeedScope seed(4900);
  // The inner scope draws the first number for the same seed. Its end has to give the outer scope
  // its state back, or the next call would return the second number and not this one.
  const int expected = [] {
    const transitions::SeedScope same(4900);
    return transitions::RandomInt(999999);
  }();
  EXPECT_EQ(pageobjects::RandomNumberText(), std::to_string(expected));
  for (int i = 0; i < 1000; ++i) {
    const std::string text = pageobjects::RandomNumberText();
    ASSERT_FALSE(text.empty());
    const int value = std::stoi(text);
    ASSERT_GE(value, 0);
    // RandomInt leaves out its bound, so the largest value for 999999 is 999998.
    ASSERT_LE(value, 999998);
    // Reading the text and writing it again must change nothing: "007" would come back as "7".
    ASSERT_EQ(std::to_string(value), text) << "no sign, no leading zeros";
  }
}

TEST_F(FlashTest, MovieExtensionsAreCheckedBeforeTheyNameAFile) {
  EXPECT_EQ(pageobjects::SafeMovieExtension("C:\\a\\b.swf"), ".swf");
  // The extension keeps its capitals, and a forward slash is accepted before the name as well as a
  // backslash.
  EXPECT_EQ(pageobjects::SafeMovieExtension("/x/y.SPL"), ".SPL");
  // Each of these falls back to ".swf": no dot at all, a path behind the dot, a slash inside,
  // nothing after the dot, too many letters, a space, and a letter outside ASCII. The extension
  // becomes part of a file name, so a slash in it could lead out of the temporary folder.
  for (const char* bad : {"movie", "a./../../etc", "a.s/w", "a.", "a.verylongext", "a.sw f", "a.\xC3\xA9"})
    EXPECT_EQ(pageobjects::SafeMovieExtension(bad), ".swf") << bad;
}

}  // namespace
}  // namespace viewertest
