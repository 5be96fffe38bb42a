// The slide show as the book window starts it and serves it: the show asks for pages by posted
// requests, and the window hands it each page's block from the album.
#include <QScreen>
#include <memory>

#include "book/SlidePlacement.h"
#include "book/SlideStep.h"
#include "slideshow/PreviewForm.h"
#include "viewer/ContextMenu.h"
#include "viewer/EventHook.h"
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
  if (book::SlideStep(0, PageCount_).InnerPageCount() == 0) {
    // A book of covers only: a show would have nothing to cycle through.
    ShowMessage(MessageIcon::Warning, slideshow::NoShowablePageText());
    return;
  }
  // The window goes, and the reference with it, whatever happens while it is open.
  struct Closing {
    slideshow::TfrmPreview*& active;
    std::unique_ptr<slideshow::TfrmPreview> show;
    ~Closing() { active = nullptr; }
  } closing{ActiveSlideShow_, std::make_unique<slideshow::TfrmPreview>(this)};
  slideshow::TfrmPreview& show = *closing.show;
  ActiveSlideShow_ = &show;

  show.SetSlideInterval(Settings_.SlideInterval);
  const int startPage = book::SlideStartPage(CurrentPage_, popProperty_->Tag());
  // The show covers the screen the book is on (in tests: the desktop they give).
  QRect screenRect(0, 0, desktop_.screenWidth, desktop_.screenHeight);
  double pixelRatio = 1.0;
  if (!options_.desktop && screen() != nullptr) {
    screenRect = screen()->geometry();
    pixelRatio = screen()->devicePixelRatio();
  }
  // The ground is stretched over the screen: it is decoded for that size, not its own.
  show.SetGround(SlideShowPicture_.PixelsAtLeast(static_cast<int>(screenRect.width() * pixelRatio),
                                                 static_cast<int>(screenRect.height() * pixelRatio)));
  // The objects' placements are in design pixels: the panel at its design size fills the screen's
  // height, whatever Scale the book has here.
  const book::PanelSize panel =
      book::DesignPanelSize(book::LayoutInputFor(PageRecord_, Settings_, desktop_.workArea,
                                                 desktop_.screenWidth, desktop_.screenHeight, ExtraHeight_))
          .value_or(book::PanelSize{LeftPagePanel_->width(), LeftPagePanel_->height()});
  show.SetupSlideShow(this, startPage, PageCount_, panel.width, panel.height, screenRect, pixelRatio);
  // The show goes on past damaged pages; the reader hears of them once it has ended.
  show.SetFaultReporter([this](const book::PageFault& fault) { damage_.Add(fault); });
  emit SlideShowOpening(&show);
  new EventHook(&show, QEvent::WindowActivate, [](QEvent*) { NoteForDebugging("slide show active"); });
  show.exec();
  NoteForDebugging("slide show ended");
  const QString endReport = show.EndReport();
  // The show's window goes before the reader is told anything, and the book takes the keyboard.
  closing.show.reset();
  ActiveSlideShow_ = nullptr;
  TakeTheKeyboard();
  // A show that ended for want of a page it could show says so and why, in one message.
  if (!endReport.isEmpty())
    ShowMessage(MessageIcon::Warning,
                damage_.HasNews() ? endReport + QStringLiteral("\n\n") + damage_.TakeMessage() : endReport);
  ReportDamage();
}

// The request is answered at once, not queued behind other commands: the show runs inside the
// command that started it. A page that fails goes back to the show, which passes it over and goes on.
// The show asks for one page at a time, so no request arrives while one is being built.
void TfrmMain::WMSlidePage(int page) {
  if (ActiveSlideShow_ == nullptr || buildingSlidePage_ || !AlbumStream_) return;
  buildingSlidePage_ = true;
  struct Done {
    bool& building;
    ~Done() { building = false; }
  } done{buildingSlidePage_};
  slideshow::TfrmPreview& show = *ActiveSlideShow_;
  try {
    const int block = page + 1;
    PreviewStream_ =
        AlbumStream_->ReadBytes(BlockList_.BlockStart(block), BlockList_.BlockSize(block),
                                "block " + std::to_string(block) + " (page " + std::to_string(page) + ")");
    show.ShowSlidePage(PreviewStream_, page);
  } catch (const std::exception& e) {
    show.SlidePageFailed(book::PageFault{page, 0, {}, book::KindOfFault(e, true), e.what()});
  }
}

}  // namespace viewer
