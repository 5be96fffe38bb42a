#include "pageobjects/PageFlash.h"

#include <QMouseEvent>
#include <system_error>

#include "album/CodePage.h"
#include "players/CoolFlash.h"

namespace pageobjects {

TPageFlash::TPageFlash(QWidget* parent, Host host)
    : PageObject(parent), host_(host), flash_(new players::TCoolFlash(this)) {
  setFocusProxy(flash_);
}

TPageFlash::~TPageFlash() {
  delete flash_;  // the player lets go of the movie file before it is removed
  flash_ = nullptr;
  RemoveMovieFile();
}

void TPageFlash::Apply(const album::TPageFlash& model) {
  SetURL(album::Utf8FromCp936(model.URL));
  flash_->SetStrecth(model.Strecth);
  flash_->RestoreControlData(model.ControlData);
  setVisible(model.Visible);
}

const std::string& TPageFlash::Movie() const {
  return flash_->Movie();
}

void TPageFlash::SetMovieFile(const std::filesystem::path& file) {
  RemoveMovieFile();
  ownedFile_ = file;
  flash_->SetMovie(file.string());
}

bool TPageFlash::Strecth() const {
  return flash_->Strecth();
}

void TPageFlash::SetStrecth(bool value) {
  flash_->SetStrecth(value);
}

void TPageFlash::RemoveMovieFile() {
  if (ownedFile_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(ownedFile_, ignored);
  ownedFile_.clear();
}

void TPageFlash::resizeEvent(QResizeEvent*) {
  flash_->setGeometry(rect());
}

// In the book, presses go on to the window (ignored here, they reach the page panel and the
// window, or the window's move watches this object); in the slide show they end here.
void TPageFlash::mousePressEvent(QMouseEvent* event) {
  event->setAccepted(host_ == Host::SlideShow);
}

void TPageFlash::mouseMoveEvent(QMouseEvent* event) {
  event->setAccepted(host_ == Host::SlideShow);
}

void TPageFlash::mouseReleaseEvent(QMouseEvent* event) {
  event->setAccepted(host_ == Host::SlideShow);
}

void TPageFlash::mouseDoubleClickEvent(QMouseEvent* event) {
  event->ignore();  // the window decides (the slide show ends)
}

}  // namespace pageobjects
