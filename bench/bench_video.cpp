// Time of the slide-show video of the demo album at 1920 x 1080, 25 frames/s, H.264 veryfast
// CRF 23 (the defaults), against FFmpeg's own command-line program encoding the very same frames
// with the same settings, fed to it as raw YUV from memory: the ratio is what composing the
// frames and converting their colours add to the encoder's work. The figures come from one run,
// side by side.
//
//   bench_video           1920 x 1080
//   bench_video --short   640 x 360 (for test.sh)
//
// Goals: at most 1.3 times FFmpeg's time, and faster than the video plays.

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "book/SlideStep.h"
#include "transitions/Random.h"
#include "video/Ffmpeg.h"
#include "video/FrameClock.h"
#include "video/SlideShowScreen.h"
#include "video/SlideShowVideo.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoalRatio = 1.3;
constexpr uint32_t kSeed = 1;

double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The frames of the show as the video holds them: each distinct frame once, in YUV 4:2:0 as the
// writer converts it, with how many times it shows.
struct RawFrames {
  std::vector<std::vector<uint8_t>> frames;
  std::vector<int64_t> repeats;
};

RawFrames ComposeFrames(const album::AlbumSource& source, int width, int height, int fps, int interval) {
  using namespace video;
  RawFrames raw;
  SlideShowScreen screen(source, width, height);
  ScalePtr scale(sws_getContext(width, height, AV_PIX_FMT_BGR0, width, height, AV_PIX_FMT_YUV420P,
                                SWS_BILINEAR, nullptr, nullptr, nullptr));
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(scale.get(), bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
  FrameClock clock(fps, [&](int64_t count) {
    if (screen.Changed() || raw.frames.empty()) {
      const gfx::Bitmap& frame = screen.Frame();
      std::vector<uint8_t> yuv(static_cast<size_t>(width) * height * 3 / 2);
      uint8_t* planes[4] = {yuv.data(), yuv.data() + width * height, yuv.data() + width * height * 5 / 4,
                            nullptr};
      const int strides[4] = {width, width / 2, width / 2, 0};
      const uint8_t* in[4] = {reinterpret_cast<const uint8_t*>(frame.Data()), nullptr, nullptr, nullptr};
      const int inStride[4] = {width * 4, 0, 0, 0};
      sws_scale(scale.get(), in, inStride, 0, height, planes, strides);
      raw.frames.push_back(std::move(yuv));
      raw.repeats.push_back(0);
    }
    raw.repeats.back() += count;
  });
  const transitions::SeedScope seed(kSeed);
  book::SlideStep step(0, screen.PageCount());
  std::vector<std::string> faults;
  for (int i = 0; i < step.InnerPageCount(); ++i) {
    screen.ShowPage(step.Next(), clock, true, faults);
    clock.Advance(int64_t{interval} * 1000);
  }
  return raw;
}

double RunFfmpeg(const RawFrames& raw, int width, int height, int fps, const fs::path& out) {
  const std::string command = "ffmpeg -loglevel error -y -f rawvideo -pix_fmt yuv420p -s " +
                              std::to_string(width) + "x" + std::to_string(height) + " -r " +
                              std::to_string(fps) +
                              " -i - -c:v libx264 -preset veryfast -crf 23 -pix_fmt yuv420p"
                              " -color_range tv -colorspace bt709 -color_primaries bt709 -color_trc bt709"
                              " -movflags +faststart -an " +
                              out.string();
  const double start = NowSeconds();
  FILE* pipe = popen(command.c_str(), "w");
  if (pipe == nullptr) {
    std::perror("ffmpeg");
    std::exit(1);
  }
  for (size_t i = 0; i < raw.frames.size(); ++i)
    for (int64_t k = 0; k < raw.repeats[i]; ++k)
      std::fwrite(raw.frames[i].data(), 1, raw.frames[i].size(), pipe);
  if (pclose(pipe) != 0) {
    std::fprintf(stderr, "bench_video: ffmpeg failed (is the ffmpeg package installed?)\n");
    std::exit(1);
  }
  return NowSeconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
  const bool isShort = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  video::QuietFfmpegNotes();
  const album::AlbumSource source = album::AlbumSource::FromFile(EBK_DEMO_ALBUM);
  const fs::path folder = fs::temp_directory_path() / "ebk-bench-video";
  fs::create_directories(folder);

  video::VideoRequest request;
  request.encode.width = isShort ? 640 : 1920;
  request.encode.height = isShort ? 360 : 1080;
  request.seed = kSeed;
  const int fps = request.encode.fps;

  const double ourStart = NowSeconds();
  const video::VideoResult result = video::WriteSlideShowVideo(source, folder / "ours.mp4", request);
  const double ours = NowSeconds() - ourStart;

  const RawFrames raw =
      ComposeFrames(source, request.encode.width, request.encode.height, fps, result.intervalSeconds);
  const double theirs =
      RunFfmpeg(raw, request.encode.width, request.encode.height, fps, folder / "ffmpeg.mp4");

  const double videoSeconds = static_cast<double>(result.frames) / fps;
  const double ratio = ours / theirs;
  std::printf(
      "slide-show video of the demo album, %d x %d, %d frames/s, %lld frames (%.1f s of video, %zu "
      "distinct)\n",
      request.encode.width, request.encode.height, fps, static_cast<long long>(result.frames), videoSeconds,
      raw.frames.size());
  std::printf("  ebk export (compose, convert, H.264 + AAC):  %6.2f s  %6.1f frames/s  %.2fx real time\n",
              ours, static_cast<double>(result.frames) / ours, videoSeconds / ours);
  std::printf("  ffmpeg, the same frames as raw YUV (H.264):  %6.2f s  %6.1f frames/s\n", theirs,
              static_cast<double>(result.frames) / theirs);
  std::printf("  ratio %.2f (goal at most %.1f): %s; real time: %s\n", ratio, kGoalRatio,
              ratio <= kGoalRatio ? "met" : "NOT met", ours < videoSeconds ? "met" : "NOT met");
  fs::remove_all(folder);
  return 0;
}
