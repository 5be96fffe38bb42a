#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace bookview {

// The window's own pictures, drawn by the program at their designed sizes, transparent where
// they show nothing.

// 36 x 36: a round black button with a white arrow pointing left (back) or right (forward).
QImage TurnButtonPicture(bool forward);
// 24 x 24: an orange square with a white cross.
QImage ClosePicture();
// 24 x 24: a red square with a white bar.
QImage MinimisePicture();
// 48 x 24: the mute button's two glyphs side by side: a loudspeaker (sound on) in columns 0-23,
// the same loudspeaker crossed out (muted) in columns 24-47; magenta around them stands for
// transparent, as the halves are copied onto the button's glyph.
QImage WavePictures();
// One half of WavePictures as a glyph with the magenta made transparent.
QImage WaveGlyph(bool muted);
// 12 x 24: two small downward arrowheads.
QImage MenuPicture();
// 24 x 24: a magnifying glass over a sheet.
QImage PreviewPicture();

// The automatic-turning check box in `box` (13 x 15): a white square with a dark edge, ticked
// when `checked`.
void PaintAutoCheck(QPainter& painter, const QRect& box, bool checked);

}  // namespace bookview
