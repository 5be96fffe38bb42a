#include "video/SlideShowVideo.h"

#include <algorithm>

#include "album/Limits.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageBlock.h"
#include "album/PageImage.h"
#include "book/SlideStep.h"
#include "transitions/Random.h"
#include "video/FrameClock.h"
#include "video/SlideShowScreen.h"
#include "video/VideoWriter.h"

namespace video {

namespace {

// A fault of the encoders or the file, raised through the page being built: it ends the video,
// where a fault of the page only drops the page.
struct OutputFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

int IntervalOf(const VideoRequest& request, const album::TAlbumSettings& settings) {
  const int seconds = request.intervalSeconds.value_or(settings.SlideInterval);
  if (seconds <= 0) return kDefaultIntervalSeconds;
  return std::min(seconds, album::kMaxVideoIntervalSeconds);
}

// How long the reveals of a page take, for the progress line only (the video is timed by the
// transitions themselves): a run moves by Step every Delay milliseconds from its first frame, and
// a picture of style 0 shows at once. Records that fail to read count nothing.
int64_t PlannedRevealMilliseconds(const album::AlbumSource& source, const album::PageBlock& block) {
  int64_t total = 0;
  for (const album::ObjectRecord& record : block.records) {
    if (album::ObjectTypeFromName(record.typeName) != album::TObjectType::otImage) continue;
    album::TPageImage model;
    try {
      album::SkimObjectStream(source, record.bytes.offset, record.bytes.size, model);
    } catch (const std::exception&) {
      continue;
    }
    if (model.Picture.IsEmpty() || model.Style == 0) continue;
    const int step = std::clamp(model.Step, 1, 100);
    const int delay = std::clamp(model.Delay, 0, 0xFFFF);
    total += int64_t{(100 + step - 1) / step - 1} * delay;
  }
  return total;
}

}  // namespace

VideoResult WriteSlideShowVideo(const album::AlbumSource& source, const std::filesystem::path& file,
                                const VideoRequest& request, const VideoHooks& hooks) {
  const EncodeSettings& encode = request.encode;
  SlideShowScreen screen(source, encode.width, encode.height);
  VideoResult result;
  result.intervalSeconds = IntervalOf(request, screen.Settings());

  // The pages in the order the show asks for them, started on the front cover: one round.
  book::SlideStep step(0, screen.PageCount());
  std::vector<int> pages;
  for (int i = 0; i < step.InnerPageCount(); ++i) pages.push_back(step.Next());
  if (pages.empty()) throw std::runtime_error("the album has no inner page to show");

  const album::BlockIndex index = album::ReadBlockIndex(source);
  int64_t plannedMs = 0;
  for (const int page : pages) {
    plannedMs += int64_t{result.intervalSeconds} * 1000;
    try {
      plannedMs += PlannedRevealMilliseconds(source, album::ReadPageBlock(source, index, page));
    } catch (const std::exception&) {
    }
  }
  const int64_t planned = FrameClock::FramesIn(plannedMs, encode.fps);

  SoundInput sound;
  sound.music = screen.Music();
  VideoWriter writer(file, encode, sound);
  if (!writer.SoundWarning().empty()) result.notes.push_back(writer.SoundWarning());

  FrameClock clock(encode.fps, [&](int64_t count) {
    if (hooks.stopRequested && hooks.stopRequested()) throw VideoStopped();
    try {
      if (screen.Changed() || writer.FramesAdded() == 0) {
        writer.Add(screen.Frame());
        --count;
      }
      writer.Repeat(count);
    } catch (const std::exception& e) {
      throw OutputFailed(e.what());
    }
    if (hooks.progress) hooks.progress(writer.FramesAdded(), std::max(planned, writer.FramesAdded()));
  });

  const transitions::SeedScope seed(request.seed);
  for (const int page : pages) {
    try {
      if (!screen.ShowPage(page, clock, true, result.faults)) {
        screen.Clear();
        continue;
      }
    } catch (const VideoStopped&) {
      throw;
    } catch (const OutputFailed&) {
      throw;
    } catch (const std::exception& e) {
      // The show drops a page that fails and goes on at once with the next.
      result.faults.push_back(e.what());
      screen.Clear();
      continue;
    }
    ++result.pages;
    clock.Advance(int64_t{result.intervalSeconds} * 1000);
  }
  if (result.pages == 0) throw std::runtime_error("the album has no inner page that can be shown");
  writer.Finish();
  result.frames = writer.FramesAdded();
  result.sound = writer.HasSound();
  return result;
}

}  // namespace video
