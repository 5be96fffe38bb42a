/*
 * Opens a viewer window whose page turns run on the fixture's clock and are logged, and reduces
 * what the window shows to a short string that tests compare. SetUp installs the sound log before
 * a window exists; Open then hooks the start and stop of the turn image and shows the window last.
 * ViewOf reads the page objects and captions, while Expected builds the same string from a view
 * name alone.
 */
#include "TurnFixture.h"

#include <QRegularExpression>

#include "pageobjects/PageImage.h"
#include "pageobjects/PageObject.h"
#include "viewer/MyPanel.h"
#include "viewer/TurnStage.h"

namespace viewertest {

void TurnTest::SetUp() {
  ViewerTest::SetUp();
  viewer::SetTurnSoundPlayer([this](const std::string& path) { sounds_.push_back(path); });
}

void TurnTest::TearDown() {
  // The player set in SetUp captures this, so it is taken out before the fixture goes.
  viewer::SetTurnSoundPlayer({});
  ViewerTest::TearDown();
}

std::unique_ptr<viewer::TfrmMain> TurnTest::Open(const album::AlbumContent& content,
                                                 const std::string& fileName,
                                                 const viewer::DesktopMetrics& desktop) {
  auto window = Start(WriteAlbum(content, fileName), desktop);
  pageobjects::TPageImage* turn = window->TurnImage();
  turn->SetClock(clock_);
  // Showing the frozen pages (style 0) is no turn.
  turn->OnStart = [this](transitions::TImageShow& show, const gfx::Bitmap&, gfx::Bitmap&) {
    if (show.Style() == 0) return;
    animations_.push_back(show.Style());
    // The count passes 1 only when a turn starts before the running one has stopped.
    mostTurnsRunning_ = std::max(mostTurnsRunning_, ++turnsRunning_);
  };
  turn->OnStop = [this](transitions::TImageShow& show) {
    if (show.Style() != 0) --turnsRunning_;
  };
  window->show();
  return window;
}

std::string TurnTest::ViewOf(const viewer::TfrmMain& window) {
  if (window.PageRecord().PageKind == album::kFrontCoverKind) return Expected("front");
  if (window.PageRecord().PageKind == album::kBackCoverKind) return Expected("back");
  std::string left, right;
  for (const pageobjects::PageObject* object : window.PageObjects()) {
    const std::string name = object->objectName().toStdString();
    if (name.rfind("Picture", 0) != 0) continue;  // the objects the tests add, and marks
    const std::string page = name.substr(std::string("Picture").size());
    (object->parentWidget() == window.LeftPagePanel() ? left : right) += page;
  }
  // An object on the right panel alone gives "-4", so a page on the wrong side does not match.
  std::string view = right.empty() ? left : left + "-" + right;
  static const QRegularExpression number(QStringLiteral("第(\\d+)页"));
  for (const auto& [label, side] : {std::pair{window.lblLeft(), " L"}, std::pair{window.lblRight(), " R"}})
    if (label->isVisible()) view += side + number.match(label->text()).captured(1).toStdString();
  return view;
}

std::string TurnTest::Expected(const std::string& view) {
  if (view == "front" || view == "back") return view;
  const size_t dash = view.find('-');
  // A single page has only a left caption: "11" gives "11 L11".
  if (dash == std::string::npos) return view + " L" + view;
  return view + " L" + view.substr(0, dash) + " R" + view.substr(dash + 1);
}

}  // namespace viewertest
