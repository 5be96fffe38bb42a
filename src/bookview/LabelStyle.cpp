#include "bookview/LabelStyle.h"

#include <algorithm>

#include "album/Limits.h"
#include "bookview/LabelFont.h"
#include "gfx/Color.h"

namespace bookview {

namespace {

int Clamp(int32_t value, int low, int high) {
  return std::clamp(static_cast<int>(value), low, high);
}

// Smoothing of the character edges by quality, as grey levels: as many as sampling each pixel
// 4 x 4, 3 x 3 or 2 x 2 times gives (17, 10 or 5); no smoothing leaves two.
int CoverageLevels(album::TLabelQuality quality) {
  switch (quality) {
    case album::TLabelQuality::aqHigh:
      return 17;
    case album::TLabelQuality::aqNormal:
      return 10;
    case album::TLabelQuality::aqLow:
      return 5;
    case album::TLabelQuality::aqNone:
      return 2;
  }
  return 10;  // a value outside the enumeration: the default quality
}

}  // namespace

QColor ColorOf(int32_t colorValue) {
  const gfx::Pixel p = gfx::PixelFromColor(colorValue);
  return QColor(gfx::RedOf(p), gfx::GreenOf(p), gfx::BlueOf(p));
}

int BlurRadius(int32_t percent, int pixelSize) {
  const int p = Clamp(percent, 0, album::kMaxEffectPercent);
  if (p == 0) return 0;
  return std::clamp(p * pixelSize / 800, 1, album::kMaxBlurRadius);
}

LabelStyle StyleOf(const album::TPageLabel& label) {
  const album::TFontEffect& fx = label.Text.FontEffect;
  LabelStyle style;
  style.pixelSize = FontPixelSize(label.Font.Height);
  style.alpha = Clamp(fx.Alpha, 0, album::kMaxEffectPercent);
  style.blurRadius = BlurRadius(fx.Blur, style.pixelSize);
  style.angle = ((fx.Angle % 360) + 360) % 360;
  style.noise = Clamp(fx.Noise, 0, album::kMaxNoise);
  style.sprayRadius = Clamp(fx.Spray, 0, album::kMaxSpray);
  // A hairline on small text, growing with the characters so large titles keep a visible rim.
  style.outlineWidth = fx.Outline ? std::max(1, style.pixelSize / 24) : 0;
  style.coverageLevels = CoverageLevels(label.Text.Quality);
  const album::TShadowEffect& s = fx.Shadow;
  style.shadow.enabled = s.Enabled;
  style.shadow.blurRadius = BlurRadius(s.Blur, style.pixelSize);
  style.shadow.alpha = Clamp(s.Alpha, 0, album::kMaxEffectPercent);
  style.shadow.color = ColorOf(s.Color);
  style.shadow.offsetX = Clamp(s.OffsetX, -album::kMaxShadowOffset, album::kMaxShadowOffset);
  style.shadow.offsetY = Clamp(s.OffsetY, -album::kMaxShadowOffset, album::kMaxShadowOffset);
  return style;
}

}  // namespace bookview
