// Fuzzes drawing an album's views without a window, as `ebk render` and the thumbnailer do: the
// layout of each view, the placement of its page objects, every picture control shown after its
// transition and every label drawn with its effects (outlines included: the seeds hold outlined
// labels). A small screen keeps each run short.
//
// The input's first bytes are also a hint, made into a tool tip as the window makes it: read back
// as Qt reads a tool tip, it must be the hint's own text, with no picture in it.
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "album/AlbumError.h"
#include "album/AlbumSource.h"
#include "album/CodePage.h"
#include "album/Limits.h"
#include "bookview/PlainText.h"
#include "bookview/ViewRenderer.h"
#include "gfx/Jpeg.h"

namespace {

constexpr bookview::ScreenSize kScreen{320, 240};

QString Printable(const QString& text) {
  QString printable;
  for (const QChar c : text)
    if (c.isPrint() && !c.isSpace()) printable += c;
  return printable;
}

// A tool tip that Qt would read as anything but the hint's own text is a finding.
void CheckToolTip(const uint8_t* data, size_t size) {
  const std::string hint(reinterpret_cast<const char*>(data), std::min<size_t>(size, 4096));
  const QString tip = bookview::HintToolTip(hint);
  if (tip.isEmpty()) return;
  QTextDocument document;
  Qt::mightBeRichText(tip) ? document.setHtml(tip) : document.setPlainText(tip);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().isImageFormat()) std::abort();
  const QString text = QString::fromStdString(album::Utf8FromCp936(hint)).left(album::kMaxHintCharacters);
  // Blanks, line ends and control characters fold as tool tips fold them; every other character
  // stays, in order: markup read as markup would lose its tags.
  if (Printable(document.toPlainText()) != Printable(text)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication application(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckToolTip(data, size);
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
