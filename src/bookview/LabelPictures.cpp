#include "bookview/LabelPictures.h"

#include <QBrush>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "bookview/BitmapImage.h"

namespace bookview {

namespace {

// Where a pixel of a picture stretched over `length` pixels takes from: the picture's pixel `from`
// and the next, `weight` / 256 of the way to the next. Worked out from the pixel's own position,
// never from its neighbour's, so that every part of a label is drawn with the same pixels.
struct Sample {
  int from = 0;
  int next = 0;
  int weight = 0;
};

Sample SampleAt(int position, int length, int pictureLength) {
  // The centre of the pixel, in 1/256 picture pixels, less half a pixel: where between two
  // picture pixels' centres it lies.
  const int64_t at = ((2 * static_cast<int64_t>(position) + 1) * pictureLength * 256) / (2 * length) - 128;
  if (at <= 0) return {0, 0, 0};
  const int from = static_cast<int>(std::min<int64_t>(at >> 8, pictureLength - 1));
  return {from, std::min(from + 1, pictureLength - 1), static_cast<int>(at & 255)};
}

// A byte `weight` / 256 of the way from `p` to `q`: p + ((q - p) * weight + 128) / 256 rounded
// down, worked out as (p * (256 - weight) + q * weight + 128) / 256, which never leaves 16 bits, so
// that the compiler does many bytes at once.
inline uint8_t ByteBetween(uint8_t p, uint8_t q, uint16_t weight) {
  return static_cast<uint8_t>(
      static_cast<uint16_t>(p * static_cast<uint16_t>(256 - weight) + q * weight + 128) >> 8);
}

// The picture stretched over `box` (label coordinates), smoothly, into `target`, which holds the
// label from `corner` on.
void DrawStretched(QImage& target, QPoint corner, const QImage& source, const QRect& box) {
  const QRect part = box.intersected(QRect(corner, target.size()));
  if (part.isEmpty()) return;
  // Our pictures are opaque RGB32, read as they are: their pixels count as opaque whatever their
  // alpha byte holds, so every pixel drawn is opaque. Any other picture is converted first.
  const bool opaque = source.format() == QImage::Format_RGB32;
  const QImage picture = opaque || source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRgb alpha = opaque ? 0xff000000u : 0u;
  std::vector<Sample> columns;
  columns.reserve(static_cast<size_t>(part.width()));
  for (int x = part.left(); x <= part.right(); ++x)
    columns.push_back(SampleAt(x - box.left(), box.width(), picture.width()));
  // Each row of the picture's columns that are sampled is first blended between its two picture
  // rows, then each pixel between two columns: both byte by byte.
  const int firstColumn = columns.front().from, lastColumn = columns.back().next;
  const std::size_t bytes = 4 * static_cast<std::size_t>(lastColumn - firstColumn + 1);
  const std::size_t width = columns.size();
  std::vector<uint8_t> between(bytes);
  std::vector<QRgb> left(width), right(width);
  std::vector<uint16_t> columnWeights(4 * width);
  for (std::size_t x = 0; x < width; ++x)
    std::fill_n(columnWeights.begin() + static_cast<std::ptrdiff_t>(4 * x), 4,
                static_cast<uint16_t>(columns[x].weight));
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const Sample row = SampleAt(y - box.top(), box.height(), picture.height());
    const uint8_t* upper = picture.constScanLine(row.from) + 4 * static_cast<std::size_t>(firstColumn);
    const uint8_t* lower = picture.constScanLine(row.next) + 4 * static_cast<std::size_t>(firstColumn);
    const auto rowWeight = static_cast<uint16_t>(row.weight);
    for (std::size_t i = 0; i < bytes; ++i) between[i] = ByteBetween(upper[i], lower[i], rowWeight);
    const auto* blended = reinterpret_cast<const QRgb*>(between.data());
    for (std::size_t x = 0; x < width; ++x) {
      left[x] = blended[columns[x].from - firstColumn];
      right[x] = blended[columns[x].next - firstColumn];
    }
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y - corner.y())) + (part.left() - corner.x());
    const auto* from = reinterpret_cast<const uint8_t*>(left.data());
    const auto* next = reinterpret_cast<const uint8_t*>(right.data());
    auto* bytesOut = reinterpret_cast<uint8_t*>(out);
    for (std::size_t i = 0; i < 4 * width; ++i) bytesOut[i] = ByteBetween(from[i], next[i], columnWeights[i]);
    if (alpha != 0)
      for (std::size_t x = 0; x < width; ++x) out[x] |= alpha;
  }
}

}  // namespace

void DrawPicture(QImage& target, QPoint corner, const album::Picture& picture, const QRect& box,
                 PictureFit fit) {
  if (picture.IsEmpty()) return;
  const QImage image = ImageOf(picture.Pixels());
  if (image.isNull()) return;
  if (fit == PictureFit::stretched) {
    DrawStretched(target, corner, image, box);
    return;
  }
  QPainter painter(&target);
  painter.translate(-corner.x(), -corner.y());
  switch (fit) {
    case PictureFit::tiled: {
      QBrush brush(image);
      brush.setTransform(QTransform::fromTranslate(box.left(), box.top()));
      painter.fillRect(box, brush);
      break;
    }
    case PictureFit::stretched:
      break;
    case PictureFit::centred:
      painter.drawImage(box.left() + (box.width() - image.width()) / 2,
                        box.top() + (box.height() - image.height()) / 2, image);
      break;
    case PictureFit::corner:
      painter.drawImage(box.topLeft(), image);
      break;
  }
}

void FillPixels(QImage& image, QRgb pixel) {
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::fill(row, row + image.width(), pixel);
  }
}

PictureFit FitOf(int32_t mode) {
  switch (mode) {
    case 0:
      return PictureFit::tiled;
    case 1:
      return PictureFit::stretched;
    case 3:
      return PictureFit::corner;
    default:
      return PictureFit::centred;
  }
}

}  // namespace bookview
