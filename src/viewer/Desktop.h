#pragma once

#include "gfx/Rect.h"

namespace viewer {

// What the book's layout takes from the desktop, once at start: the work area (the screen less
// panels and docks) and the size of the primary screen.
struct DesktopMetrics {
  gfx::Rect workArea;
  int screenWidth = 0;
  int screenHeight = 0;
};

DesktopMetrics PrimaryDesktop();

// False where the desktop, not the program, decides where windows go and a window cannot learn
// its place on the screen (Wayland): there a window that should cover the work area asks to be
// maximised rather than giving its geometry.
bool ProgramPlacesWindows();

}  // namespace viewer
