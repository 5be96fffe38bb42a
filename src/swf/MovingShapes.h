#pragma once

#include <cstdint>
#include <vector>

#include "swf/SwfWriter.h"

namespace swf {

// A shape that travels from `from` to `to` and back once per run of the movie, turning by
// `turn` degrees on the way out and back again.
struct MovingShape {
  std::vector<Point> outline;
  Rgb fill;
  Point from, to;
  double turn = 0;
};

struct MovingShapesPlan {
  int width = 0, height = 0;
  int framesPerSecond = 12;
  int frames = 24;  // one run; the player repeats it
  Rgb background;
  std::vector<MovingShape> shapes;  // the first lies lowest
  // Actions run by the first frame (ActionWriter::Finish); none when empty.
  std::vector<uint8_t> firstFrameActions;
};

std::vector<uint8_t> MakeMovingShapesMovie(const MovingShapesPlan& plan);

// The movie of the demo album and the tests: a dark blue stage 200 x 150 with a red square
// that crosses it, a yellow triangle that turns while it falls and rises, and a green bar.
// Every frame differs from the ones beside it.
MovingShapesPlan DemoMoviePlan();
inline constexpr Rgb kDemoBackground{20, 40, 120};
inline constexpr Rgb kDemoRed{230, 30, 40};
inline constexpr Rgb kDemoYellow{250, 210, 40};
inline constexpr Rgb kDemoGreen{40, 190, 80};

}  // namespace swf
