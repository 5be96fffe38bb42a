#include <algorithm>
#include <cmath>

#include "DemoMedia.h"
#include "DemoPainting.h"

// The inner-page photographs: each is a landscape described by one line of a table (sky, a sun or
// moon, clouds or stars, up to three ranges of hills, perhaps a lake mirroring them) and painted
// back to front.
namespace demo {

namespace {

struct Hills {
  double base;       // mean height of the ridge, as a fraction of the picture height
  double amplitude;  // in pixels
  double waviness;   // larger is more jagged
  gfx::Pixel top, bottom;
};

struct Scene {
  gfx::Pixel skyTop, skyBottom;
  double sunX, sunY, sunRadius;  // fractions of the width / height; radius in pixels, 0 for none
  gfx::Pixel sun;
  int clouds;  // number of clouds
  int stars;   // number of stars
  Hills hills[3];
  double waterLine;  // fraction of the height where a lake starts; 0 for none
  gfx::Pixel water;
  bool aurora = false;
};

constexpr gfx::Pixel Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return gfx::MakePixel(r, g, b);
}

const Scene kScenes[kPhotoCount] = {
    // Dawn over the mountains.
    {Rgb(92, 110, 170),
     Rgb(250, 180, 150),
     0.7,
     0.52,
     34,
     Rgb(255, 236, 200),
     3,
     0,
     {{0.55, 60, 3.0, Rgb(150, 120, 160), Rgb(170, 140, 170)},
      {0.68, 40, 2.0, Rgb(100, 80, 120), Rgb(120, 90, 130)},
      {0.82, 25, 1.2, Rgb(60, 50, 80), Rgb(40, 30, 60)}},
     0,
     0},
    // Green hills at noon.
    {Rgb(70, 140, 220),
     Rgb(190, 225, 250),
     0.2,
     0.18,
     28,
     Rgb(255, 255, 235),
     5,
     0,
     {{0.58, 30, 1.0, Rgb(120, 170, 90), Rgb(100, 150, 70)},
      {0.7, 35, 0.8, Rgb(80, 150, 60), Rgb(60, 130, 50)},
      {0.85, 20, 0.7, Rgb(50, 120, 40), Rgb(30, 90, 30)}},
     0,
     0},
    // Sunset over the sea.
    {Rgb(60, 40, 100),
     Rgb(250, 140, 60),
     0.5,
     0.6,
     45,
     Rgb(255, 220, 120),
     2,
     0,
     {{0.62, 14, 1.5, Rgb(70, 40, 60), Rgb(60, 30, 50)}, {}, {}},
     0.66,
     Rgb(70, 50, 90)},
    // Moonlit night.
    {Rgb(8, 12, 40),
     Rgb(40, 60, 110),
     0.78,
     0.2,
     24,
     Rgb(240, 240, 220),
     0,
     140,
     {{0.7, 40, 1.6, Rgb(20, 28, 50), Rgb(14, 18, 36)}, {0.85, 25, 2.5, Rgb(8, 10, 20), Rgb(4, 4, 10)}, {}},
     0,
     0},
    // Desert dunes.
    {Rgb(120, 170, 220),
     Rgb(235, 225, 200),
     0.85,
     0.15,
     30,
     Rgb(255, 250, 230),
     0,
     0,
     {{0.6, 35, 0.6, Rgb(225, 180, 120), Rgb(210, 160, 100)},
      {0.72, 40, 0.5, Rgb(215, 160, 95), Rgb(195, 140, 80)},
      {0.86, 30, 0.45, Rgb(200, 140, 80), Rgb(170, 110, 60)}},
     0,
     0},
    // A lake among blue mountains.
    {Rgb(90, 150, 210),
     Rgb(210, 230, 245),
     0.3,
     0.2,
     0,
     0,
     4,
     0,
     {{0.4, 70, 3.5, Rgb(120, 140, 170), Rgb(140, 160, 185)},
      {0.5, 45, 2.2, Rgb(70, 100, 90), Rgb(60, 90, 70)},
      {}},
     0.6,
     Rgb(60, 110, 140)},
    // Autumn hills under a golden sky.
    {Rgb(230, 170, 90),
     Rgb(250, 225, 170),
     0.6,
     0.35,
     40,
     Rgb(255, 245, 210),
     2,
     0,
     {{0.55, 35, 1.2, Rgb(200, 120, 50), Rgb(190, 110, 40)},
      {0.68, 35, 1.4, Rgb(170, 70, 40), Rgb(150, 60, 30)},
      {0.84, 25, 1.1, Rgb(110, 60, 30), Rgb(80, 40, 20)}},
     0,
     0},
    // Misty morning: ridges fading with distance.
    {Rgb(200, 210, 220),
     Rgb(235, 238, 240),
     0.4,
     0.3,
     26,
     Rgb(250, 250, 245),
     0,
     0,
     {{0.45, 45, 2.0, Rgb(170, 185, 195), Rgb(175, 190, 200)},
      {0.6, 45, 2.0, Rgb(130, 150, 165), Rgb(135, 155, 170)},
      {0.77, 40, 2.0, Rgb(80, 100, 115), Rgb(70, 90, 105)}},
     0,
     0},
    // A tropical lagoon.
    {Rgb(40, 160, 230),
     Rgb(180, 235, 250),
     0.15,
     0.15,
     30,
     Rgb(255, 255, 240),
     6,
     0,
     {{0.57, 22, 1.3, Rgb(60, 140, 70), Rgb(40, 110, 60)}, {}, {}},
     0.6,
     Rgb(40, 190, 200)},
    // Snow fields.
    {Rgb(150, 190, 235),
     Rgb(230, 240, 250),
     0.75,
     0.22,
     22,
     Rgb(255, 255, 255),
     3,
     0,
     {{0.5, 60, 2.8, Rgb(235, 240, 250), Rgb(200, 215, 235)},
      {0.68, 35, 1.0, Rgb(245, 248, 252), Rgb(210, 222, 240)},
      {0.85, 20, 0.8, Rgb(250, 252, 255), Rgb(220, 230, 245)}},
     0,
     0},
    // Northern lights over a dark lake.
    {Rgb(10, 40, 50),
     Rgb(30, 120, 100),
     0,
     0,
     0,
     0,
     0,
     90,
     {{0.62, 30, 2.4, Rgb(10, 20, 25), Rgb(6, 12, 16)}, {}, {}},
     0.7,
     Rgb(15, 50, 55),
     true},
    // Lavender at dusk.
    {Rgb(90, 70, 150),
     Rgb(250, 170, 170),
     0.35,
     0.45,
     30,
     Rgb(255, 230, 200),
     2,
     0,
     {{0.55, 18, 1.0, Rgb(110, 80, 130), Rgb(100, 70, 120)},
      {0.64, 10, 0.6, Rgb(140, 100, 190), Rgb(120, 80, 170)},
      {0.8, 8, 0.5, Rgb(120, 70, 170), Rgb(80, 40, 120)}},
     0,
     0},
};

// A ridge line: a few sines with random phases, so no two hills look alike.
void PaintHills(gfx::Bitmap& bitmap, const Hills& hills, Dice& dice) {
  if (hills.base == 0) return;
  const double p1 = dice.Range(0, 6.28), p2 = dice.Range(0, 6.28), p3 = dice.Range(0, 6.28);
  const double base = hills.base * bitmap.Height(), f = hills.waviness / bitmap.Width() * 6.28;
  FillBelow(
      bitmap,
      [&](int x) {
        return base - hills.amplitude * (0.6 * std::sin(f * x + p1) + 0.3 * std::sin(2.7 * f * x + p2) +
                                         0.1 * std::sin(7.3 * f * x + p3));
      },
      hills.top, hills.bottom);
}

void PaintClouds(gfx::Bitmap& bitmap, int count, Dice& dice) {
  for (int i = 0; i < count; ++i) {
    const double x = dice.Range(0, bitmap.Width()), y = dice.Range(0.08, 0.35) * bitmap.Height();
    for (int puff = 0; puff < 6; ++puff)
      SoftDisc(bitmap, x + dice.Range(-40, 40), y + dice.Range(-8, 8), dice.Range(14, 26), Rgb(255, 255, 255),
               0.5, 10);
  }
}

void PaintStars(gfx::Bitmap& bitmap, int count, Dice& dice) {
  for (int i = 0; i < count; ++i)
    SoftDisc(bitmap, dice.Range(0, bitmap.Width()), dice.Range(0, 0.55) * bitmap.Height(),
             dice.Range(0.4, 1.3), Rgb(255, 255, 230), dice.Range(0.5, 1.0));
}

// Curtains of green light for the night-sky scene.
void PaintAurora(gfx::Bitmap& bitmap) {
  for (int x = 0; x < bitmap.Width(); ++x) {
    const double crest = bitmap.Height() * (0.25 + 0.08 * std::sin(x * 0.012) + 0.03 * std::sin(x * 0.05));
    for (int y = 0; y < bitmap.Height() * 0.6; ++y) {
      const double d = (y - crest) / 60.0;
      bitmap.Set(x, y, Mix(bitmap.At(x, y), Rgb(120, 255, 170), 0.55 * std::exp(-d * d)));
    }
  }
}

// Mirrors what lies above the water line into the lake, with ripples and the water's own colour.
void PaintLake(gfx::Bitmap& bitmap, double waterLine, gfx::Pixel water) {
  const int line = static_cast<int>(waterLine * bitmap.Height());
  for (int y = line; y < bitmap.Height(); ++y) {
    const int depth = y - line;
    const int from = std::max(0, line - 1 - depth);
    const int ripple = static_cast<int>(3 * std::sin(depth * 0.7));
    for (int x = 0; x < bitmap.Width(); ++x) {
      const int sx = std::clamp(x + ripple, 0, bitmap.Width() - 1);
      bitmap.Set(x, y, Mix(bitmap.At(sx, from), water, 0.35 + 0.4 * depth / (bitmap.Height() - line)));
    }
  }
}

}  // namespace

gfx::Bitmap Photo(int index) {
  const Scene& scene = kScenes[index];
  gfx::Bitmap bitmap(kPhotoWidth, kPhotoHeight);
  Dice dice(1000 + static_cast<uint32_t>(index));
  VerticalGradient(bitmap, bitmap.Bounds(), scene.skyTop, scene.skyBottom);
  if (scene.stars) PaintStars(bitmap, scene.stars, dice);
  if (scene.aurora) PaintAurora(bitmap);
  if (scene.sunRadius > 0) {
    const double x = scene.sunX * kPhotoWidth, y = scene.sunY * kPhotoHeight;
    SoftDisc(bitmap, x, y, scene.sunRadius * 3, scene.sun, 0.25, scene.sunRadius * 3);  // glow
    SoftDisc(bitmap, x, y, scene.sunRadius, scene.sun, 1.0, 1.5);
  }
  PaintClouds(bitmap, scene.clouds, dice);
  for (const Hills& hills : scene.hills) PaintHills(bitmap, hills, dice);
  if (scene.waterLine > 0) PaintLake(bitmap, scene.waterLine, scene.water);
  Grain(bitmap, 2, dice);
  return bitmap;
}

}  // namespace demo
