// `ebk styles` and `ebk transition`, run as the user runs them.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gfx/Jpeg.h"
#include "gfx/Png.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int exitCode;
  std::string output;  // stdout and stderr together
};

std::string Ebk() {
  const char* dir = std::getenv("EBK_BUILD_DIR");
  return (fs::path(dir ? dir : ".") / "src" / "cli" / "ebk").string();
}

Result RunEbk(const std::string& arguments) {
  const std::string command = Ebk() + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {-1, "popen failed"};
  std::string output;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class TransitionCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ebk-transition-test-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    from_ = WriteJpeg("from.jpg", Gradient(48, 30, 0));
    to_ = WriteJpeg("to.jpg", Gradient(48, 30, 1));
  }
  void TearDown() override { fs::remove_all(dir_); }

  static gfx::Bitmap Gradient(int w, int h, int kind) {
    gfx::Bitmap bitmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        bitmap.Set(x, y, kind == 0 ? gfx::MakePixel(x * 5, 40, y * 8) : gfx::MakePixel(220, y * 8, x * 5));
    return bitmap;
  }

  std::string WriteJpeg(const std::string& name, const gfx::Bitmap& bitmap) {
    const std::vector<uint8_t> bytes = gfx::EncodeJpeg(bitmap, 90);
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
  }

  // What the tool sees after decoding, with the fourth byte as a PNG gives it back.
  static gfx::Bitmap Decoded(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    gfx::Bitmap bitmap = gfx::DecodeJpeg(bytes);
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) bitmap.Set(x, y, bitmap.At(x, y) | 0xFF000000u);
    return bitmap;
  }

  std::string Files() const { return "--from " + from_ + " --to " + to_; }

  fs::path dir_;
  std::string from_;
  std::string to_;
};

TEST(StylesCommandTest, ListsEveryStyleByNumberAndName) {
  const Result result = RunEbk("styles");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  std::istringstream lines(result.output);
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  ASSERT_EQ(all.size(), 171u);
  EXPECT_EQ(all[0], "1 Expand from right");
  EXPECT_EQ(all[32], "33 Expand from bottom");
  EXPECT_EQ(all[75], "76 Unven shred from bottom");
  EXPECT_EQ(all[170], "171 Random Bars Vertical");
}

TEST_F(TransitionCommandTest, OneFrameOfRevealFromLeft) {
  const fs::path out = dir_ / "frame.png";
  // By name, with the table's own spelling in another case.
  const Result result =
      RunEbk("transition --style 'reveal FROM left' " + Files() + " --progress 25 -o " + out.string());
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const gfx::Bitmap frame = gfx::ReadPng(out);
  const gfx::Bitmap from = Decoded(from_);
  const gfx::Bitmap to = Decoded(to_);
  ASSERT_EQ(frame.Width(), 48);
  ASSERT_EQ(frame.Height(), 30);
  // PX = MulDiv(48, 25, 100) = 12 columns of the new picture, the rest is the old one.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 48; ++x) ASSERT_EQ(frame.At(x, y), (x < 12 ? to : from).At(x, y)) << x << "," << y;
}

TEST_F(TransitionCommandTest, EveryFrameOfADefaultRunAtTheGivenSize) {
  const fs::path frames = dir_ / "frames";
  const Result result =
      RunEbk("transition --style 5 " + Files() + " --size 20x10 --seed 7 --frames " + frames.string());
  ASSERT_EQ(result.exitCode, 0) << result.output;
  int count = 0;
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
  EXPECT_NE(first.At(1, 5), last.At(1, 5));
  EXPECT_TRUE(fs::exists(frames / "frame_052.png"));
}

TEST_F(TransitionCommandTest, BadRequestsFailWithAMessage) {
  const struct {
    std::string arguments;
    int exitCode;
    std::string says;
  } cases[] = {
      {"transition --style 172 " + Files() + " --progress 5 -o x.png", 2, "1 to 171"},
      {"transition --style Zoom " + Files() + " --progress 5 -o x.png", 2, "Zoom"},
      {"transition --style 5 " + Files(), 2, "--frames"},
      {"transition --style 5 " + Files() + " --progress 5", 2, "--output"},
      {"transition --style 5 " + Files() + " --size 20by10 --progress 5 -o x.png", 2, "WxH"},
      {"transition --style 5 --from " + from_ + " --to " + from_ + ".missing --progress 5 -o x.png", 2,
       "missing"},
  };
  for (const auto& c : cases) {
    const Result result = RunEbk(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments << "\n" << result.output;
    EXPECT_NE(result.output.find(c.says), std::string::npos) << c.arguments << "\n" << result.output;
  }
}

TEST_F(TransitionCommandTest, ACorruptPictureIsAnError) {
  const fs::path bad = dir_ / "bad.jpg";
  std::ofstream(bad) << "not a picture";
  const Result result = RunEbk("transition --style 5 --from " + bad.string() + " --to " + to_ +
                               " --progress 5 -o " + (dir_ / "x.png").string());
  EXPECT_EQ(result.exitCode, 1) << result.output;
  EXPECT_NE(result.output.find("bad.jpg"), std::string::npos) << result.output;
}

}  // namespace
