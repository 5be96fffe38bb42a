#include "swf/MovingShapes.h"

#include <algorithm>
#include <stdexcept>

namespace swf {

namespace {

// Where a shape is at `frame`: out to the far end in the first half of the run, back in the
// second (integer steps, truncating).
Point PositionAt(const MovingShape& shape, int frame, int frames) {
  const int half = std::max(frames / 2, 1);
  const int step = frame <= half ? frame : frames - frame;
  return {shape.from.x + (shape.to.x - shape.from.x) * step / half,
          shape.from.y + (shape.to.y - shape.from.y) * step / half};
}

double TurnAt(const MovingShape& shape, int frame, int frames) {
  const int half = std::max(frames / 2, 1);
  const int step = frame <= half ? frame : frames - frame;
  return shape.turn * step / half;
}

}  // namespace

std::vector<uint8_t> MakeMovingShapesMovie(const MovingShapesSpec& spec) {
  if (spec.frames < 1) throw std::invalid_argument("a movie needs at least one frame");
  SwfWriter writer(spec.width, spec.height, spec.framesPerSecond);
  writer.SetBackgroundColor(spec.background);
  std::vector<uint16_t> ids;
  for (const MovingShape& shape : spec.shapes) ids.push_back(writer.DefinePolygon(shape.outline, shape.fill));
  for (int frame = 0; frame < spec.frames; ++frame) {
    for (size_t i = 0; i < spec.shapes.size(); ++i) {
      const auto depth = static_cast<uint16_t>(i + 1);
      const Point at = PositionAt(spec.shapes[i], frame, spec.frames);
      const double turn = TurnAt(spec.shapes[i], frame, spec.frames);
      if (frame == 0)
        writer.Place(ids[i], depth, at, turn);
      else
        writer.Move(depth, at, turn);
    }
    writer.ShowFrame();
  }
  return writer.Finish();
}

MovingShapesSpec DemoMovieSpec() {
  MovingShapesSpec spec;
  spec.width = 200;
  spec.height = 150;
  spec.framesPerSecond = 12;
  spec.frames = 24;
  spec.background = kDemoBackground;
  // A wide bar along the bottom, sliding left and right.
  spec.shapes.push_back({{{0, 0}, {90, 0}, {90, 20}, {0, 20}}, kDemoGreen, {10, 120}, {100, 120}, 0});
  // A triangle about its own centre, falling and rising on the right.
  spec.shapes.push_back({{{0, -30}, {26, 15}, {-26, 15}}, kDemoYellow, {160, 35}, {160, 95}, 120});
  // A square crossing the stage.
  spec.shapes.push_back({{{-25, -25}, {25, -25}, {25, 25}, {-25, 25}}, kDemoRed, {35, 55}, {135, 55}, 90});
  return spec;
}

}  // namespace swf
