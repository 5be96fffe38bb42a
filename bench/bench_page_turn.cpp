// One page turn of the real book window, offscreen, with a page area of 1920 x 1080: how long each
// frame takes to compose and to reach the window, how long the whole turn lasts, and how much of
// that time the process spends on the CPU.
//
//   bench_page_turn           six turns forward
//   bench_page_turn --short   two turns (for test.sh)
//
// Goals: every frame (composing and presenting) within its 40 ms, the turn (from the command to the
// new spread on show) 1.0 to 1.1 s, and the CPU mostly idle between frames (process CPU time well
// below the wall time). The transition itself shows its first frame at once and waits 40 ms before
// each of the 24 others, so its first and last frames lie about 960 ms apart.

#include <sys/resource.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/PageImage.h"
#include "gfx/Jpeg.h"
#include "pageobjects/PageImage.h"
#include "support/BookAlbums.h"
#include "transitions/Clock.h"
#include "viewer/MainWindow.h"

namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

double MsBetween(SteadyTime from, SteadyTime to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// Pages of 960 x 1080 design pixels on a desktop 1940 pixels wide give a spread of exactly
// 1920 x 1080 at scale 100.
constexpr int kPageWidth = 960;
constexpr int kPageHeight = 1080;
const viewer::DesktopMetrics kDesktop{gfx::Rect{0, 0, 1940, 1100}, 1940, 1100};

std::vector<uint8_t> Jpeg(int width, int height, int seed) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.Set(x, y,
                 gfx::MakePixel((x * 3 + seed * 40) & 0xFF, (y * 2 + seed * 17) & 0xFF, (x ^ y) & 0xFF));
  return gfx::EncodeJpeg(bitmap, 85);
}

std::filesystem::path WriteBenchAlbum(int pageCount) {
  album::AlbumContent content = testsupport::BlankBook(pageCount, kPageWidth, kPageHeight);
  content.header.settings.AutoTurn = 0;
  content.header.turnSound = {};  // the sound's cost is the mixer thread's, not the turn's
  for (size_t i = 0; i < content.header.pictures.size(); ++i)
    content.header.pictures[i] = Jpeg(480, 540, static_cast<int>(i));
  for (int page = 1; page < pageCount - 1; ++page)
    content.pages[static_cast<size_t>(page)].records.push_back(
        testsupport::PictureRecord("Picture" + std::to_string(page), 20, 40, 880, 900, Jpeg(800, 600, page)));
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench_page_turn.ebk";
  album::WriteAlbumFile(file, content);
  return file;
}

// The real clock, with the moment each wait between frames ends noted: the next frame starts there.
class NotingClock final : public transitions::Clock {
 public:
  uint32_t Tick() override { return transitions::SteadyClock::Instance().Tick(); }
  void WaitUntil(uint32_t deadline, const std::function<bool()>& interrupted) override {
    transitions::SteadyClock::Instance().WaitUntil(deadline, interrupted);
    frameStart = std::chrono::steady_clock::now();
  }
  SteadyTime frameStart;
};

struct Frame {
  double compose = 0;  // the effect drawing the frame
  double present = 0;  // the frame reaching the window
  double whole = 0;    // from the end of the wait before it to its being on show
};

}  // namespace

int main(int argc, char** argv) {
  const bool shortRun = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);

  viewer::ViewerOptions options;
  options.arguments = {QString::fromStdString(WriteBenchAlbum(16).string())};
  options.desktop = kDesktop;
  options.listenForClose = false;
  viewer::TfrmMain window(options);
  window.show();
  QApplication::processEvents();
  // On a screen the window has painted itself (fonts found, pictures drawn once) before the first
  // key can arrive; the offscreen platform may not have painted it yet.
  window.repaint();
  std::printf("page area %d x %d\n", window.pnlPage()->width(), window.pnlPage()->height());

  NotingClock clock;
  pageobjects::TPageImage* turn = window.TurnImage();
  turn->SetClock(clock);
  std::vector<Frame> frames;
  SteadyTime composeStart, composeEnd, runStart, runEnd;
  turn->OnStart = [&](transitions::TImageShow& show, const gfx::Bitmap&, gfx::Bitmap&) {
    if (show.Style() == 0) return;
    runStart = clock.frameStart = std::chrono::steady_clock::now();
  };
  turn->OnBeforeNewFrame = [&](transitions::TImageShow&, const gfx::Bitmap&, gfx::Bitmap&) {
    composeStart = std::chrono::steady_clock::now();
  };
  turn->OnAfterNewFrame = [&](transitions::TImageShow&, const gfx::Bitmap&, gfx::Bitmap&) {
    composeEnd = std::chrono::steady_clock::now();
  };
  turn->OnProgress = [&](transitions::TImageShow& show) {
    if (show.Style() == 0) return;
    const SteadyTime now = std::chrono::steady_clock::now();
    frames.push_back(Frame{MsBetween(composeStart, composeEnd), MsBetween(composeEnd, now),
                           MsBetween(clock.frameStart, now)});
    runEnd = now;
  };

  const int turns = shortRun ? 2 : 6;
  bool allWithinBudget = true;
  bool allLengthsInRange = true;
  double cpuTotal = 0, wallTotal = 0;
  for (int i = 0; i < turns; ++i) {
    frames.clear();
    const double cpuBefore = ProcessCpuMs();
    const SteadyTime commandStart = std::chrono::steady_clock::now();
    window.mnuNextClick();
    const SteadyTime commandEnd = std::chrono::steady_clock::now();
    const double cpu = ProcessCpuMs() - cpuBefore;
    const double wall = MsBetween(commandStart, commandEnd);
    const double transition = MsBetween(runStart, runEnd);

    double composeMax = 0, presentMax = 0, wholeMax = 0, composeSum = 0, presentSum = 0;
    for (const Frame& f : frames) {
      composeMax = std::max(composeMax, f.compose);
      presentMax = std::max(presentMax, f.present);
      wholeMax = std::max(wholeMax, f.whole);
      composeSum += f.compose;
      presentSum += f.present;
    }
    const double n = frames.empty() ? 1 : static_cast<double>(frames.size());
    std::printf(
        "turn %d: %zu frames, compose mean %.1f max %.1f ms, present mean %.1f max %.1f ms, frame max %.1f "
        "ms; "
        "transition (first to last frame) %.0f ms, turn %.0f ms (of it loading and freezing %.0f ms), "
        "CPU %.0f ms = %.0f%% of wall\n",
        i + 1, frames.size(), composeSum / n, composeMax, presentSum / n, presentMax, wholeMax, transition,
        wall, wall - transition, cpu, 100 * cpu / wall);
    allWithinBudget = allWithinBudget && wholeMax <= 40;
    allLengthsInRange = allLengthsInRange && wall >= 1000 && wall <= 1100;
    cpuTotal += cpu;
    wallTotal += wall;
  }
  std::printf("all turns: CPU %.0f ms in %.0f ms wall = %.0f%%\n", cpuTotal, wallTotal,
              100 * cpuTotal / wallTotal);
  std::printf("goal: every frame within 40 ms: %s; every turn 1.0 to 1.1 s: %s\n",
              allWithinBudget ? "met" : "MISSED", allLengthsInRange ? "met" : "MISSED");
  return 0;
}
