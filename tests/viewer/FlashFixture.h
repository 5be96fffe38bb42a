#pragma once

#include <QByteArray>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "album/AlbumWriter.h"
#include "album/FlashControlData.h"
#include "album/PageFlash.h"
#include "swf/SwfWriter.h"

class QImage;
#ifdef EBK_HAVE_WEBENGINE
class QWebEngineView;
class QVariant;
class QString;
#endif

namespace viewertest {

// The records of a Flash object at design (50, 60), 200 x 150, playing `movie`.
std::array<album::RecordContent, 2> FlashRecords(const std::string& name,
                                                 const album::FlashControlState& state,
                                                 std::vector<uint8_t> movie, const std::string& url = {});

// Points the viewer at another folder for the Flash player's files (an empty one: no player) for
// the life of the object.
class FlashPlayerFolderOverride {
 public:
  explicit FlashPlayerFolderOverride(const std::string& folder);
  ~FlashPlayerFolderOverride();

 private:
  std::optional<std::string> previous_;
};

// Pixels of the picture within `tolerance` of the colour, per channel.
int CountNear(const QImage& image, swf::Rgb colour, int tolerance = 12);

// Whether a picture shows the demo movie (its stage and its three shapes).
bool ShowsDemoMovie(const QImage& image);

#ifdef EBK_HAVE_WEBENGINE
// The engine's first start, then the emulator's compile, on a busy machine.
inline constexpr int kPlayerStartLimitMs = 120000;

// Runs a script in the view's page and waits for its value.
QVariant Evaluate(QWebEngineView* view, const QString& script);
#endif

}  // namespace viewertest
