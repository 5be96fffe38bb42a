/*
 * Reads the size of JPEGs, decodes them whole or reduced, and compresses bitmaps, using TurboJPEG.
 * Every operation makes its own handle, which is destroyed on leaving the function, also when an
 * error is thrown. Both decoding functions read and check the header first, then allocate a bitmap
 * of the chosen size and let the decoder write straight into it. Failures surface as JpegError
 * with the library's message.
 */
#include "gfx/Jpeg.h"
#include "gfx/JpegScaled.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

namespace gfx {

namespace {

struct HandleCloser {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

Handle MakeHandle(tjhandle raw) {
  // Without a handle there is no per-handle message, so the library's global one is asked for.
  if (raw == nullptr) throw JpegError(std::string("JPEG: ") + tjGetErrorStr2(nullptr));
  return Handle(raw);
}

[[noreturn]] void Fail(const Handle& handle, const char* what) {
  throw JpegError(std::string("JPEG ") + what + ": " + tjGetErrorStr2(handle.get()));
}

// Progressive files may not have more scans than libjpeg-turbo's own limit: a forged file with
// thousands of tiny scans would otherwise keep the decoder busy for minutes.
constexpr int kDecodeFlags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | TJFLAG_ACCURATEDCT;

JpegSize ReadHeader(const Handle& handle, std::span<const uint8_t> data) {
  if (data.empty()) throw JpegError("JPEG data is empty");
  JpegSize size;
  int subsampling = 0;
  int colorspace = 0;
  if (tjDecompressHeader3(handle.get(), data.data(), data.size(), &size.width, &size.height, &subsampling,
                          &colorspace) != 0)
    Fail(handle, "header");
  // Checked here so that no caller allocates a bitmap for a size that is over the limit.
  CheckJpegSize(size);
  return size;
}

// Decodes into a bitmap of `size`, which is the picture's own size or one of the decoder's scales of it.
Bitmap DecodeAt(const Handle& handle, std::span<const uint8_t> data, JpegSize size) {
  Bitmap bitmap(size.width, size.height);
  // Rows follow each other without padding, and TJPF_BGRX takes four bytes a pixel, so Pixel has
  // to stay four bytes with blue first in memory.
  const int pitch = size.width * static_cast<int>(sizeof(Pixel));
  if (tjDecompress2(handle.get(), data.data(), data.size(), reinterpret_cast<unsigned char*>(bitmap.Data()),
                    size.width, pitch, size.height, TJPF_BGRX, kDecodeFlags) != 0)
    Fail(handle, "data");
  return bitmap;
}

}  // namespace

void CheckJpegSize(JpegSize size) {
  if (size.width <= 0 || size.height <= 0) throw JpegError("JPEG has no pixels");
  // The product is taken in 64 bits, as the sides of a large picture could overflow int.
  if (static_cast<int64_t>(size.width) * size.height > kMaxPicturePixels)
    throw JpegError("JPEG of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                    " pixels is over the limit of " + std::to_string(kMaxPicturePixels) + " pixels");
}

JpegSize ReadJpegSize(std::span<const uint8_t> data) {
  const Handle handle = MakeHandle(tjInitDecompress());
  return ReadHeader(handle, data);
}

Bitmap DecodeJpeg(std::span<const uint8_t> data) {
  const Handle handle = MakeHandle(tjInitDecompress());
  const JpegSize size = ReadHeader(handle, data);
  return DecodeAt(handle, data, size);
}

Bitmap DecodeJpegAtLeast(std::span<const uint8_t> data, int width, int height) {
  const Handle handle = MakeHandle(tjInitDecompress());
  const JpegSize size = ReadHeader(handle, data);
  int count = 0;
  const tjscalingfactor* factors = tjGetScalingFactors(&count);
  // The full size is the starting choice and stays when no scale qualifies, for example when more
  // is asked than the picture has.
  JpegSize best = size;
  for (int i = 0; factors != nullptr && i < count; ++i) {
    const JpegSize scaled{TJSCALED(size.width, factors[i]), TJSCALED(size.height, factors[i])};
    // Only scales that shrink: the decoder can also enlarge, which would cost without gaining.
    if (scaled.width > size.width || scaled.height > size.height) continue;
    // Both sides must suffice. For 4000 x 3000 asked at 900 x 600, 1/8 gives 500 x 375 and is
    // passed over; 1/4 gives 1000 x 750 and wins over 3/8, whose area is larger.
    if (scaled.width < width || scaled.height < height) continue;
    if (static_cast<int64_t>(scaled.width) * scaled.height < static_cast<int64_t>(best.width) * best.height)
      best = scaled;
  }
  return DecodeAt(handle, data, best);
}

std::vector<uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality) {
  if (bitmap.IsEmpty()) throw JpegError("cannot compress an empty bitmap");
  const Handle handle = MakeHandle(tjInitCompress());
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const int pitch = bitmap.Width() * static_cast<int>(sizeof(Pixel));
  const int result =
      tjCompress2(handle.get(), reinterpret_cast<const unsigned char*>(bitmap.Data()), bitmap.Width(), pitch,
                  bitmap.Height(), TJPF_BGRX, &buffer, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
  // Ownership is taken before the result is tested, so the buffer is freed on failure as well.
  const std::unique_ptr<unsigned char, decltype(&tjFree)> owned(buffer, &tjFree);
  if (result != 0) Fail(handle, "compression");
  return std::vector<uint8_t>(buffer, buffer + size);
}

}  // namespace gfx
