#include "bookview/PictureAtDrawnSize.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "bookview/BitmapImage.h"
#include "gfx/JpegScaled.h"

namespace bookview {

namespace {

int DeviceLength(int length, double deviceRatio, int most) {
  const double device = std::ceil(std::max(length, 0) * std::max(deviceRatio, 1.0));
  return static_cast<int>(std::clamp(device, 1.0, static_cast<double>(std::max(most, 1))));
}

// The bitmap shrunk to exactly width x height by averaging (Qt's smooth scaling), so that no
// detail of the picture is dropped as a nearest-pixel shrink would.
gfx::Bitmap ShrunkTo(gfx::Bitmap bitmap, int width, int height) {
  if (bitmap.Width() == width && bitmap.Height() == height) return bitmap;
  const QImage shrunk = ImageOf(bitmap)
                            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
  gfx::Bitmap result(shrunk.width(), shrunk.height());
  for (int y = 0; y < result.Height(); ++y)
    std::memcpy(result.Row(y), shrunk.constScanLine(y), static_cast<size_t>(result.Width()) * 4);
  return result;
}

}  // namespace

gfx::JpegSize DrawnPictureSize(const transitions::TImageShow& show, double deviceRatio) {
  const int width = show.PictureWidth();
  const int height = show.PictureHeight();
  if (width <= 0 || height <= 0) return {};
  const gfx::Rect rect = show.PictureRectFor(width, height);
  return {DeviceLength(rect.Width(), deviceRatio, width), DeviceLength(rect.Height(), deviceRatio, height)};
}

int64_t KeptPicturePixels(gfx::JpegSize drawn) {
  return 2 * static_cast<int64_t>(drawn.width) * drawn.height;
}

int64_t PictureObjectPixels(int width, int height, gfx::JpegSize drawn) {
  const auto side = [](int length) {
    return std::clamp<int64_t>(length, 0, transitions::TImageShow::kMaxSide);
  };
  return side(width) * side(height) + KeptPicturePixels(drawn);
}

void GivePicturePixels(transitions::TImageShow& show, const album::Picture& picture, gfx::JpegSize drawn) {
  if (picture.IsEmpty() || drawn.width <= 0 || drawn.height <= 0) return;
  gfx::Bitmap decoded = gfx::DecodeJpegAtLeast(picture.Compressed(), drawn.width, drawn.height);
  const int width = std::min(drawn.width, decoded.Width());
  const int height = std::min(drawn.height, decoded.Height());
  // Moved, not copied: a photo decoded at exactly its drawn size is kept as it came.
  show.SetPicturePixels(ShrunkTo(std::move(decoded), width, height));
}

}  // namespace bookview
