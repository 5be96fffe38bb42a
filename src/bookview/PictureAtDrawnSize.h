#pragma once

#include <cstdint>

#include "album/Property.h"
#include "gfx/Jpeg.h"
#include "transitions/ImageShow.h"

namespace bookview {

// A picture object keeps its picture at the size it is drawn on screen, not at the size it is
// stored: a 40-megapixel photo shown 600 x 450 on a page keeps about a quarter of a megapixel, so
// the memory of a page follows what it shows. The control learns the picture's own size first
// (TImageShow::SetPictureSize, which places it); once the control has its size, the picture is
// decoded for it.

// The pixels, width x height, that the control keeps of its picture as the control now stands:
// the picture's rectangle in device pixels (`deviceRatio` of them to a control pixel), never more
// than the picture has, and at least one each way. 0 x 0 without a picture.
gfx::JpegSize DrawnPictureSize(const transitions::TImageShow& show, double deviceRatio);

// The memory, in pixels, that a control keeps for a picture of that drawn size: its pixels and
// the frame on show, one of each.
int64_t KeptPicturePixels(gfx::JpegSize drawn);

// What a picture object placed `width` x `height` costs its view: the control's frame and its
// picture at the drawn size. Charged to the view's budget before the picture is decoded.
int64_t PictureObjectPixels(int width, int height, gfx::JpegSize drawn);

// Decodes `picture` at the drawn size (the decoder's own scaling as far as it goes, an averaging
// shrink for the rest) and gives the pixels to the control. Raises gfx::JpegError for a picture
// that cannot be decoded. An empty picture or drawn size gives nothing.
void GivePicturePixels(transitions::TImageShow& show, const album::Picture& picture, gfx::JpegSize drawn);

}  // namespace bookview
