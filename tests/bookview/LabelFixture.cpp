/*
 * Builds labels and test pictures, draws them into images and measures the pixels that come out. A
 * test usually takes a Caption, changes some properties, may send it through Streamed, draws it
 * with Draw and locates the result with InkBox and a pixel test such as Dark. Fonts and painters
 * need a QApplication, so a global test environment creates it before the first test, and Draw
 * asks for it again.
 */
#include "LabelFixture.h"

#include <QApplication>
#include <QPainter>
#include <cstdlib>

#include "album/CodePage.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectStreamWriter.h"
#include "gfx/Jpeg.h"
#include "bookview/LabelPainter.h"

namespace labeltest {

void EnsureApplication() {
  static QApplication* app = [] {
    // Set before the QApplication is constructed, because the constructor chooses the platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps referring to argc and argv for as long as it lives, so they are static
    // and not locals of the lambda.
    static int argc = 1;
    static char name[] = "tests_bookview";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

namespace {

// Fonts and painters need the application from the first test on.
class ApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { EnsureApplication(); }
};
// Initialising this constant registers the environment before the tests run. GoogleTest takes
// ownership of the object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

std::string Cp936(const char* utf8) {
  return album::Cp936FromUtf8(utf8);
}

album::TPageLabel Streamed(const album::TPageLabel& label) {
  album::TPageLabel read;
  album::ReadObjectStream(album::WriteObjectStream(label), read);
  return read;
}

album::TPageLabel Caption(std::vector<std::string> lines) {
  album::TPageLabel label;
  label.Name = "Caption";
  label.AutoSize = false;
  label.Font.Name = Cp936("宋体");
  label.Font.Height = -24;
  label.Font.Color = album::kClBlack;
  label.Text.Lines = std::move(lines);
  label.Text.BackColor = album::kClWhite;
  return label;
}

QImage Draw(const album::TPageLabel& label, QSize size, QColor page) {
  EnsureApplication();
  QImage image(size, QImage::Format_RGB32);
  image.fill(page);
  QPainter painter(&image);
  bookview::PaintLabel(painter, label, image.rect());
  return image;
}

QRect InkBox(const QImage& image, const std::function<bool(QRgb)>& ink) {
  // A default QRect is null, and uniting it with another rectangle gives that other one, so the
  // box starts at the first matching pixel.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (ink(image.pixel(x, y))) box = box.united(QRect(x, y, 1, 1));
  return box;
}

bool Dark(QRgb pixel) {
  return qGray(pixel) < 128;
}

std::function<bool(QRgb)> NotColour(QColor page) {
  const QRgb rgb = page.rgb();
  // The mask drops the alpha byte, so colours are compared by red, green and blue alone.
  return [rgb](QRgb pixel) { return (pixel & 0xFFFFFF) != (rgb & 0xFFFFFF); };
}

album::Picture HalvesPicture(int width, int height, QColor left, QColor right) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // With an odd width the right half gets the extra column: width 5 gives 2 and 3.
      const QColor c = x < width / 2 ? left : right;
      bitmap.Set(x, y,
                 gfx::MakePixel(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                static_cast<uint8_t>(c.blue())));
    }
  return album::Picture(gfx::EncodeJpeg(bitmap, 95));
}

album::Picture SolidPicture(int width, int height, QColor colour) {
  return HalvesPicture(width, height, colour, colour);
}

}  // namespace labeltest
