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

std::vector<uint8_t> MakeMovingShapesMovie(const MovingShapesPlan& plan) {
  if (plan.frames < 1) throw std::invalid_argument("a movie needs at least one frame");
  SwfWriter writer(plan.width, plan.height, plan.framesPerSecond);
  writer.SetBackgroundColor(plan.background);
  std::vector<uint16_t> ids;
  for (const MovingShape& shape : plan.shapes) ids.push_back(writer.DefinePolygon(shape.outline, shape.fill));
  for (int frame = 0; frame < plan.frames; ++frame) {
    for (size_t i = 0; i < plan.shapes.size(); ++i) {
      const auto depth = static_cast<uint16_t>(i + 1);
      const Point at = PositionAt(plan.shapes[i], frame, plan.frames);
      const double turn = TurnAt(plan.shapes[i], frame, plan.frames);
      if (frame == 0)
        writer.Place(ids[i], depth, at, turn);
      else
        writer.Move(depth, at, turn);
    }
    if (frame == 0 && !plan.firstFrameActions.empty()) writer.DoAction(plan.firstFrameActions);
    writer.ShowFrame();
  }
  return writer.Finish();
}

MovingShapesPlan DemoMoviePlan() {
  MovingShapesPlan plan;
  plan.width = 200;
  plan.height = 150;
  plan.framesPerSecond = 12;
  plan.frames = 24;
  plan.background = kDemoBackground;
  // A wide bar along the bottom, sliding left and right.
  plan.shapes.push_back({{{0, 0}, {90, 0}, {90, 20}, {0, 20}}, kDemoGreen, {10, 120}, {100, 120}, 0});
  // A triangle about its own centre, falling and rising on the right.
  plan.shapes.push_back({{{0, -30}, {26, 15}, {-26, 15}}, kDemoYellow, {160, 35}, {160, 95}, 120});
  // A square crossing the stage.
  plan.shapes.push_back({{{-25, -25}, {25, -25}, {25, 25}, {-25, 25}}, kDemoRed, {35, 55}, {135, 55}, 90});
  return plan;
}

}  // namespace swf
