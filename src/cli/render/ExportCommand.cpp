// `ebk export --video ALBUM -o FILE.mp4|.webm`: the album's slide show (or, with --book, its book)
// as a video file, composed without a window and encoded through FFmpeg's libraries.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "album/AlbumSource.h"
#include "album/Limits.h"
#include "cli/Commands.h"
#include "cli/DrawCommands.h"
#include "cli/OutputFolder.h"
#include "cli/Progress.h"
#include "cli/RunCommand.h"
#include "cli/SizeArgument.h"
#include "cli/render/HeadlessGui.h"
#include "video/Ffmpeg.h"
#include "video/SlideShowVideo.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

constexpr int kLargestFps = 120;

struct ExportOptions {
  bool video = false;
  std::string album;
  std::string output;
  std::string size = "1920x1080";
  int fps = 25;
  // -1 lies outside the 0 to 63 that --crf accepts, so it marks the option as not given.
  int crf = -1;
  std::string preset;
  // Unset, the seed is drawn at random and the album's own interval holds.
  std::optional<uint32_t> seed;
  std::optional<int> interval;
  bool quiet = false;
};

// Ctrl+C asks the export to stop; it stops at the next frame and removes what it wrote.
std::atomic<bool> stopAsked{false};

// A signal handler may do very little, so this one just sets the flag; the work of stopping is
// left to the export, which asks for it through a hook.
extern "C" void AskToStop(int) {
  stopAsked = true;
}

// Catches SIGINT and SIGTERM while it lives, and puts the handlers back after.
class StopRequest {
 public:
  StopRequest() {
    // Cleared before the handlers go in: a request left from earlier must not stop this run, and
    // one that arrives right after them must not be wiped out.
    stopAsked = false;
    struct sigaction action {};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    // The last argument receives the handler that was in place, for the destructor to put back.
    sigaction(SIGINT, &action, &oldInterrupt_);
    sigaction(SIGTERM, &action, &oldTerminate_);
  }
  ~StopRequest() {
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    sigaction(SIGTERM, &oldTerminate_, nullptr);
  }
  // A copy would restore the old handlers when it died, while the first object still relied on its
  // own.
  StopRequest(const StopRequest&) = delete;
  StopRequest& operator=(const StopRequest&) = delete;

  bool Asked() const { return stopAsked; }

 private:
  struct sigaction oldInterrupt_ {};
  struct sigaction oldTerminate_ {};
};

// Judges by the file name alone, so a wrong ending is reported as a usage error before the album
// is opened.
video::Container ContainerFor(const fs::path& output) {
  const std::optional<video::Container> container = video::ContainerOf(output);
  if (!container)
    throw CLI::ValidationError("-o",
                               "a video file ends in .mp4 (H.264 and AAC) or .webm (VP9 and Opus), not \"" +
                                   output.filename().string() + "\"");
  return *container;
}

// The folder the video goes to must be there and writable before minutes of work begin.
void CheckWritableFolder(const fs::path& output) {
  // A bare name such as "show.mp4" has no parent path and means the current folder.
  const fs::path folder = output.has_parent_path() ? output.parent_path() : fs::path(".");
  std::error_code error;
  // With the error code passed in, a path that cannot be examined counts as no folder instead of
  // throwing an error with other words.
  if (!fs::is_directory(folder, error))
    throw std::runtime_error("cannot write " + output.string() + ": there is no folder " + folder.string());
  if (access(folder.c_str(), W_OK) != 0)
    throw std::runtime_error("cannot write " + output.string() + ": the folder " + folder.string() +
                             " is not writable");
  if (fs::is_directory(output, error))
    throw std::runtime_error("cannot write " + output.string() + ": it is a folder");
}

// Whole seconds as m:ss, rounded down: 1630 frames at 25 a second are 65 s, shown as 1:05. Minutes
// run on past 59. `fps` must not be 0, which the range of --fps ensures.
std::string Duration(int64_t frames, int fps) {
  const int64_t seconds = frames / fps;
  const std::string ss = std::to_string(seconds % 60);
  return std::to_string(seconds / 60) + ":" + (ss.size() < 2 ? "0" : "") + ss;
}

// Cheap checks come first, then the GUI, the album and the long encoding. The video is written
// under a temporary path and gets its own name only at the commit, so an export that throws never
// puts a partial video under the name the user gave.
int RunExport(const ExportOptions& options) {
  if (!options.video) throw CLI::ValidationError("--video", "say what to export: --video");
  const fs::path output = options.output;
  video::EncodeSettings encode;
  encode.container = ContainerFor(output);
  const SizeArgument size = ParseSizeArgument(options.size, "--size");
  encode.width = video::EvenSide(size.width);
  encode.height = video::EvenSide(size.height);
  // An odd side is rounded up, 1279 to 1280, so the user is told that the video will not have the
  // size asked for.
  if (encode.width != size.width || encode.height != size.height)
    PrintError("export", "note: " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                             " becomes " + std::to_string(encode.width) + " x " +
                             std::to_string(encode.height) + ": the encoders take even sizes only");
  encode.fps = options.fps;
  encode.crf = options.crf;
  encode.preset = options.preset;
  CheckWritableFolder(output);

  video::VideoRequest request;
  request.encode = encode;
  // The seed is settled here and kept in the request, so that the summary can print it and a
  // random run can be repeated with --seed.
  request.seed = options.seed ? *options.seed : std::random_device{}();
  request.intervalSeconds = options.interval;

  StartHeadlessGui();
  video::QuietFfmpegNotes();
  const album::AlbumSource source = album::AlbumSource::FromFile(options.album);
  PendingFile pending(output);
  StopRequest stop;
  std::unique_ptr<Progress> progress;
  // The hooks hold references to `stop` and `progress`, so both are declared before them and
  // outlive them.
  video::VideoHooks hooks;
  hooks.stopRequested = [&stop] { return stop.Asked(); };
  if (!options.quiet)
    hooks.progress = [&progress](int64_t done, int64_t planned) {
      // Made at the first call, because the planned number of frames is known only when the writer
      // reports it.
      if (!progress) progress = std::make_unique<Progress>("export", "frames", static_cast<int>(planned));
      // Held to the planned number, so that a longer run does not step past the total.
      progress->Step(static_cast<int>(std::min(done, planned)));
    };
  const video::VideoResult result = video::WriteSlideShowVideo(source, pending.TempPath(), request, hooks);
  // Ended here rather than at the end of the function, so that it is gone before the faults and
  // the summary are printed.
  progress.reset();
  // Skipped when the writer throws. Faults that it returns do not hold the video back: the file is
  // kept, each fault is printed, and the exit code says failed.
  pending.Commit();
  for (const std::string& fault : result.faults) PrintError("export", fault);
  for (const std::string& note : result.notes) PrintError("export", "note: " + note);
  if (!options.quiet) {
    const bool mp4 = encode.container == video::Container::Mp4;
    std::cout << options.output << ": " << encode.width << " x " << encode.height << ", " << encode.fps
              << " frames/s, " << result.frames << " frames (" << Duration(result.frames, encode.fps) << "), "
              << result.pages << " pages held " << result.intervalSeconds << " s, " << (mp4 ? "H.264" : "VP9")
              << (result.sound ? (mp4 ? " + AAC" : " + Opus") : ", no sound") << ", seed " << request.seed
              << "\n";
  }
  return result.faults.empty() ? kExitDone : kExitFailed;
}

void AddExportCommand(CLI::App& app) {
  // Static, as CLI11 writes to these fields after this function has returned; that is also why the
  // callback's lambdas need no capture.
  static ExportOptions options;
  CLI::App* command = app.add_subcommand("export", kExportDescription);
  command->add_flag("--video", options.video, "export the slide show as a video file");
  command->add_option("ALBUM", options.album, "album file (.ebk, or a program with an album appended)")
      ->required()
      ->check(CLI::ExistingFile);
  command
      ->add_option("-o,--output", options.output,
                   "the video to write: .mp4 (H.264, AAC) or .webm (VP9, Opus)")
      ->required();
  command->add_option("--size", options.size, "the video's size, WxH (odd sides are rounded up to even)")
      ->capture_default_str();
  command->add_option("--fps", options.fps, "frames per second")
      ->check(CLI::Range(1, kLargestFps))
      ->capture_default_str();
  command
      ->add_option("--crf", options.crf,
                   "constant quality, lower is better (default 23 for .mp4, 32 for .webm)")
      ->check(CLI::Range(0, 63));
  command->add_option(
      "--preset", options.preset,
      "the encoder's speed: x264's presets for .mp4 (default veryfast), libvpx's deadline for "
      ".webm (default realtime)");
  command->add_option(
      "--seed", options.seed,
      "where the random transition styles start; the same seed makes the same video (default: "
      "random, printed)");
  command->add_option("--interval", options.interval, "seconds each page is held (default: the album's)")
      ->check(CLI::Range(1, album::kMaxVideoIntervalSeconds));
  command->add_flag("-q,--quiet", options.quiet, "print nothing but errors");
  command->callback([] { RunCommand("export", options.album, [] { return RunExport(options); }); });
}

// main sorts the commands by their order number before it adds them, so 58 lists export after
// render, which has 55.
const CommandRegistration exportCommandRegistration{58, AddExportCommand};

}  // namespace

}  // namespace cli
