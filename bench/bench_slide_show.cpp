// The slide show's reveal on a full-HD screen and on a 2560 x 1440 one: the real slide-show window,
// offscreen, builds a page from its block and reveals its picture; every style's frames are timed
// from the progress change to the frame being on the window (composing the frame and presenting it).
//
//   bench_slide_show           every style at progress 10, 25, 50, 75 and 90, best of 3
//   bench_slide_show --short   progress 25, 50 and 75, best of 1 (for test.sh)
//
// Two pages per screen: a lone picture of the screen's size shown at its own size (the dearest
// effects), and a picture of 960 x 540 beside a label, scaled by the show to the whole screen
// (presenting stretches every frame). Goal: every frame of every style within the 40 ms a frame
// has at 1920 x 1080; the 2560 x 1440 figures are reported beside them.

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/CodePage.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "gfx/Jpeg.h"
#include "pageobjects/PageImage.h"
#include "slideshow/PreviewForm.h"
#include "transitions/StyleTable.h"

namespace {

constexpr double kFrameBudgetMs = 40;

struct Screen {
  int width;
  int height;
  bool goal;  // the budget is a goal on this screen; on the others the figures are reported
};

constexpr Screen kScreens[] = {{1920, 1080, true}, {2560, 1440, false}};

std::vector<uint8_t> Jpeg(int width, int height) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.Set(x, y, gfx::MakePixel((x * 3) & 0xFF, (y * 2) & 0xFF, (x ^ y) & 0xFF));
  return gfx::EncodeJpeg(bitmap, 85);
}

// A page block of the given picture; `Manual` makes the show's Execute only prepare the run, so
// that the frames can be timed one by one.
std::vector<uint8_t> PageBlock(int pictureWidth, int pictureHeight, bool withLabel) {
  album::PageContent page;
  page.record = album::TPageRecord{960, 540, album::kInnerPageKind, {}};
  album::TPageImage image;
  image.Name = "Picture";
  image.Width = 960;  // the whole page, which the show scales to the whole screen
  image.Height = 540;
  image.Stretch = true;
  image.Style = 1;
  image.Manual = true;
  image.Picture = album::Picture(Jpeg(pictureWidth, pictureHeight));
  page.records.push_back(album::MakeRecord(album::TObjectType::otImage, image));
  if (withLabel) {
    album::TPageLabel label;
    label.Name = "Caption";
    label.Top = 500;
    label.Text.Lines = {album::Cp936FromUtf8("标题")};
    page.records.push_back(album::MakeRecord(album::TObjectType::otLabel, label));
  }
  return album::BuildPageBlock(page);
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct StyleTime {
  int style;
  double worstMs;  // the dearest of the timed frames
};

// Times every style's frames on the page's picture (the run stays open in manual mode).
std::vector<StyleTime> TimeStyles(pageobjects::TPageImage& image, const std::vector<int>& progresses,
                                  int tries) {
  std::vector<StyleTime> times;
  for (int style = 1; style <= transitions::kStyleCount; ++style) {
    if (transitions::StyleProcedure(style) == nullptr) continue;
    image.SetStyle(style);
    double worst = 0;
    for (int progress : progresses) {
      double best = 1e9;
      for (int t = 0; t < tries; ++t) {
        image.SetProgress(0);
        const auto start = std::chrono::steady_clock::now();
        image.SetProgress(progress);
        best = std::min(best, MsSince(start));
      }
      worst = std::max(worst, best);
    }
    times.push_back({style, worst});
  }
  return times;
}

bool Report(const char* name, slideshow::TfrmPreview& show, const std::vector<uint8_t>& block,
            const std::vector<int>& progresses, int tries) {
  show.ShowSlidePage(block, 1);
  pageobjects::TPageImage* image = nullptr;
  for (pageobjects::PageObject* object : show.SlideObjects())
    if (auto* picture = qobject_cast<pageobjects::TPageImage*>(object)) image = picture;
  if (image == nullptr || !image->Busy()) {
    std::printf("%s: no picture run to time\n", name);
    return false;
  }
  std::vector<StyleTime> times = TimeStyles(*image, progresses, tries);
  image->Stop();
  std::sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.worstMs > b.worstMs; });
  double sum = 0;
  int over = 0;
  for (const StyleTime& t : times) {
    sum += t.worstMs;
    over += t.worstMs > kFrameBudgetMs ? 1 : 0;
  }
  const QRect at = image->geometry();
  std::printf("== %s: picture %d x %d shown in %d x %d at (%d, %d); %zu styles\n", name,
              image->Picture().Width(), image->Picture().Height(), at.width(), at.height(), at.x(), at.y(),
              times.size());
  std::printf("  frame (compose + present), dearest per style: mean %.1f ms, slowest:", sum / times.size());
  for (size_t i = 0; i < std::min<size_t>(times.size(), 8); ++i)
    std::printf(" %d (%.1f ms)", times[i].style, times[i].worstMs);
  std::printf("\n  fastest: %d (%.1f ms); styles over %.0f ms: %d\n", times.back().style,
              times.back().worstMs, kFrameBudgetMs, over);
  return over == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool shortRun = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#ifndef NDEBUG
  std::printf("bench_slide_show: not a Release build, the numbers say little\n");
#endif
  QApplication app(argc, argv);
  const std::vector<int> progresses =
      shortRun ? std::vector<int>{25, 50, 75} : std::vector<int>{10, 25, 50, 75, 90};
  const int tries = shortRun ? 1 : 3;
  bool goalMet = true;
  for (const Screen& screen : kScreens) {
    slideshow::TfrmPreview show;
    show.SetSlideInterval(0);
    // A page panel of 960 x 540 at its design size: the page fills the screen.
    show.SetupSlideShow(nullptr, 1, 14, 960, 540, QRect(0, 0, screen.width, screen.height));
    show.show();
    QApplication::processEvents();
    show.repaint();
    std::printf("# screen %d x %d\n", screen.width, screen.height);
    const bool lone = Report("lone picture at its own size", show,
                             PageBlock(screen.width, screen.height, false), progresses, tries);
    const bool scaled =
        Report("picture scaled to the screen", show, PageBlock(960, 540, true), progresses, tries);
    std::printf("bench_slide_show: every frame within %.0f ms at %d x %d: %s%s\n", kFrameBudgetMs,
                screen.width, screen.height, lone && scaled ? "met" : "MISSED",
                screen.goal ? "" : " (reported, not a goal)");
    if (screen.goal) goalMet = goalMet && lone && scaled;
  }
  std::printf("bench_slide_show: goal %s\n", goalMet ? "met" : "MISSED");
  return 0;
}
