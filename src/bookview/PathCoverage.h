#pragma once

#include <QImage>
#include <QRect>

class QPainterPath;

namespace bookview {

// How much of each pixel of `part` (path coordinates) the path covers, by its fill rule: an
// Alpha8 image of part's size, 0 .. 255, worked out from the exact area each pixel has inside the
// path's edges (curves are followed to a tenth of a pixel). Without `smooth`, a pixel is full when
// at least half of it is covered, else empty.
//
// Every part of a path has the same pixels as the same part of the path drawn whole: each edge
// adds the same whole numbers to a pixel however the path is cut.
QImage PathCoverage(const QPainterPath& path, const QRect& part, bool smooth);

}  // namespace bookview
