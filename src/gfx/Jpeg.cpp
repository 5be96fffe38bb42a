#include "gfx/Jpeg.h"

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
  CheckJpegSize(size);
  return size;
}

}  // namespace

void CheckJpegSize(JpegSize size) {
  if (size.width <= 0 || size.height <= 0) throw JpegError("JPEG has no pixels");
  if (static_cast<int64_t>(size.width) * size.height > kMaxJpegPixels)
    throw JpegError("JPEG of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                    " pixels is over the limit of " + std::to_string(kMaxJpegPixels) + " pixels");
}

JpegSize ReadJpegSize(std::span<const uint8_t> data) {
  const Handle handle = MakeHandle(tjInitDecompress());
  return ReadHeader(handle, data);
}

Bitmap DecodeJpeg(std::span<const uint8_t> data) {
  const Handle handle = MakeHandle(tjInitDecompress());
  const JpegSize size = ReadHeader(handle, data);
  Bitmap bitmap(size.width, size.height);
  const int pitch = size.width * static_cast<int>(sizeof(Pixel));
  if (tjDecompress2(handle.get(), data.data(), data.size(), reinterpret_cast<unsigned char*>(bitmap.Data()),
                    size.width, pitch, size.height, TJPF_BGRX, kDecodeFlags) != 0)
    Fail(handle, "data");
  return bitmap;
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
  const std::unique_ptr<unsigned char, decltype(&tjFree)> owned(buffer, &tjFree);
  if (result != 0) Fail(handle, "compression");
  return std::vector<uint8_t>(buffer, buffer + size);
}

}  // namespace gfx
