#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace video {

// The two kinds of file a video is written as: H.264 with AAC sound in MP4, the form every player
// and chat program reads, and VP9 with Opus sound in WebM, the open one.
enum class Container { Mp4, WebM };

// The container a file name asks for by its extension (".mp4", ".webm", any case).
std::optional<Container> ContainerOf(const std::filesystem::path& file);

// How the frames are encoded. Sides must be even: the encoders keep colour at half resolution.
struct EncodeSettings {
  Container container = Container::Mp4;
  int width = 1920;
  int height = 1080;
  int fps = 25;
  // Constant quality, lower is better; -1 takes the container's default (DefaultCrf).
  int crf = -1;
  // The encoder's speed: x264's preset names ("ultrafast" ... "veryslow"), or for VP9 libvpx's
  // deadline ("realtime", "good", "best"); empty takes the container's default (DefaultPreset).
  std::string preset;
};

// The defaults: quality a viewer cannot tell from the pictures on a television, at a speed
// faster than the video plays (x264 "veryfast" CRF 23, VP9 "realtime" CRF 32).
int DefaultCrf(Container container);
std::string DefaultPreset(Container container);

// The sides the encoders take: odd sides rounded up to even, at least 2.
int EvenSide(int side);

}  // namespace video
