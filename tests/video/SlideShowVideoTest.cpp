// The slide show as a video: the file is decoded again through libavformat and checked against
// the show's rules and against the still of each page drawn by the same screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

#include "album/AlbumSource.h"
#include "album/AlbumWriter.h"
#include "support/BookAlbums.h"
#include "transitions/Clock.h"
#include "video/Ffmpeg.h"
#include "video/FrameClock.h"
#include "video/SlideShowScreen.h"
#include "video/SlideShowVideo.h"
#include "video/VideoFixture.h"

namespace {

using videotest::TinyAlbum;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFps = 25;

// Labels are drawn with QtGui, which needs its application (offscreen: no display).
class VideoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QGuiApplication::instance() != nullptr) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "tests_video";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    video::QuietFfmpegNotes();
  }

  static video::VideoRequest Request(video::Container container) {
    video::VideoRequest request;
    request.encode.container = container;
    request.encode.width = kWidth;
    request.encode.height = kHeight;
    request.encode.fps = kFps;
    request.seed = 12345;
    return request;
  }
};

// A clock that is never waited on: stills show every picture at once.
class NoClock final : public transitions::Clock {
 public:
  uint32_t Tick() override { return 0; }
  void WaitUntil(uint32_t, const std::function<bool()>&) override {}
};

gfx::Bitmap Still(const album::AlbumSource& source, int page) {
  video::SlideShowScreen screen(source, kWidth, kHeight);
  NoClock clock;
  std::vector<std::string> faults;
  screen.ShowPage(page, clock, false, faults);
  EXPECT_TRUE(faults.empty());
  return screen.Frame();
}

struct ContainerCase {
  video::Container container;
  const char* extension;
  const char* videoCodec;
  const char* audioCodec;
};

class VideoFileTest : public VideoTest, public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(VideoFileTest, HoldsTheShowsPagesAtItsSizeRateAndLengthWithItsMusic) {
  const ContainerCase& c = GetParam();
  const auto albumPath = videotest::WriteTinyAlbum(std::string("file-") + c.extension, true);
  const album::AlbumSource source = album::AlbumSource::FromFile(albumPath);
  const auto file = albumPath.parent_path() / (std::string("show.") + c.extension);
  const video::VideoResult result = video::WriteSlideShowVideo(source, file, Request(c.container));

  // Each page: its pictures revealed one after the other, then held for the interval.
  const int64_t lengthMs = int64_t{TinyAlbum::kInnerPages} * TinyAlbum::kInterval * 1000 +
                           int64_t{TinyAlbum::kPictures} * TinyAlbum::kRevealMs;
  const int64_t frames = video::FrameClock::FramesIn(lengthMs, kFps);
  EXPECT_EQ(result.frames, frames);
  EXPECT_EQ(result.pages, TinyAlbum::kInnerPages);
  EXPECT_TRUE(result.faults.empty());

  const videotest::DecodedVideo decoded = videotest::DecodeVideo(file);
  EXPECT_EQ(decoded.videoCodec, c.videoCodec);
  EXPECT_EQ(decoded.audioCodec, c.audioCodec);
  EXPECT_EQ(decoded.width, kWidth);
  EXPECT_EQ(decoded.height, kHeight);
  EXPECT_DOUBLE_EQ(decoded.frameRate, kFps);
  ASSERT_EQ(static_cast<int64_t>(decoded.frames.size()), frames);
  EXPECT_NEAR(decoded.durationSeconds, lengthMs / 1000.0, 1.0 / kFps + 0.03);  // the sound's last packet
  // The music (1.5 s) loops over the whole video and fades out at its end.
  EXPECT_NEAR(decoded.audioSeconds, static_cast<double>(frames) / kFps, 0.05);
  EXPECT_GT(decoded.peak, 0.1F);
  EXPECT_LT(decoded.lastSecondPeak, decoded.peak * 0.1F);

  // The middle of each page's hold shows the page as its still shows it.
  int64_t pageStartMs = 0;
  const int picturesOnPage[] = {2, 1, 1};
  for (int page = 1; page <= TinyAlbum::kInnerPages; ++page) {
    const int64_t holdStartMs = pageStartMs + picturesOnPage[page - 1] * TinyAlbum::kRevealMs;
    const int64_t middle = video::FrameClock::FramesIn(holdStartMs + 500, kFps);
    const double psnr = videotest::Psnr(decoded.frames[static_cast<size_t>(middle)], Still(source, page));
    EXPECT_GE(psnr, 40.0) << "page " << page;
    pageStartMs = holdStartMs + TinyAlbum::kInterval * 1000;
  }
  // Pages differ: a still of another page does not match.
  EXPECT_LT(videotest::Psnr(decoded.frames[12], Still(source, 2)), 30.0);
}

INSTANTIATE_TEST_SUITE_P(Containers, VideoFileTest,
                         ::testing::Values(ContainerCase{video::Container::Mp4, "mp4", "h264", "aac"},
                                           ContainerCase{video::Container::WebM, "webm", "vp9", "opus"}),
                         [](const auto& info) { return std::string(info.param.extension); });

TEST_F(VideoTest, AnAlbumWithoutMusicMakesAVideoWithoutSound) {
  const auto albumPath = videotest::WriteTinyAlbum("silent", false);
  const album::AlbumSource source = album::AlbumSource::FromFile(albumPath);
  const auto file = albumPath.parent_path() / "show.mp4";
  const video::VideoResult result = video::WriteSlideShowVideo(source, file, Request(video::Container::Mp4));
  EXPECT_FALSE(result.sound);
  EXPECT_EQ(videotest::DecodeVideo(file).audioCodec, "");
}

TEST_F(VideoTest, TheSameSeedRevealsWithTheSameStylesAndAnotherWithOthers) {
  const auto albumPath = videotest::WriteTinyAlbum("seed", false);
  const album::AlbumSource source = album::AlbumSource::FromFile(albumPath);
  const auto folder = albumPath.parent_path();
  video::VideoRequest request = Request(video::Container::Mp4);
  request.intervalSeconds = 1;
  video::WriteSlideShowVideo(source, folder / "a.mp4", request);
  video::WriteSlideShowVideo(source, folder / "b.mp4", request);
  request.seed = 777;
  video::WriteSlideShowVideo(source, folder / "c.mp4", request);
  const auto a = videotest::DecodeVideo(folder / "a.mp4");
  const auto b = videotest::DecodeVideo(folder / "b.mp4");
  const auto c = videotest::DecodeVideo(folder / "c.mp4");
  // The first frame shows the first reveal under way.
  EXPECT_EQ(a.frames[0], b.frames[0]);
  EXPECT_NE(a.frames[0], c.frames[0]);
}

TEST_F(VideoTest, AnAlbumWithNothingToShowIsRefused) {
  const auto folder = videotest::TestFolder("covers");
  album::WriteAlbumFile(folder / "covers.ebk", testsupport::BlankBook(2, 320, 240));
  const album::AlbumSource source = album::AlbumSource::FromFile(folder / "covers.ebk");
  try {
    video::WriteSlideShowVideo(source, folder / "show.mp4", Request(video::Container::Mp4));
    FAIL() << "a book of covers made a video";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("no inner page"), std::string::npos) << e.what();
  }
}

TEST_F(VideoTest, AStopAskedForEndsTheRunWithVideoStopped) {
  const auto albumPath = videotest::WriteTinyAlbum("stop", true);
  const album::AlbumSource source = album::AlbumSource::FromFile(albumPath);
  video::VideoHooks hooks;
  int asked = 0;
  hooks.stopRequested = [&asked] { return ++asked > 3; };
  EXPECT_THROW(video::WriteSlideShowVideo(source, albumPath.parent_path() / "show.mp4",
                                          Request(video::Container::Mp4), hooks),
               video::VideoStopped);
}

TEST_F(VideoTest, ASizeTheEncoderRefusesIsSaidPlainly) {
  const auto albumPath = videotest::WriteTinyAlbum("odd", false);
  const album::AlbumSource source = album::AlbumSource::FromFile(albumPath);
  video::VideoRequest request = Request(video::Container::Mp4);
  request.encode.width = 321;
  EXPECT_THROW(video::WriteSlideShowVideo(source, albumPath.parent_path() / "show.mp4", request),
               std::runtime_error);
  EXPECT_EQ(video::EvenSide(321), 322);
  EXPECT_EQ(video::EvenSide(1), 2);
  EXPECT_EQ(video::EvenSide(1080), 1080);
}

TEST_F(VideoTest, StillsPlaceAPagesOnlyPictureAtItsOwnSizeCentredAndOthersByTheScale) {
  const auto albumPath = videotest::WriteTinyAlbum("placement", false);
  const album::AlbumSource source = album::AlbumSource::FromFile(albumPath);
  const gfx::Pixel screen = Still(source, 2).At(0, 0);  // the window's colour, no background picture
  // Page 2 holds one 100 x 80 picture: at its own size in the middle, not scaled up to 200 x 160.
  const gfx::Bitmap alone = Still(source, 2);
  EXPECT_NE(alone.At(kWidth / 2, kHeight / 2), screen);
  EXPECT_EQ(alone.At(kWidth / 2 - 55, kHeight / 2), screen);
  EXPECT_NE(alone.At(kWidth / 2 - 45, kHeight / 2), screen);
  // Page 1's pictures are scaled with the page (design 320 x 240 on a screen twice as high): the
  // left one from (20, 40) to (300, 240).
  const gfx::Bitmap pair = Still(source, 1);
  EXPECT_EQ(pair.At(17, 100), screen);
  EXPECT_NE(pair.At(23, 100), screen);
  EXPECT_NE(pair.At(297, 100), screen);
  EXPECT_EQ(pair.At(303, 100), screen);
}

// A damaged picture costs its own place only: its page shows its other pictures, a page whose every
// object is damaged is dropped as the show drops it, and each fault names its page and record.
TEST_F(VideoTest, DamagedPicturesAreLeftOutAndTheirPagesGoOn) {
  album::AlbumContent content = testsupport::BlankBook(5, 320, 240);
  const auto picture = [](const std::string& name, std::vector<uint8_t> jpeg) {
    return testsupport::PictureRecord(name, 20, 40, 280, 200, std::move(jpeg));
  };
  const gfx::Pixel blue = gfx::MakePixel(30, 60, 200);
  content.pages[1].records = {picture("Whole", testsupport::SolidJpeg(64, 48, blue)),
                              picture("Torn", testsupport::DamagedJpeg(200, 150))};
  content.pages[2].records = {picture("OnlyTorn", testsupport::DamagedJpeg(200, 150))};
  content.pages[3].records = {picture("Other", testsupport::SolidJpeg(64, 48, blue))};
  const auto folder = videotest::TestFolder("damaged");
  album::WriteAlbumFile(folder / "damaged.ebk", content);
  const album::AlbumSource source = album::AlbumSource::FromFile(folder / "damaged.ebk");
  video::VideoRequest request = Request(video::Container::Mp4);
  request.intervalSeconds = 1;
  const video::VideoResult result = video::WriteSlideShowVideo(source, folder / "show.mp4", request);
  EXPECT_EQ(result.pages, 2) << "pages 1 and 3; page 2 has nothing left to show";
  ASSERT_EQ(result.faults.size(), 2u);
  EXPECT_EQ(result.faults[0].rfind("page 1, record 2", 0), 0u) << result.faults[0];
  EXPECT_EQ(result.faults[1].rfind("page 2, record 1", 0), 0u) << result.faults[1];
}

}  // namespace
