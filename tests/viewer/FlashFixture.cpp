/*
 * Builds album records for a Flash movie, redirects the folder of the player's files, and judges
 * pictures by counting pixels near known colours. With Qt WebEngine it also turns a page script's
 * asynchronous answer into a return value. The process environment is the only state that outlives
 * a call.
 */
#include "FlashFixture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>

#include "swf/MovingShapes.h"

#ifdef EBK_HAVE_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

namespace viewertest {

std::array<album::RecordContent, 2> FlashRecords(const std::string& name,
                                                 const album::FlashControlState& state,
                                                 std::vector<uint8_t> movie, const std::string& url) {
  album::TPageFlash flash;
  flash.Name = name;
  flash.Left = 50;
  flash.Top = 60;
  flash.Width = 200;
  flash.Height = 150;
  flash.URL = url;
  flash.ControlData = album::MakeFlashControlData(state);
  return album::MakeFlashRecords(flash, std::move(movie));
}

FlashPlayerFolderOverride::FlashPlayerFolderOverride(const std::string& folder) {
  // Copied before setenv, which may invalidate the pointer; stays empty if the variable was unset,
  // so the destructor unsets it again.
  if (const char* value = std::getenv("EBKVIEW_FLASH_PLAYER"); value != nullptr) previous_ = value;
  setenv("EBKVIEW_FLASH_PLAYER", folder.c_str(), 1);
}

FlashPlayerFolderOverride::~FlashPlayerFolderOverride() {
  if (previous_)
    setenv("EBKVIEW_FLASH_PLAYER", previous_->c_str(), 1);
  else
    unsetenv("EBKVIEW_FLASH_PLAYER");
}

int CountNear(const QImage& image, swf::Rgb colour, int tolerance) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // All three channels must match: at tolerance 12, a red of 200 accepts 188 to 212. Alpha is
      // ignored.
      if (std::abs(c.red() - colour.r) <= tolerance && std::abs(c.green() - colour.g) <= tolerance &&
          std::abs(c.blue() - colour.b) <= tolerance)
        ++count;
    }
  return count;
}

bool ShowsDemoMovie(const QImage& image) {
  const int area = image.width() * image.height();
  // At 200 x 150, that takes over 7500 background pixels, 750 red and 375 each of yellow and
  // green. An empty image fails.
  return area > 0 && CountNear(image, swf::kDemoBackground) > area / 4 &&
         CountNear(image, swf::kDemoRed) > area / 40 && CountNear(image, swf::kDemoYellow) > area / 80 &&
         CountNear(image, swf::kDemoGreen) > area / 80;
}

#ifdef EBK_HAVE_WEBENGINE
QVariant Evaluate(QWebEngineView* view, const QString& script) {
  QVariant result;
  bool done = false;
  view->page()->runJavaScript(script, [&](const QVariant& value) {
    result = value;
    done = true;
  });
  // The answer arrives through the event loop, which this wait keeps running.
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 30000)) << script.toStdString();
  return result;
}
#endif

}  // namespace viewertest
