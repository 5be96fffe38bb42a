#pragma once

#include <QRect>

#include "album/PageImage.h"
#include "gfx/Bitmap.h"
#include "transitions/ImageShow.h"

class QPainter;

namespace bookview {

// A picture page object is a transition picture control; these are the rules by which it takes
// its record and shows itself, for the window's widget and the headless renderer alike.

// The stored properties that decide what the control shows: background, frame, placement of the
// picture, the transition and the picture's size. Link, name and visibility are the caller's; so
// are the picture's pixels, decoded for the size the control is given (see PictureAtDrawnSize.h).
void ApplyPictureRecord(transitions::TImageShow& show, const album::TPageImage& model);

// Shows the picture in one step, whatever the style: style 0 for one run, then the old style.
void ShowWithoutTransition(transitions::TImageShow& show);

// Paints the `exposed` part of the control, whose top left corner is the painter's origin. A
// request inside the picture (every frame of a run) draws the frame scaled into PictureRect;
// any other paints the whole control into `canvas` first. The pixel layout of the control's
// bitmaps is QImage's RGB32, so neither path converts pixels.
void PaintPictureObject(QPainter& painter, transitions::TImageShow& show, const QRect& exposed,
                        gfx::Bitmap& canvas);

}  // namespace bookview
