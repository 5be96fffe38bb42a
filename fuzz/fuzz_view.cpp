// Fuzzes drawing an album's views without a window, as `ebk render` and the thumbnailer do: the
// layout of each view, the placement of its page objects, every picture control shown after its
// transition and every label drawn with its effects. A small screen keeps each run short.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "album/AlbumError.h"
#include "album/AlbumSource.h"
#include "bookview/ViewRenderer.h"
#include "gfx/Jpeg.h"

namespace {

constexpr bookview::ScreenSize kScreen{320, 240};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const album::AlbumSource source = album::AlbumSource::FromBytes(std::vector<uint8_t>(data, data + size));
    const bookview::ViewRenderer renderer(source, kScreen);
    const int pageCount = renderer.PageCount();
    // The covers and the first two spreads: what the seeds hold, without a run per page of a
    // huge index.
    for (int page : {0, 1, 3, pageCount - 1}) {
      const bookview::BookView view = bookview::ViewOfPage(page, pageCount);
      std::vector<std::string> faults;  // a page's faults are reported, not thrown
      renderer.Render(view.plan, faults);
    }
  } catch (const album::AlbumError&) {
  } catch (const gfx::JpegError&) {
  }
  return 0;
}
