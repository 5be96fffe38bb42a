// The coverage of a path's pixels: exact areas, the fill rules, parts that match the whole, and
// a character's outline drawn as the painter draws it.
#include <gtest/gtest.h>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRawFont>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "LabelFixture.h"
#include "bookview/PathCoverage.h"

namespace pathcoveragetest {
namespace {

using bookview::PathCoverage;

int CoverageAt(const QImage& mask, int x, int y) {
  return mask.constScanLine(y)[x];
}

double TotalArea(const QImage& mask) {
  double sum = 0;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) sum += CoverageAt(mask, x, y) / 255.0;
  return sum;
}

// A square's edges, clockwise or not.
void AddSquare(QPainterPath& path, QRectF square, bool clockwise) {
  path.moveTo(square.topLeft());
  if (clockwise) {
    path.lineTo(square.topRight()), path.lineTo(square.bottomRight()), path.lineTo(square.bottomLeft());
  } else {
    path.lineTo(square.bottomLeft()), path.lineTo(square.bottomRight()), path.lineTo(square.topRight());
  }
  path.closeSubpath();
}

// A large Chinese character turned by 33 degrees, outlined 7 pixels wide: curves, joins and
// overlapping pieces of the outline.
QPainterPath OutlinedCharacter() {
  labeltest::EnsureApplication();
  QFont font(QStringLiteral("Noto Serif CJK SC"));
  font.setPixelSize(160);
  const QRawFont raw = QRawFont::fromFont(font);
  const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUtf8("晨"));
  QPainterPathStroker stroker;
  stroker.setWidth(7);
  QTransform turn;
  turn.rotate(33);
  return turn.map(stroker.createStroke(raw.pathForGlyph(glyphs.value(0))));
}

// Every pixel's share of a rectangle with edges between pixels is its area inside it.
TEST(PathCoverage, PixelsTakeTheirAreaInside) {
  QPainterPath path;
  path.addRect(QRectF(1.25, 2.5, 3.5, 2));
  const QImage mask = PathCoverage(path, QRect(0, 0, 7, 6), true);
  const int expected[6][7] = {
      {0, 0, 0, 0, 0, 0, 0},         {0, 0, 0, 0, 0, 0, 0},       {0, 96, 128, 128, 96, 0, 0},
      {0, 191, 255, 255, 191, 0, 0}, {0, 96, 128, 128, 96, 0, 0}, {0, 0, 0, 0, 0, 0, 0},
  };
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_NEAR(CoverageAt(mask, x, y), expected[y][x], 1) << x << "," << y;

  // A circle's curves: its area, to a fifth of a percent.
  QPainterPath circle;
  circle.addEllipse(QPointF(40.3, 37.6), 30, 30);
  EXPECT_NEAR(TotalArea(PathCoverage(circle, QRect(0, 0, 80, 80), true)), std::numbers::pi * 900, 5.5);
}

// Where two squares overlap: covered once by the winding rule when they turn the same way, empty
// when they turn opposite ways (a hole), and empty by the odd-even rule either way; a pixel half
// in the overlap is half covered where the overlap is empty.
TEST(PathCoverage, FillRulesDecideOverlaps) {
  struct Case {
    Qt::FillRule rule;
    bool sameWay;
    int overlap;
    int halfInOverlap;
  };
  const Case cases[] = {
      {Qt::WindingFill, true, 255, 255},
      {Qt::WindingFill, false, 0, 128},
      {Qt::OddEvenFill, true, 0, 128},
      {Qt::OddEvenFill, false, 0, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rule == Qt::WindingFill ? "winding" : "odd-even") +
                 (c.sameWay ? ", same way" : ", opposite ways"));
    QPainterPath path;
    path.setFillRule(c.rule);
    AddSquare(path, QRectF(2, 2, 10, 10), true);
    AddSquare(path, QRectF(6.5, 6.5, 10, 10), c.sameWay);
    const QImage mask = PathCoverage(path, QRect(0, 0, 20, 20), true);
    EXPECT_EQ(CoverageAt(mask, 9, 9), c.overlap);
    EXPECT_EQ(CoverageAt(mask, 6, 9), c.halfInOverlap);
    EXPECT_EQ(CoverageAt(mask, 3, 3), 255);
    EXPECT_EQ(CoverageAt(mask, 14, 14), 255);
    EXPECT_EQ(CoverageAt(mask, 14, 3), 0);
  }
  // Three times over is odd: covered.
  QPainterPath thrice;
  thrice.setFillRule(Qt::OddEvenFill);
  for (int i = 0; i < 3; ++i) AddSquare(thrice, QRectF(2, 2, 10, 10), true);
  EXPECT_EQ(CoverageAt(PathCoverage(thrice, QRect(0, 0, 20, 20), true), 5, 5), 255);
}

// A part has the pixels of the same part of the whole, smooth or not, wherever it is cut: through
// the character, past each of its sides, and beside it.
TEST(PathCoverage, APartHasThePixelsOfTheWhole) {
  const QPainterPath path = OutlinedCharacter();
  const QRect box = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
  const QRect parts[] = {
      QRect(box.left() + 37, box.top() + 23, 51, 77),   QRect(box.left() + 61, box.top() - 5, 1, 300),
      QRect(box.left() - 20, box.top() + 40, 90, 3),    QRect(box.right() - 40, box.bottom() - 30, 80, 60),
      QRect(box.left() + 33, box.top() + 71, 100, 100),
  };
  for (const bool smooth : {true, false}) {
    const QImage whole = PathCoverage(path, box, smooth);
    ASSERT_GT(TotalArea(whole), 1000);
    for (const QRect& part : parts) {
      SCOPED_TRACE(std::string(smooth ? "smooth" : "hard") + ", part at " +
                   std::to_string(part.x() - box.x()) + "," + std::to_string(part.y() - box.y()));
      const QImage drawn = PathCoverage(path, part, smooth);
      const QRect inside = part.intersected(box);
      for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
          ASSERT_EQ(CoverageAt(drawn, x - part.left(), y - part.top()),
                    CoverageAt(whole, x - box.left(), y - box.top()))
              << x - box.left() << "," << y - box.top();
    }
  }
}

// A character's outline looks as the painter fills it: its edges a little apart at most (fewer than
// one pixel in a hundred by more than 16 of 255), and as much ink.
TEST(PathCoverage, DrawsAsThePainterFills) {
  const QPainterPath path = OutlinedCharacter();
  const QRect box = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
  for (const bool smooth : {true, false}) {
    SCOPED_TRACE(smooth ? "smooth" : "hard");
    QImage painted(box.size(), QImage::Format_Alpha8);
    painted.fill(0);
    QPainter painter(&painted);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.translate(-box.left(), -box.top());
    painter.fillPath(path, Qt::white);
    painter.end();
    const QImage mask = PathCoverage(path, box, smooth);
    int farApart = 0;
    for (int y = 0; y < box.height(); ++y) {
      for (int x = 0; x < box.width(); ++x) {
        const int difference = std::abs(CoverageAt(mask, x, y) - CoverageAt(painted, x, y));
        if (smooth) {
          EXPECT_LE(difference, 64) << x << "," << y;
        }
        if (difference > 16) ++farApart;
      }
    }
    EXPECT_LT(farApart, box.width() * box.height() / 100);
    EXPECT_NEAR(TotalArea(mask), TotalArea(painted), TotalArea(painted) / 200);
  }
}

}  // namespace
}  // namespace pathcoveragetest
