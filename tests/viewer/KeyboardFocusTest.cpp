// The keyboard stays with the reader on a real X server without a window manager, where nobody
// but the viewer gives it back: once the slide show or a message box has gone, the book's keys
// work at once, without a click.
#include <QTest>

#include "ViewerFixture.h"
#include "ViewerProcess.h"

namespace viewertest {
namespace {

class KeyboardFocusTest : public ViewerTest {};

std::filesystem::path AlbumWithDamagedFirstPage() {
  album::AlbumContent content = MakeAlbum(14);
  content.header.settings.AutoTurn = 0;
  content.pages[1].records.push_back(album::RecordContent{"otImage", {'T', 'P', 'F', '1'}});
  return WriteAlbum(content, "keyboard-damaged.ebk");
}

TEST_F(KeyboardFocusTest, TheBookTakesTheKeyboardBackWhenItsOwnWindowsClose) {
  XServer x;
  ASSERT_FALSE(x.Display().isEmpty()) << "no X server for the test (Xvfb): run scripts/install-deps.sh";
  struct Case {
    const char* name;
    std::filesystem::path album;
    QByteArray ready;                    // the viewer is up and its window, or its box, has the keyboard
    std::vector<QStringList> keys;       // each followed by the note of the window it activates
    std::vector<QByteArray> notes;
  };
  album::AlbumContent plain = MakeAlbum(14);
  plain.header.settings.AutoTurn = 0;
  const Case cases[] = {
      {"the slide show ended with Esc",
       WriteAlbum(plain, "keyboard-plain.ebk"),
       "ebkview: book active",
       {{QStringLiteral("F5")}, {QStringLiteral("Escape")}},
       {"ebkview: slide show active", "ebkview: book active"}},
      {"a message box closed with Return",
       AlbumWithDamagedFirstPage(),
       "ebkview: message box active",
       {{QStringLiteral("Return")}},
       {"ebkview: book active"}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewerProcess viewer;
    ASSERT_TRUE(viewer.Start(c.album, "keyboard-" + std::to_string(run++), c.ready, x.Display()))
        << viewer.Output().toStdString();
    for (size_t i = 0; i < c.keys.size(); ++i) {
      ASSERT_TRUE(TypeKeys(x.Display(), c.keys[i]));
      ASSERT_TRUE(viewer.WaitFor(c.notes[i])) << viewer.Output().toStdString();
    }
    // The book has the keyboard again: the next key the reader presses turns the page.
    ASSERT_TRUE(TypeKeys(x.Display(), {QStringLiteral("Next")}));
    EXPECT_TRUE(viewer.WaitFor("ebkview: showing page 4")) << viewer.Output().toStdString();
  }
}

}  // namespace
}  // namespace viewertest
