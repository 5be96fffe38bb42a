#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "album/PageBlock.h"
#include "book/ObjectBudget.h"
#include "book/PageFault.h"
#include "book/SlidePlacement.h"
#include "book/SlideShowRun.h"
#include "book/StyleBag.h"
#include "gfx/Bitmap.h"
#include "pageobjects/PageObjectFactory.h"
#include "slideshow/ResponsiveClock.h"

class QAction;
class QMenu;
class QTimer;

namespace pageobjects {
class TPageImage;
}
namespace transitions {
class Clock;
}

namespace slideshow {

class TGroundImage;
class PauseMark;
class ScreenSaverInhibitor;

// The one message of a show that has nothing to show: a book of covers only, or one whose inner
// pages all fail to read (in the interface's language).
QString NoShowablePageText();

// The slide-show window, frmPreview: it covers the screen and shows the album's inner pages one
// at a time, a new page at every tick of its timer and at every activation, each picture revealed
// by a transition. It does not read the album: each step posts a page request (SlidePageEvent)
// to the window it was given, which answers with ShowSlidePage and the page's block. It builds
// that page's objects itself, scaled to the screen. Esc, a double-click or its menu item end it,
// also in the middle of a reveal.
//
// Beyond that, it has the controls people expect of a slide show: Right and PgDn show the next
// page at once and Left and PgUp the previous one (the timer counts again from then), Space
// pauses and resumes, the pointer hides after two seconds without movement, and the screen saver
// is held off while it runs. A page that fails, or whose every object does, is reported to the
// window and skipped from then on; a damaged object is left out. A show left without a page it
// can show ends with one message (EndReport).
class TfrmPreview : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmPreview(QWidget* parent = nullptr);  // FormCreate
  ~TfrmPreview() override;                          // FormDestroy

  // imgGround's picture, stretched over the window.
  void SetGround(const gfx::Bitmap& picture);
  // Timer1 ticks every `seconds` seconds; with 0 (or less) it never ticks and the show steps only
  // at activations.
  void SetSlideInterval(int seconds);
  // Stores what a show needs: the receiver of the page requests, the first page, the album's page
  // count, the size of the book's page panel and the screen the show covers.
  // The panel size is the page panel's design size (book::DesignPanelSize): it fills the screen's
  // height. On a screen of more than one device pixel per pixel, a lone picture is shown at its
  // own size in device pixels.
  void SetupSlideShow(QObject* mainWindow, int startPage, int pageCount, int panelWidth, int panelHeight,
                      const QRect& screen, double devicePixelRatio = 1.0);

  // Builds one page from its page block (the block's own bytes); `page` names it in errors.
  void ShowSlidePage(std::span<const uint8_t> block, int page);
  // The answer to a page request when the page could not be built: the fault is reported, and the
  // show goes on at once with the next page it has not seen fail.
  void SlidePageFailed(const book::PageFault& fault);
  void ClearSlideObjects();

  // Where the faults of pages and objects go: to the window that runs the show, which tells the
  // reader once the show has ended. The show itself goes on past them.
  void SetFaultReporter(std::function<void(const book::PageFault& fault)> reporter) {
    reportFault_ = std::move(reporter);
  }
  // Why the show ended by itself (nothing left to show), for the window that ran it; empty when
  // the user ended it.
  const QString& EndReport() const { return endReport_; }

  // --- Handlers.
  void Timer1Timer();  // one step: asks for the next page
  void FormActivate();
  void FormKeyPress(int key);
  void FormDblClick();
  void N1Click();
  // The keys of a slide show: Right and PgDn, Left and PgUp, Space.
  void ShowNextPage();
  void ShowPreviousPage();
  void TogglePause();
  // Every way of ending the show comes here: the reveal on show stops, nothing more is asked for.
  void done(int result) override;

  // --- State, read by the window that runs the show and by the tests.
  QTimer* Timer1() const { return Timer1_; }
  QMenu* PopupMenu1() const { return PopupMenu1_; }
  QAction* N1() const { return N1_; }
  const book::StyleBag& StyleBag() const { return StyleBag_; }
  // The page objects on show, in the order they were made.
  std::vector<pageobjects::PageObject*> SlideObjects() const;
  bool Paused() const { return run_.Paused(); }
  const PauseMark* PauseMarkWidget() const { return pauseMark_; }
  // Hides the pointer when it runs out; every movement starts it again.
  QTimer* PointerTimer() const { return pointerTimer_; }
  const ScreenSaverInhibitor* Inhibitor() const { return inhibitor_; }

  // The clock the pictures' transitions are paced by (tests make time instant). The window's
  // events are let through between frames whatever the clock.
  void SetClock(transitions::Clock& clock) { clock_.SetPaced(clock); }
  // The bus the screen saver is held off on, by its Qt connection name (tests give a private one);
  // read when the show is shown.
  void SetScreenSaverBus(const QString& connectionName) { screenSaverBus_ = connectionName; }

 signals:
  // A page has been built and its pictures revealed.
  void SlidePageShown();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Does what the show's rules decided: restarts the timer, stops the reveal, ends the show or
  // asks the book window for a page.
  void Apply(const book::SlideAction& action);
  // Runs the timer exactly while the rules say it runs.
  void FollowTimer();
  // Passes over a page that shows nothing: the show goes on at once with the next page it can show.
  void SkipFailedPage(int page);
  void EndWithoutPages();
  void StopReveal();
  void PointerMoved();
  void TakeTheScreen();
  void TakeTheKeyboard();
  bool InOwnedDialog(QObject* watched) const;
  bool HandleKey(int key);

  // Builds the page's objects; false when the page has objects and none of them can be shown.
  bool BuildSlidePage(std::span<const uint8_t> block, int page);
  // Makes and shows the object of one record; false (the fault reported) when it cannot be shown.
  bool CreateSlideObject(const album::AlbumSource& stream, const album::ObjectRecord& record, bool lone,
                         int page, int number);
  void PlaceSlideObject(const pageobjects::MadeObject& made, bool lone, const std::string& context);
  void RevealPicture(pageobjects::TPageImage& image, const gfx::Rect& placed, bool lone,
                     const std::string& context);
  // The names new objects may not take: the show's parts and the objects on show.
  void ForgetTakenNames();
  bool InThisWindow(QObject* watched) const;
  void OpenMenu(QPoint globalPos);

  TGroundImage* imgGround_ = nullptr;
  PauseMark* pauseMark_ = nullptr;
  QTimer* Timer1_ = nullptr;
  QTimer* pointerTimer_ = nullptr;
  ScreenSaverInhibitor* inhibitor_ = nullptr;
  QString screenSaverBus_;
  QMenu* PopupMenu1_ = nullptr;
  QAction* N1_ = nullptr;

  QPointer<QObject> MainWindow_;
  book::SlideShowRun run_;  // the show's rules: which page, and when
  book::SlideScale scale_;
  book::StyleBag StyleBag_;
  pageobjects::PageObjectFactory factory_;  // holds LastFlash
  ResponsiveClock clock_;
  double devicePixelRatio_ = 1.0;

  QPointer<pageobjects::TPageImage> revealing_;
  std::function<void(const book::PageFault&)> reportFault_;
  QString endReport_;
  book::ObjectBudget budget_;  // the memory the objects of the page on show may hold
  album::NameSet takenNames_;  // see ForgetTakenNames
};

}  // namespace slideshow
