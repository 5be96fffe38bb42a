/*
 * Draws text into a coverage plane, sharing the work between repeated characters. Place lays out a
 * text, counts each glyph's uses and notes its pixel; Lay then turns the outlines into masks and
 * blends them in. Place calls belong before Lay, which chooses its way by the final counts and
 * does not clear the placed list.
 */
#include "bookview/GlyphMasks.h"

#include <QGlyphRun>
#include <QPainterPathStroker>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

#include "bookview/PathCoverage.h"

namespace bookview {

void GlyphMasks::Place(const QTransform& transform, const QString& text, const QFont& font, QPointF origin,
                       bool outlined) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (!line.isValid()) return;
  line.setLineWidth(1e9);
  layout.endLayout();
  const qreal ascent = line.ascent();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QString face = raw.familyName() + QLatin1Char('/') + raw.styleName();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      // Layout positions are measured from the line's top, so taking off the ascent puts the
      // baseline on the origin.
      const QPointF at = transform.map(origin + positions[i] - QPointF(0, ascent));
      const QPoint pixel(static_cast<int>(std::floor(at.x() + 0.5)),
                         static_cast<int>(std::floor(at.y() + 0.5)));
      // The key holds no size: the first raw font seen for a face and glyph shapes its later uses
      // too.
      const Key key{face, glyphs[i], outlined};
      Shape& shape = shapes_[key];
      if (shape.uses++ == 0) shape.raw = raw;
      placed_.push_back({key, pixel});
    }
  }
}

void GlyphMasks::Lay(Coverage& plane) {
  const QRect planeRect(plane.left, plane.top, plane.width, plane.height);
  for (const Placed& placed : placed_) {
    Shape& shape = shapes_[placed.key];
    if (!shape.made) MakePath(placed.key, shape);
    if (shape.uses > 1) {
      if (shape.mask.isNull()) shape.mask = Draw(shape, shape.box);
      LayMask(plane, shape.mask, placed.pixel + shape.box.topLeft());
    } else {
      // Moves the plane into the character's own coordinates: with the plane's left at 100 and the
      // character at 90, drawing starts no earlier than 10.
      const QRect part = shape.box.intersected(planeRect.translated(-placed.pixel));
      if (!part.isEmpty()) LayMask(plane, Draw(shape, part), placed.pixel + part.topLeft());
    }
  }
}

void GlyphMasks::MakePath(const Key& key, Shape& shape) const {
  QPainterPath path = shape.raw.pathForGlyph(std::get<1>(key));
  if (std::get<2>(key)) {
    // The stroke replaces the filled shape, so the inside stays hollow, and is made before the
    // turn.
    QPainterPathStroker stroker;
    stroker.setWidth(outlineWidth_);
    path = stroker.createStroke(path);
  }
  shape.path = turn_.map(path);
  shape.box = shape.path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
  shape.made = true;
}

QImage GlyphMasks::Draw(const Shape& shape, const QRect& part) const {
  return PathCoverage(shape.path, part, smooth_);
}

void GlyphMasks::LayMask(Coverage& plane, const QImage& mask, QPoint corner) {
  const QRect onPlane =
      QRect(corner, mask.size()).intersected(QRect(plane.left, plane.top, plane.width, plane.height));
  for (int y = onPlane.top(); y <= onPlane.bottom(); ++y) {
    const uint8_t* from = mask.constScanLine(y - corner.y()) + (onPlane.left() - corner.x());
    uint8_t* to = plane.Row(y - plane.top) + (onPlane.left() - plane.left);
    // to + m (255 - to) / 255, rounded, in 16-bit steps the compiler does many at once (an
    // empty mask pixel leaves the plane as it was).
    for (int x = 0; x < onPlane.width(); ++x) {
      const uint16_t m = from[x];
      // For m 128 over 100, t is 100 * 127 + 128 = 12828 and the result 128 + 50 = 178. t is at
      // most 65153, so 16 bits hold it.
      const uint16_t t = static_cast<uint16_t>(to[x] * (255 - m) + 128);
      to[x] = static_cast<uint8_t>(m + ((t + (t >> 8)) >> 8));
    }
  }
}

}  // namespace bookview
