#include "album/MediaKind.h"

#include <algorithm>
#include <cstring>

#include "gfx/JpegFrame.h"

namespace album {
namespace {

bool StartsWith(std::span<const uint8_t> bytes, std::string_view text, size_t at = 0) {
  return bytes.size() >= at + text.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

uint32_t LittleEndian32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

uint32_t BigEndian32(std::span<const uint8_t> b, size_t at) {
  return (static_cast<uint32_t>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

MediaExtent Cut(std::span<const uint8_t> bytes) {
  return {bytes.size(), false};
}

// Segments with a length follow every marker except the standalone ones; after a start-of-scan
// segment comes entropy-coded data, in which a 0xFF byte is followed by 0 (a stuffed byte) or by
// a restart marker. A progressive JPEG has several scans, so the walk goes on until the
// end-of-image marker.
MediaExtent MeasureJpeg(std::span<const uint8_t> b) {
  if (!StartsWith(b, "\xFF\xD8\xFF")) return {};
  size_t at = 2;
  while (true) {
    if (at >= b.size()) return Cut(b);
    if (b[at] != gfx::kJpegMarkerPrefix) return {at, false};  // the structure ends here: keep what made sense
    while (at < b.size() && b[at] == gfx::kJpegMarkerPrefix) ++at;
    if (at >= b.size()) return Cut(b);
    const uint8_t marker = b[at++];
    if (marker == gfx::kJpegEndOfImage) return {at, true};
    // A start-of-image marker is the next picture: this one was cut short before it.
    if (marker == gfx::kJpegStartOfImage) return {at - 2, false};
    if (gfx::IsStandaloneJpegMarker(marker)) continue;
    if (at + 2 > b.size()) return Cut(b);
    const size_t length = (b[at] << 8) | b[at + 1];
    if (length < 2) return {at - 2, false};
    at += length;
    if (marker != gfx::kJpegStartOfScan) continue;
    // Entropy-coded data up to the next marker.
    while (true) {
      if (at + 1 >= b.size()) return Cut(b);
      // A stuffed zero or a restart marker belongs to the scan; any other marker ends it.
      if (b[at] == gfx::kJpegMarkerPrefix && b[at + 1] != 0 && !gfx::IsJpegRestartMarker(b[at + 1])) break;
      ++at;
    }
  }
}

MediaExtent MeasurePng(std::span<const uint8_t> b) {
  if (!StartsWith(b, "\x89PNG\r\n\x1A\n")) return {};
  size_t at = 8;
  while (at + 12 <= b.size()) {
    const uint32_t length = BigEndian32(b, at);
    const bool last = StartsWith(b, "IEND", at + 4);
    if (length > b.size() - at - 12) return Cut(b);
    at += 12 + length;
    if (last) return {at, true};
  }
  return Cut(b);
}

MediaExtent MeasureWave(std::span<const uint8_t> b) {
  if (!StartsWith(b, "RIFF") || !StartsWith(b, "WAVE", 8)) return {};
  const uint64_t length = uint64_t{8} + LittleEndian32(b, 4);
  if (length > b.size()) return Cut(b);
  return {static_cast<size_t>(length), true};
}

// The length of the MPEG audio frame whose header is at `at`, or 0 when there is none.
size_t Mp3FrameLength(std::span<const uint8_t> b, size_t at) {
  if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) return 0;
  const int version = (b[at + 1] >> 3) & 3;  // 0 MPEG 2.5, 2 MPEG 2, 3 MPEG 1
  const int layer = (b[at + 1] >> 1) & 3;    // 1 layer III, 2 layer II, 3 layer I
  const int bitrateIndex = b[at + 2] >> 4;
  const int rateIndex = (b[at + 2] >> 2) & 3;
  const int padding = (b[at + 2] >> 1) & 1;
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
  static constexpr int kBitrates[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1 layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1 layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1 layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2 layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2 layers II, III
  };
  static constexpr int kRates[3] = {44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  const int table = mpeg1 ? 3 - layer : (layer == 3 ? 3 : 4);
  const int bitrate = kBitrates[table][bitrateIndex] * 1000;
  const int rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  if (layer == 3) return static_cast<size_t>((12 * bitrate / rate + padding) * 4);
  const int perFrame = (layer == 1 && !mpeg1) ? 72 : 144;
  return static_cast<size_t>(perFrame * bitrate / rate + padding);
}

// An ID3v2 tag, then at least kMinFrames MPEG audio frames in a row (fewer only when they reach
// the end of the bytes), then an optional ID3v1 tag.
MediaExtent MeasureMp3(std::span<const uint8_t> b) {
  constexpr int kMinFrames = 3;
  size_t at = 0;
  const bool tagged = StartsWith(b, "ID3");
  if (tagged && b.size() >= 10) {
    const size_t size = ((b[6] & 0x7F) << 21) | ((b[7] & 0x7F) << 14) | ((b[8] & 0x7F) << 7) | (b[9] & 0x7F);
    at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    if (at > b.size()) return Cut(b);
  }
  int frames = 0;
  while (true) {
    const size_t length = Mp3FrameLength(b, at);
    if (length == 0) break;
    if (length > b.size() - at) return frames >= kMinFrames || tagged ? Cut(b) : MediaExtent{};
    at += length;
    ++frames;
  }
  if (frames < kMinFrames && at < b.size()) return {};
  if (frames == 0) return {};
  if (StartsWith(b, "TAG", at) && b.size() - at >= 128) at += 128;
  return {at, true};
}

MediaExtent MeasureFlash(std::span<const uint8_t> b) {
  if (DetectMedia(b) != MediaKind::Flash || b.size() < 8) return {};
  // Only an uncompressed movie stores its own byte length; the others store the length after
  // decompression.
  if (b[0] != 'F') return Cut(b);
  const uint32_t length = LittleEndian32(b, 4);
  if (length < 8) return {};
  if (length > b.size()) return Cut(b);
  return {length, true};
}

}  // namespace

MediaKind DetectMedia(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return MediaKind::Jpeg;
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return MediaKind::Png;
  if (StartsWith(bytes, "RIFF") && StartsWith(bytes, "WAVE", 8)) return MediaKind::Wave;
  if ((StartsWith(bytes, "FWS") || StartsWith(bytes, "CWS") || StartsWith(bytes, "ZWS")) && bytes.size() >= 8)
    return MediaKind::Flash;
  if (StartsWith(bytes, "ID3") || Mp3FrameLength(bytes, 0) > 0) return MediaKind::Mp3;
  return MediaKind::Unknown;
}

std::string_view MediaExtension(MediaKind kind) {
  switch (kind) {
    case MediaKind::Jpeg:
      return ".jpg";
    case MediaKind::Png:
      return ".png";
    case MediaKind::Wave:
      return ".wav";
    case MediaKind::Mp3:
      return ".mp3";
    case MediaKind::Flash:
      return ".swf";
    case MediaKind::Unknown:
      break;
  }
  return ".bin";
}

std::string_view MediaExtension(std::span<const uint8_t> bytes) {
  return MediaExtension(DetectMedia(bytes));
}

MediaExtent MeasureMedia(std::span<const uint8_t> bytes, MediaKind kind) {
  switch (kind) {
    case MediaKind::Jpeg:
      return MeasureJpeg(bytes);
    case MediaKind::Png:
      return MeasurePng(bytes);
    case MediaKind::Wave:
      return MeasureWave(bytes);
    case MediaKind::Mp3:
      return MeasureMp3(bytes);
    case MediaKind::Flash:
      return MeasureFlash(bytes);
    case MediaKind::Unknown:
      break;
  }
  return {};
}

}  // namespace album
