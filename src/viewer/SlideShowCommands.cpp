// The slide show as the book window starts it and serves it: the show asks for pages by posted
// requests, and the window hands it each page's block from the album.
#include <QScreen>
#include <memory>

#include "book/SlideStep.h"
#include "slideshow/PreviewForm.h"
#include "viewer/ContextMenu.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"
#include "viewer/MyPanel.h"

namespace viewer {

// The show runs inside this command: commands asked for meanwhile wait until it has ended. The
// pages it asks for do not wait (see WMSlidePage).
void TfrmMain::N13Click() {
  commands_.Run([this] {
    SwitchAutoOff();
    StartSlideShow();
  });
}

// Opens the show and returns when it has ended; the book's view is left as it was.
void TfrmMain::StartSlideShow() {
  if (!AlbumStream_) return;  // no album, nothing to show
  // The window goes, and the reference with it, whatever happens while it is open.
  struct Closing {
    slideshow::TfrmPreview*& active;
    std::unique_ptr<slideshow::TfrmPreview> show;
    ~Closing() { active = nullptr; }
  } closing{ActiveSlideShow_, std::make_unique<slideshow::TfrmPreview>(this)};
  slideshow::TfrmPreview& show = *closing.show;
  ActiveSlideShow_ = &show;

  show.SetGround(SlideShowPicture_.Pixels());
  show.SetSlideInterval(Settings_.SlideInterval);
  const int startPage = book::SlideStartPage(CurrentPage_, popProperty_->Tag());
  // The show covers the screen the book is on (in tests: the desktop they give).
  QRect screenRect(0, 0, desktop_.screenWidth, desktop_.screenHeight);
  if (!options_.desktop && screen() != nullptr) screenRect = screen()->geometry();
  show.SetupSlideShow(this, startPage, PageCount_, LeftPagePanel_->width(), LeftPagePanel_->height(),
                      screenRect);
  emit SlideShowOpening(&show);
  show.exec();
}

// The request is answered at once, not queued behind other commands: the show runs inside the
// command that started it. A page that fails is reported and the show goes on with the next step;
// requests that fall due while the report is open are dropped, so that reports do not pile up.
void TfrmMain::WMSlidePage(int page) {
  if (ActiveSlideShow_ == nullptr || buildingSlidePage_ || !AlbumStream_) return;
  buildingSlidePage_ = true;
  struct Done {
    bool& building;
    ~Done() { building = false; }
  } done{buildingSlidePage_};
  RunGuarded([this, page] {
    const int block = page + 1;
    PreviewStream_ =
        AlbumStream_->ReadBytes(BlockList_.BlockStart(block), BlockList_.BlockSize(block),
                                "block " + std::to_string(block) + " (page " + std::to_string(page) + ")");
    ActiveSlideShow_->ShowSlidePage(PreviewStream_, page);
  });
}

}  // namespace viewer
