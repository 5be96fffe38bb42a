// Time of `ebk pack` on a folder of JPEG pictures and of `ebk extract` on the album it makes,
// each measured against plain copies of the same bytes in the same run (std::filesystem's
// copy_file, as `cp` copies): the pictures one file each for pack, the album file for extract.
// Both run the real `ebk` program, so the figures are what a user waits for.
//
//   bench_album_tools           400 pictures (a 400-page album), best of 5 tries
//   bench_album_tools --short   60 pictures, best of 2 (for test.sh)
//
// Goal: pack and extract each within 1.5 times their copy.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Jpeg.h"

namespace {

namespace fs = std::filesystem;

constexpr double kGoal = 1.5;

// The machine is shared: besides the wall clock, the processor time spent (user and system,
// of this process and of the ebk it waits for) says what the work itself costs.
struct Times {
  double wallMs = 1e300;
  double cpuMs = 1e300;
};

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double CpuMs() {
  double total = 0;
  for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    total += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
             static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  }
  return total;
}

// Photographs are noisy: a smooth scene with grain, so the JPEG files have the sizes of real
// ones (a few hundred kilobytes at 1600 x 1200).
std::vector<uint8_t> Photo(int seed) {
  constexpr int kWidth = 1600, kHeight = 1200;
  gfx::Bitmap bitmap(kWidth, kHeight);
  uint32_t noise = 2463534242u + static_cast<uint32_t>(seed) * 7919u;
  for (int y = 0; y < kHeight; ++y) {
    gfx::Pixel* row = bitmap.Row(y);
    for (int x = 0; x < kWidth; ++x) {
      noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
      const int grain = static_cast<int>(noise & 31) - 16;
      auto channel = [&](int base) { return static_cast<uint8_t>(std::clamp(base + grain, 0, 255)); };
      row[x] = gfx::MakePixel(channel(x * 255 / kWidth), channel(y * 255 / kHeight),
                              channel((x + y + seed * 50) & 255));
    }
  }
  return gfx::EncodeJpeg(bitmap, 85);
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Run(const std::string& command) {
  const int status = std::system(command.c_str());
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_album_tools: failed: %s\n", command.c_str());
    std::exit(1);
  }
}

// Best times of `work` over the tries; `prepare` runs before each, untimed.
template <class Prepare, class Work>
Times BestMs(int tries, Prepare prepare, Work work) {
  Times best;
  for (int i = 0; i < tries; ++i) {
    prepare();
    const double wall = NowMs(), cpu = CpuMs();
    work();
    best.wallMs = std::min(best.wallMs, NowMs() - wall);
    best.cpuMs = std::min(best.cpuMs, CpuMs() - cpu);
  }
  return best;
}

void Report(const char* what, const Times& tool, const Times& copy) {
  auto line = [&](const char* clock, double toolMs, double copyMs) {
    const double ratio = toolMs / copyMs;
    std::printf("  %-8s %-10s %9.1f ms   copy %9.1f ms   ratio %5.2f  (goal <= %.1f)%s\n", what, clock,
                toolMs, copyMs, ratio, kGoal, ratio <= kGoal ? "" : "  above goal");
  };
  line("wall", tool.wallMs, copy.wallMs);
  line("processor", tool.cpuMs, copy.cpuMs);
}

}  // namespace

int main(int argc, char** argv) {
  const bool isShort = argc > 1 && std::string_view(argv[1]) == "--short";
  const int pictures = isShort ? 60 : 400;
  const int tries = isShort ? 2 : 5;
  const std::string ebk = EBK_TOOL_PATH;

  char pattern[] = "/tmp/bench-album-tools-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (made == nullptr) return 1;
  const fs::path work = made;
  const fs::path folder = work / "photos", copies = work / "copies", album = work / "album.ebk",
                 albumCopy = work / "album-copy.ebk", parts = work / "parts";
  fs::create_directories(folder);
  std::vector<std::vector<uint8_t>> photos;
  for (int i = 0; i < 8; ++i) photos.push_back(Photo(i));
  uintmax_t bytes = 0;
  for (int i = 0; i < pictures; ++i) {
    WriteFile(folder / ("photo" + std::to_string(i + 1) + ".jpg"),
              photos[static_cast<size_t>(i) % photos.size()]);
    bytes += photos[static_cast<size_t>(i) % photos.size()].size();
  }

  const std::string pack =
      "'" + ebk + "' pack '" + folder.string() + "' -o '" + album.string() + "' >/dev/null";
  const std::string extract =
      "'" + ebk + "' extract '" + album.string() + "' '" + parts.string() + "' >/dev/null";
  // Warm the page cache and the program once, so every try meets the same conditions.
  Run(pack);
  Run(extract);

  const Times packMs = BestMs(
      tries, [&] { fs::remove(album); }, [&] { Run(pack); });
  const Times copyPicturesMs = BestMs(
      tries,
      [&] {
        fs::remove_all(copies);
        fs::create_directories(copies);
      },
      [&] {
        for (const auto& entry : fs::directory_iterator(folder))
          fs::copy_file(entry.path(), copies / entry.path().filename());
      });
  const Times extractMs = BestMs(
      tries, [&] { fs::remove_all(parts); }, [&] { Run(extract); });
  const Times copyAlbumMs = BestMs(
      tries, [&] { fs::remove(albumCopy); }, [&] { fs::copy_file(album, albumCopy); });

  std::printf("bench_album_tools: %d JPEG pictures, %.1f MB; album %.1f MB (%d pages)\n", pictures,
              bytes / 1e6, fs::file_size(album) / 1e6, pictures + 2);
  Report("pack", packMs, copyPicturesMs);
  Report("extract", extractMs, copyAlbumMs);
  fs::remove_all(work);
  return 0;
}
