#pragma once

#include <array>
#include <cstddef>

#include "gfx/Rect.h"

namespace book {

// The button strip at the window's top right: the automatic-turning check box and its caption,
// then the slide-show, mute, minimise, close and menu buttons, side by side. It lies over the
// page, so whatever the page shows there is hidden by it.
enum class StripControl { AutoCheck, AutoCaption, Preview, Wave, Minimise, Close, Menu };
inline constexpr std::array<StripControl, 7> kStripControls = {
    StripControl::AutoCheck, StripControl::AutoCaption, StripControl::Preview, StripControl::Wave,
    StripControl::Minimise,  StripControl::Close,       StripControl::Menu};

struct StripPlacement {
  gfx::Rect strip;                                        // in the window's client coordinates
  std::array<gfx::Rect, kStripControls.size()> controls;  // in the strip's coordinates, by StripControl

  const gfx::Rect& operator[](StripControl control) const { return controls[static_cast<size_t>(control)]; }
};

// Where the strip and its controls stand in a window `clientWidth` wide.
StripPlacement PlaceStrip(int clientWidth);

}  // namespace book
