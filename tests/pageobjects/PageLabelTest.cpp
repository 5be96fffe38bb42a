// A label widget keeps the drawing of the part of it that its page shows, and draws it again
// when that part changes.
#include <QWidget>

#include "bookview/LabelFixture.h"
#include "bookview/LabelPainter.h"
#include "pageobjects/PageLabel.h"

namespace labeltest {
namespace {

QImage Opaque(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

TEST(PageLabelWidget, KeepsWhatItsPageShowsAndFollowsIt) {
  EnsureApplication();
  album::TPageLabel model = Caption({Cp936("晨曦中的群山 Dawn"), "Mountains at dawn"});
  model.Font.Height = -40;
  model.Text.FontEffect.Spray = 3;
  model.Text.FontEffect.Shadow = {true, 40, 80, album::RgbColour(200, 0, 0), 5, 4};
  const QSize size(420, 260);
  const QImage whole = Opaque(bookview::RenderLabel(model, size));

  QWidget window;  // the window cuts the page panel, the page panel cuts the label
  window.resize(300, 200);
  QWidget panel(&window);
  panel.setGeometry(20, 10, 150, 100);
  pageobjects::TPageLabel label(&panel);
  label.Apply(model);
  label.setGeometry(-60, -30, size.width(), size.height());

  EXPECT_EQ(label.ShownPart(), QRect(60, 30, 150, 100));
  EXPECT_EQ(label.DrawingPixels(), 150 * 100);
  EXPECT_EQ(Opaque(panel.grab().toImage()), whole.copy(60, 30, 150, 100));

  // The panel grows past the window's right edge: the label shows more, up to the window; it is
  // charged what its page shows, which the window shows once it grows.
  panel.resize(330, 160);
  const QRect wider(60, 30, 280, 160);
  EXPECT_EQ(label.ShownPart(), wider);
  EXPECT_EQ(label.DrawingPixels(), 330 * 160);
  EXPECT_EQ(Opaque(panel.grab(QRect(0, 0, 280, 160)).toImage()), whole.copy(wider));

  // Off the panel, nothing shows and nothing is kept.
  label.move(400, 0);
  EXPECT_TRUE(label.ShownPart().isEmpty());
  EXPECT_EQ(label.DrawingPixels(), 0);
}

}  // namespace
}  // namespace labeltest
