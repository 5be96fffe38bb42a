// Time of `ebk render --all` on the demo album at 1920 x 1080: every view (front cover, six
// spreads, back cover) drawn with its skins, pictures, labels and captions, and written as PNG.
// It runs the real `ebk` program, so the figure is what a user waits for, start-up included.
//
//   bench_render           best of 5 runs
//   bench_render --short   best of 2 (for test.sh)
//
// Goal: under 2 s on this machine's two cores.

#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr double kGoalMs = 2000;

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Processor time of the programs this one waited for (user and system).
double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

}  // namespace

int main(int argc, char** argv) {
  const bool shortRun = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  const int tries = shortRun ? 2 : 5;
  const fs::path out = fs::temp_directory_path() / ("bench-render-" + std::to_string(getpid()));
  const std::string command = std::string("'") + EBK_TOOL_PATH + "' render '" + EBK_DEMO_ALBUM + "' --all '" +
                              out.string() + "' --screen 1920x1080 >/dev/null";
  double bestWall = 1e300, bestCpu = 1e300;
  for (int t = 0; t < tries; ++t) {
    fs::remove_all(out);
    const double cpu0 = ChildrenCpuMs();
    const double start = NowMs();
    const int status = std::system(command.c_str());
    const double wall = NowMs() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "bench_render: %s failed\n", command.c_str());
      return 1;
    }
    bestWall = std::min(bestWall, wall);
    bestCpu = std::min(bestCpu, ChildrenCpuMs() - cpu0);
  }
  int views = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(out)) ++views;
  fs::remove_all(out);
  std::printf("ebk render --all, demo album at 1920 x 1080: %d views\n", views);
  std::printf("  best of %d: %.0f ms wall, %.0f ms processor (goal: under %.0f ms) %s\n", tries, bestWall,
              bestCpu, kGoalMs, bestWall < kGoalMs ? "MET" : "MISSED");
  std::printf("  per view: %.0f ms\n", bestWall / std::max(views, 1));
  return 0;
}
