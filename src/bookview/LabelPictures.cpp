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

// The picture stretched over `box` (label coordinates), smoothly, into `target`, which holds the
// label from `corner` on.
void DrawStretched(QImage& target, QPoint corner, const QImage& source, const QRect& box) {
  const QRect part = box.intersected(QRect(corner, target.size()));
  if (part.isEmpty()) return;
  const QImage picture = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::vector<Sample> columns;
  columns.reserve(static_cast<size_t>(part.width()));
  for (int x = part.left(); x <= part.right(); ++x)
    columns.push_back(SampleAt(x - box.left(), box.width(), picture.width()));
  const auto mix = [](QRgb a, QRgb b, int weight) {
    const auto channel = [weight](int p, int q) { return p + (((q - p) * weight + 128) >> 8); };
    return qRgba(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)),
                 channel(qAlpha(a), qAlpha(b)));
  };
  // Each row of the picture's columns that are sampled is first blended between its two picture
  // rows, byte by byte (the compiler does many at once), then each pixel between two columns.
  const int firstColumn = columns.front().from, lastColumn = columns.back().next;
  const std::size_t bytes = 4 * static_cast<std::size_t>(lastColumn - firstColumn + 1);
  std::vector<uint8_t> between(bytes);
  for (int y = part.top(); y <= part.bottom(); ++y) {
    const Sample row = SampleAt(y - box.top(), box.height(), picture.height());
    const uint8_t* upper = picture.constScanLine(row.from) + 4 * static_cast<std::size_t>(firstColumn);
    const uint8_t* lower = picture.constScanLine(row.next) + 4 * static_cast<std::size_t>(firstColumn);
    for (std::size_t i = 0; i < bytes; ++i)
      between[i] = static_cast<uint8_t>(upper[i] + (((lower[i] - upper[i]) * row.weight + 128) >> 8));
    const auto* blended = reinterpret_cast<const QRgb*>(between.data());
    auto* out = reinterpret_cast<QRgb*>(target.scanLine(y - corner.y())) + (part.left() - corner.x());
    for (const Sample& column : columns)
      *out++ = mix(blended[column.from - firstColumn], blended[column.next - firstColumn], column.weight);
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
