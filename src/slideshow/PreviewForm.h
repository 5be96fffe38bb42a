#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "album/PageBlock.h"
#include "book/ObjectBudget.h"
#include "book/SlidePlacement.h"
#include "book/SlideStep.h"
#include "book/StyleBag.h"
#include "gfx/Bitmap.h"
#include "pageobjects/PageObjectFactory.h"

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

// The slide-show window, frmPreview: it covers the screen and shows the album's inner pages one
// at a time, a new page at every tick of its timer and at every activation, each picture revealed
// by a transition. It does not read the album: each step posts a page request (SlidePageEvent)
// to the window it was given, which answers with ShowSlidePage and the page's block. It builds
// that page's objects itself, scaled to the screen. Esc, a double-click or its menu item end it.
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
  void SetupSlideShow(QObject* mainWindow, int startPage, int pageCount, int panelWidth, int panelHeight,
                      const QRect& screen);

  // Builds one page from its page block (the block's own bytes); `page` names it in errors.
  void ShowSlidePage(std::span<const uint8_t> block, int page);
  void ClearSlideObjects();

  // --- Handlers.
  void Timer1Timer();  // one step: asks for the next page
  void FormActivate();
  void FormKeyPress(int key);
  void FormDblClick();
  void N1Click();

  // --- State, read by the window that runs the show and by the tests.
  QTimer* Timer1() const { return Timer1_; }
  QMenu* PopupMenu1() const { return PopupMenu1_; }
  QAction* N1() const { return N1_; }
  int NextPage() const { return step_.NextPage(); }
  int SlidePageCount() const { return step_.SlidePageCount(); }
  double ScaleFactor() const { return scale_.ScaleFactor; }
  int OffsetX() const { return scale_.OffsetX; }
  const book::StyleBag& StyleBag() const { return StyleBag_; }
  const album::TPageRecord& SlidePageRecord() const { return SlidePageRecord_; }
  // The page objects on show, in the order they were made.
  std::vector<pageobjects::PageObject*> SlideObjects() const;

  // The clock the pictures' transitions are paced by (tests make time instant).
  void SetClock(transitions::Clock& clock) { clock_ = &clock; }

 signals:
  // A page has been built and its pictures revealed.
  void SlidePageShown();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateSlideObject(const album::AlbumSource& stream, const album::ObjectRecord& record, bool lone,
                         const std::string& context);
  void RevealPicture(pageobjects::TPageImage& image, const gfx::Rect& placed, bool lone,
                     const std::string& context);
  // Takes an object's drawing from the page's memory budget; one that does not fit is hidden and
  // its error ends the page.
  void Charge(pageobjects::PageObject& object, int64_t pixels, const std::string& context);
  album::NameSet TakenNames() const;
  bool InThisWindow(QObject* watched) const;
  void OpenMenu(QPoint globalPos);

  TGroundImage* imgGround_ = nullptr;
  QTimer* Timer1_ = nullptr;
  QMenu* PopupMenu1_ = nullptr;
  QAction* N1_ = nullptr;

  QPointer<QObject> MainWindow_;
  book::SlideStep step_;
  book::SlideScale scale_;
  album::TPageRecord SlidePageRecord_;
  book::StyleBag StyleBag_;
  pageobjects::PageObjectFactory factory_;  // holds LastFlash
  book::ObjectBudget budget_;               // the memory the objects of the page on show may hold
  transitions::Clock* clock_ = nullptr;
};

}  // namespace slideshow
