#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace swf {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// A point in pixels of the movie's stage.
struct Point {
  int x = 0, y = 0;
};

// Writes an uncompressed Flash movie ("FWS"): the stage size and frame rate in the header, then
// tags. Shapes are filled polygons; frames place and move them by depth, and may carry actions
// (swf/Actions.h). This is the small part of the public file format that a title or a decoration
// needs, and no more: no sounds, no bitmaps. Pixel values become twips (1/20 pixel) here.
class SwfWriter {
 public:
  SwfWriter(int width, int height, int framesPerSecond, uint8_t version = 6);

  void SetBackgroundColor(Rgb colour);
  // A polygon filled with one colour, its points relative to the shape's origin (at least three).
  // Returns the shape's character id.
  uint16_t DefinePolygon(std::span<const Point> outline, Rgb fill);
  // Puts a shape on the stage at `depth`, its origin at `at`, turned by `degrees` clockwise.
  void Place(uint16_t shape, uint16_t depth, Point at, double degrees = 0);
  // Moves and turns what lies at `depth`.
  void Move(uint16_t depth, Point at, double degrees = 0);
  // Actions (from ActionWriter::Finish) that run when the current frame shows.
  void DoAction(std::span<const uint8_t> actions);
  void ShowFrame();
  // The whole file: the End tag is added, the header gets the length and the frame count.
  std::vector<uint8_t> Finish();

 private:
  void Tag(uint16_t code, std::span<const uint8_t> body);
  void PlaceObject(uint8_t flags, uint16_t depth, uint16_t shape, Point at, double degrees);

  int width_, height_, framesPerSecond_;
  uint8_t version_;
  uint16_t nextId_ = 1;
  uint16_t frames_ = 0;
  std::vector<uint8_t> tags_;
};

}  // namespace swf
