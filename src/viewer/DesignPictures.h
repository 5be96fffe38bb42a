#pragma once

#include <QImage>
#include <QPixmap>

namespace viewer {

// The window's own pictures, drawn by the program at their designed sizes.

// 36 x 36: a round black button with a white arrow pointing left (back) or right (forward),
// transparent around the circle.
QPixmap TurnButtonPicture(bool forward);
// 24 x 24: an orange square with a white cross.
QPixmap ClosePicture();
// 24 x 24: a red square with a white bar.
QPixmap MinimisePicture();
// 48 x 24: the mute button's two glyphs side by side: a loudspeaker (sound on) in columns 0-23,
// the same loudspeaker crossed out (muted) in columns 24-47; magenta around them stands for
// transparent, as the halves are copied onto the button's glyph.
QImage WavePictures();
// One half of WavePictures as a glyph with the magenta made transparent.
QPixmap WaveGlyph(bool muted);
// 12 x 24: two small downward arrowheads.
QPixmap MenuPicture();
// 24 x 24: a magnifying glass over a sheet.
QPixmap PreviewPicture();

}  // namespace viewer
