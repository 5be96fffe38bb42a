// What `ebk info` costs on a large album, measured against reading the album file once on the
// same machine in the same run. Both run with the file in the page cache and are measured in CPU
// time, so the figure compares the work each does, not the disk or the other work on the machine.
// The tool's time is that of the whole process, its start included.
//
// The album is made here, in a temporary folder that is removed at the end: 400 pages of large
// pictures (about 570 MB, like a full album program), each inner page with one picture and one
// label.
//
//   bench_info           400 pages of 2600 x 1950 pictures
//   bench_info --short   40 pages of 1200 x 900 pictures (for test.sh)
//
// Goal: `ebk info` under 5 % of the time to read the file once.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "gfx/Bitmap.h"
#include "gfx/Jpeg.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr double kGoalPercent = 5.0;

// A photograph-like picture: smooth shading with fine grain, which JPEG cannot squeeze much.
Bytes LargePicture(int width, int height, uint32_t seed) {
  gfx::Bitmap bitmap(width, height);
  uint32_t state = seed * 2654435761u + 1;
  for (int y = 0; y < height; ++y) {
    gfx::Pixel* row = bitmap.Row(y);
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      const int grain = static_cast<int>(state >> 27) - 16;
      const auto channel = [grain](int value) {
        return static_cast<uint8_t>(std::clamp(value + grain, 0, 255));
      };
      row[x] = gfx::MakePixel(channel(x * 255 / width), channel(y * 255 / height),
                              channel(static_cast<int>((x + y + seed * 40) % 256)));
    }
  }
  return gfx::EncodeJpeg(bitmap, 90);
}

album::RecordContent PictureRecord(int page, const Bytes& jpeg, int width, int height) {
  album::TPageImage image;
  image.Name = "Picture" + std::to_string(page);
  image.Top = 38;
  image.Width = width;
  image.Height = height;
  image.Stretch = true;
  image.Style = 1 + page % 171;
  image.Picture = album::Picture(jpeg);
  return album::MakeRecord(album::TObjectType::otImage, image);
}

album::RecordContent LabelRecord(int page) {
  album::TPageLabel label;
  label.Name = "Label" + std::to_string(page);
  label.Top = 540;
  label.Width = 300;
  label.Height = 40;
  label.Text.Lines = {"Page " + std::to_string(page)};
  return album::MakeRecord(album::TObjectType::otLabel, label);
}

void Append(std::ofstream& out, const Bytes& bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes the album block by block, so that it never lies in memory whole.
void WriteLargeAlbum(const fs::path& path, int pageCount, int width, int height) {
  std::vector<Bytes> pictures;
  for (uint32_t seed = 0; seed < 4; ++seed) pictures.push_back(LargePicture(width, height, seed));
  std::ofstream out(path, std::ios::binary);
  std::vector<int64_t> sizes;

  album::HeaderContent header;
  header.turnSound = Bytes(2000, 0x80);
  for (auto& skin : header.pictures) skin = pictures[0];
  Bytes block = album::BuildHeaderBlock(header);
  sizes.push_back(static_cast<int64_t>(block.size()));
  Append(out, block);

  for (int page = 0; page < pageCount; ++page) {
    album::PageContent content;
    content.record = album::TPageRecord{673, 599, album::kInnerPageKind, {}};
    if (page == 0) content.record.PageKind = album::kFrontCoverKind;
    if (page == pageCount - 1) content.record.PageKind = album::kBackCoverKind;
    if (content.record.PageKind == album::kInnerPageKind) {
      content.records.push_back(PictureRecord(page, pictures[static_cast<size_t>(page) % 4], 633, 474));
      content.records.push_back(LabelRecord(page));
    }
    block = album::BuildPageBlock(content);
    sizes.push_back(static_cast<int64_t>(block.size()));
    Append(out, block);
  }
  Append(out, album::BuildBlockIndex(sizes));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The machine is shared and often busy: CPU time (user and system) says what the work costs,
// where the wall clock would mostly say how long it waited for a core.
double CpuMs(const rusage& usage) {
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Reads the whole file once through a 1 MiB buffer; returns the CPU time of this thread.
double ReadWholeFileMs(const fs::path& path) {
  const double start = ThreadCpuMs();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  std::vector<char> buffer(1 << 20);
  uint64_t checksum = 0;
  for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;)
    checksum += static_cast<uint8_t>(buffer[static_cast<size_t>(got) - 1]);
  close(fd);
  const double ms = ThreadCpuMs() - start;
  if (checksum == 1) std::printf(" ");  // keeps the reads from being optimised away
  return ms;
}

double WallMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Drops the file's pages from the page cache, so that the next read comes from the disk. Only
// this file is affected.
void EvictFromCache(const fs::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  fdatasync(fd);
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

// Reads the whole file once through a 1 MiB buffer; returns the wall time.
double ReadWholeFileWallMs(const fs::path& path) {
  const double start = WallMs();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  std::vector<char> buffer(1 << 20);
  while (read(fd, buffer.data(), buffer.size()) > 0) {
  }
  close(fd);
  return WallMs() - start;
}

struct ToolRun {
  double cpuMs = 0;   // the whole process, its start included
  double wallMs = 0;  // from the spawn to the exit
  double bytesRead = 0;
};

// Runs the real tool with its output thrown away. The bytes it read are taken from the kernel's
// count before the process is reaped.
ToolRun RunTool(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ToolRun run;
  const double start = WallMs();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot run " + args[0]);
  siginfo_t info{};
  waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
  run.wallMs = WallMs() - start;
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  for (std::string key; io >> key;) {
    double value = 0;
    io >> value;
    if (key == "rchar:") run.bytesRead = value;
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(args[0] + " " + args[1] + " failed");
  run.cpuMs = CpuMs(usage);
  return run;
}

// The median of several runs: the machine is shared, and one slow run says little.
template <class Measure>
double MedianMs(int runs, Measure measure) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(measure());
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const bool shortRun = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  const int pageCount = shortRun ? 40 : 400;
  const int width = shortRun ? 1200 : 2600;
  const int height = shortRun ? 900 : 1950;

  std::string pattern = (fs::temp_directory_path() / "bench-info-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("bench_info: mkdtemp");
    return 1;
  }
  const fs::path folder = pattern;
  const fs::path album = folder / "large.ebk";
  int result = 0;
  try {
    WriteLargeAlbum(album, pageCount, width, height);
    const double megabytes = static_cast<double>(fs::file_size(album)) / 1e6;
    const std::string tool = EBK_TOOL;
    const std::vector<std::string> info = {tool, "info", album.string()};

    // From the disk, as an album is met the first time: the goal.
    const double coldReadMs = MedianMs(3, [&] {
      EvictFromCache(album);
      return ReadWholeFileWallMs(album);
    });
    const double coldInfoMs = MedianMs(3, [&] {
      EvictFromCache(album);
      return RunTool(info).wallMs;
    });
    // From the page cache: what the work costs the processor.
    ReadWholeFileMs(album);
    const double warmReadMs = MedianMs(5, [&] { return ReadWholeFileMs(album); });
    const double warmInfoMs = MedianMs(5, [&] { return RunTool(info).cpuMs; });
    const double startMs = MedianMs(5, [&] { return RunTool({tool, "--help"}).cpuMs; });
    const double bytesRead = RunTool(info).bytesRead;
    const double percent = 100.0 * coldInfoMs / coldReadMs;

    std::printf("bench_info: album of %d pages with %d x %d pictures, %.1f MB\n", pageCount, width, height,
                megabytes);
    std::printf("  from the disk:  read the whole file once %8.1f ms\n", coldReadMs);
    std::printf("                  ebk info                 %8.1f ms  %5.1f %% (goal under %.0f %%)\n",
                coldInfoMs, percent, kGoalPercent);
    std::printf("  bytes read by ebk info: %.2f MB, %.2f %% of the file\n", bytesRead / 1e6,
                100.0 * bytesRead / 1e6 / megabytes);
    std::printf(
        "  in the page cache (CPU time): read once %.1f ms; ebk info %.1f ms, of which %.1f ms is the\n"
        "  start of any ebk command\n",
        warmReadMs, warmInfoMs, startMs);
    if (!shortRun && percent >= kGoalPercent) std::printf("  over the goal\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_info: %s\n", e.what());
    result = 1;
  }
  fs::remove_all(folder);
  return result;
}
