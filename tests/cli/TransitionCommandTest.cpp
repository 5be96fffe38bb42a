// `ebk styles` and `ebk transition`, run as the user runs them.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EbkProgram.h"
#include "gfx/Jpeg.h"
#include "gfx/Png.h"

namespace {

namespace fs = std::filesystem;

using clitest::RunEbk;
using Args = std::vector<std::string>;

// What the tool said, on either stream.
std::string Said(const clitest::EbkResult& result) {
  // Output comes first and errors follow with nothing between them, so a test can search for a
  // message without caring which stream carried it.
  return result.out + result.err;
}

// The arguments, then more of them.
Args Join(Args first, const Args& more) {
  // The first list is taken by value, so the caller's own list stays as it was.
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// Gives each test a fresh folder with two JPEG pictures of 48 x 30 that differ in colour, so a
// pixel of a frame can be traced to the old or the new one.
class TransitionCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs running at the same time out of each other's folder;
    // tests within one process reuse the name after TearDown has removed it.
    dir_ = fs::temp_directory_path() / ("ebk-transition-test-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    from_ = WriteJpeg("from.jpg", Gradient(48, 30, 0));
    to_ = WriteJpeg("to.jpg", Gradient(48, 30, 1));
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The factors keep the channels within a byte at 48 x 30: x * 5 reaches 235 and y * 8 reaches
  // 232. A larger picture would need smaller factors.
  static gfx::Bitmap Gradient(int w, int h, int kind) {
    gfx::Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        bitmap.Set(x, y, kind == 0 ? gfx::MakePixel(x * 5, 40, y * 8) : gfx::MakePixel(220, y * 8, x * 5));
    return bitmap;
  }

  // Returns the full path as a string, ready to be used as a command line argument.
  std::string WriteJpeg(const std::string& name, const gfx::Bitmap& bitmap) {
    const std::vector<uint8_t> bytes = gfx::EncodeJpeg(bitmap, 90);
    const fs::path path = dir_ / name;
    clitest::WriteBytes(path, bytes);
    return path.string();
  }

  // What the tool sees after decoding, with the fourth byte as a PNG gives it back.
  static gfx::Bitmap Decoded(const std::string& path) {
    // JPEG loses detail, so frames are compared with the decoded file and not with the gradient it
    // was made from.
    gfx::Bitmap bitmap = gfx::DecodeJpeg(clitest::ReadBytes(path));
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) bitmap.Set(x, y, bitmap.At(x, y) | 0xFF000000u);
    return bitmap;
  }

  Args Files() const { return {"--from", from_, "--to", to_}; }

  fs::path dir_;
  std::string from_;
  std::string to_;
};

// Style numbers start at 1 while the lines are indexed from 0, so all[32] holds style 33. The
// names are compared letter for letter, "Unven" included.
TEST(StylesCommandTest, ListsEveryStyleByNumberAndName) {
  const clitest::EbkResult result = RunEbk({"styles"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::istringstream lines(result.out);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  // An assertion that stops the test, because the lines below index up to 170.
  ASSERT_EQ(all.size(), 171u);
  EXPECT_EQ(all[0], "1 Expand from right");
  EXPECT_EQ(all[32], "33 Expand from bottom");
  EXPECT_EQ(all[75], "76 Unven shred from bottom");
  EXPECT_EQ(all[170], "171 Random Bars Vertical");
}

TEST_F(TransitionCommandTest, OneFrameOfRevealFromLeft) {
  const fs::path out = dir_ / "frame.png";
  // By name, with the table's own spelling in another case.
  const clitest::EbkResult result = RunEbk(Join({"transition", "--style", "reveal FROM left"},
                                                Join(Files(), {"--progress", "25", "-o", out.string()})));
  ASSERT_EQ(result.exitCode, 0) << Said(result);
  // The picture is compared exactly, which works because PNG stores pixels without loss.
  const gfx::Bitmap frame = gfx::ReadPng(out);
  const gfx::Bitmap from = Decoded(from_);
  const gfx::Bitmap to = Decoded(to_);
  ASSERT_EQ(frame.Width(), 48);
  ASSERT_EQ(frame.Height(), 30);
  // PX = MulDiv(48, 25, 100) = 12 columns of the new picture, the rest is the old one.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 48; ++x) ASSERT_EQ(frame.At(x, y), (x < 12 ? to : from).At(x, y)) << x << "," << y;
}

// With no --progress, the run steps by 4 from 4 to 100, which makes 100 / 4 = 25 frames. Each file
// is named by its progress in three digits, such as frame_052.png.
TEST_F(TransitionCommandTest, EveryFrameOfADefaultRunAtTheGivenSize) {
  const fs::path frames = dir_ / "frames";
  const clitest::EbkResult result =
      RunEbk(Join({"transition", "--style", "5"},
                  Join(Files(), {"--size", "20x10", "--seed", "7", "--frames", frames.string()})));
  ASSERT_EQ(result.exitCode, 0) << Said(result);
  int count = 0;
  // Counts whatever is in the folder, so an extra file there would fail the test as well.
  for (const auto& entry : fs::directory_iterator(frames)) {
    ++count;
    EXPECT_EQ(gfx::ReadPng(entry.path()).Width(), 20);
  }
  EXPECT_EQ(count, 25);
  const gfx::Bitmap first = gfx::ReadPng(frames / "frame_004.png");
  const gfx::Bitmap last = gfx::ReadPng(frames / "frame_100.png");
  EXPECT_EQ(first.Height(), 10);
  // Progress 4 at width 20: one column (0.8 rounds to 1) of the new picture; 100: all of it.
  EXPECT_EQ(first.At(0, 5), last.At(0, 5));
  // Column 1 still shows the old picture at progress 4, so it must differ from the finished frame.
  EXPECT_NE(first.At(1, 5), last.At(1, 5));
  EXPECT_TRUE(fs::exists(frames / "frame_052.png"));
}

// Exit code 2 stands for a request that cannot be carried out as written: an unknown style, a
// missing option, a malformed size or a picture file that does not exist. Each message must
// contain the word that points the user to the mistake.
TEST_F(TransitionCommandTest, BadRequestsFailWithAMessage) {
  const struct {
    Args arguments;
    int exitCode;
    std::string says;
  } cases[] = {
      {Join({"transition", "--style", "172"}, Join(Files(), {"--progress", "5", "-o", "x.png"})), 2,
       "1 to 171"},
      {Join({"transition", "--style", "Zoom"}, Join(Files(), {"--progress", "5", "-o", "x.png"})), 2, "Zoom"},
      {Join({"transition", "--style", "5"}, Files()), 2, "--frames"},
      {Join({"transition", "--style", "5"}, Join(Files(), {"--progress", "5"})), 2, "--output"},
      {Join({"transition", "--style", "5"},
            Join(Files(), {"--size", "20by10", "--progress", "5", "-o", "x.png"})),
       2, "WxH"},
      {{"transition", "--style", "5", "--from", from_, "--to", from_ + ".missing", "--progress", "5", "-o",
        "x.png"},
       2,
       "missing"},
  };
  for (const auto& c : cases) {
    const clitest::EbkResult result = RunEbk(c.arguments);
    // These checks do not stop the loop, so one run reports all failing cases, each labelled with
    // the text it looked for.
    EXPECT_EQ(result.exitCode, c.exitCode) << c.says << "\n" << Said(result);
    EXPECT_NE(Said(result).find(c.says), std::string::npos) << c.says << "\n" << Said(result);
  }
}

// The file exists but cannot be decoded, which gives exit code 1 where a missing file gives 2. The
// message has to name the picture, since two are passed.
TEST_F(TransitionCommandTest, ACorruptPictureIsAnError) {
  const fs::path bad = dir_ / "bad.jpg";
  std::ofstream(bad) << "not a picture";
  const clitest::EbkResult result = RunEbk({"transition", "--style", "5", "--from", bad.string(), "--to", to_,
                                            "--progress", "5", "-o", (dir_ / "x.png").string()});
  EXPECT_EQ(result.exitCode, 1) << Said(result);
  EXPECT_NE(Said(result).find("bad.jpg"), std::string::npos) << Said(result);
}

}  // namespace
