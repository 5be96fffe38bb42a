#include "DemoMedia.h"
#include "DemoPainting.h"

#include <cmath>

// The skin pictures: a leather cover with a gold frame and medallion, cream paper pages that
// darken towards the book's fold, and two dark backgrounds.
namespace demo {

namespace {

constexpr int kPageWidth = 467;
constexpr int kPageHeight = 594;

const gfx::Pixel kGold = gfx::MakePixel(212, 175, 92);
const gfx::Pixel kPaper = gfx::MakePixel(246, 238, 220);

gfx::Bitmap Leather(gfx::Pixel top, gfx::Pixel bottom, uint32_t seed) {
  gfx::Bitmap bitmap(kPageWidth, kPageHeight);
  VerticalGradient(bitmap, bitmap.Bounds(), top, bottom);
  Dice dice(seed);
  Grain(bitmap, 6, dice);
  return bitmap;
}

// Paper with its fold on the given side (x of the fold).
gfx::Bitmap Paper(int foldX, uint32_t seed) {
  gfx::Bitmap bitmap(kPageWidth, kPageHeight);
  VerticalGradient(bitmap, bitmap.Bounds(), Shade(kPaper, 4), Shade(kPaper, -10));
  Dice dice(seed);
  Grain(bitmap, 3, dice);
  EdgeShadow(bitmap, foldX, 60, 0.28);
  Frame(bitmap, 14, 1, gfx::MakePixel(200, 184, 150));
  return bitmap;
}

}  // namespace

gfx::Bitmap FrontCoverPicture() {
  gfx::Bitmap bitmap = Leather(gfx::MakePixel(128, 30, 36), gfx::MakePixel(82, 16, 22), 11);
  Frame(bitmap, 18, 3, kGold);
  Frame(bitmap, 28, 1, kGold);
  EdgeShadow(bitmap, 0, 26, 0.45);  // the spine
  const double cx = kPageWidth / 2.0, cy = kPageHeight * 0.42;
  Ring(bitmap, cx, cy, 88, 92, kGold);
  Ring(bitmap, cx, cy, 76, 78, kGold);
  for (int i = 0; i < 12; ++i) {  // a wreath of small discs between the rings
    const double angle = i * 3.14159265358979 / 6;
    SoftDisc(bitmap, cx + 84 * std::cos(angle), cy + 84 * std::sin(angle), 3.2, kGold, 1.0);
  }
  SoftDisc(bitmap, cx, cy, 30, kGold, 0.9, 2.0);
  SoftDisc(bitmap, cx, cy, 22, gfx::MakePixel(128, 30, 36), 1.0, 2.0);
  for (int i = 0; i < 3; ++i)  // three bars where a title would stand
    VerticalGradient(bitmap, gfx::Rect::FromSize(133 + 20 * i, 430 + 18 * i, 201 - 40 * i, 4), kGold, kGold);
  return bitmap;
}

gfx::Bitmap BackCoverPicture() {
  gfx::Bitmap bitmap = Leather(gfx::MakePixel(104, 24, 30), gfx::MakePixel(70, 14, 20), 12);
  Frame(bitmap, 18, 2, kGold);
  EdgeShadow(bitmap, kPageWidth - 1, 26, 0.45);
  SoftDisc(bitmap, kPageWidth / 2.0, kPageHeight - 70, 9, kGold, 0.9);
  return bitmap;
}

gfx::Bitmap LeftPagePicture() {
  return Paper(kPageWidth - 1, 13);
}

gfx::Bitmap RightPagePicture() {
  return Paper(0, 14);
}

gfx::Bitmap SeventhPicture() {
  gfx::Bitmap bitmap(1024, 645);
  VerticalGradient(bitmap, bitmap.Bounds(), kPaper, Shade(kPaper, -18));
  Dice dice(15);
  Grain(bitmap, 3, dice);
  EdgeShadow(bitmap, 512, 70, 0.3);
  return bitmap;
}

gfx::Bitmap SlideShowPicture() {
  gfx::Bitmap bitmap(961, 612);
  VerticalGradient(bitmap, bitmap.Bounds(), gfx::MakePixel(42, 52, 70), gfx::MakePixel(12, 14, 22));
  SoftDisc(bitmap, 480, 250, 330, gfx::MakePixel(80, 96, 124), 0.35, 260);  // a soft light in the middle
  Dice dice(16);
  Grain(bitmap, 2, dice);
  return bitmap;
}

}  // namespace demo
