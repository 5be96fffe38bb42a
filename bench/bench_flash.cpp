// What a Flash page costs: the time from loading a page with a Flash movie to its first frame on
// show, and the memory of the viewer (its own process and the web engine's processes) before and
// after. The window is the real book window, offscreen, showing a movie made by our own writer.
//
//   bench_flash           three loads of the Flash page (the first starts the engine)
//   bench_flash --short   one load (for test.sh)
//
// Expected on the development machine (2 cores): a first frame 3 to 10 s after the first load
// (the engine starts and compiles the emulator's WebAssembly module), and a few hundred MiB more
// with a Flash page than without. Built without the web engine it reports the stand-in only.

#include <dirent.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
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
#include "support/BookAlbums.h"
#include "swf/MovingShapes.h"
#include "viewer/MainWindow.h"

namespace {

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

void Print(const char* what, const Memory& m) {
  std::printf("%-28s own RSS %6.1f MiB, with the engine's processes (%zu) RSS %6.1f MiB, PSS %6.1f MiB\n",
              what, m.ownRss / 1024.0, m.processes, m.treeRss / 1024.0, m.treePss / 1024.0);
}

// Lets the pages settle: posted work, deferred deletes, the engine's reports.
void Settle(int ms) {
  QTest::qWait(ms);
}

}  // namespace

int main(int argc, char** argv) {
  const bool shortRun = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  players::PrepareFlashEngine();
  QApplication app(argc, argv);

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

  const int loads = shortRun ? 1 : 3;
  bool allPlayed = true;
  for (int load = 0; load < loads; ++load) {
    QElapsedTimer clock;
    clock.start();
    window.GoToPage(kFlashPage);
    pageobjects::TPageFlash* flash = nullptr;
    for (pageobjects::PageObject* object : window.PageObjects())
      if (auto* f = qobject_cast<pageobjects::TPageFlash*>(object)) flash = f;
    if (flash == nullptr) {
      std::printf("the Flash page has no Flash object\n");
      return 1;
    }
    const double loaded = clock.nsecsElapsed() / 1e6;
    // A player that never starts is reported below by its state.
    [[maybe_unused]] const bool started = QTest::qWaitFor(
        [&] { return flash->Flash()->State() != players::TShockwaveFlash::PlayerState::Starting; },
        kStartLimitMs);
    const double firstFrame = clock.nsecsElapsed() / 1e6;
    const bool playing = flash->Flash()->State() == players::TShockwaveFlash::PlayerState::Playing;
    allPlayed = allPlayed && playing;
    std::printf("load %d: page loaded in %.0f ms, first frame after %.0f ms%s\n", load + 1, loaded,
                firstFrame, playing ? "" : " (the movie did NOT play)");
    Settle(1000);
    const Memory with = Measure();
    Print("book with the Flash page:", with);
    std::printf("%-28s own RSS x%.2f, whole RSS x%.2f (+%.0f MiB), whole PSS +%.0f MiB\n",
                "ratio:", double(with.ownRss) / without.ownRss, double(with.treeRss) / without.treeRss,
                (with.treeRss - without.treeRss) / 1024.0, (with.treePss - without.treePss) / 1024.0);
    window.GoToPage(1);
    Settle(1500);
    Print("back on a page without Flash:", Measure());
  }
  return allPlayed ? 0 : 1;
}
