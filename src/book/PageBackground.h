#pragma once

#include "book/BookLayout.h"
#include "gfx/Bitmap.h"
#include "gfx/JpegPicture.h"

namespace book {

// The album's skin pictures, as the header block holds them.
struct SkinPictures {
  const gfx::JpegPicture& cover;
  const gfx::JpegPicture& backCover;
  const gfx::JpegPicture& leftPage;
  const gfx::JpegPicture& rightPage;
};

// The window's background for a view, client-sized: white, with the cover or back cover picture
// stretched over all of it, or the left and right page pictures over the halves of a spread
// (nearest pixel). A skin the album does not have leaves its part white.
void PaintPageBackground(gfx::Bitmap& target, const BookLayout& layout, const SkinPictures& skins);

}  // namespace book
