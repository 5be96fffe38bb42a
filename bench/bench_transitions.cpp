// Time to compose one frame of every transition style that has a procedure, measured against
// the time of one full-frame memcpy on the same machine in the same run.
//
// A frame is composed exactly as a run composes it: TImageShow in manual mode, one Progress
// write per frame (copy of the old picture, the effect, the frame on show). Each style is timed
// at progress 25, 50 and 75, best of a few tries each, and the three times are averaged.
//
//   bench_transitions           640 x 480 and 1920 x 1080, several repetitions
//   bench_transitions --short   fewer repetitions (for test.sh)
//
// Goal: geometric mean of the ratios <= 3 at 1920 x 1080, and no style above 10.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/Bitmap.h"
#include "transitions/ImageShow.h"
#include "transitions/Random.h"
#include "transitions/StyleTable.h"

namespace {

// The machine is shared: the time this thread spent on the CPU is steadier than the wall clock,
// and the best of several tries filters out what the other work on the machine costs us.
double ThreadMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

constexpr double kGoalMean = 3.0;
constexpr double kGoalWorst = 10.0;
constexpr int kProgresses[] = {25, 50, 75};

// Two pictures that differ everywhere, with detail in both directions so no effect meets a
// uniform picture.
gfx::Bitmap Synthetic(int w, int h, int kind) {
  gfx::Bitmap bitmap(w, h);
  for (int y = 0; y < h; ++y) {
    gfx::Pixel* row = bitmap.Row(y);
    for (int x = 0; x < w; ++x)
      row[x] = kind == 0 ? gfx::MakePixel(x * 255 / w, y * 255 / h, (x ^ y) & 0xFF)
                         : gfx::MakePixel((x * y) & 0xFF, 255 - x * 255 / w, 128 + ((x + y) & 0x3F));
  }
  return bitmap;
}

// Best per-copy time of a whole-frame memcpy over several batches: the machine's own yardstick.
double MemcpyMs(int w, int h, int batches) {
  const gfx::Bitmap src = Synthetic(w, h, 0);
  gfx::Bitmap dst(w, h);
  double best = 1e9;
  for (int b = 0; b < batches; ++b) {
    constexpr int kCopies = 8;
    const double start = ThreadMs();
    for (int i = 0; i < kCopies; ++i) {
      std::memcpy(dst.Data(), src.Data(), src.ByteSize());
      asm volatile("" : : "r"(dst.Data()) : "memory");
    }
    best = std::min(best, (ThreadMs() - start) / kCopies);
  }
  return best;
}

struct StyleTime {
  int style;
  double ms;
  double ratio;
};

std::vector<StyleTime> TimeStyles(int w, int h, int repetitions, double memcpyMs) {
  transitions::TImageShow show;
  transitions::SetRandomSeed(12345);
  show.SetPicture(Synthetic(w, h, 0));
  show.SetStyle(0);
  show.Execute();  // the first picture becomes the frame on show, the old picture of the next run
  show.SetPicture(Synthetic(w, h, 1));
  show.SetManual(true);
  show.Execute();

  std::vector<StyleTime> times;
  for (int style = 1; style <= transitions::kStyleCount; ++style) {
    if (transitions::StyleProcedure(style) == nullptr) continue;
    show.SetStyle(style);
    double sum = 0;
    for (int progress : kProgresses) {
      double best = 1e9;
      for (int r = 0; r < repetitions; ++r) {
        show.SetProgress(0);
        const double start = ThreadMs();
        show.SetProgress(progress);
        best = std::min(best, ThreadMs() - start);
      }
      sum += best;
    }
    const double ms = sum / std::size(kProgresses);
    times.push_back({style, ms, ms / memcpyMs});
  }
  show.Stop();
  return times;
}

double GeometricMean(const std::vector<StyleTime>& times) {
  double logSum = 0;
  for (const StyleTime& t : times) logSum += std::log(t.ratio);
  return times.empty() ? 0 : std::exp(logSum / times.size());
}

// Prints the report of one size; returns whether it meets the goal.
bool Report(int w, int h, int repetitions, bool listAll) {
  const double memcpyMs = MemcpyMs(w, h, 5);
  const std::vector<StyleTime> times = TimeStyles(w, h, repetitions, memcpyMs);
  std::printf("== %d x %d: memcpy of one frame %.3f ms; %zu styles with a procedure, best of %d\n", w, h,
              memcpyMs, times.size(), repetitions);
  if (times.empty()) {
    std::printf("  nothing to measure yet\n");
    return false;
  }
  if (listAll)
    for (const StyleTime& t : times)
      std::printf("  %3d %-52s %8.3f ms  x%6.2f\n", t.style,
                  std::string(transitions::StyleName(t.style)).c_str(), t.ms, t.ratio);
  std::vector<StyleTime> slowest = times;
  std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) { return a.ratio > b.ratio; });
  slowest.resize(std::min<size_t>(slowest.size(), 8));
  std::printf("  slowest:");
  for (const StyleTime& t : slowest) std::printf(" %d (x%.1f)", t.style, t.ratio);
  const double mean = GeometricMean(times);
  const double worst = slowest.front().ratio;
  std::printf("\n  geometric mean x%.2f (goal <= %.0f), worst x%.2f (goal <= %.0f)\n", mean, kGoalMean, worst,
              kGoalWorst);
  return mean <= kGoalMean && worst <= kGoalWorst;
}

}  // namespace

int main(int argc, char** argv) {
  const bool shortMode = argc > 1 && std::string_view(argv[1]) == "--short";
#ifndef NDEBUG
  std::printf("bench_transitions: not a Release build, the numbers say little\n");
#endif
  Report(640, 480, shortMode ? 2 : 7, !shortMode);
  const bool met = Report(1920, 1080, shortMode ? 2 : 5, !shortMode);
  std::printf("bench_transitions: goal at 1920 x 1080 %s\n", met ? "met" : "NOT met");
  // The goal is reported, not enforced: timing never fails a test run.
  return 0;
}
