// The keyboard stays with the reader on a real X server without a window manager, where nobody
// but the viewer gives it back: once the slide show or a message box has gone, the book's keys
// work at once, without a click.
#include <QTest>

#include "FlashFixture.h"
#include "ViewerFixture.h"
#include "ViewerProcess.h"
#include "swf/MovingShapes.h"

namespace viewertest {
namespace {

class KeyboardFocusTest : public ViewerTest {};

std::filesystem::path AlbumWithDamagedFirstPage() {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[1].records.push_back(album::RecordContent{"otImage", {'T', 'P', 'F', '1'}});
  return WriteAlbum(content, "keyboard-damaged.ebk");
}

// An album whose pages 3 and 4 hold movies: turning there starts the movies' engine.
std::filesystem::path AlbumWithMovies() {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  for (size_t page : {size_t{3}, size_t{4}})
    for (const auto& r : FlashRecords("Movie" + std::to_string(page), {u"C:\\movies\\shapes.swf"},
                                      swf::MakeMovingShapesMovie(swf::DemoMoviePlan())))
      content.pages[page].records.push_back(r);
  return WriteAlbum(content, "keyboard-movies.ebk");
}

QStringList Key(const char* keys) {
  QStringList command{QStringLiteral("key")};
  command += QString::fromLatin1(keys).split(u' ');
  return command;
}

TEST_F(KeyboardFocusTest, TheBookTakesTheKeyboardBackWhenItsOwnWindowsClose) {
  XServer x;
  ASSERT_FALSE(x.Display().isEmpty()) << "no X server for the test (Xvfb): run scripts/install-deps.sh";
  // What the reader does, and the note of what it opened or closed.
  struct Step {
    QStringList command;
    QByteArray note;
  };
  struct Case {
    const char* name;
    std::filesystem::path album;
    QByteArray ready;  // the viewer is up and its window, or its box, has the keyboard
    std::vector<Step> steps;
  };
  album::AlbumContent plain = MakeAlbum(14);
  plain.header.settings.AutoTurn = 0;
  const Case cases[] = {
      {"the slide show ended with Esc",
       WriteAlbum(plain, "keyboard-plain.ebk"),
       "ebkview: book active",
       {{Key("F5"), "ebkview: slide show active"}, {Key("Escape"), "ebkview: book active"}}},
      {"a message box closed with Return",
       AlbumWithDamagedFirstPage(),
       "ebkview: message box active",
       {{Key("Return"), "ebkview: book active"}}},
      {"the menu closed with Esc",
       WriteAlbum(plain, "keyboard-menu.ebk"),
       "ebkview: book active",
       {{{QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("300"), QStringLiteral("click"),
          QStringLiteral("3")},
         "ebkview: menu open"},
        {Key("Escape"), {}}}},
      {"the slide show asked for right after turns onto movies, while their engine starts",
       AlbumWithMovies(),
       "ebkview: book active",
       {{Key("Next Next F5"), "ebkview: slide show active"}, {Key("Escape"), "ebkview: book active"}}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerProcess viewer;
    ASSERT_TRUE(viewer.Start(c.album, "keyboard-" + std::to_string(run++), c.ready, x.Display()))
        << viewer.Output().toStdString();
    for (const Step& step : c.steps) {
      ASSERT_TRUE(Xdotool(x.Display(), step.command));
      if (!step.note.isEmpty()) {
        ASSERT_TRUE(viewer.WaitFor(step.note)) << viewer.Output().toStdString();
      }
    }
    // The book has the keyboard: the next key the reader presses turns the page.
    ASSERT_TRUE(Xdotool(x.Display(), Key("Next")));
    EXPECT_TRUE(viewer.WaitFor("ebkview: showing page")) << viewer.Output().toStdString();
  }
}

}  // namespace
}  // namespace viewertest
