#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace album {

// The kinds of media files an album carries, recognised by their first bytes alone.
enum class MediaKind { Unknown, Jpeg, Png, Wave, Mp3, Flash };

// The kind of the file that starts at the first byte of `bytes`.
MediaKind DetectMedia(std::span<const uint8_t> bytes);

// The file name extension, with its full stop, that suits the bytes: ".jpg", ".png", ".wav",
// ".mp3", ".swf", or ".bin" for anything else. Always one of this fixed list, so it is safe
// as part of a file name.
std::string_view MediaExtension(std::span<const uint8_t> bytes);
std::string_view MediaExtension(MediaKind kind);

// How long the file of `kind` that starts at the first byte of `bytes` is, found from its own
// structure: JPEG markers up to the end-of-image marker, the RIFF size of a WAVE file, a run of
// MPEG audio frames (after an optional ID3 tag), the length in an uncompressed Flash header.
// `complete` says whether the file's end was found; when it was not (a file cut short, or a
// compressed Flash movie whose stored length is not its byte length), the length runs to the
// end of `bytes` or to the last point the structure still made sense. 0 when the start is not
// a file of that kind.
struct MediaExtent {
  size_t length = 0;
  bool complete = false;
};
MediaExtent MeasureMedia(std::span<const uint8_t> bytes, MediaKind kind);

}  // namespace album
