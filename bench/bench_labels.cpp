// Drawing text labels: a plain caption, a title with every common effect, a hostile label
// (largest font, longest lines, widest blur, spray and shadow, the largest label) whose stored
// values are clamped, and the longest texts outlined at the lowest font height. Prints the CPU time per
// drawing and the hostile label's ratio to a caption.
//
//   bench_labels           20 drawings of each kind
//   bench_labels --short   3 drawings of each kind (for test.sh)
//
// Goals: a caption well under a frame (a few ms); the hostile label bounded by the clamps to about
// a second of CPU at the very worst (0.5 to 1.0 s measured on the shared two-core build machine,
// most of it blurring and first-touching 2048 x 2048 planes): a label can make a page slow to
// appear, never freeze it.

#include <QGuiApplication>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

#include "album/CodePage.h"
#include "album/PageLabel.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelPainter.h"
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
  label.Text.FontEffect.Outline = false;  // outlined text has cases of its own below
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

// CPU milliseconds per layout and drawing of the label at its own size (or `size`).
double MsPerDrawing(const album::TPageLabel& label, QSize size, int runs) {
  const double start = CpuMs();
  for (int i = 0; i < runs; ++i) {
    const QSize drawn = size.isValid() ? size : bookview::LabelAutoSize(label, 0);
    const QImage image = bookview::RenderLabel(label, drawn);
    if (image.isNull()) std::puts("(empty drawing)");
  }
  return (CpuMs() - start) / runs;
}

}  // namespace

int main(int argc, char** argv) {
  const bool isShort = argc > 1 && std::strcmp(argv[1], "--short") == 0;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = isShort ? 3 : 20;
  MsPerDrawing(Caption(), QSize(), 1);  // loads the fonts once
  const double caption = MsPerDrawing(Caption(), QSize(), runs);
  const double title = MsPerDrawing(Title(), QSize(), runs);
  const double hostile = MsPerDrawing(Hostile(), QSize(INT_MAX, INT_MAX), isShort ? 1 : 3);
  std::string chinese;
  for (int i = 0; i < 20000; ++i) chinese += album::Cp936FromUtf8("晨");
  const album::TPageLabel outlinedLatin = OutlinedText(std::string(20000, 'W'));
  const album::TPageLabel outlinedChinese = OutlinedText(chinese);
  const QSize largest(INT_MAX, INT_MAX);
  const double latin = MsPerDrawing(outlinedLatin, largest, isShort ? 1 : 3);
  const double chineseMs = MsPerDrawing(outlinedChinese, largest, isShort ? 1 : 3);
  album::TPageLabel wrapped = outlinedChinese;
  wrapped.Text.WordWrap = true;
  const double wrappedMs = MsPerDrawing(wrapped, largest, isShort ? 1 : 3);
  album::TPageLabel filled = wrapped;
  filled.Text.FontEffect.Outline = false;
  const double filledMs = MsPerDrawing(filled, largest, isShort ? 1 : 3);
  album::TPageLabel readable = wrapped;
  readable.Font.Height = -12;
  const double readableMs = MsPerDrawing(readable, largest, isShort ? 1 : 3);
  readable.Text.FontEffect.Outline = false;
  const double readableFilledMs = MsPerDrawing(readable, largest, isShort ? 1 : 3);
  std::printf("caption (2 lines, 14 px)            %8.2f ms CPU per drawing\n", caption);
  std::printf("title (72 px, gradient, shadow ...) %8.2f ms CPU per drawing\n", title);
  std::printf("hostile label (clamped, 2048^2)     %8.2f ms CPU per drawing, %.0f x a caption\n", hostile,
              hostile / caption);
  std::printf("outlined 300 x 20000 'W', 1 px      %8.2f ms CPU per drawing (goal: 50 ms)\n", latin);
  std::printf("outlined 300 x 20000 Chinese, 1 px  %8.2f ms CPU per drawing (goal: 50 ms)\n", chineseMs);
  std::printf("the same, wrapping                  %8.2f ms CPU per drawing (goal: 50 ms)\n", wrappedMs);
  std::printf("the same, not outlined              %8.2f ms CPU per drawing (goal: 50 ms)\n", filledMs);
  std::printf("the same, outlined at 12 px         %8.2f ms CPU per drawing (goal: 50 ms)\n", readableMs);
  std::printf("the same, not outlined at 12 px     %8.2f ms CPU per drawing (goal: 50 ms)\n",
              readableFilledMs);
  return 0;
}
