// What a Flash page costs: the time from loading a page with a Flash movie to its first frame on
// show, and the memory of the viewer (its own process and the web engine's processes) before and
// after. The window is the real book window, offscreen, showing a movie made by our own writer.
//
//   bench_flash           twenty visits of the Flash page (the first right after the window shows,
//                         when the engine has only just been told to start); then the warm page's
//                         lifetime is cut short, to show what the engine costs without a page, and
//                         one more visit shows what a movie costs to start after that
//   bench_flash --short   two visits and the same ending (for test.sh)
//
// Goals at 1366 x 768 on the development machine (2 cores): the movie's first frame on screen
// within 3 s of the first visit and within 1 s of later ones (the engine and the emulator stay
// warm between visits), at most 300 MiB more than the book without Flash while it plays, and flat
// over the visits. Memory is given for the whole process tree, as RSS (which counts the engine's
// shared library once in each of its processes) and as PSS (which shares it out). Built without
// the web engine it reports the stand-in only.

#include <dirent.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/FlashControlData.h"
#include "album/PageFlash.h"
#include "pageobjects/PageFlash.h"
#include "players/CoolFlash.h"
#include "players/FlashEngine.h"
#include "players/FlashRendering.h"
#ifdef EBK_HAVE_WEBENGINE
#include "players/flashweb/FlashViewPool.h"
#endif
#include "support/BookAlbums.h"
#include "support/Waits.h"
#include "swf/MovingShapes.h"
#include "viewer/MainWindow.h"

namespace {

using PlayerState = players::TShockwaveFlash::PlayerState;

const viewer::DesktopMetrics kDesktop{gfx::Rect{0, 0, 1366, 728}, 1366, 768};
constexpr int kFlashPage = 3;
constexpr int kStartLimitMs = 120000;

// Pages without objects, but for one Flash movie on page 3.
std::filesystem::path WriteBenchAlbum() {
  album::AlbumContent content = testsupport::BlankBook(6);
  content.header.settings.AutoTurn = 0;
  album::TPageFlash flash;
  flash.Name = "Movie";
  flash.Left = 100;
  flash.Top = 100;
  flash.Width = 400;
  flash.Height = 300;
  flash.ControlData = album::MakeFlashControlData(u"C:\\movies\\shapes.swf");
  for (auto& record : album::MakeFlashRecords(flash, swf::MakeMovingShapesMovie(swf::DemoMoviePlan())))
    content.pages[kFlashPage].records.push_back(std::move(record));
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench_flash.ebk";
  album::WriteAlbumFile(file, content);
  return file;
}

// A field of /proc/<pid>/<file> in kB ("VmRSS:", "Pss:"), 0 when there is none.
long ProcField(int pid, const char* file, const char* field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  return 0;
}

int ParentOf(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(stat.substr(close + 2));
  char state;
  int parent = 0;
  rest >> state >> parent;
  return parent;
}

// This process and every process below it (the web engine's zygote, renderer and helpers).
std::vector<int> ProcessTree() {
  std::vector<int> tree{getpid()};
  std::vector<std::pair<int, int>> all;  // pid, parent
  if (DIR* proc = opendir("/proc")) {
    while (dirent* entry = readdir(proc)) {
      const int pid = std::atoi(entry->d_name);
      if (pid > 0) all.emplace_back(pid, ParentOf(pid));
    }
    closedir(proc);
  }
  for (size_t i = 0; i < tree.size(); ++i)
    for (const auto& [pid, parent] : all)
      if (parent == tree[i]) tree.push_back(pid);
  return tree;
}

struct Memory {
  long ownRss = 0, treeRss = 0, treePss = 0;  // kB
  size_t processes = 0;
};

Memory Measure() {
  Memory m;
  m.ownRss = ProcField(getpid(), "status", "VmRSS:");
  const std::vector<int> tree = ProcessTree();
  m.processes = tree.size();
  for (int pid : tree) {
    m.treeRss += ProcField(pid, "status", "VmRSS:");
    m.treePss += ProcField(pid, "smaps_rollup", "Pss:");
  }
  return m;
}

// What a process of the tree is: "viewer", or the engine's --type (and utility sub-type).
std::string ProcessKind(int pid) {
  if (pid == getpid()) return "viewer";
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline");
  std::string kind = "?", arg;
  while (std::getline(in, arg, '\0')) {
    if (arg.rfind("--type=", 0) == 0) kind = arg.substr(7);
    if (arg.rfind("--utility-sub-type=", 0) == 0) kind.append(" ").append(arg, 19);
  }
  return kind;
}

// Where the memory of the tree lies, process by process.
void PrintEachProcess() {
  for (int pid : ProcessTree())
    std::printf("    %-44s RSS %6.1f MiB, PSS %6.1f MiB\n", ProcessKind(pid).c_str(),
                ProcField(pid, "status", "VmRSS:") / 1024.0, ProcField(pid, "smaps_rollup", "Pss:") / 1024.0);
}

void Print(const char* what, const Memory& m) {
  std::printf("%-28s own RSS %6.1f MiB, with the engine's processes (%zu) RSS %6.1f MiB, PSS %6.1f MiB\n",
              what, m.ownRss / 1024.0, m.processes, m.treeRss / 1024.0, m.treePss / 1024.0);
}

// Whether the picture shows the bench movie's stage (its dark blue) and its red square.
bool ShowsMovie(const QImage& image) {
  int stage = 0, red = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const QColor c = image.pixelColor(x, y);
      const auto near = [&](swf::Rgb rgb) {
        return std::abs(c.red() - rgb.r) <= 12 && std::abs(c.green() - rgb.g) <= 12 &&
               std::abs(c.blue() - rgb.b) <= 12;
      };
      stage += near(swf::kDemoBackground);
      red += near(swf::kDemoRed);
    }
  const int samples = (image.width() / 2) * (image.height() / 2);
  return samples > 0 && stage > samples / 4 && red > samples / 40;
}

// Lets the pages settle: posted work, deferred deletes, the engine's reports.
void Settle(int ms) {
  testsupport::RunEventLoopFor(ms);
}

// Milliseconds from going to the Flash page to: the page loaded, the player saying it plays,
// the movie's first frame in the window's picture of the object; onScreen is -1 when the movie
// did not play.
struct Visit {
  double loaded = 0, playing = 0, onScreen = -1;
};

Visit VisitFlashPage(viewer::TfrmMain& window) {
  Visit v;
  QElapsedTimer clock;
  clock.start();
  window.GoToPage(kFlashPage);
  pageobjects::TPageFlash* flash = nullptr;
  for (pageobjects::PageObject* object : window.PageObjects())
    if (auto* f = qobject_cast<pageobjects::TPageFlash*>(object)) flash = f;
  if (flash == nullptr) return v;
  v.loaded = clock.nsecsElapsed() / 1e6;
  // A player that never starts, or shows its stand-in, is reported by the caller.
  const bool started = testsupport::WaitInEventLoop(
                           [&] { return flash->Flash()->State() != PlayerState::Starting; }, kStartLimitMs) &&
                       flash->Flash()->State() == PlayerState::Playing;
  v.playing = clock.nsecsElapsed() / 1e6;
  // The movie's own colours in the window's picture of the object: the first frame on screen.
  const bool shown = started && testsupport::WaitInEventLoop(
                                    [&] { return ShowsMovie(flash->grab().toImage()); }, kStartLimitMs);
  if (shown && flash->Flash()->State() == PlayerState::Playing) v.onScreen = clock.nsecsElapsed() / 1e6;
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  const bool shortRun = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("EBKVIEW_FLASH_WITHOUT_SANDBOX", "1", 0);  // our own movie, on a machine that may run it as root
  players::PrepareFlashEngine();
  QApplication app(argc, argv);
  players::ChooseFlashRendering();

  viewer::ViewerOptions options;
  options.arguments = {QString::fromStdString(WriteBenchAlbum().string())};
  options.desktop = kDesktop;
  options.listenForClose = false;
  viewer::TfrmMain window(options);
  window.show();
  Settle(500);
  const Memory without = Measure();
  Print("book, no Flash page:", without);
  if (!players::FlashEngineBuiltIn()) {
    std::printf("built without the web engine: Flash objects show their stand-in\n");
    return 0;
  }
  // As the viewer does once its window is up for an album with movies; the first visit follows at
  // once, so it pays for whatever of the engine's start is left.
  if (window.AlbumHoldsFlash()) players::WarmFlashPlayer();

  const int visits = shortRun ? 2 : 20;
  bool allPlayed = true;
  std::vector<double> later;
  Memory firstWith, firstAfter, lastWith, lastAfter;
  for (int visit = 0; visit < visits; ++visit) {
    const Visit v = VisitFlashPage(window);
    const bool played = v.onScreen >= 0;
    const double onScreen = v.onScreen;
    allPlayed = allPlayed && played;
    if (visit > 0) later.push_back(onScreen);
    if (visit == 0 || visit == visits - 1 || !shortRun)
      std::printf(
          "visit %2d: page loaded in %4.0f ms, playing after %5.0f ms, first frame on screen after %5.0f "
          "ms%s\n",
          visit + 1, v.loaded, v.playing, onScreen, played ? "" : " (the movie did NOT play)");
    Settle(1000);
    const Memory with = Measure();
    if (visit == 0) PrintEachProcess();
    window.GoToPage(1);
    Settle(1500);
    const Memory after = Measure();
    if (visit == 0) {
      firstWith = with;
      firstAfter = after;
      Print("book with the Flash page:", with);
      Print("back on a page without Flash:", after);
    }
    lastWith = with;
    lastAfter = after;
  }
  std::sort(later.begin(), later.end());
  if (!later.empty())
    std::printf("later visits (%zu): first frame on screen after %.0f ms (median), %.0f ms (slowest)\n",
                later.size(), later[later.size() / 2], later.back());
  const auto over = [&](long Memory::*figure, const Memory& m) {
    return (m.*figure - without.*figure) / 1024.0;
  };
  for (const auto& [name, figure] : {std::pair("RSS", &Memory::treeRss), std::pair("PSS", &Memory::treePss)})
    std::printf(
        "whole %s over no Flash: +%.0f MiB playing, +%.0f MiB after leaving (first visit); "
        "+%.0f MiB playing, +%.0f MiB after leaving (visit %d)\n",
        name, over(figure, firstWith), over(figure, firstAfter), over(figure, lastWith),
        over(figure, lastAfter), visits);
#ifdef EBK_HAVE_WEBENGINE
  // The warm page outlives the last movie by a minute; the bench shortens that to see what is
  // left once it has gone (the engine alone), and what a visit then costs.
  players::flashweb::SetWarmFlashViewLifetime(std::chrono::milliseconds(100));
  Settle(3000);
  const Memory released = Measure();
  Print("once the warm page has gone:", released);
  PrintEachProcess();
  std::printf("whole RSS over no Flash with no player page: +%.0f MiB (PSS +%.0f MiB)\n",
              over(&Memory::treeRss, released), over(&Memory::treePss, released));
  players::flashweb::SetWarmFlashViewLifetime(players::flashweb::kWarmFlashViewLifetime);
  const double cold = VisitFlashPage(window).onScreen;
  std::printf("a visit after the warm page has gone: first frame on screen after %.0f ms%s\n", cold,
              cold < 0 ? " (the movie did NOT play)" : "");
  allPlayed = allPlayed && cold >= 0;
#endif
  // The engine's pages go as the viewer's do: when the application is about to quit.
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  QApplication::exec();
  return allPlayed ? 0 : 1;
}
