#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>

#include "book/ButtonStrip.h"

class QPainter;

namespace bookview {

// The button strip at the window's top right, placed by the book's rules (book/ButtonStrip.h).
using book::kStripControls;
using book::StripControl;

// "自动翻页", the caption of the check box.
QString AutoTurnCaption();

struct StripPlacement {
  QRect strip;                                        // in the window's client coordinates
  std::array<QRect, kStripControls.size()> controls;  // in the strip's coordinates, by StripControl

  const QRect& operator[](StripControl control) const { return controls[static_cast<size_t>(control)]; }
};

// Where the strip and its controls stand in a window `clientWidth` wide (book::PlaceStrip).
StripPlacement PlaceStrip(int clientWidth);

// The glyph a button of the strip shows (the mute button's as the sound is on).
QImage StripButtonGlyph(StripControl control);

// The strip as the window shows it when nothing is pressed or under the mouse.
void PaintStrip(QPainter& painter, const StripPlacement& placement, bool autoTurning, bool muted);

}  // namespace bookview
