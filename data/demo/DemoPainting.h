#pragma once

#include <cstdint>
#include <functional>

#include "gfx/Bitmap.h"
#include "gfx/Rect.h"

// Small drawing helpers for the demo pictures. They favour short code over speed: the demo album
// is made once per build.
namespace demo {

// A repeatable pseudo-random sequence (xorshift), so every build makes the same album.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed ? seed : 1) {}
  uint32_t Next();
  double Unit();  // 0 <= value < 1
  double Range(double low, double high) { return low + (high - low) * Unit(); }

 private:
  uint32_t state_;
};

// Mixes two colours; t = 0 gives a, t = 1 gives b.
gfx::Pixel Mix(gfx::Pixel a, gfx::Pixel b, double t);
// Lightens (amount > 0) or darkens (amount < 0) by adding to every channel, clamped.
gfx::Pixel Shade(gfx::Pixel p, int amount);

void VerticalGradient(gfx::Bitmap& bitmap, gfx::Rect rect, gfx::Pixel top, gfx::Pixel bottom);
// A soft-edged disc blended over the picture with the given opacity (0..1) and edge width.
void SoftDisc(gfx::Bitmap& bitmap, double cx, double cy, double radius, gfx::Pixel colour, double opacity,
              double edge = 1.0);
// A ring between two radii, anti-aliased.
void Ring(gfx::Bitmap& bitmap, double cx, double cy, double inner, double outer, gfx::Pixel colour);
// Fills every pixel below surface(x), shading from 'top' at the picture's 'top' line to 'bottom'.
void FillBelow(gfx::Bitmap& bitmap, const std::function<double(int)>& surface, gfx::Pixel top,
               gfx::Pixel bottom);
// A rectangular frame 'thickness' wide, 'inset' from the edges.
void Frame(gfx::Bitmap& bitmap, int inset, int thickness, gfx::Pixel colour);
// Adds grain of the given strength (channel steps) to every pixel.
void Grain(gfx::Bitmap& bitmap, int strength, Dice& dice);
// Darkens towards one side: 'shade' at the edge x = edgeX, fading out over 'width' pixels.
void EdgeShadow(gfx::Bitmap& bitmap, int edgeX, int width, double shade);

}  // namespace demo
