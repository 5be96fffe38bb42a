/*
 * Picks the container from a file's extension, gives the encoder defaults that go with it, and
 * rounds sides to sizes the encoders take.
 */
#include "video/VideoFormat.h"

#include <algorithm>

#include "album/AsciiCase.h"

namespace video {

std::optional<Container> ContainerOf(const std::filesystem::path& file) {
  const std::string extension = album::ToLowerAscii(file.extension().string());
  if (extension == ".mp4") return Container::Mp4;
  if (extension == ".webm") return Container::WebM;
  return std::nullopt;
}

int DefaultCrf(Container container) {
  return container == Container::Mp4 ? 23 : 32;
}

std::string DefaultPreset(Container container) {
  return container == Container::Mp4 ? "veryfast" : "realtime";
}

// 1079 becomes 1080; zero and negative sides become 2.
int EvenSide(int side) {
  return std::max(2, side + (side & 1));
}

}  // namespace video
