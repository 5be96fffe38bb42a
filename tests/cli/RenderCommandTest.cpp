// `ebk render` and `ebk thumbnail`, run as the user runs them. That a rendered view has the
// window's pixels is tested with the viewer (tests/viewer/RenderMatchTest.cpp).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "EbkProgram.h"
#include "album/AlbumWriter.h"
#include "gfx/Png.h"
#include "support/BookAlbums.h"

namespace {

namespace fs = std::filesystem;
using clitest::DemoAlbum;
using clitest::RunEbk;

// Each test runs the ebk program on the demo album or on a file it writes itself, then judges the
// exit code, the text on the output streams and the PNG files left behind. The fixture gives every
// test an empty directory of its own, so a file found there can only come from that test's
// commands. SetUp must get past its probe before dir_ is set, and TearDown relies on that order.
class RenderCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    // The help call is a cheap probe: a non-zero exit code means the drawing commands cannot run
    // here. The skip leaves SetUp at once and the test body is not run, but TearDown still is.
    if (RunEbk({"render", "--help"}).exitCode != 0)
      GTEST_SKIP() << "ebk is built without the drawing commands";
    // The process id keeps test programs running at the same time apart, and the test name
    // separates the tests within one process.
    dir_ = fs::path(testing::TempDir()) / ("ebk-render-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    // A failed run leaves its directory behind, and process ids come round again, so old files are
    // removed before they can satisfy a check.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // After a failure the pictures are kept for inspection. The path is empty when the test was
    // skipped, and then there is nothing to remove.
    if (!HasFailure() && !dir_.empty()) fs::remove_all(dir_);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// A small album of four pages whose inner pages hold one picture each; the picture record of
// page 2 is cut short.
album::AlbumContent AlbumWithACutRecordOnPage2() {
  album::AlbumContent content = testsupport::BlankBook(4, 400, 300);
  content.header.pictures[0] = testsupport::SolidJpeg(40, 30, gfx::MakePixel(60, 120, 200));
  for (int page : {1, 2}) {
    // The red part is 60 on page 1 and 120 on page 2, so the two pictures differ.
    const gfx::Pixel colour = gfx::MakePixel(static_cast<uint8_t>(page * 60), 120, 200);
    album::RecordContent record = testsupport::PictureRecord("Photo" + std::to_string(page), 10, 10, 200, 150,
                                                             testsupport::SolidJpeg(40, 30, colour));
    // Only the bytes are halved, after the record was built whole. The record stays in the page's
    // list, so it is still record 1 of page 2, as the error message is expected to call it.
    if (page == 2) record.bytes.resize(record.bytes.size() / 2);
    content.pages[page].records.push_back(std::move(record));
  }
  return content;
}

TEST_F(RenderCommandTest, AllDrawsEveryViewOfTheDemoUnderItsName) {
  const auto result =
      RunEbk({"render", DemoAlbum().string(), "--all", Path("views"), "--screen", "1920x1080"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_ / "views"))
    names.insert(entry.path().filename().string());
  // Comparing whole sets also catches a surplus file. Twelve inner pages make six spreads, and
  // with the two covers that is eight names.
  EXPECT_EQ(names, (std::set<std::string>{"cover.png", "pages-001-002.png", "pages-003-004.png",
                                          "pages-005-006.png", "pages-007-008.png", "pages-009-010.png",
                                          "pages-011-012.png", "back.png"}));
  // On a 1920 x 1080 screen the spread is 1900 pixels wide (the work area less 20) and a cover
  // half of it; the height follows the page's proportions.
  const gfx::Bitmap cover = gfx::ReadPng(dir_ / "views" / "cover.png");
  const gfx::Bitmap spread = gfx::ReadPng(dir_ / "views" / "pages-001-002.png");
  EXPECT_EQ(spread.Width(), 1900);
  EXPECT_EQ(cover.Width(), 950);
  EXPECT_EQ(cover.Height(), spread.Height());
}

TEST_F(RenderCommandTest, OneViewGoesToItsFile) {
  // An inner page names the spread that holds it: page 2 is on the right of the first spread.
  const auto byRight =
      RunEbk({"render", DemoAlbum().string(), "--view", "2", "--screen", "1366x768", "-o", Path("a.png")});
  const auto byLeft =
      RunEbk({"render", DemoAlbum().string(), "--view", "1", "--screen", "1366x768", "-o", Path("b.png")});
  ASSERT_EQ(byRight.exitCode, 0) << byRight.err;
  ASSERT_EQ(byLeft.exitCode, 0) << byLeft.err;
  const gfx::Bitmap a = gfx::ReadPng(Path("a.png")), b = gfx::ReadPng(Path("b.png"));
  // The same 20 pixels come off the screen's width as in the test above: 1366 - 20 = 1346.
  EXPECT_EQ(a.Width(), 1346);
  EXPECT_TRUE(std::equal(a.Data(), a.Data() + a.Width() * a.Height(), b.Data()));
  EXPECT_NE(byRight.out.find("1346 x 599"), std::string::npos) << byRight.out;
}

TEST_F(RenderCommandTest, ADamagedPageIsDrawnUpToItsFaultAndReported) {
  album::WriteAlbumFile(Path("cut.ebk"), AlbumWithACutRecordOnPage2());
  const auto result = RunEbk({"render", Path("cut.ebk"), "--all", Path("views")});
  EXPECT_EQ(result.exitCode, 1);
  // The message must lead to the fault by view, page and record, with records counted from 1.
  EXPECT_NE(result.err.find("pages-001-002: page 2, record 1"), std::string::npos) << result.err;
  // Every view is drawn all the same.
  EXPECT_TRUE(fs::exists(dir_ / "views" / "pages-001-002.png"));
  EXPECT_TRUE(fs::exists(dir_ / "views" / "back.png"));
}

TEST_F(RenderCommandTest, ThumbnailFitsTheSizeAsked) {
  // Both sizes go to the same file, so the second pass also shows that an existing thumbnail is
  // replaced: a leftover 64 pixel picture would fail the check for 256.
  for (int size : {64, 256}) {
    SCOPED_TRACE(size);
    const auto result =
        RunEbk({"thumbnail", DemoAlbum().string(), Path("thumb.png"), "--size", std::to_string(size)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const gfx::Bitmap thumbnail = gfx::ReadPng(Path("thumb.png"));
    // The longer side must match the size exactly. The shorter one follows the album's proportions
    // and need only exceed half of it, 32 or 128 pixels here, which rules out a squashed picture.
    EXPECT_EQ(std::max(thumbnail.Width(), thumbnail.Height()), size);
    EXPECT_GT(std::min(thumbnail.Width(), thumbnail.Height()), size / 2);
  }
}

TEST_F(RenderCommandTest, FaultsAndUsageErrors) {
  const std::string demo = DemoAlbum().string();
  const std::string notAnAlbum = Path("note.txt");
  { std::ofstream(notAnAlbum) << "no album here"; }
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string message;
  };
  // Exit code 2 stands for a command line that cannot be carried out, a missing album included,
  // and 1 for a file that exists but is no album. The demo's inner pages end at 12, so 13 is the
  // first number past the range.
  const Case cases[] = {
      {{"render", demo}, 2, "either --view"},
      {{"render", demo, "--view", "1", "--all", Path("v")}, 2, "either --view"},
      {{"render", demo, "--view", "1"}, 2, "-o"},
      {{"render", demo, "--view", "0", "-o", Path("x.png")}, 2, "--view"},
      {{"render", demo, "--view", "13", "-o", Path("x.png")}, 2, "from 1 to 12"},
      {{"render", demo, "--view", "first", "-o", Path("x.png")}, 2, "--view"},
      {{"render", demo, "--view", "1", "--screen", "1366", "-o", Path("x.png")}, 2, "--screen"},
      {{"render", Path("missing.ebk"), "--view", "1", "-o", Path("x.png")}, 2, "missing.ebk"},
      {{"render", notAnAlbum, "--view", "1", "-o", Path("x.png")}, 1, "note.txt"},
      {{"thumbnail", demo, Path("t.png"), "--size", "0"}, 2, "--size"},
      {{"thumbnail", notAnAlbum, Path("t.png")}, 1, "note.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    const auto result = RunEbk(c.args);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  // The rows share these output names, so one look after the loop covers them all: a refused
  // command must not leave a picture behind.
  EXPECT_FALSE(fs::exists(Path("x.png")));
  EXPECT_FALSE(fs::exists(Path("t.png")));
}

TEST_F(RenderCommandTest, WithoutTheDrawingProgramEbkSaysWhatIsMissing) {
  // ebk hands the drawing commands to ebk-draw beside it; alone, it says so and draws nothing.
  fs::create_directories(dir_ / "alone");
  fs::copy_file(clitest::BuildDir() / "src" / "cli" / "ebk", dir_ / "alone" / "ebk");
  // The command goes through the shell, so each path is put in single quotes to stay one argument
  // even if it holds spaces. The error output is sent to a file to be read back below.
  std::string command = "'";
  command.append((dir_ / "alone" / "ebk").string()).append("' render '").append(DemoAlbum().string());
  command.append("' --view 1 -o '").append(Path("x.png")).append("' 2>'").append(Path("err.txt")).append("'");
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code itself, which has to be taken out of it.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream err(Path("err.txt"));
  const std::string message((std::istreambuf_iterator<char>(err)), {});
  EXPECT_NE(message.find("ebk render: the drawing program is missing"), std::string::npos) << message;
  // It names where it looked: where the package installs it, and beside ebk as the build puts it.
  const fs::path alone = fs::weakly_canonical(dir_ / "alone");
  // The expected paths are built from the resolved directory, since a temporary directory may be
  // reached through a symbolic link. For a copy in DIR/alone they are DIR/libexec/ebk/ebk-draw and
  // DIR/alone/ebk-draw, in that order.
  EXPECT_NE(message.find("(looked for " + (alone.parent_path() / "libexec" / "ebk" / "ebk-draw").string() +
                         " and " + (alone / "ebk-draw").string() + ")"),
            std::string::npos)
      << message;
  EXPECT_FALSE(fs::exists(Path("x.png")));
}

}  // namespace
