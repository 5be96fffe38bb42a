/*
 * Collects tags in tags_ as the calls come in and puts the file header in front of them in
 * Finish(), once the frame count and length are known. A shape has to be defined before Place()
 * can use its id, and Place() has to fill a depth before Move() changes it. Whatever is placed,
 * moved or given as actions belongs to the frame that the next ShowFrame() closes. Rectangles,
 * matrices and shape records go through a BitWriter of their own, whose Take() pads them to whole
 * bytes before they join a tag.
 */
#include "swf/SwfWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "gfx/Arith.h"
#include "swf/BitWriter.h"

namespace swf {

namespace {

constexpr int kTwips = 20;  // twips per pixel

enum TagCode : uint16_t {
  kEnd = 0,
  kShowFrame = 1,
  kDefineShape = 2,
  kSetBackgroundColor = 9,
  kDoAction = 12,
  kPlaceObject2 = 26,
};

// PlaceObject2 flags.
constexpr uint8_t kPlaceMove = 0x01;
constexpr uint8_t kPlaceHasCharacter = 0x02;
constexpr uint8_t kPlaceHasMatrix = 0x04;

constexpr uint8_t kSolidFill = 0x00;

void PutU16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

void PutRgb(std::vector<uint8_t>& out, Rgb colour) {
  out.insert(out.end(), {colour.r, colour.g, colour.b});
}

// One width, itself stored in 5 bits, serves all four values. A 200 x 150 stage has a largest
// value of 4000 twips, so n is 13 and the rectangle takes 5 + 4 * 13 = 57 bits, padded to 8 bytes.
void WriteRect(BitWriter& bits, int xMin, int xMax, int yMin, int yMax) {
  const int n = SignedBits({xMin, xMax, yMin, yMax});
  bits.WriteUnsigned(static_cast<uint32_t>(n), 5);
  for (int v : {xMin, xMax, yMin, yMax}) bits.WriteSigned(v, n);
}

// 16.16 fixed point.
int32_t Fixed(double value) {
  return gfx::RoundHalfEven(value * 65536.0);
}

// Scale and rotation are left out for a turn of exactly 0, leaving only the translation. Otherwise
// the cosine fills both scale fields and the sine, with opposite signs, both skew fields. These
// are 16.16 fractions, while the translation is in whole twips.
void WriteMatrix(BitWriter& bits, Point at, double degrees) {
  const bool turned = degrees != 0;
  bits.WriteUnsigned(turned ? 1 : 0, 1);  // HasScale
  const double radians = degrees * std::numbers::pi / 180.0;
  const int32_t c = Fixed(std::cos(radians));
  const int32_t s = Fixed(std::sin(radians));
  if (turned) {
    const int n = SignedBits({c});
    bits.WriteUnsigned(static_cast<uint32_t>(n), 5);
    bits.WriteSigned(c, n);
    bits.WriteSigned(c, n);
  }
  bits.WriteUnsigned(turned ? 1 : 0, 1);  // HasRotate
  if (turned) {
    // Both signs are measured because they can differ in width: at 90 degrees s is 65536 and needs
    // 18 bits, but -65536 fits in 17.
    const int n = SignedBits({s, -s});
    bits.WriteUnsigned(static_cast<uint32_t>(n), 5);
    bits.WriteSigned(s, n);   // RotateSkew0
    bits.WriteSigned(-s, n);  // RotateSkew1
  }
  const int x = at.x * kTwips, y = at.y * kTwips;
  const int n = SignedBits({x, y});
  bits.WriteUnsigned(static_cast<uint32_t>(n), 5);
  bits.WriteSigned(x, n);
  bits.WriteSigned(y, n);
}

}  // namespace

SwfWriter::SwfWriter(int width, int height, int framesPerSecond, uint8_t version)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond), version_(version) {
  // The rate is limited to 255 because Finish() stores it in the high byte of a 16-bit field.
  if (width <= 0 || height <= 0 || framesPerSecond <= 0 || framesPerSecond > 255)
    throw std::invalid_argument("a movie needs a positive stage size and a frame rate of 1 to 255");
}

// The tag header packs the code above a 6-bit length. The length value 0x3F announces a 32-bit
// length after it, so a body of exactly 63 bytes already takes the long form. An empty ShowFrame
// is 1 << 6, written as 40 00.
void SwfWriter::Tag(uint16_t code, std::span<const uint8_t> body) {
  if (body.size() < 0x3F) {
    PutU16(tags_, static_cast<uint32_t>(code << 6) | static_cast<uint32_t>(body.size()));
  } else {
    PutU16(tags_, static_cast<uint32_t>(code << 6) | 0x3F);
    PutU32(tags_, static_cast<uint32_t>(body.size()));
  }
  tags_.insert(tags_.end(), body.begin(), body.end());
}

void SwfWriter::SetBackgroundColor(Rgb colour) {
  std::vector<uint8_t> body;
  PutRgb(body, colour);
  Tag(kSetBackgroundColor, body);
}

uint16_t SwfWriter::DefinePolygon(std::span<const Point> outline, Rgb fill) {
  if (outline.size() < 3) throw std::invalid_argument("a polygon needs at least three points");
  // The fill lies on the right of each edge (fill style 1), so the outline must run clockwise
  // on the stage, whose y axis points down. Turn it round when it was given the other way.
  std::vector<Point> points(outline.begin(), outline.end());
  long long twiceArea = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    // Shoelace sum, positive for clockwise order with y pointing down: (0,0), (10,0), (10,10),
    // (0,10) gives 200, twice the area. The products are widened first so that they don't overflow
    // int.
    twiceArea += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
  }
  if (twiceArea < 0) std::reverse(points.begin(), points.end());

  int xMin = points[0].x, xMax = xMin, yMin = points[0].y, yMax = yMin;
  for (const Point& p : points) {
    xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
  }

  // Ids start at 1 and are taken only after the outline has passed the size check.
  const uint16_t id = nextId_++;
  std::vector<uint8_t> body;
  PutU16(body, id);
  BitWriter bounds;
  WriteRect(bounds, xMin * kTwips, xMax * kTwips, yMin * kTwips, yMax * kTwips);
  const std::vector<uint8_t> boundBytes = bounds.Take();
  body.insert(body.end(), boundBytes.begin(), boundBytes.end());
  body.push_back(1);  // one fill style
  body.push_back(kSolidFill);
  PutRgb(body, fill);
  body.push_back(0);     // no line styles
  body.push_back(0x10);  // one bit for fill style indices, none for line styles

  BitWriter records;
  // Style change: move to the first point and take fill style 1.
  const int startX = points[0].x * kTwips, startY = points[0].y * kTwips;
  records.WriteUnsigned(0b000101, 6);  // not an edge; fill style 1 and move-to follow
  const int moveBits = SignedBits({startX, startY});
  records.WriteUnsigned(static_cast<uint32_t>(moveBits), 5);
  records.WriteSigned(startX, moveBits);
  records.WriteSigned(startY, moveBits);
  // The index of fill style 1, in the single bit that the 0x10 byte above set aside for it.
  records.WriteUnsigned(1, 1);
  // Straight edges round the outline, back to the start.
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    // The remainder makes the last edge end at the first point, which closes the outline.
    const Point& b = points[(i + 1) % points.size()];
    const int dx = (b.x - a.x) * kTwips, dy = (b.y - a.y) * kTwips;
    // The field stores n - 2, so n may not drop below 2, even for a zero step between equal
    // points. A step of 90 pixels is 1800 twips: n is 12 and 10 is stored.
    const int n = std::max(SignedBits({dx, dy}), 2);
    records.WriteUnsigned(0b11, 2);  // an edge, straight
    records.WriteUnsigned(static_cast<uint32_t>(n - 2), 4);
    records.WriteUnsigned(1, 1);  // a general line: both deltas
    records.WriteSigned(dx, n);
    records.WriteSigned(dy, n);
  }
  records.WriteUnsigned(0, 6);  // end of shape
  const std::vector<uint8_t> recordBytes = records.Take();
  body.insert(body.end(), recordBytes.begin(), recordBytes.end());
  Tag(kDefineShape, body);
  return id;
}

// The flags tell the reader which fields follow, so they must match what is written: the shape id
// appears only with kPlaceHasCharacter. Move() leaves that flag out, and the 0 it passes as shape
// is not written.
void SwfWriter::PlaceObject(uint8_t flags, uint16_t depth, uint16_t shape, Point at, double degrees) {
  std::vector<uint8_t> body{flags};
  PutU16(body, depth);
  if (flags & kPlaceHasCharacter) PutU16(body, shape);
  BitWriter matrix;
  WriteMatrix(matrix, at, degrees);
  const std::vector<uint8_t> matrixBytes = matrix.Take();
  body.insert(body.end(), matrixBytes.begin(), matrixBytes.end());
  Tag(kPlaceObject2, body);
}

void SwfWriter::Place(uint16_t shape, uint16_t depth, Point at, double degrees) {
  PlaceObject(kPlaceHasCharacter | kPlaceHasMatrix, depth, shape, at, degrees);
}

void SwfWriter::Move(uint16_t depth, Point at, double degrees) {
  PlaceObject(kPlaceMove | kPlaceHasMatrix, depth, 0, at, degrees);
}

void SwfWriter::DoAction(std::span<const uint8_t> actions) {
  Tag(kDoAction, actions);
}

void SwfWriter::ShowFrame() {
  Tag(kShowFrame, {});
  // Finish() writes this count into the header.
  ++frames_;
}

std::vector<uint8_t> SwfWriter::Finish() {
  // The End tag goes into tags_ itself, so this is the last call on a writer.
  Tag(kEnd, {});
  std::vector<uint8_t> file{'F', 'W', 'S', version_};
  PutU32(file, 0);  // the length, filled in below
  BitWriter stage;
  WriteRect(stage, 0, width_ * kTwips, 0, height_ * kTwips);
  const std::vector<uint8_t> stageBytes = stage.Take();
  file.insert(file.end(), stageBytes.begin(), stageBytes.end());
  // 12 frames per second become 0x0C00, stored as 00 0C.
  PutU16(file, static_cast<uint32_t>(framesPerSecond_) << 8);  // 8.8 fixed point
  PutU16(file, frames_);
  file.insert(file.end(), tags_.begin(), tags_.end());
  const auto length = static_cast<uint32_t>(file.size());
  // The length covers the whole file, header included, and overwrites the four zero bytes after
  // the signature and version, low byte first.
  for (int i = 0; i < 4; ++i) file[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
  return file;
}

}  // namespace swf
