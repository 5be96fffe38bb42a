/*
 * Decodes the first frame of a GIF held in memory and encodes a list of bitmaps as an animated
 * GIF, both through giflib. Its callbacks stand in for file access: reading advances an offset
 * over the input span, writing appends to a byte vector. Both decoding entries run the same
 * function and differ only in whether a background is given, which decides if transparency is
 * honoured. For encoding, frames are checked as they are added, then quantised one at a time while
 * the file is written in order: screen, loop extension, and for each frame its delay, palette and
 * rows.
 */
#include "gfx/Gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace gfx {
namespace {

struct MemoryReader {
  std::span<const uint8_t> data;
  size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  // `at` never passes the end of the data, so the subtraction cannot wrap. At the end the count is
  // 0, and giflib sees the short read as a failure.
  const size_t count = std::min(static_cast<size_t>(std::max(length, 0)), reader->data.size() - reader->at);
  std::memcpy(buffer, reader->data.data() + reader->at, count);
  reader->at += count;
  return static_cast<int>(count);
}

int WriteToMemory(GifFileType* gif, const GifByteType* buffer, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  // The insertion may move the vector's storage, so nothing may keep a pointer into it while the
  // encoder is open.
  out->insert(out->end(), buffer, buffer + length);
  return length;
}

std::string Reason(int error) {
  const char* text = GifErrorString(error);
  return text != nullptr ? text : "error " + std::to_string(error);
}

struct DecoderCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The palette of one frame, made by giflib's median-cut quantiser, and the frame in its indexes.
struct IndexedFrame {
  std::vector<GifByteType> indexes;
  std::vector<GifColorType> palette;
};

IndexedFrame Quantise(const Bitmap& frame) {
  const size_t count = static_cast<size_t>(frame.Width()) * frame.Height();
  // giflib's quantiser takes the three colours as separate planes rather than as packed pixels.
  std::vector<GifByteType> red(count), green(count), blue(count);
  for (size_t i = 0; i < count; ++i) {
    const Pixel p = frame.Data()[i];
    red[i] = RedOf(p);
    green[i] = GreenOf(p);
    blue[i] = BlueOf(p);
  }
  IndexedFrame indexed{std::vector<GifByteType>(count), std::vector<GifColorType>(256)};
  // The quantiser takes the wanted number of colours here and writes back the number it used. The
  // palette keeps its 256 entries in either case, which matches the fixed map size Encode passes
  // on.
  int size = 256;
  if (GifQuantizeBuffer(static_cast<unsigned>(frame.Width()), static_cast<unsigned>(frame.Height()), &size,
                        red.data(), green.data(), blue.data(), indexed.indexes.data(),
                        indexed.palette.data()) != GIF_OK)
    throw GifError("GIF: cannot reduce a frame to 256 colours");
  return indexed;
}

// The first frame on its screen; with a background, over it where the GIF is transparent.
Bitmap FirstGifFrame(std::span<const uint8_t> data, std::optional<Pixel> background) {
  MemoryReader reader{data};
  int error = 0;
  std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&reader, ReadFromMemory, &error));
  if (!gif) throw GifError("GIF: " + Reason(error));
  // Widened to 64 bits before multiplying, since two 16-bit sides can exceed the range of int:
  // 65535 x 65535 is about 4.29 thousand million. The check comes before the frames are read and
  // the bitmap is made.
  if (int64_t{gif->SWidth} * gif->SHeight > kMaxPicturePixels || gif->SWidth <= 0 || gif->SHeight <= 0)
    throw GifError("GIF: the picture is " + std::to_string(gif->SWidth) + " x " +
                   std::to_string(gif->SHeight) + " pixels, too large or empty");
  if (DGifSlurp(gif.get()) != GIF_OK && gif->ImageCount == 0) throw GifError("GIF: " + Reason(gif->Error));
  if (gif->ImageCount == 0) throw GifError("GIF: no frame");
  const SavedImage& image = gif->SavedImages[0];
  // A frame's own colour table takes precedence over the one shared by the whole file.
  const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
  if (map == nullptr) throw GifError("GIF: no colour table");
  auto colour = [&](int index) {
    // Pixel data may hold indexes beyond a short table; these come out black instead of reading
    // past its end.
    if (index < 0 || index >= map->ColorCount) return MakePixel(0, 0, 0);
    const GifColorType& c = map->Colors[index];
    return MakePixel(c.Red, c.Green, c.Blue);
  };
  // A GIF with a transparent colour is drawn over what lies beneath it, and so is its screen.
  int transparent = NO_TRANSPARENT_COLOR;
  GraphicsControlBlock control;
  // The control block is consulted only when there is a background. Otherwise `transparent` keeps
  // a value no pixel index equals, and every pixel of the frame that lies on the screen is drawn
  // in its table colour.
  if (background && DGifSavedExtensionToGCB(gif.get(), 0, &control) == GIF_OK)
    transparent = control.TransparentColor;
  Bitmap bitmap(gif->SWidth, gif->SHeight, background ? *background : colour(gif->SBackGroundColor));
  const GifImageDesc& d = image.ImageDesc;
  for (int y = 0; y < d.Height; ++y) {
    const int row = d.Top + y;
    // A frame may reach beyond its logical screen; the rows and columns outside are skipped.
    if (row < 0 || row >= bitmap.Height()) continue;
    for (int x = 0; x < d.Width; ++x) {
      const int column = d.Left + x;
      const int index = image.RasterBits[static_cast<size_t>(y) * d.Width + x];
      if (column >= 0 && column < bitmap.Width() && index != transparent)
        bitmap.Set(column, row, colour(index));
    }
  }
  return bitmap;
}

}  // namespace

Bitmap DecodeGif(std::span<const uint8_t> data) {
  return FirstGifFrame(data, std::nullopt);
}

Bitmap DecodeGifOn(std::span<const uint8_t> data, Pixel background) {
  return FirstGifFrame(data, background);
}

void GifAnimation::AddFrame(const Bitmap& frame, int delayCentiseconds) {
  if (!frames_.empty() &&
      (frame.Width() != frames_[0].pixels.Width() || frame.Height() != frames_[0].pixels.Height()))
    throw GifError("GIF: every frame must have the size of the first");
  // GIF stores sides in 16 bits, hence the limit; the delay is clamped to the same range, so a
  // negative one becomes 0.
  if (frame.IsEmpty() || frame.Width() > 65535 || frame.Height() > 65535)
    throw GifError("GIF: a frame must be 1 to 65535 pixels wide and high");
  frames_.push_back({frame, std::clamp(delayCentiseconds, 0, 65535)});
}

std::vector<uint8_t> GifAnimation::Encode() const {
  if (frames_.empty()) throw GifError("GIF: no frames");
  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteToMemory, &error);
  if (gif == nullptr) throw GifError("GIF: " + Reason(error));
  auto fail = [&](const char* what) {
    // The error code is copied first, because closing frees `gif`.
    const int code = gif->Error;
    EGifCloseFile(gif, nullptr);
    throw GifError(std::string("GIF: ") + what + ": " + Reason(code));
  };
  // The version goes out with the screen descriptor, so it has to be set before that. Extensions,
  // used here for looping and delays, belong to the later GIF version.
  EGifSetGifVersion(gif, true);
  const int width = frames_[0].pixels.Width(), height = frames_[0].pixels.Height();
  if (EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) != GIF_OK) fail("screen");
  // The application extension that makes viewers loop the animation for ever.
  const GifByteType loop[] = {1, 0, 0};
  if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
      EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_OK ||
      EGifPutExtensionBlock(gif, 3, loop) != GIF_OK || EGifPutExtensionTrailer(gif) != GIF_OK)
    fail("loop extension");
  for (const Frame& frame : frames_) {
    const IndexedFrame indexed = Quantise(frame.pixels);
    GraphicsControlBlock control{};
    // Each frame covers the whole screen without transparent pixels, so the one before can stay in
    // place and simply be painted over.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = frame.delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK)
      fail("frame delay");
    ColorMapObject* map = GifMakeMapObject(256, indexed.palette.data());
    const bool described = EGifPutImageDesc(gif, 0, 0, width, height, false, map) == GIF_OK;
    // Freed before the result is tested, so a failed descriptor does not leave the map behind.
    GifFreeMapObject(map);
    if (!described) fail("frame");
    for (int y = 0; y < height; ++y)
      if (EGifPutLine(gif, const_cast<GifByteType*>(indexed.indexes.data() + static_cast<size_t>(y) * width),
                      width) != GIF_OK)
        fail("frame rows");
  }
  // Closing writes the file's trailer, so `out` is complete only after it succeeds.
  if (EGifCloseFile(gif, &error) != GIF_OK) throw GifError("GIF: " + Reason(error));
  return out;
}

}  // namespace gfx
