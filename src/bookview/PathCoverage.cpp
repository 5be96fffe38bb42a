#include "bookview/PathCoverage.h"

#include <QPainterPath>
#include <QPointF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The path's curves are cut into straight edges. Each edge, row by row, adds to the cells it
// crosses how much of the row's height it covers and how much of that lies left of each cell's
// pixel (the signed area between the edge and the cell's right side); summed from the left along a
// row, the cells give each pixel the winding of the path over it, weighted by area: for a pixel
// wholly inside, the winding number itself. The fill rule then turns winding into coverage.
//
// The amounts are whole numbers (1 / 65536 of a pixel's area) worked out for each edge and row
// alone, and a cell left of the part takes the amounts of every cell left of it: a part's sums are
// the whole path's, to the last unit.

namespace bookview {

namespace {

constexpr int kOne = 1 << 16;        // a whole pixel's area
constexpr double kFlatness = 0.05;   // how far a curve's edges may stray from it, in pixels
constexpr int kMaxCurveEdges = 256;  // whatever the curve's size

struct Edge {
  QPointF from;
  QPointF to;
};

// The cells of the part's rows, each row with one cell for each pixel.
class Cells {
 public:
  explicit Cells(const QRect& part)
      : part_(part),
        cells_(static_cast<std::size_t>(part.width()) * static_cast<std::size_t>(part.height())) {}

  // Adds `area` (pixel areas) to the cell of pixel x on the part's row `row`: a cell left of the
  // part takes it at its first pixel, one right of it is of no pixel's sum.
  void Add(int row, int x, double area) { AddToEach(row, x, x, area); }

  // Adds `area` to each cell from pixel `first` to `last` (those left of the part at once).
  void AddToEach(int row, int first, int last, double area) {
    last = std::min(last, part_.right());
    if (first > last) return;
    const auto amount = static_cast<int32_t>(std::floor(area * kOne + 0.5));
    int32_t* cells = cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(part_.width());
    if (first < part_.left()) {
      cells[0] += amount * (std::min(last, part_.left() - 1) - first + 1);
      first = part_.left();
    }
    for (int x = first; x <= last; ++x) cells[x - part_.left()] += amount;
  }

  const int32_t* Row(int row) const {
    return cells_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(part_.width());
  }

 private:
  QRect part_;
  std::vector<int32_t> cells_;
};

// Adds the edge's areas to the part's rows it crosses. Each row's amounts are worked out from the
// edge's ends alone, never from the row before, so they are the same whichever rows are drawn.
void AddEdge(Cells& cells, const QRect& part, const Edge& edge) {
  if (edge.from.y() == edge.to.y()) return;
  const bool down = edge.from.y() < edge.to.y();
  const QPointF top = down ? edge.from : edge.to, bottom = down ? edge.to : edge.from;
  const double sign = down ? 1.0 : -1.0;
  const double dxdy = (bottom.x() - top.x()) / (bottom.y() - top.y());
  const int firstRow = std::max(static_cast<int>(std::floor(top.y())), part.top());
  const int endRow = std::min(static_cast<int>(std::ceil(bottom.y())), part.bottom() + 1);
  for (int y = firstRow; y < endRow; ++y) {
    const double y0 = std::max<double>(y, top.y()), y1 = std::min<double>(y + 1, bottom.y());
    const double d = (y1 - y0) * sign;  // the row's height the edge covers, signed by its direction
    const double xa = top.x() + (y0 - top.y()) * dxdy, xb = top.x() + (y1 - top.y()) * dxdy;
    const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
    const int row = y - part.top();
    const int x0i = static_cast<int>(std::floor(x0));
    const int x1i = static_cast<int>(std::ceil(x1));
    if (x1i <= x0i + 1) {
      // Within one pixel: the part right of the edge's middle.
      const double xm = 0.5 * (xa + xb) - x0i;
      cells.Add(row, x0i, d * (1 - xm));
      cells.Add(row, x0i + 1, d * xm);
      continue;
    }
    // Across pixels: a triangle in the first, a strip a pixel wide in each between, the rest in
    // the last.
    const double s = 1 / (x1 - x0);
    const double f0 = x0 - x0i;
    const double a0 = 0.5 * s * (1 - f0) * (1 - f0);
    const double f1 = x1 - x1i + 1;
    const double am = 0.5 * s * f1 * f1;
    cells.Add(row, x0i, d * a0);
    if (x1i == x0i + 2) {
      cells.Add(row, x0i + 1, d * (1 - a0 - am));
    } else {
      const double a1 = s * (1.5 - f0);
      cells.Add(row, x0i + 1, d * (a1 - a0));
      cells.AddToEach(row, x0i + 2, x1i - 2, d * s);
      const double a2 = a1 + (x1i - x0i - 3) * s;
      cells.Add(row, x1i - 1, d * (1 - a2 - am));
    }
    cells.Add(row, x1i, d * am);
  }
}

// The path's closed outlines as straight edges, only those that reach the part's rows.
std::vector<Edge> EdgesOf(const QPainterPath& path, const QRect& part) {
  std::vector<Edge> edges;
  const double top = part.top(), bottom = part.bottom() + 1;
  const auto add = [&](QPointF from, QPointF to) {
    if (std::max(from.y(), to.y()) <= top || std::min(from.y(), to.y()) >= bottom) return;
    edges.push_back({from, to});
  };
  QPointF start, at;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        add(at, start);
        start = at = QPointF(e.x, e.y);
        break;
      case QPainterPath::LineToElement:
        add(at, QPointF(e.x, e.y));
        at = QPointF(e.x, e.y);
        break;
      case QPainterPath::CurveToElement: {
        if (i + 2 >= path.elementCount()) return edges;
        const QPointF p0 = at, p1(e.x, e.y), p2(path.elementAt(i + 1).x, path.elementAt(i + 1).y),
                      p3(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
        i += 2;
        // Enough edges that none strays more than kFlatness from the curve, from how sharply
        // the curve's control points turn.
        const QPointF bend1 = p0 - 2 * p1 + p2, bend2 = p1 - 2 * p2 + p3;
        const double bend =
            std::sqrt(std::max(QPointF::dotProduct(bend1, bend1), QPointF::dotProduct(bend2, bend2)));
        const int count =
            std::clamp(static_cast<int>(std::ceil(std::sqrt(0.75 * bend / kFlatness))), 1, kMaxCurveEdges);
        QPointF previous = p0;
        for (int k = 1; k <= count; ++k) {
          const double t = static_cast<double>(k) / count, u = 1 - t;
          const QPointF point =
              k == count ? p3 : u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
          add(previous, point);
          previous = point;
        }
        at = p3;
        break;
      }
      case QPainterPath::CurveToDataElement:
        break;
    }
  }
  add(at, start);
  return edges;
}

}  // namespace

QImage PathCoverage(const QPainterPath& path, const QRect& part, bool smooth) {
  QImage mask(part.size(), QImage::Format_Alpha8);
  if (mask.isNull()) return mask;
  Cells cells(part);
  for (const Edge& edge : EdgesOf(path, part)) AddEdge(cells, part, edge);
  const bool oddEven = path.fillRule() == Qt::OddEvenFill;
  for (int y = 0; y < part.height(); ++y) {
    const int32_t* row = cells.Row(y);
    uint8_t* out = mask.scanLine(y);
    int32_t winding = 0;
    for (int x = 0; x < part.width(); ++x) {
      winding += row[x];
      int32_t cover = std::abs(winding);
      if (oddEven) {
        cover %= 2 * kOne;
        if (cover > kOne) cover = 2 * kOne - cover;
      }
      cover = std::min(cover, kOne);
      out[x] = smooth ? static_cast<uint8_t>((cover * 255 + kOne / 2) >> 16)
                      : static_cast<uint8_t>(cover >= kOne / 2 ? 255 : 0);
    }
  }
  return mask;
}

}  // namespace bookview
