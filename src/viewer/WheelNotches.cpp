#include "viewer/WheelNotches.h"

namespace viewer {

int WheelNotches::Add(int eighths) {
  if ((eighths > 0 && pending_ < 0) || (eighths < 0 && pending_ > 0)) pending_ = 0;
  pending_ += eighths;
  const int notches = pending_ / kNotch;  // towards zero: the rest waits for the next steps
  pending_ -= notches * kNotch;
  return notches;
}

}  // namespace viewer
