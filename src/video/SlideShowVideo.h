#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "video/VideoFormat.h"

namespace video {

// What a video of an album is made from, besides the album.
struct VideoRequest {
  EncodeSettings encode;
  // The program's random generator starts from this seed: the styles drawn for pictures of
  // style 1, and the patterns of the random effects, come out the same for the same seed.
  uint32_t seed = 0;
  // Seconds each page stays once revealed; nullopt takes the album's own interval.
  std::optional<int> intervalSeconds;
};

// Hooks of a long run: `progress(framesDone, framesPlanned)` after each batch of frames (the plan
// is an estimate made before the run); `stopRequested()`, asked as often, ends the run with
// VideoStopped.
struct VideoHooks {
  std::function<void(int64_t done, int64_t planned)> progress;
  std::function<bool()> stopRequested;
};

struct VideoResult {
  int64_t frames = 0;
  int pages = 0;  // pages shown
  int intervalSeconds = 0;
  bool sound = false;
  std::vector<std::string> faults;  // pages that failed to read, skipped as the show skips them
  std::vector<std::string> notes;   // what the video does without (music that cannot be decoded)
};

// Raised when the hooks asked to stop.
struct VideoStopped : std::runtime_error {
  VideoStopped() : std::runtime_error("stopped before the end: no video was written") {}
};

// The seconds a page is held when neither the request nor the album gives a usable interval (a
// show with interval 0 never steps by itself).
inline constexpr int kDefaultIntervalSeconds = 5;

// The slide show as a video, written to `file` (whose extension is ignored: the request names the
// container): the album's inner pages in the order the show runs them from the front cover, once
// each, each picture revealed by its transition and each page then held for the interval; over it
// the album's music, looped and faded out at the end. Raises std::runtime_error when the album has
// no inner page that can be shown, and for the faults of the encoders and the file.
VideoResult WriteSlideShowVideo(const album::AlbumSource& source, const std::filesystem::path& file,
                                const VideoRequest& request, const VideoHooks& hooks = {});

}  // namespace video
