#pragma once

#include <vector>

#include "album/PageLabel.h"

namespace demo {

// A label that shows the font effects, and the page it goes on.
struct DecoratedLabel {
  int page;
  album::TPageLabel label;
};

// The cover title (gradient and shadow), an outlined caption, a turned one and one on a
// background picture.
std::vector<DecoratedLabel> DecoratedLabels();

}  // namespace demo
