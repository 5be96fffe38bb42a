#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "album/PageLabel.h"
#include "gfx/Bitmap.h"

class QPainter;

namespace bookview {

// Draws a label record: its lines (code page 936) in the stored font, colour, alignment, wrapping
// and line pitch, on its back colour and background picture unless it is transparent, with every
// font effect it stores (shadow, gradient or texture fill, alpha, blur, angle, noise, spray,
// outline, mirrors). QtGui only: the book window, the slide show and the command-line renderer
// draw the same pixels, with or without a window.
//
// The label's pictures are decoded on first use; a corrupt picture raises gfx::JpegError.

// Decodes the label's pictures (background and texture) now, so that a corrupt one is reported
// when the label is made; it is dropped from the label before its error goes on, and the label
// then draws without it.
void DecodeLabelPictures(album::TPageLabel& label);

// The label drawn at `size` (at most kMaxLabelSide on a side), premultiplied ARGB: where a
// transparent label draws nothing the image is fully transparent.
QImage RenderLabel(const album::TPageLabel& label, QSize size);

// The part `part` (label coordinates) of the label drawn at `size`: the same pixels as that part of
// RenderLabel(label, size), at the cost of that part (the text and effects that reach it), which
// is how a label larger than what shows of it is drawn. Null when nothing of `part` lies on the
// label.
QImage RenderLabelPart(const album::TPageLabel& label, QSize size, const QRect& part);

// The label drawn over what the painter or bitmap already holds, in `rect`: only its part that
// the painter's device and clip let show.
void PaintLabel(QPainter& painter, const album::TPageLabel& label, const QRect& rect);
void DrawLabel(gfx::Bitmap& target, const QRect& rect, const album::TPageLabel& label);

}  // namespace bookview
