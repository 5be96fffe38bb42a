/*
 * Counts the memory of one view's objects at four bytes a pixel and refuses an object that would
 * exceed the limit; the overloads work out the pixels of stored pictures.
 */
#include "book/ObjectBudget.h"

#include <algorithm>

namespace book {

namespace {

constexpr int64_t kBytesPerPixel = 4;
constexpr int64_t kMiB = 1024 * 1024;

}  // namespace

void ObjectBudget::Charge(int64_t pixels, const std::string& what) {
  const int64_t bytes = std::max<int64_t>(pixels, 0) * kBytesPerPixel;
  // Comparing with what is left avoids the sum used_ + bytes, which could overflow. A charge that
  // fills the limit exactly passes.
  if (bytes > limit_ - used_)
    throw BudgetExceeded(what + ": the objects of this view need more than " + std::to_string(limit_ / kMiB) +
                         " MB of memory; this object is not shown");
  used_ += bytes;
}

int64_t DecodedPixels(const album::Picture& picture) {
  if (picture.IsEmpty()) return 0;
  try {
    return static_cast<int64_t>(picture.Width()) * picture.Height();
  } catch (...) {
    return 0;
  }
}

int64_t StoredPicturePixels(const album::TPageImage& model) {
  return DecodedPixels(model.BgPicture);
}

int64_t StoredPicturePixels(const album::TPageLabel& model) {
  return DecodedPixels(model.Text.BackGround) + DecodedPixels(model.Text.FontEffect.Texture.Picture);
}

}  // namespace book
