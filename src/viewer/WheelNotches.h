#pragma once

namespace viewer {

// Adds the wheel's movement up to whole notches. A mouse wheel reports one notch at a time (120
// eighths of a degree); a touchpad or a free-spinning wheel reports many small steps, which turn
// a page only once they make up a notch. A change of direction starts counting again, so that a
// small movement back does not cancel half of the next notch.
class WheelNotches {
 public:
  // One degree is 8 eighths; one notch of an ordinary wheel is 15 degrees.
  static constexpr int kNotch = 120;

  // Adds a movement in eighths of a degree (positive: the wheel turned away from the user) and
  // returns the whole notches now completed, with the same sign.
  int Add(int eighths);
  void Reset() { pending_ = 0; }

 private:
  int pending_ = 0;
};

}  // namespace viewer
