// The closer look at a picture and the overview of every view, through their real windows,
// offscreen on a 1920 x 1080 screen.
//
//   bench_close_look           5 runs of each
//   bench_close_look --short   1 run of each (for test.sh)
//
// Photo: a 24-megapixel picture (6000 x 4000, a photo-like JPEG of about 10 MB) from the moment
// the window is asked for to the moment its first frame is painted: reading the album's index and
// the picture's record, decoding at the scale that fills the screen, painting. Goal: under 150 ms.
// The whole-resolution decode that follows a zoom to 100 % runs in the background; its time is
// shown for comparison.
//
// Overview: a 400-page album (a 1600 x 1200 picture and a caption on every inner page) from the
// moment the window is asked for to the moment every view of its first row is drawn. Goal: under
// 300 ms. Meanwhile a timer every 5 ms measures the longest time the window's event loop was held:
// the pictures are drawn on a thread of their own, so that stays near one frame.

#include <time.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/PageImage.h"
#include "gfx/Jpeg.h"
#include "photoview/AlbumPictures.h"
#include "photoview/Overview.h"
#include "photoview/PhotoView.h"

namespace {

constexpr QRect kScreen(0, 0, 1920, 1080);

// Smooth shapes with fine noise on top: compresses and decodes like a photograph, not like a
// flat test card.
std::vector<uint8_t> PhotoLikeJpeg(int width, int height) {
  gfx::Bitmap bitmap(width, height);
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y) {
    gfx::Pixel* row = bitmap.Row(y);
    for (int x = 0; x < width; ++x) {
      const int noise = static_cast<int>(random() % 24);
      row[x] = gfx::MakePixel(static_cast<uint8_t>((x * 255 / width + noise) & 0xFF),
                              static_cast<uint8_t>((y * 255 / height + noise) & 0xFF),
                              static_cast<uint8_t>(((x / 40 + y / 40) % 2) * 120 + noise));
    }
  }
  return gfx::EncodeJpeg(bitmap, 90);
}

album::AlbumContent Book(int pageCount) {
  album::AlbumContent content;
  for (auto& skin : content.header.pictures) skin = PhotoLikeJpeg(64, 64);
  content.header.settings.AutoTurn = 0;
  for (int page = 0; page < pageCount; ++page) {
    album::PageContent pageContent;
    pageContent.record =
        album::TPageRecord{673,
                           599,
                           static_cast<uint8_t>(page == 0               ? album::kFrontCoverKind
                                                : page == pageCount - 1 ? album::kBackCoverKind
                                                                        : album::kInnerPageKind),
                           {}};
    content.pages.push_back(std::move(pageContent));
  }
  return content;
}

album::RecordContent PictureRecord(std::vector<uint8_t> jpeg) {
  album::TPageImage image;
  image.Name = "Picture";
  image.Left = 20;
  image.Top = 40;
  image.Width = 633;
  image.Height = 475;
  image.Stretch = true;
  image.Picture = album::Picture(std::move(jpeg));
  return album::MakeRecord(album::TObjectType::otImage, image);
}

// The processor time the whole program has used, in milliseconds. On a machine that other work
// keeps busy, the wall-clock figures grow with the wait for a core; this one does not, and is what
// the wall clock shows on an idle machine while one thread does the work.
double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BenchPhoto(const std::filesystem::path& folder, int runs) {
  album::AlbumContent content = Book(4);
  const std::vector<uint8_t> picture = PhotoLikeJpeg(6000, 4000);
  content.pages[1].records.push_back(PictureRecord(picture));
  const std::filesystem::path file = folder / "photo.ebk";
  album::WriteAlbumFile(file, content);

  std::vector<double> opening, openingCpu, whole;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer clock;
    const double cpuStart = CpuMs();
    clock.start();
    auto pictures = std::make_shared<const photoview::AlbumPictures>(file);
    photoview::PhotoView view(pictures, {1, 0}, kScreen);
    view.show();
    (void)view.grab();  // paints the first frame
    opening.push_back(clock.nsecsElapsed() / 1e6);
    openingCpu.push_back(CpuMs() - cpuStart);

    clock.restart();
    (void)gfx::DecodeJpeg(picture);
    whole.push_back(clock.nsecsElapsed() / 1e6);
  }
  std::printf("photo view, 6000 x 4000 picture (%.1f MB) on 1920 x 1080:\n", picture.size() / 1e6);
  std::printf("  opened and painted      median %7.1f ms  best %7.1f ms  processor %7.1f ms  (goal 150 ms)\n",
              Median(opening), *std::min_element(opening.begin(), opening.end()), Median(openingCpu));
  std::printf("  whole decode, for a zoom median %7.1f ms  (in the background)\n", Median(whole));
}

void BenchOverview(const std::filesystem::path& folder, int runs) {
  album::AlbumContent content = Book(400);
  const std::vector<uint8_t> picture = PhotoLikeJpeg(1600, 1200);
  for (int page = 1; page < 399; ++page) content.pages[page].records.push_back(PictureRecord(picture));
  const std::filesystem::path file = folder / "four-hundred.ebk";
  album::WriteAlbumFile(file, content);

  std::vector<double> firstRow, firstRowCpu, longestHold;
  int columns = 0;
  for (int run = 0; run < runs; ++run) {
    QElapsedTimer clock;
    const double cpuStart = CpuMs();
    clock.start();
    photoview::Overview overview(file, 400, 0, {kScreen.width(), kScreen.height()}, kScreen);
    overview.show();
    QElapsedTimer sinceTick;
    sinceTick.start();
    double held = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      held = std::max(held, sinceTick.nsecsElapsed() / 1e6);
      sinceTick.restart();
    });
    ticks.start(5);
    columns = overview.Columns();
    while (true) {
      bool rowDone = true;
      for (int view = 0; view < columns; ++view) rowDone = rowDone && overview.HasPicture(view);
      if (rowDone) break;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    firstRow.push_back(clock.nsecsElapsed() / 1e6);
    firstRowCpu.push_back(CpuMs() - cpuStart);
    longestHold.push_back(held);
  }
  std::printf("overview, 400 pages (201 views, %.0f MB) on 1920 x 1080, %d views a row:\n",
              std::filesystem::file_size(file) / 1e6, columns);
  std::printf("  first row drawn         median %7.1f ms  best %7.1f ms  processor %7.1f ms  (goal 300 ms)\n",
              Median(firstRow), *std::min_element(firstRow.begin(), firstRow.end()), Median(firstRowCpu));
  std::printf("  longest event-loop hold median %7.1f ms  (timer every 5 ms)\n", Median(longestHold));
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  std::string pattern = (std::filesystem::temp_directory_path() / "bench-close-look-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path folder = pattern;
  const int runs = quick ? 1 : 5;
  BenchPhoto(folder, runs);
  BenchOverview(folder, runs);
  std::filesystem::remove_all(folder);
  return 0;
}
