// Hostile pages in the real book window, offscreen: how long the window takes to show each and how
// much memory the process holds at its peak while doing so. Each album is opened in a process of
// its own, so that each peak is its own.
//
//   bench_hostile_pages           every album
//   bench_hostile_pages --short   the same, but for the page of 50 large photos (whose album alone
//                                 takes half a minute to write), for test.sh
//   bench_hostile_pages WORD      the albums whose names hold WORD ("labels", "photo")
//
// Goals: every page on show within a few seconds, and the viewer under 350 MB at its peak for any
// page (a page over the objects' budget shows what fits and reports the rest).

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/CodePage.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "gfx/Jpeg.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"

namespace {

const viewer::DesktopMetrics kDesktop{gfx::Rect{0, 0, 1366, 728}, 1366, 768};

album::RecordContent Label(const std::string& name, int width, int height) {
  album::TPageLabel label;
  label.Name = name;
  label.Width = width;
  label.Height = height;
  label.AutoSize = false;
  label.Text.Lines = {"label"};
  return album::MakeRecord(album::TObjectType::otLabel, label);
}

// A label of 2048 x 2048 with every effect at its limit: the largest font, turned, outlined, blurred,
// sprayed, with noise, a gradient and a shadow thrown far.
album::RecordContent EffectLabel(const std::string& name) {
  album::TPageLabel label;
  label.Name = name;
  label.Width = label.Height = 2048;
  label.AutoSize = false;
  label.Text.Lines.assign(50, std::string(5000, 'W'));
  label.Font.Height = INT_MIN;
  label.Text.RowPitch = INT_MIN;
  auto& fx = label.Text.FontEffect;
  fx.Shadow = {true, INT_MAX, INT_MAX, 0, INT_MIN, INT_MAX};
  fx.Blur = fx.Spray = fx.Noise = INT_MAX;
  fx.Angle = 45;
  fx.Gradual.Enabled = true;
  fx.Outline = true;
  return album::MakeRecord(album::TObjectType::otLabel, label);
}

album::RecordContent Picture(const std::string& name, int side) {
  album::TPageImage image;
  image.Name = name;
  image.Width = side;
  image.Height = side;
  image.Stretch = true;
  image.Picture = album::Picture(gfx::EncodeJpeg(gfx::Bitmap(64, 48, gfx::MakePixel(200, 90, 40)), 80));
  return album::MakeRecord(album::TObjectType::otImage, image);
}

// A photo of width x height pixels with detail in it (a colour ramp with a fine check over it), so
// that it compresses like a photo rather than like one colour.
std::vector<uint8_t> PhotoJpeg(int width, int height) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    gfx::Pixel* row = bitmap.Row(y);
    for (int x = 0; x < width; ++x) {
      const int check = ((x / 4 + y / 4) % 2) * 40;
      row[x] = gfx::MakePixel((x * 255 / width + check) % 256, (y * 255 / height) % 256, 90 + check);
    }
  }
  return gfx::EncodeJpeg(bitmap, 85);
}

// `count` stretched photos of width x height pixels, each `side` design pixels square, in a grid.
void Photos(album::PageContent& page, int count, int width, int height, int side) {
  const std::vector<uint8_t> jpeg = PhotoJpeg(width, height);
  const int perRow = std::max(1, 640 / side);
  for (int i = 0; i < count; ++i) {
    album::TPageImage image;
    image.Name = "Photo" + std::to_string(i);
    image.Left = (i % perRow) * side;
    image.Top = (i / perRow) * side;
    image.Width = side;
    image.Height = side;
    image.Stretch = true;
    image.Picture = album::Picture(jpeg);
    page.records.push_back(album::MakeRecord(album::TObjectType::otImage, image));
  }
}

album::RecordContent OutlinedText(bool chinese) {
  album::TPageLabel label;
  label.Name = "Text";
  label.Font.Height = -1;
  label.Text.FontEffect.Outline = true;
  std::string line;
  for (int i = 0; i < 20000; ++i) line += chinese ? album::Cp936FromUtf8("晨") : "W";
  label.Text.Lines.assign(300, line);
  return album::MakeRecord(album::TObjectType::otLabel, label);
}

struct Case {
  const char* name;
  std::function<void(album::PageContent&)> fill;
  bool slow = false;                                     // left out of the short run
  std::function<void(album::AlbumContent&)> dress = {};  // the header's pictures, when not the small ones
};

// Every picture of the header (the skins, the slide show's ground) of 8000 x 8000: 256 MB each
// when decoded whole.
void HugeSkins(album::AlbumContent& content) {
  const std::vector<uint8_t> skin = gfx::EncodeJpeg(gfx::Bitmap(8000, 8000, gfx::MakePixel(40, 90, 160)), 80);
  for (auto& picture : content.header.pictures) picture = skin;
}

std::filesystem::path WriteAlbum(const Case& c) {
  album::AlbumContent content;
  for (size_t i = 0; i < content.header.pictures.size(); ++i)
    content.header.pictures[i] = gfx::EncodeJpeg(gfx::Bitmap(47, 59, gfx::MakePixel(90, 90, 90)), 80);
  if (c.dress) c.dress(content);
  for (int page = 0; page < 4; ++page) {
    album::PageContent pageContent;
    pageContent.record.PageWidth = 673;
    pageContent.record.PageHeight = 599;
    pageContent.record.PageKind = page == 0   ? album::kFrontCoverKind
                                  : page == 3 ? album::kBackCoverKind
                                              : album::kInnerPageKind;
    if (page == 1) c.fill(pageContent);
    content.pages.push_back(std::move(pageContent));
  }
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("bench_hostile_" + std::to_string(getpid()) + ".ebk");
  album::WriteAlbumFile(file, content);
  return file;
}

long PeakRssKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// Opens the album in this (child) process and prints its figures.
int Measure(const Case& c, const std::filesystem::path& file, int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  QApplication app(argc, argv);
  int messages = 0;
  viewer::SetMessageReporter([&](viewer::MessageIcon, const QString&) { ++messages; });
  viewer::ViewerOptions options;
  options.arguments = {QString::fromStdString(file.string())};
  options.desktop = kDesktop;
  options.listenForClose = false;
  const auto start = std::chrono::steady_clock::now();
  viewer::TfrmMain window(options);
  window.show();
  QApplication::processEvents();
  window.grab();  // every object drawn once
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-40s %8.0f ms to show, peak %5ld MB, %zu objects, %d reported\n", c.name, ms,
              PeakRssKiB() / 1024, window.PageObjects().size(), messages);
  std::fflush(stdout);  // the child ends with _exit, which flushes nothing
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<Case> cases = {
      {"plain page (one picture)", [](album::PageContent& p) { p.records.push_back(Picture("P", 500)); }},
      {"200 labels of 2048 x 2048",
       [](album::PageContent& p) {
         for (int i = 0; i < 200; ++i) p.records.push_back(Label("L" + std::to_string(i), 2048, 2048));
       }},
      {"200 labels of 2048 x 2048, every effect",
       [](album::PageContent& p) {
         for (int i = 0; i < 200; ++i) p.records.push_back(EffectLabel("E" + std::to_string(i)));
       }},
      {"50 pictures of 8192 x 8192",
       [](album::PageContent& p) {
         for (int i = 0; i < 50; ++i) p.records.push_back(Picture("P" + std::to_string(i), 8192));
       }},
      {"50 photos of 8192 x 8192 (JPEG)", [](album::PageContent& p) { Photos(p, 50, 8192, 8192, 80); }, true},
      {"one 40 MP photo", [](album::PageContent& p) { Photos(p, 1, 7296, 5472, 560); }},
      {"two 20 MP photos", [](album::PageContent& p) { Photos(p, 2, 5472, 3648, 320); }},
      {"3000 small labels",
       [](album::PageContent& p) {
         for (int i = 0; i < 3000; ++i) p.records.push_back(Label("L" + std::to_string(i), 120, 30));
       }},
      {"300 x 20000 'W', 1 px, outlined",
       [](album::PageContent& p) { p.records.push_back(OutlinedText(false)); }},
      {"300 x 20000 Chinese, 1 px, outlined",
       [](album::PageContent& p) { p.records.push_back(OutlinedText(true)); }},
      {"skins of 8000 x 8000", [](album::PageContent& p) { p.records.push_back(Picture("P", 500)); }, false,
       HugeSkins},
  };
  // A word after the options picks the albums whose names hold it.
  const std::string only = argc > 1 && argv[argc - 1][0] != '-' ? argv[argc - 1] : "";
  const bool isShort = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  for (const Case& c : cases) {
    if (std::string(c.name).find(only) == std::string::npos) continue;
    if (isShort && c.slow) {
      std::printf("%-40s left out of the short run\n", c.name);
      continue;
    }
    const std::filesystem::path file = WriteAlbum(c);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) _exit(Measure(c, file, argc, argv));
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) std::printf("%-40s ended by signal %d\n", c.name, WTERMSIG(status));
    std::filesystem::remove(file);
  }
  return 0;
}
