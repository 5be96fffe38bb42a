#include "book/ButtonStrip.h"

namespace book {

namespace {

// The strip stays this far from the window's right and top edges.
constexpr int kStripRightGap = 15;
constexpr int kStripTop = 5;
constexpr int kButtonSide = 24;

struct ControlSize {
  int width, height;
};

ControlSize SizeOf(StripControl control) {
  switch (control) {
    case StripControl::AutoCheck:
      return {13, 15};
    case StripControl::AutoCaption:
      return {48, 12};
    case StripControl::Menu:
      return {12, kButtonSide};
    default:
      return {kButtonSide, kButtonSide};
  }
}

}  // namespace

StripPlacement PlaceStrip(int clientWidth) {
  StripPlacement placement;
  int left = 0;
  for (StripControl control : kStripControls) {
    const ControlSize size = SizeOf(control);
    // The check box and its caption stand centred on the buttons' height.
    placement.controls[static_cast<size_t>(control)] =
        gfx::Rect::FromSize(left, (kButtonSide - size.height) / 2, size.width, size.height);
    left += size.width;
  }
  placement.strip = gfx::Rect::FromSize(clientWidth - left - kStripRightGap, kStripTop, left, kButtonSide);
  return placement;
}

}  // namespace book
