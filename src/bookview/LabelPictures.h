#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

#include "album/Property.h"

namespace bookview {

// A label's pictures: its background and the texture of its characters.

// Draws `picture` in `box` the way a background or texture mode says: repeated from the box's
// corner, stretched over it, centred in it, or once at its corner.
enum class PictureFit { tiled, stretched, centred, corner };

// Draws the picture into `target`, which holds the label from `corner` on; `box` is where the fit
// places it, in label coordinates. Every part of a label gets the same pixels as the whole.
void DrawPicture(QImage& target, QPoint corner, const album::Picture& picture, const QRect& box,
                 PictureFit fit);

// The fit a stored background or texture mode asks for (any unknown mode centres the picture).
PictureFit FitOf(int32_t mode);

}  // namespace bookview
