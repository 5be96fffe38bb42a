/*
 * Finds the orientation tag in a JPEG's EXIF block and reads it, rewrites it, or turns a picture
 * by a given orientation. Reader and writer share one search, which returns the value's offset and
 * byte order, so both work on the same two bytes. A picture is turned either losslessly in its
 * compressed form, which can be refused, or pixel by pixel as a decoded bitmap. Both turning
 * functions take the orientation from the caller and do not look it up themselves.
 */
#include "gfx/ExifOrientation.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace gfx {

namespace {

constexpr uint16_t kOrientationTag = 0x0112;
constexpr uint16_t kShortType = 3;

// Where the value of the orientation tag lies in `jpeg`, and in which byte order; nothing when
// the JPEG has no EXIF block with the tag among its first segments.
struct TagPlace {
  size_t at = 0;
  bool bigEndian = false;
};

std::optional<TagPlace> FindOrientation(std::span<const uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  size_t at = 2;
  // The EXIF block comes before the frame header, among the application segments.
  while (at + 4 <= b.size() && b[at] == 0xFF) {
    const uint8_t marker = b[at + 1];
    // The big-endian length counts its own two bytes but not the marker, so the next segment
    // starts at `at + 2 + length`.
    const size_t length = (static_cast<size_t>(b[at + 2]) << 8) | b[at + 3];
    if (marker == 0xDA || marker == 0xD9 || length < 2) return std::nullopt;
    const size_t start = at + 4, end = std::min(b.size(), at + 2 + length);
    // Fourteen bytes cover the six of the signature and the eight of the TIFF header, which the
    // reads of byte order and directory offset below rely on.
    if (marker == 0xE1 && end >= start + 14 && std::memcmp(b.data() + start, "Exif\0\0", 6) == 0) {
      const size_t tiff = start + 6;
      const bool big = b[tiff] == 'M';
      auto u16 = [&](size_t p) -> uint16_t {
        return big ? static_cast<uint16_t>((b[p] << 8) | b[p + 1])
                   : static_cast<uint16_t>(b[p] | (b[p + 1] << 8));
      };
      auto u32 = [&](size_t p) -> uint32_t {
        return big ? (uint32_t{b[p]} << 24) | (uint32_t{b[p + 1]} << 16) | (uint32_t{b[p + 2]} << 8) |
                         b[p + 3]
                   : uint32_t{b[p]} | (uint32_t{b[p + 1]} << 8) | (uint32_t{b[p + 2]} << 16) |
                         (uint32_t{b[p + 3]} << 24);
      };
      if ((b[tiff] != 'I' && b[tiff] != 'M') || b[tiff + 1] != b[tiff]) return std::nullopt;
      const uint32_t ifd = u32(tiff + 4);
      // Compared by subtraction, so a huge offset cannot wrap a sum; two bytes must remain for the
      // entry count.
      if (ifd > end - tiff || end - tiff - ifd < 2) return std::nullopt;
      const size_t entries = tiff + ifd;
      const uint16_t count = u16(entries);
      for (size_t i = 0; i < count; ++i) {
        // Entries of 12 bytes follow the two-byte count, with the value 8 bytes into each. In a
        // directory at 100, entry 1 starts at 114 and its value at 122.
        const size_t entry = entries + 2 + i * 12;
        if (entry + 12 > end) return std::nullopt;
        if (u16(entry) == kOrientationTag && u16(entry + 2) == kShortType) return TagPlace{entry + 8, big};
      }
      return std::nullopt;
    }
    at += 2 + length;
  }
  return std::nullopt;
}

TJXOP TransformFor(int orientation) {
  switch (orientation) {
    case 2:
      return TJXOP_HFLIP;
    case 3:
      return TJXOP_ROT180;
    case 4:
      return TJXOP_VFLIP;
    case 5:
      return TJXOP_TRANSPOSE;
    case 6:
      return TJXOP_ROT90;
    case 7:
      return TJXOP_TRANSVERSE;
    case 8:
      return TJXOP_ROT270;
    default:
      return TJXOP_NONE;
  }
}

}  // namespace

int ReadExifOrientation(std::span<const uint8_t> jpeg) {
  const std::optional<TagPlace> place = FindOrientation(jpeg);
  if (!place) return kUpright;
  // The value is two bytes in the file's order: 6 is 00 06 when big-endian, 06 00 otherwise. A
  // non-zero high byte means a number above 255, which counts as upright.
  const int value = place->bigEndian ? jpeg[place->at + 1] : jpeg[place->at];
  const int high = place->bigEndian ? jpeg[place->at] : jpeg[place->at + 1];
  return high == 0 && value >= 1 && value <= 8 ? value : kUpright;
}

bool SetExifOrientation(std::span<uint8_t> jpeg, int orientation) {
  const std::optional<TagPlace> place = FindOrientation(jpeg);
  if (!place) return false;
  jpeg[place->at + (place->bigEndian ? 0 : 1)] = 0;
  jpeg[place->at + (place->bigEndian ? 1 : 0)] = static_cast<uint8_t>(orientation);
  return true;
}

std::optional<std::vector<uint8_t>> TurnJpegUpright(std::span<const uint8_t> jpeg, int orientation) {
  std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitTransform(), &tjDestroy);
  if (!handle) return std::nullopt;
  tjtransform transform{};
  transform.op = TransformFor(orientation);
  // A partial block at an edge that the turn moves would be dropped or left unturned: refused.
  transform.options = TJXOPT_PERFECT;
  // A null `out` makes TurboJPEG allocate the result, which has to go back through tjFree on both
  // paths.
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  if (tjTransform(handle.get(), jpeg.data(), jpeg.size(), 1, &out, &outSize, &transform, 0) != 0) {
    tjFree(out);
    return std::nullopt;
  }
  std::vector<uint8_t> turned(out, out + outSize);
  tjFree(out);
  // The transform carries the EXIF block over with its old tag; left so, viewers would turn the
  // picture a second time.
  SetExifOrientation(turned, kUpright);
  return turned;
}

Bitmap TurnUpright(const Bitmap& picture, int orientation) {
  if (orientation <= kUpright || orientation > 8) return picture;
  const int w = picture.Width(), h = picture.Height();
  Bitmap turned = SwapsSides(orientation) ? Bitmap(h, w) : Bitmap(w, h);
  for (int y = 0; y < turned.Height(); ++y) {
    Pixel* row = turned.Row(y);
    for (int x = 0; x < turned.Width(); ++x) {
      // Each target pixel fetches its source pixel. For orientation 6, a 4 x 3 picture becomes 3 x
      // 4, and target (0, 0) comes from (0, 2), the bottom left corner.
      switch (orientation) {
        case 2:
          row[x] = picture.At(w - 1 - x, y);
          break;
        case 3:
          row[x] = picture.At(w - 1 - x, h - 1 - y);
          break;
        case 4:
          row[x] = picture.At(x, h - 1 - y);
          break;
        case 5:
          row[x] = picture.At(y, x);
          break;
        case 6:
          row[x] = picture.At(y, h - 1 - x);
          break;
        case 7:
          row[x] = picture.At(w - 1 - y, h - 1 - x);
          break;
        default:  // 8
          row[x] = picture.At(w - 1 - y, x);
          break;
      }
    }
  }
  return turned;
}

}  // namespace gfx
