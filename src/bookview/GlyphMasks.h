#pragma once

#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QTransform>
#include <map>
#include <tuple>
#include <vector>

#include "bookview/Coverage.h"

namespace bookview {

// Characters of this many pixels or more are drawn through masks, filled or not.
inline constexpr int kMinMaskedGlyphPixels = 64;

// Large characters, and outlined ones, are filled or stroked as paths, which costs with every pixel
// and edge of each one; a label's rows of large characters overlap and repeat the same few
// characters. Those are drawn once each into a mask of their own, turned as the text is, and the
// mask is laid on the plane at the whole pixel nearest to where the character stands. (A mask holds
// its whole character: a thin outline is never cut at a plane's edge, where cutting its lines would
// move their pixels.) The masks are filled by PathCoverage, several times faster than the painter
// fills such paths. Smaller filled characters come from the painter's own glyph cache.
class GlyphMasks {
 public:
  GlyphMasks(const QTransform& transform, bool smooth, int outlineWidth)
      : turn_(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0),
        smooth_(smooth),
        outlineWidth_(outlineWidth) {}

  // Places the characters of `text`, starting at `origin` on its baseline (text coordinates);
  // `transform` takes text coordinates to the plane's.
  void Place(const QTransform& transform, const QString& text, const QFont& font, QPointF origin,
             bool outlined);

  // Lays the placed characters on the plane, in order. A character placed more than once is drawn
  // once into a mask of its own; one placed once is drawn only where it meets the plane (most
  // large characters reach past its edges). Both give the same pixels where they meet the plane.
  void Lay(Coverage& plane);

 private:
  using Key = std::tuple<QString, quint32, bool>;  // face, glyph, outlined
  struct Shape {
    QRawFont raw;
    int uses = 0;
    bool made = false;
    QPainterPath path;  // turned
    QRect box;          // of the turned character, from its origin
    QImage mask;        // Alpha8, over box
  };
  struct Placed {
    Key key;
    QPoint pixel;  // of the character's origin, on the plane
  };

  void MakePath(const Key& key, Shape& shape) const;

  // The character's coverage over `part` of its box.
  QImage Draw(const Shape& shape, const QRect& part) const;

  // "Source over" of the mask's coverage onto the plane's, the mask's corner at `corner` (plane
  // coordinates).
  static void LayMask(Coverage& plane, const QImage& mask, QPoint corner);

  QTransform turn_;  // the text's turn and mirrors, without its place
  bool smooth_;
  int outlineWidth_;
  std::map<Key, Shape> shapes_;
  std::vector<Placed> placed_;
};

}  // namespace bookview
