// Where TImageShow puts its frame, and what it paints around it.

#include <gtest/gtest.h>

#include "ImageShowFixture.h"
#include "gfx/Color.h"
#include "transitions/ImageShow.h"

namespace transitions::testing {
namespace {

const gfx::Pixel kWindowColor = gfx::PixelFromColor(gfx::kColorWindow);

// A control of the given client size that shows a w x h picture.
void ShowPicture(TestShow& show, int w, int h, gfx::Pixel color = kNewColor) {
  show.SetPicture(Solid(w, h, color));
  show.SetStyle(0);
  show.Execute();
}

TEST(ImageShowPaintTest, PictureRectFollowsStretchProportionalAndCenter) {
  const struct {
    int clientW, clientH, picW, picH, frameWidth;
    bool stretch, proportional, center;
    gfx::Rect expected;
  } cases[] = {
      // Too large: shrunk to fit, aspect kept.
      {400, 400, 800, 600, 0, false, true, true, {0, 50, 400, 350}},
      {400, 400, 800, 600, 0, false, true, false, {0, 0, 400, 300}},
      // Fits: own size unless stretched.
      {400, 400, 200, 100, 0, false, true, true, {100, 150, 300, 250}},
      {400, 400, 200, 100, 0, true, true, false, {0, 0, 400, 200}},
      {400, 400, 200, 100, 0, true, false, false, {0, 0, 400, 400}},
      // Not proportional, not stretched: own size, a larger picture centred with negative offsets.
      {400, 400, 800, 600, 0, false, false, true, {-200, -100, 600, 500}},
      // The border is kept free on every side.
      {400, 300, 100, 100, 10, true, true, true, {60, 10, 340, 290}},
      {400, 300, 100, 100, 10, false, false, false, {10, 10, 110, 110}},
  };
  // Each picture also held at a quarter of its pixels each way (as a photo decoded for a small
  // place is): its own size places it all the same, and its pixels are stretched over the place.
  for (const bool fewerPixels : {false, true}) {
    for (const auto& c : cases) {
      TestShow show;
      show.SetSize(c.clientW, c.clientH);
      show.SetFrameWidth(c.frameWidth);
      show.SetStretch(c.stretch);
      show.SetProportional(c.proportional);
      show.SetCenter(c.center);
      const int pixelsW = fewerPixels ? c.picW / 4 : c.picW;
      const int pixelsH = fewerPixels ? c.picH / 4 : c.picH;
      if (fewerPixels) {
        show.SetPictureSize(c.picW, c.picH);
        EXPECT_EQ(show.PictureRectFor(c.picW, c.picH), c.expected);
        show.SetPicturePixels(Solid(pixelsW, pixelsH, kNewColor));
        show.SetStyle(0);
        show.Execute();
      } else {
        ShowPicture(show, c.picW, c.picH);
      }
      EXPECT_EQ(show.PictureRect(), c.expected)
          << c.picW << "x" << c.picH << " in " << c.clientW << "x" << c.clientH << " stretch " << c.stretch
          << " prop " << c.proportional << " center " << c.center << " fewer pixels " << fewerPixels;
      EXPECT_EQ(show.SourceRect(), (gfx::Rect{0, 0, pixelsW, pixelsH}));
      EXPECT_EQ(show.DisplayBitmap().Width(), pixelsW) << "the frame has the pixels the picture has";
    }
  }
}

// AutoSize follows the picture's own size, known before its pixels.
TEST(ImageShowPaintTest, AutoSizeFollowsThePicturesOwnSize) {
  TestShow show;
  show.SetFrameWidth(3);
  show.SetAutoSize(true);
  show.SetPictureSize(640, 480);
  EXPECT_EQ(show.Width(), 646);
  EXPECT_EQ(show.Height(), 486);
  show.SetSize(100, 100);
  show.SetPicturePixels(Solid(80, 60, kNewColor));
  EXPECT_EQ(show.Width(), 100) << "the pixels coming later change no size";
  int width = 0;
  int height = 0;
  ASSERT_TRUE(show.CanAutoSize(width, height));
  EXPECT_EQ(width, 646);
  EXPECT_EQ(height, 486);
}

TEST(ImageShowPaintTest, LayoutChangesMoveTheFrameAndAskForARepaint) {
  TestShow show;
  show.SetSize(400, 400);
  show.SetProportional(true);
  ShowPicture(show, 800, 600);
  Recorder rec;
  rec.Attach(show);
  show.SetCenter(true);
  EXPECT_EQ(show.PictureRect(), (gfx::Rect{0, 50, 400, 350}));
  show.SetSize(200, 400);
  EXPECT_EQ(show.PictureRect(), (gfx::Rect{0, 125, 200, 275}));
  EXPECT_EQ(rec.invalidated.size(), 2u);
}

// Background picture of 3 x 2: columns coded by x, rows by y.
gfx::Bitmap Tile() {
  gfx::Bitmap tile(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) tile.Set(x, y, 0xFF000000u | static_cast<gfx::Pixel>(y * 16 + x + 1));
  return tile;
}

TEST(ImageShowPaintTest, BackgroundModes) {
  const gfx::Bitmap tile = Tile();
  const gfx::Rect rect{1, 1, 8, 6};
  gfx::Bitmap stretched(7, 5);
  gfx::Stretch(stretched, 0, 0, 7, 5, tile, 0, 0, 3, 2);
  struct Case {
    TBackgroundMode mode;
    bool withPicture;
  };
  for (const Case c : {Case{bmNone, true}, Case{bmTiled, true}, Case{bmStretched, true},
                       Case{bmCentered, true}, Case{bmTiled, false}}) {
    TImageShow show;
    show.SetBgMode(c.mode);
    if (c.withPicture) show.SetBgPicture(tile);
    gfx::Bitmap canvas(10, 8, 0xFFEEEEEE);
    show.PaintBackground(canvas, rect);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        gfx::Pixel expected = rect.Contains(x, y) ? kWindowColor : 0xFFEEEEEE;
        if (c.withPicture && rect.Contains(x, y)) {
          const int rx = x - rect.left;
          const int ry = y - rect.top;
          if (c.mode == bmTiled) expected = tile.At(rx % 3, ry % 2);
          if (c.mode == bmStretched) expected = stretched.At(rx, ry);
        }
        // Centred: at ((7 - 3) / 2, (5 - 2) / 2) = (2, 1) from the canvas origin, not from rect.
        if (c.mode == bmCentered && x >= 2 && x < 5 && y >= 1 && y < 3) expected = tile.At(x - 2, y - 1);
        EXPECT_EQ(canvas.At(x, y), expected) << "mode " << int(c.mode) << " at " << x << "," << y;
      }
  }
}

TEST(ImageShowPaintTest, TilesStayOnTheirGridWhenTheCanvasOriginMoves) {
  TImageShow show;
  show.SetBgPicture(Tile());
  gfx::Bitmap whole(12, 9);
  show.PaintBackground(whole, gfx::Rect{0, 0, 12, 9});
  gfx::Bitmap piece(5, 4);
  show.PaintBackground(piece, gfx::Rect{0, 0, 12, 9}, gfx::Point{-4, -3});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(piece.At(x, y), whole.At(x + 4, y + 3)) << x << "," << y;
}

TEST(ImageShowPaintTest, PaintControlDrawsFrameBorderAndBackground) {
  TestShow show;
  show.SetSize(12, 10);
  show.SetFrameWidth(2);
  show.SetFrameColor(0x000000FF);  // red, stored as the album stores colours
  show.SetCenter(true);
  show.SetBgMode(bmNone);
  show.SetBgPicture(Tile());
  ShowPicture(show, 4, 2);
  ASSERT_EQ(show.PictureRect(), (gfx::Rect{4, 4, 8, 6}));
  gfx::Bitmap canvas(12, 10);
  show.PaintControl(canvas);
  const gfx::Rect border{2, 2, 10, 8};
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      gfx::Pixel expected = kWindowColor;
      if (border.Contains(x, y)) expected = gfx::MakePixel(255, 0, 0);
      if (show.PictureRect().Contains(x, y)) expected = kNewColor;
      EXPECT_EQ(canvas.At(x, y), expected) << x << "," << y;
    }

  // A paint request inside the picture draws only the frame (the fast path of a run).
  gfx::Bitmap fast(12, 10, 0xFF000000);
  show.Paint(fast, gfx::Rect{5, 4, 7, 6});
  EXPECT_EQ(fast.At(4, 4), kNewColor);
  EXPECT_EQ(fast.At(0, 0), 0xFF000000u);
  show.Paint(fast, show.ClientRect());
  EXPECT_EQ(fast, canvas);
}

TEST(ImageShowPaintTest, StretchedFrameIsScaledNearestNeighbour) {
  TestShow show;
  show.SetSize(8, 4);
  show.SetStretch(true);
  gfx::Bitmap picture(2, 2);
  picture.Set(0, 0, 0xFF000001);
  picture.Set(1, 0, 0xFF000002);
  picture.Set(0, 1, 0xFF000003);
  picture.Set(1, 1, 0xFF000004);
  show.SetPicture(picture);
  show.SetStyle(0);
  show.Execute();
  gfx::Bitmap canvas(8, 4);
  show.PaintControl(canvas);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(canvas.At(x, y), picture.At(x / 4, y / 2)) << x << "," << y;
}

TEST(ImageShowPaintTest, OldPictureFromTheBackgroundIsThePieceUnderTheFrame) {
  TestShow show;
  show.SetSize(12, 9);
  show.SetCenter(true);
  show.SetBgPicture(Tile());
  show.SetPicture(Solid(4, 2, kNewColor));
  show.SetManual(true);
  gfx::Bitmap oldPicture;
  show.OnStart = [&](TImageShow&, const gfx::Bitmap&, gfx::Bitmap& screen) { oldPicture = screen; };
  show.Execute();
  ASSERT_EQ(show.PictureRect(), (gfx::Rect{4, 3, 8, 5}));
  gfx::Bitmap whole(12, 9);
  show.PaintBackground(whole, show.ClientRect());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(oldPicture.At(x, y), whole.At(x + 4, y + 3)) << x << "," << y;
  EXPECT_EQ(show.DisplayBitmap(), oldPicture);

  // A new background during the manual run re-renders the old picture and the frame on show.
  show.SetProgress(50);
  show.SetBgPicture(Solid(1, 1, kBackColor));
  EXPECT_EQ(show.DisplayBitmap().At(3, 1), kBackColor);
  EXPECT_EQ(show.DisplayBitmap().At(0, 1), kNewColor);
  show.Stop();
}

TEST(ImageShowPaintTest, AutoSizeFitsThePictureAndBorder) {
  TImageShow show;
  int reported = 0;
  show.SetHooks(
      ShowHooks{.repaintNow = nullptr, .invalidate = nullptr, .resized = [&](int w, int) { reported = w; }});
  show.SetAutoSize(true);
  show.SetPicture(Solid(30, 20, kNewColor));
  EXPECT_EQ(show.Width(), 30);
  EXPECT_EQ(show.Height(), 20);
  show.SetFrameWidth(3);
  EXPECT_EQ(show.Width(), 36);
  EXPECT_EQ(show.Height(), 26);
  EXPECT_EQ(reported, 36);
}

}  // namespace
}  // namespace transitions::testing
