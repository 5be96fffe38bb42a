#pragma once

#include <cstdint>

namespace gfx {

// Pictures come from albums and folders of strangers: every decoder refuses a picture over 100
// megapixels (400 MB decoded) before it allocates its pixels.
inline constexpr int64_t kMaxPicturePixels = 100'000'000;

}  // namespace gfx
