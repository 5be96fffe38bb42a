// Drawing text labels: a plain caption, a title with every common effect, a hostile label
// (largest font, longest lines, widest blur, spray and shadow, outlined, the largest label) whose
// stored values are clamped, and the longest texts outlined at the lowest font height. Prints the
// CPU time per drawing and the hostile label's ratio to a caption.
//
// A label draws only the part of it that its page shows, so the hostile label is timed as a page
// shows it: the worst of several screen-sized parts of it (at the corners and the centre), on a
// 1366 x 768 and a 1920 x 1080 screen; its whole 2048 x 2048 drawing is timed too (ebk render of a
// page as large as the label).
//
//   bench_labels           20 drawings of each kind
//   bench_labels --short   3 drawings of each kind (for test.sh)
//   bench_labels --worst [N] [large]  the worst part on a 1366 x 768 screen (a 1920 x 1080 one
//                             with `large`) of the Nth label of the table (from 0) only, 50 times
//                             (to profile it)
//
// Goals: a caption well under a frame (a few ms); any label as a 1366 x 768 page shows it, under
// 50 ms.

#include <QGuiApplication>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "album/CodePage.h"
#include "album/PageLabel.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelPainter.h"
#include "gfx/Color.h"
#include "support/BookAlbums.h"

namespace {

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

album::TPageLabel Caption() {
  album::TPageLabel label;
  label.Font.Name = album::Cp936FromUtf8("宋体");
  label.Font.Height = -14;
  label.Text.Lines = {album::Cp936FromUtf8("晨曦中的群山"), "Mountains at dawn"};
  label.Text.Alignment = album::TAlignment::taCenter;
  label.Text.Transparent = true;
  return label;
}

album::TPageLabel Title() {
  album::TPageLabel label = Caption();
  label.Font.Name = album::Cp936FromUtf8("黑体");
  label.Font.Height = -72;
  label.Font.Style = album::kFsBold;
  label.Text.Lines = {album::Cp936FromUtf8("演示相册")};
  auto& fx = label.Text.FontEffect;
  fx.Gradual = {true, album::TGradualStyle::gsTopToBottom, 0x96ECFF, 0x1E62C4};
  fx.Shadow = {true, 60, 75, 0x0A141E, 4, 4};
  fx.Angle = 10;
  fx.Noise = 20;
  return label;
}

album::TPageLabel Hostile() {
  album::TPageLabel label = Caption();
  label.Text.Lines.assign(3000, std::string(20000, 'W'));
  testsupport::PushLabelToItsLimits(label);
  return label;
}

// The longest text at the lowest font height, outlined: every character is a path to stroke.
album::TPageLabel OutlinedText(const std::string& line) {
  album::TPageLabel label = Caption();
  label.Text.Lines.assign(300, line);
  label.Font.Height = -1;
  label.Text.FontEffect.Outline = true;
  return label;
}

// CPU milliseconds per layout and drawing of the label at its own size (or `size`), the part
// `part` of it only when one is given.
double MsPerDrawing(const album::TPageLabel& label, QSize size, int runs, QRect part = QRect()) {
  const double start = CpuMs();
  for (int i = 0; i < runs; ++i) {
    const QSize drawn = size.isValid() ? size : bookview::LabelAutoSize(label, 0);
    const QImage image =
        part.isValid() ? bookview::RenderLabelPart(label, drawn, part) : bookview::RenderLabel(label, drawn);
    if (image.isNull()) std::puts("(empty drawing)");
  }
  return (CpuMs() - start) / runs;
}

// The worst CPU milliseconds of a 2048 x 2048 label seen through a `screen`-sized part of it: at
// each corner and at the centre.
double WorstOnScreen(const album::TPageLabel& label, QSize screen, int runs) {
  const int right = 2048 - screen.width(), bottom = 2048 - screen.height();
  double worst = 0;
  for (const QPoint at : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
                          QPoint(right / 2, bottom / 2)})
    worst = std::max(worst, MsPerDrawing(label, QSize(2048, 2048), runs, QRect(at, screen)));
  return worst;
}

// Distinct Chinese characters, one after another through code page 936's table of them.
std::string DistinctChinese(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int n = i % (72 * 94);
    text += static_cast<char>(0xB0 + n / 94);
    text += static_cast<char>(0xA1 + n % 94);
  }
  return text;
}

struct HostileCase {
  std::string name;
  album::TPageLabel label;
};

std::vector<HostileCase> HostileCases() {
  std::vector<HostileCase> cases;
  cases.push_back({"every effect at its limit, 512 px 'W'", Hostile()});
  album::TPageLabel sharp = Hostile();
  sharp.Text.FontEffect.Blur = 0;
  cases.push_back({"  the same, no blur (pixel spray)", sharp});
  album::TPageLabel chinese = Hostile();
  chinese.Text.Lines.assign(3000, DistinctChinese(4096));
  cases.push_back({"  the same, distinct Chinese", chinese});
  chinese.Text.FontEffect.Blur = 0;
  cases.push_back({"  the same, distinct Chinese, no blur", chinese});
  album::TPageLabel pictured = Hostile();
  pictured.Text.Transparent = false;
  pictured.Text.BackGround = album::Picture(testsupport::SolidJpeg(1024, 768, gfx::MakePixel(30, 90, 160)));
  pictured.Text.BackGroundMode = album::TTextBackGroundMode::bmStretched;
  pictured.Text.FontEffect.Texture = {
      true, album::TTextureMode::tmStretched,
      album::Picture(testsupport::SolidJpeg(640, 480, gfx::MakePixel(200, 60, 20)))};
  bookview::DecodeLabelPictures(pictured);
  cases.push_back({"  the same, stretched picture and texture", pictured});
  std::string chineseLine;
  for (int i = 0; i < 20000; ++i) chineseLine += album::Cp936FromUtf8("晨");
  album::TPageLabel outlined = OutlinedText(std::string(20000, 'W'));
  cases.push_back({"300 x 20000 'W', 1 px, outlined", outlined});
  outlined = OutlinedText(chineseLine);
  cases.push_back({"300 x 20000 Chinese, 1 px, outlined", outlined});
  outlined.Text.WordWrap = true;
  cases.push_back({"  the same, wrapping", outlined});
  outlined.Text.FontEffect.Outline = false;
  cases.push_back({"  the same, not outlined", outlined});
  outlined.Font.Height = -12;
  outlined.Text.FontEffect.Outline = true;
  cases.push_back({"  the same, outlined at 12 px", outlined});
  outlined.Text.FontEffect.Outline = false;
  cases.push_back({"  the same, not outlined at 12 px", outlined});
  return cases;
}

}  // namespace

int main(int argc, char** argv) {
  const bool isShort = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = isShort ? 3 : 20;
  MsPerDrawing(Caption(), QSize(), 1);  // loads the fonts once
  if (argc > 1 && std::strcmp(argv[1], "--worst") == 0) {
    // The case named (its number in the table, from 0), or the first.
    const std::vector<HostileCase> cases = HostileCases();
    const HostileCase& c = cases.at(argc > 2 ? std::stoul(argv[2]) : 0);
    const QSize screen =
        argc > 3 && std::strcmp(argv[3], "large") == 0 ? QSize(1920, 1080) : QSize(1366, 768);
    std::printf("%s, %d x %d on show: %8.2f ms CPU per drawing, worst part\n", c.name.c_str(), screen.width(),
                screen.height(), WorstOnScreen(c.label, screen, 10));
    return 0;
  }
  const double caption = MsPerDrawing(Caption(), QSize(), runs);
  const double title = MsPerDrawing(Title(), QSize(), runs);
  std::printf("caption (2 lines, 14 px)                  %8.2f ms CPU per drawing\n", caption);
  std::printf("title (72 px, gradient, shadow ...)       %8.2f ms CPU per drawing\n", title);
  std::printf("\nlabels of 2048 x 2048, ms CPU per drawing: %12s %12s %12s\n", "whole", "1366 x 768",
              "1920 x 1080");
  std::printf("(on a screen: its worst part, goal 50 ms)\n");
  const int hostileRuns = isShort ? 1 : 3;
  double worstSmall = 0, worstLarge = 0;
  std::string worstName;
  for (const HostileCase& c : HostileCases()) {
    const double whole = MsPerDrawing(c.label, QSize(INT_MAX, INT_MAX), hostileRuns);
    const double small = WorstOnScreen(c.label, QSize(1366, 768), hostileRuns);
    const double large = WorstOnScreen(c.label, QSize(1920, 1080), hostileRuns);
    std::printf("%-42s %12.2f %12.2f %12.2f\n", c.name.c_str(), whole, small, large);
    if (small > worstSmall) worstSmall = small, worstName = c.name;
    worstLarge = std::max(worstLarge, large);
  }
  std::printf("\nworst label as a 1366 x 768 screen shows it  %8.2f ms (goal: 50 ms): %s\n", worstSmall,
              worstName.c_str());
  std::printf("worst label as a 1920 x 1080 screen shows it %8.2f ms\n", worstLarge);
  return 0;
}
