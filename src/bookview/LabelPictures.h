#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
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

// Sets every pixel of `image` (32 bits a pixel) to `pixel`. Not QImage::fill: Qt's fill leaves
// the processor's wide vector registers marked as in use, which makes every byte loop after it,
// ours included, several times slower until something clears them.
void FillPixels(QImage& image, QRgb pixel);

// The fit a stored background or texture mode asks for (any unknown mode centres the picture).
PictureFit FitOf(int32_t mode);

}  // namespace bookview
