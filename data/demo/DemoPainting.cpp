/*
 * Paints the demo pictures into bitmaps the caller passes in. The disc, ring and hill fills turn a
 * pixel's distance from an outline into coverage and hand it to Blend, which drops points outside
 * the picture and mixes the rest. Each call paints over what is already there, so callers work
 * from back to front. Grain draws from the caller's Dice, so earlier draws change its pattern.
 */
#include "DemoPainting.h"

#include <algorithm>
#include <cmath>

namespace demo {

// Zero would map to itself for ever, which is why the constructor turns seed 0 into 1; from a
// nonzero state the shifts never reach zero.
uint32_t Dice::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double Dice::Unit() {
  // Dividing by 2^32 keeps even the largest draw, 4294967295, below 1.
  return Next() / 4294967296.0;
}

namespace {

uint8_t Channel(double value) {
  // Clamped before rounding: 300 becomes 255, then 255.5, which truncates to 255 and still fits
  // the byte.
  return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);
}

// Blends colour over the pixel at (x, y) with opacity alpha; points outside are ignored.
void Blend(gfx::Bitmap& bitmap, int x, int y, gfx::Pixel colour, double alpha) {
  if (alpha <= 0 || !bitmap.Bounds().Contains(x, y)) return;
  bitmap.Set(x, y, Mix(bitmap.At(x, y), colour, std::min(alpha, 1.0)));
}

}  // namespace

gfx::Pixel Mix(gfx::Pixel a, gfx::Pixel b, double t) {
  // The bytes widen to int, so a falling channel works: 200 to 100 at t = 0.25 gives 175.
  const auto mix = [t](uint8_t u, uint8_t v) { return Channel(u + (v - u) * t); };
  return gfx::MakePixel(mix(gfx::RedOf(a), gfx::RedOf(b)), mix(gfx::GreenOf(a), gfx::GreenOf(b)),
                        mix(gfx::BlueOf(a), gfx::BlueOf(b)));
}

gfx::Pixel Shade(gfx::Pixel p, int amount) {
  return gfx::MakePixel(Channel(gfx::RedOf(p) + amount), Channel(gfx::GreenOf(p) + amount),
                        Channel(gfx::BlueOf(p) + amount));
}

void VerticalGradient(gfx::Bitmap& bitmap, gfx::Rect rect, gfx::Pixel top, gfx::Pixel bottom) {
  rect = rect.Intersected(bitmap.Bounds());
  for (int y = rect.top; y < rect.bottom; ++y) {
    // A single row takes the top colour, as dividing by height - 1 would divide by zero.
    const gfx::Pixel colour =
        Mix(top, bottom, rect.Height() > 1 ? double(y - rect.top) / (rect.Height() - 1) : 0);
    std::fill(bitmap.Row(y) + rect.left, bitmap.Row(y) + rect.right, colour);
  }
}

void SoftDisc(gfx::Bitmap& bitmap, double cx, double cy, double radius, gfx::Pixel colour, double opacity,
              double edge) {
  const int reach = static_cast<int>(radius + edge) + 1;
  for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
    for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
      const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Half coverage lies on the radius itself: with radius 30 and edge 2, opacity is full up to
      // 29 and gone at 31.
      Blend(bitmap, x, y, colour, opacity * std::clamp((radius - distance) / edge + 0.5, 0.0, 1.0));
    }
}

void Ring(gfx::Bitmap& bitmap, double cx, double cy, double inner, double outer, gfx::Pixel colour) {
  const int reach = static_cast<int>(outer) + 2;
  for (int y = static_cast<int>(cy) - reach; y <= static_cast<int>(cy) + reach; ++y)
    for (int x = static_cast<int>(cx) - reach; x <= static_cast<int>(cx) + reach; ++x) {
      const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // The nearer of the two rims decides: for radii 76 and 78, distance 77 is fully covered and
      // 78 half.
      const double coverage = std::min(outer - distance + 0.5, distance - inner + 0.5);
      Blend(bitmap, x, y, colour, std::clamp(coverage, 0.0, 1.0));
    }
}

void FillBelow(gfx::Bitmap& bitmap, const std::function<double(int)>& surface, gfx::Pixel top,
               gfx::Pixel bottom) {
  for (int x = 0; x < bitmap.Width(); ++x) {
    const double edge = surface(x);
    for (int y = std::max(0, static_cast<int>(edge)); y < bitmap.Height(); ++y) {
      const gfx::Pixel colour = Mix(top, bottom, double(y) / bitmap.Height());
      // An edge of 10.3 covers row 10 by 0.7 and row 11 fully.
      Blend(bitmap, x, y, colour, std::clamp(y + 1 - edge, 0.0, 1.0));  // soft top edge
    }
  }
}

void Frame(gfx::Bitmap& bitmap, int inset, int thickness, gfx::Pixel colour) {
  const int w = bitmap.Width(), h = bitmap.Height();
  const gfx::Rect outer{inset, inset, w - inset, h - inset};
  const gfx::Rect inner{inset + thickness, inset + thickness, w - inset - thickness, h - inset - thickness};
  for (int y = outer.top; y < outer.bottom; ++y)
    for (int x = outer.left; x < outer.right; ++x)
      if (!inner.Contains(x, y)) bitmap.Set(x, y, colour);
}

// One draw shifts all three channels alike, so only brightness varies. Strength 2 draws 0..4 and
// moves it to -2..2; the cast to int comes first because an unsigned subtraction would wrap.
void Grain(gfx::Bitmap& bitmap, int strength, Dice& dice) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.Set(x, y, Shade(bitmap.At(x, y), static_cast<int>(dice.Next() % (2 * strength + 1)) - strength));
}

void EdgeShadow(gfx::Bitmap& bitmap, int edgeX, int width, double shade) {
  for (int x = 0; x < bitmap.Width(); ++x) {
    // Falls off on both sides of edgeX. Squaring t softens the far end: shade 0.28 over 60 pixels
    // leaves 0.07 at 30.
    const double t = 1.0 - std::abs(x - edgeX) / double(width);
    if (t <= 0) continue;
    for (int y = 0; y < bitmap.Height(); ++y)
      bitmap.Set(x, y, Mix(bitmap.At(x, y), gfx::MakePixel(0, 0, 0), shade * t * t));
  }
}

}  // namespace demo
