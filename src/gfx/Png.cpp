/*
 * Converts between Bitmap pixels and PNG data with libpng's simplified API. Encoding strips the
 * fourth byte into a packed copy, and the file writer just saves those bytes. Both decoders share
 * one helper that returns the stored alpha in the fourth byte; they then either overwrite it with
 * 0xFF or use it to blend over a background. Failures found here are thrown as PngError.
 */
#include "gfx/Png.h"

#include <png.h>

#include <fstream>
#include <iterator>
#include <string>

namespace gfx {

namespace {

// libpng's simplified API does the whole job in one call each way and reports errors through
// the image structure instead of longjmp.
struct ImageCleanup {
  png_image* image;
  // Runs on the throwing paths too. Declare it after the image it points to, so that it is
  // destroyed first.
  ~ImageCleanup() { png_image_free(image); }
};

png_image BlankImage() {
  png_image image{};
  // libpng rejects an image structure whose version is not set.
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) {
  if (bitmap.IsEmpty()) throw PngError("PNG: the picture is empty");
  png_image image = BlankImage();
  ImageCleanup cleanup{&image};
  image.width = static_cast<png_uint_32>(bitmap.Width());
  image.height = static_cast<png_uint_32>(bitmap.Height());
  // The simplified writer reads packed rows: B G R X becomes B G R.
  image.format = PNG_FORMAT_BGR;
  // The cast comes first so that the product is computed in size_t, not int.
  std::vector<uint8_t> packed(static_cast<size_t>(bitmap.Width()) * bitmap.Height() * 3);
  uint8_t* out = packed.data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Pixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      *out++ = BlueOf(row[x]);
      *out++ = GreenOf(row[x]);
      *out++ = RedOf(row[x]);
    }
  }
  png_alloc_size_t size = 0;
  // With a null buffer libpng only reports the size needed; the second call does the writing.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, packed.data(), 0, nullptr))
    throw PngError(std::string("PNG: ") + image.message);
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, packed.data(), 0, nullptr))
    throw PngError(std::string("PNG: ") + image.message);
  bytes.resize(size);
  return bytes;
}

void WritePng(const std::filesystem::path& path, const Bitmap& bitmap) {
  // Encoding before opening means that a failed encode leaves an existing file untouched.
  const std::vector<uint8_t> bytes = EncodePng(bitmap);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test below also catches a late write error.
  file.close();
  if (!file) throw PngError("cannot write " + path.string());
}

namespace {

// The picture's pixels with their alpha in the fourth byte, as stored (not premultiplied).
Bitmap DecodePngWithAlpha(std::span<const uint8_t> data) {
  png_image image = BlankImage();
  ImageCleanup cleanup{&image};
  if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
    throw PngError(std::string("PNG: ") + image.message);
  // Only the header has been read so far. 20000 x 5000 is exactly the limit and passes.
  if (static_cast<int64_t>(image.width) * image.height > kMaxPicturePixels)
    throw PngError("PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                   " pixels is too large");
  image.format = PNG_FORMAT_BGRA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  // Stride 0 means rows packed without padding, which is how libpng fills the bitmap.
  if (!png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr))
    throw PngError(std::string("PNG: ") + image.message);
  return bitmap;
}

// Adding 127 rounds to nearest: 200 over 100 at alpha 128 gives 38427 / 255 = 150. Alpha 255
// returns the colour exactly, alpha 0 what is below.
uint8_t Over(uint8_t colour, uint8_t below, uint32_t alpha) {
  return static_cast<uint8_t>((colour * alpha + below * (255 - alpha) + 127) / 255);
}

}  // namespace

Bitmap DecodePng(std::span<const uint8_t> data) {
  Bitmap bitmap = DecodePngWithAlpha(data);
  // Colours stay as stored, even under fully transparent pixels.
  for (Pixel& p : std::span(bitmap.Data(), bitmap.ByteSize() / sizeof(Pixel))) p |= 0xFF000000u;
  return bitmap;
}

Bitmap DecodePngOn(std::span<const uint8_t> data, Pixel background) {
  Bitmap bitmap = DecodePngWithAlpha(data);
  for (Pixel& p : std::span(bitmap.Data(), bitmap.ByteSize() / sizeof(Pixel))) {
    const uint32_t alpha = p >> 24;
    p = MakePixel(Over(RedOf(p), RedOf(background), alpha), Over(GreenOf(p), GreenOf(background), alpha),
                  Over(BlueOf(p), BlueOf(background), alpha));
  }
  return bitmap;
}

Bitmap ReadPng(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw PngError("cannot read " + path.string());
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return DecodePng(bytes);
}

}  // namespace gfx
