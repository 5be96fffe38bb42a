// Draws the program's icon, an open photo album on a rounded tile, as an SVG file and as PNG
// files of the usual icon sizes: `make_icons <folder>`. Both come from the one list of shapes
// below, so the sizes cannot drift apart.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The drawing is made on a 256 x 256 canvas.
constexpr double kCanvas = 256;
constexpr int kPngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct Shape {
  enum Kind { RoundedRect, Polygon, Circle } kind;
  const char* colour;
  std::vector<double> numbers;  // x y w h radius | x0 y0 x1 y1 ... | cx cy r
};

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {Shape::RoundedRect, "#2f6d8f", {8, 8, 240, 240, 40}},                                  // the tile
      {Shape::Polygon, "#fbf7ee", {28, 70, 126, 82, 126, 206, 28, 194}},                      // left page
      {Shape::Polygon, "#fbf7ee", {130, 82, 228, 70, 228, 194, 130, 206}},                    // right page
      {Shape::Polygon, "#c9bfa8", {124, 82, 132, 82, 132, 206, 124, 206}},                    // the fold
      {Shape::Polygon, "#7fb7d9", {42, 94, 112, 103, 112, 164, 42, 155}},                     // a photo: sky
      {Shape::Polygon, "#4d8a4f", {42, 155, 64, 124, 84, 146, 98, 130, 112, 146, 112, 164}},  // hills
      {Shape::Circle, "#f2c14e", {94, 116, 8}},                                               // sun
      {Shape::Polygon, "#8d99a6", {144, 104, 214, 95, 214, 103, 144, 112}},  // lines of a caption
      {Shape::Polygon, "#8d99a6", {144, 124, 214, 115, 214, 123, 144, 132}},
      {Shape::Polygon, "#8d99a6", {144, 144, 194, 138, 194, 146, 144, 152}},
      {Shape::Polygon, "#c0392b", {176, 172, 214, 167, 214, 200, 195, 190, 176, 204}},  // bookmark
  };
  return shapes;
}

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Svg() {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  for (const Shape& shape : Shapes()) {
    const auto& n = shape.numbers;
    switch (shape.kind) {
      case Shape::RoundedRect:
        svg += "  <rect x=\"" + Number(n[0]) + "\" y=\"" + Number(n[1]) + "\" width=\"" + Number(n[2]) +
               "\" height=\"" + Number(n[3]) + "\" rx=\"" + Number(n[4]) + "\"";
        break;
      case Shape::Polygon: {
        svg += "  <polygon points=\"";
        for (size_t i = 0; i < n.size(); i += 2) {
          if (i > 0) svg += ' ';
          svg += Number(n[i]) + "," + Number(n[i + 1]);
        }
        svg += "\"";
        break;
      }
      case Shape::Circle:
        svg += "  <circle cx=\"" + Number(n[0]) + "\" cy=\"" + Number(n[1]) + "\" r=\"" + Number(n[2]) + "\"";
        break;
    }
    svg += " fill=\"" + std::string(shape.colour) + "\"/>\n";
  }
  return svg + "</svg>\n";
}

QImage Png(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kCanvas, size / kCanvas);
  painter.setPen(Qt::NoPen);
  for (const Shape& shape : Shapes()) {
    const auto& n = shape.numbers;
    painter.setBrush(QColor(QString::fromLatin1(shape.colour)));
    switch (shape.kind) {
      case Shape::RoundedRect:
        painter.drawRoundedRect(QRectF(n[0], n[1], n[2], n[3]), n[4], n[4]);
        break;
      case Shape::Polygon: {
        QPolygonF polygon;
        for (size_t i = 0; i < n.size(); i += 2) polygon << QPointF(n[i], n[i + 1]);
        painter.drawPolygon(polygon);
        break;
      }
      case Shape::Circle:
        painter.drawEllipse(QPointF(n[0], n[1]), n[2], n[2]);
        break;
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons <folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::ofstream(folder + "/ebkview.svg") << Svg();
  for (int size : kPngSizes) {
    const std::string file = folder + "/ebkview-" + std::to_string(size) + ".png";
    if (!Png(size).save(QString::fromStdString(file), "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
