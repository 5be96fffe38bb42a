#pragma once

#include <QImage>
#include <QRect>

#include "gfx/Bitmap.h"
#include "gfx/Rect.h"

namespace bookview {

// Our bitmaps have exactly the pixel layout of QImage's RGB32, so Qt draws them without a copy.

// A view of the bitmap's pixels, no copy: the bitmap must outlive the image and stay unchanged
// while the image is used.
inline QImage ImageOf(const gfx::Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
}

inline QRect ToQRect(const gfx::Rect& r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

}  // namespace bookview
