/*
 * Checks that the web engine's transition frames match, pixel for pixel, those TImageShow draws
 * from the same two pictures, and that the engine refuses arguments out of range. Both sides get
 * their pictures from FillEnginePattern and the same random seed, so a difference comes from the
 * drawing or the pixel conversion.
 */
#include "webbook/engine/TransitionFrames.h"

#include <gtest/gtest.h>

#include <vector>

#include "transitions/ImageShow.h"
#include "transitions/Random.h"
#include "transitions/StyleTable.h"
#include "webbook/EnginePattern.h"

namespace {

constexpr int kWidth = 53;
constexpr int kHeight = 37;
constexpr uint32_t kSeed = 777;

gfx::Bitmap PatternBitmap(int picture) {
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
  FillEnginePattern(rgba.data(), kWidth, kHeight, picture);
  gfx::Bitmap bitmap(kWidth, kHeight);
  webbook::RgbaToBitmap(rgba.data(), bitmap);
  return bitmap;
}

// The web page's frames are the picture control's frames: every style, at progress points from
// the first to the last, with the random effects seeded alike.
TEST(TransitionFramesTest, FramesEqualThePictureControlsFrames) {
  webbook::TransitionFrames frames;
  ASSERT_TRUE(frames.Open(kWidth, kHeight));
  FillEnginePattern(frames.OldPixels(), kWidth, kHeight, 0);
  FillEnginePattern(frames.NewPixels(), kWidth, kHeight, 1);
  // Taken only after both buffers are filled: picture 0 is the old page and picture 1 the new one,
  // as in the show below.
  frames.TakePictures();

  for (int style = 1; style <= transitions::kStyleCount; ++style) {
    transitions::TImageShow show;
    show.OnBeforeNewFrame = [](transitions::TImageShow&, const gfx::Bitmap&, gfx::Bitmap&) {
      // Seeded before each new frame, because Draw is given the seed on every call too.
      transitions::SetRandomSeed(kSeed);
    };
    show.SetPicture(PatternBitmap(0));
    // Style 0 puts picture 0 on display without a transition, so the styled run starts from it.
    show.SetStyle(0);
    show.Execute();
    show.SetPicture(PatternBitmap(1));
    show.SetStyle(style);
    show.SetManual(true);
    show.Execute();
    for (int progress : {0, 3, 50, 98, 100}) {
      show.SetProgress(progress);
      ASSERT_TRUE(frames.Draw(style, progress, kSeed));
      ASSERT_EQ(frames.Frame(), show.DisplayBitmap()) << "style " << style << " at " << progress;
    }
  }
}

TEST(TransitionFramesTest, RefusesWhatItCannotDraw) {
  webbook::TransitionFrames frames;
  EXPECT_FALSE(frames.Draw(1, 50, kSeed)) << "nothing opened";
  EXPECT_FALSE(frames.Open(0, 10));
  EXPECT_FALSE(frames.Open(10, webbook::TransitionFrames::kMaxSide + 1));
  ASSERT_TRUE(frames.Open(4, 3));
  EXPECT_FALSE(frames.Draw(0, 50, kSeed));
  EXPECT_FALSE(frames.Draw(transitions::kStyleCount + 1, 50, kSeed));
  EXPECT_FALSE(frames.Draw(1, -1, kSeed));
  EXPECT_FALSE(frames.Draw(1, 101, kSeed));
  // The last valid progress still draws, so the refusals above come from their arguments and leave
  // the object usable.
  EXPECT_TRUE(frames.Draw(1, 100, kSeed));
}

TEST(TransitionFramesTest, RgbaRoundTripKeepsTheColours) {
  const uint8_t rgba[8] = {10, 20, 30, 255, 200, 100, 0, 255};
  gfx::Bitmap bitmap(2, 1);
  webbook::RgbaToBitmap(rgba, bitmap);
  // Checked on its own because red and blue swapped in both conversions would cancel out in the
  // round trip.
  EXPECT_EQ(bitmap.At(0, 0), gfx::MakePixel(10, 20, 30));
  uint8_t back[8] = {};
  webbook::BitmapToRgba(bitmap, back);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 8), std::vector<uint8_t>(rgba, rgba + 8));
}

}  // namespace
