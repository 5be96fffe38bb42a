#pragma once

#include <filesystem>

#include "gfx/Bitmap.h"

namespace gfx {

// Reads a picture file of any kind the tools accept, told by its first bytes, not its name:
// JPEG, PNG, GIF (the first frame), BMP and PPM/PGM. Throws std::runtime_error naming the file
// when it cannot be read or is of another kind.
Bitmap ReadPictureFile(const std::filesystem::path& path);
// The same with a PNG's transparent and translucent parts, and a GIF's transparent colour, laid
// over `background`.
Bitmap ReadPictureFile(const std::filesystem::path& path, Pixel background);

}  // namespace gfx
