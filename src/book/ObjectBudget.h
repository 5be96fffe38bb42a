#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "album/Limits.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"

namespace book {

// Raised for an object whose memory would take its view over the budget.
class BudgetExceeded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The memory the page objects of one view (a spread or a cover) may hold: decoded pictures, the
// picture controls' frames and the labels' drawings, four bytes a pixel. An album declares sizes
// and counts freely; what the viewer holds follows them only up to this budget. The object that
// would go over it is refused before its memory is taken: it is marked in its place, and the
// objects after it that still fit are shown.
class ObjectBudget {
 public:
  explicit ObjectBudget(int64_t bytes = album::kMaxViewObjectBytes) : limit_(bytes) {}

  // A new view begins: nothing is held.
  void Reset() { used_ = 0; }

  // Takes `pixels` of the budget for `what` (the record, in error messages), or throws
  // BudgetExceeded and takes nothing when they do not fit.
  void Charge(int64_t pixels, const std::string& what);

  int64_t UsedBytes() const { return used_; }
  int64_t LimitBytes() const { return limit_; }

 private:
  int64_t limit_;
  int64_t used_ = 0;
};

// Pixels an object's stored pictures take once decoded whole, read from their headers without
// decoding: a label's background and texture, and a picture object's background. (The picture a
// picture object shows is decoded at the size it is drawn, and charged at that size when placed.)
// A picture whose header cannot be read counts nothing here: decoding it fails on its own.
int64_t DecodedPixels(const album::Picture& picture);
int64_t StoredPicturePixels(const album::TPageImage& model);
int64_t StoredPicturePixels(const album::TPageLabel& model);
inline int64_t StoredPicturePixels(const album::PageObjectModel&) {
  return 0;
}

}  // namespace book
