// A view drawn without a window (`ebk render`, the thumbnailer) has the pixels of the book
// window showing the same view on a screen of the same size.
#include <QCheckBox>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FlashFixture.h"
#include "ViewerFixture.h"
#include "album/AlbumSource.h"
#include "album/ObjectStreamReader.h"
#include "bookview/ViewRenderer.h"
#include "players/FlashStandIn.h"
#include "support/BookAlbums.h"

namespace viewertest {
namespace {

namespace fs = std::filesystem;

constexpr bookview::ScreenSize kScreen{1366, 768};

// The desktop of a screen without panels: the work area is the whole screen.
viewer::DesktopMetrics WholeScreen(bookview::ScreenSize screen) {
  return {gfx::Rect{0, 0, screen.width, screen.height}, screen.width, screen.height};
}

fs::path BuildDir() {
  const char* dir = std::getenv("EBK_BUILD_DIR");
  return dir != nullptr ? fs::path(dir) : fs::current_path();
}

fs::path DemoAlbum() {
  return BuildDir() / "data" / "demo" / "demo.ebk";
}

// "equal", or how many pixels differ and where the first one is.
std::string Difference(const QImage& rendered, const QImage& window) {
  if (rendered.size() != window.size())
    return "sizes differ: " + std::to_string(rendered.width()) + " x " + std::to_string(rendered.height()) +
           " against " + std::to_string(window.width()) + " x " + std::to_string(window.height());
  const QImage a = rendered.convertToFormat(QImage::Format_RGB32);
  const QImage b = window.convertToFormat(QImage::Format_RGB32);
  long differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) {
        if (differing++ == 0) first = QPoint(x, y);
      }
  if (differing == 0) return "equal";
  return std::to_string(differing) + " pixels differ, the first at (" + std::to_string(first.x()) + ", " +
         std::to_string(first.y()) + ")";
}

// The window as a drawn view shows it. A movie's stand-in in the window may say why no movie
// plays on this machine; a drawn view plays nothing and gives no reason, so the reason is left
// out of the comparison (the test runs without a player, so that no engine start can change
// what is grabbed).
QImage Grab(viewer::TfrmMain& window) {
  for (players::FlashStandIn* standIn : window.findChildren<players::FlashStandIn*>()) {
    EXPECT_FALSE(standIn->Reason().isEmpty()) << "no player here: the window says so";
    standIn->SetReason({});
  }
  return window.grab().toImage();
}

class RenderMatchTest : public ViewerTest {
 protected:
  // A drawn view shows a movie as its stand-in, and so does the window until the movie plays.
  // Without a player the window keeps the stand-in, so what is compared never depends on how
  // soon a web engine would have started.
  FlashPlayerFolderOverride noFlashPlayer_{(TestDirectory() / "no-flash-player").string()};

  // The viewer on the demo album, shown and active on the screen: automatic turning is on (it
  // turned to the second spread at once), and its timer is held so that the view stays.
  std::unique_ptr<viewer::TfrmMain> ShownDemo(bookview::ScreenSize screen = kScreen) {
    auto window = Start(DemoAlbum(), WholeScreen(screen));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    RunPostedEvents();  // the first activation's turn
    window->Timer1()->stop();
    EXPECT_TRUE(window->chkAuto()->isChecked());
    return window;
  }
};

TEST_F(RenderMatchTest, TheToolDrawsTheDemosFirstSpreadAsTheWindowShowsIt) {
  const fs::path picture = TestDirectory() / "first-spread.png";
  fs::remove(picture);
  QProcess ebk;
  ebk.start(QString::fromStdString((BuildDir() / "src" / "cli" / "ebk").string()),
            {"render", QString::fromStdString(DemoAlbum().string()), "--view", "1", "--screen", "1366x768",
             "-o", QString::fromStdString(picture.string())});
  ASSERT_TRUE(ebk.waitForFinished(60000));
  ASSERT_EQ(ebk.exitCode(), 0) << ebk.readAllStandardError().toStdString();
  const QImage rendered(QString::fromStdString(picture.string()));
  ASSERT_FALSE(rendered.isNull());

  auto window = ShownDemo();
  window->GoToPage(0);
  window->GoToPage(1);
  ASSERT_EQ(window->CurrentPage(), 2);
  EXPECT_EQ(Difference(rendered, Grab(*window)), "equal");
}

TEST_F(RenderMatchTest, EveryViewOfTheDemoMatchesTheWindow) {
  const album::AlbumSource source = album::AlbumSource::FromFile(DemoAlbum());
  // A wide screen, and a narrow one on which the window grows taller than the pages.
  for (const bookview::ScreenSize screen : {kScreen, bookview::ScreenSize{1024, 768}}) {
    SCOPED_TRACE(screen.width);
    const bookview::ViewRenderer renderer(source, screen);
    auto window = ShownDemo(screen);
    for (const bookview::BookView& view : bookview::AllViews(renderer.PageCount())) {
      SCOPED_TRACE(view.name);
      std::vector<std::string> faults;
      const QImage rendered = renderer.Render(view.plan, faults);
      EXPECT_TRUE(faults.empty());
      // The window lays a view out anew when it comes from a view of another kind, as the
      // renderer does: each spread is reached from the front cover.
      window->GoToPage(0);
      window->GoToPage(view.plan.loads.front().page);
      EXPECT_EQ(Difference(rendered, Grab(*window)), "equal");
    }
  }
  EXPECT_TRUE(messages_.empty());
}

// What cannot be shown is marked alike by both, and both report it: an object whose record fails
// half way (marked where its record put it), a picture whose data is damaged, a page whose block
// cannot be read (marked whole); the other objects and pages show.
TEST_F(RenderMatchTest, DamagedPartsAreMarkedAlike) {
  album::AlbumContent content = MakeAlbum(6);
  content.header.settings.AutoTurn = 0;
  album::TPageLabel opaque;
  opaque.Name = "Cut";
  opaque.Left = 70;
  opaque.Top = 90;
  opaque.Width = 300;
  opaque.Height = 40;
  opaque.AutoSize = false;
  opaque.Text.Lines = {"half", "read"};
  opaque.Text.BackColor = album::RgbColour(255, 0, 0);
  opaque.URL = "https://example.org/";  // written late: a stream cut inside it has the rest
  album::RecordContent cut = testsupport::LabelRecord(opaque);
  cut.bytes.resize(cut.bytes.size() - 8);
  content.pages[1].records.push_back(cut);
  content.pages[2].records.push_back(
      testsupport::PictureRecord("Torn", 300, 300, 200, 150, testsupport::DamagedJpeg(400, 300)));
  std::vector<uint8_t> bytes = album::BuildAlbum(content);
  testsupport::BreakPageBlock(bytes, 3);
  const fs::path file = TestDirectory() / "damaged-render.ebk";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  const album::AlbumSource source = album::AlbumSource::FromFile(file);
  const bookview::ViewRenderer renderer(source, kScreen);
  auto window = Start(file, WholeScreen(kScreen));
  window->show();
  size_t expectedMessages = 0;
  struct Case {
    int page;
    std::vector<std::string> faults;  // a part of each fault the renderer reports
  };
  for (const Case& c : {Case{1, {"page 1, record 2", "page 2, record 2"}}, Case{3, {"block"}}}) {
    SCOPED_TRACE(c.page);
    std::vector<std::string> faults;
    const QImage rendered = renderer.Render(bookview::ViewOfPage(c.page, renderer.PageCount()).plan, faults);
    ASSERT_EQ(faults.size(), c.faults.size());
    for (size_t i = 0; i < faults.size(); ++i)
      EXPECT_NE(faults[i].find(c.faults[i]), std::string::npos) << faults[i];
    window->GoToPage(0);
    window->GoToPage(c.page);
    const QImage shown = Grab(*window);
    EXPECT_EQ(Difference(rendered, shown), "equal");
    if (c.page == 1) {
      const QPoint inside = window->LeftPagePanel()->geometry().topLeft() + QPoint(72, 92);
      EXPECT_EQ(rendered.pixelColor(inside), QColor(238, 236, 232)) << "the label gives way to a mark";
    }
    RunPostedEvents();
    EXPECT_EQ(messages_.size(), ++expectedMessages) << "one message for each view";
  }
  EXPECT_EQ(window->CurrentPage(), 4) << "the page after the unreadable one shows";
}

}  // namespace
}  // namespace viewertest
