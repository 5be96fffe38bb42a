// Loading one page of the album and laying the window out for the view it belongs to.

#include <QLabel>

#include "album/ObjectType.h"
#include "album/PageBlock.h"
#include "book/BookLayout.h"
#include "book/PageBackground.h"
#include "book/PageCaption.h"
#include "book/PageFault.h"
#include "bookview/BitmapImage.h"
#include "bookview/WindowText.h"
#include "pageobjects/PageObject.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"
#include "viewer/MyPanel.h"
#include "viewer/PageCanvas.h"
#include "viewer/SpeedButton.h"
#include "viewer/TurnStage.h"

namespace viewer {

QString TfrmMain::PageCaption(int page) const {
  if (Settings_.ShowPageTotal != 0) return tr("-第%1页,共%2页-").arg(page).arg(PageCount_ - 2);
  return tr("-第%1页-").arg(page);
}

// A page whose block cannot be read shows blank, marked, and the book goes on past it; an object
// that fails shows a mark in its place and the page's other objects load. The reader is told once
// the view is complete (ReportDamage).
void TfrmMain::LoadPage(int page, bool left) {
  if (!AlbumStream_) return;  // the start failed before the album was read: nothing to load
  BlockList_ = album::ReadBlockIndex(*AlbumStream_);
  PageCount_ = BlockList_.PageCount;
  if (page < 0 || page >= PageCount_) {
    ShowMessage(MessageIcon::Warning, tr("指定的页码不存在!"));
    return;
  }
  std::optional<album::PageBlock> block;
  try {
    block = album::ReadPageBlock(*AlbumStream_, BlockList_, page);
  } catch (const std::exception& e) {
    NoteFault(book::PageFault{page, 0, {}, book::KindOfFault(e, true), e.what()});
  }
  const int previousKind = PageRecord_.PageKind;
  PageRecord_ = block ? block->record
                      : book::RecordOfUnreadablePage(
                            album::ReadPageRecordAlone(*AlbumStream_, BlockList_, page), page, PageCount_);
  if (PageRecord_.PageKind != previousKind) LayoutPages();
  ShowPageNumber(page, left);
  CurrentPage_ = page;
  if (!block) {
    MarkUnreadablePage(page, left);
    return;
  }
  objectFactory_.ForgetLastFlash();  // a movie file belongs to a Flash object of the same page
  for (size_t i = 0; i < block->records.size(); ++i)
    CreatePageObject(page, left, block->records[i], static_cast<int>(i) + 1);
}

bool TfrmMain::AlbumHoldsFlash() const {
  if (!AlbumStream_) return false;
  for (int page = 0; page < PageCount_; ++page) {
    try {
      for (const album::ObjectRecord& record : album::ReadPageBlock(*AlbumStream_, BlockList_, page).records)
        if (album::ObjectTypeFromName(record.typeName) == album::TObjectType::otFlash) return true;
    } catch (const std::exception&) {
      // A damaged page is reported when it is shown.
    }
  }
  return false;
}

void TfrmMain::LayoutPages() {
  book::LayoutInput input = book::LayoutInputFor(PageRecord_, Settings_, desktop_.workArea,
                                                 desktop_.screenWidth, desktop_.screenHeight, ExtraHeight_);
  input.turnButtonWidth = imgLTurn_->width();
  input.turnButtonHeight = imgLTurn_->height();
  const book::BookLayout layout = book::ComputeBookLayout(input);
  Scale_ = layout.scale;
  ExtraHeight_ = layout.extraHeight;

  book::PaintPageBackground(imgPage_->Picture(), layout,
                            {CoverPicture_, BackCoverPicture_, LeftPagePicture_, RightPagePicture_});
  SetClientSize(layout.clientWidth, layout.clientHeight);
  move(layout.windowLeft.value_or(x()), layout.windowTop);

  LeftTurnPanel_->setVisible(layout.leftTurnVisible);
  RightTurnPanel_->setVisible(layout.rightTurnVisible);
  LeftTurnPanel_->move(layout.leftTurnPosition.x, layout.leftTurnPosition.y);
  RightTurnPanel_->move(layout.rightTurnPosition.x, layout.rightTurnPosition.y);
  LeftPagePanel_->setGeometry(bookview::ToQRect(layout.leftPagePanel));
  RightPagePanel_->setGeometry(bookview::ToQRect(layout.rightPagePanel));
  // The memory of a turn over the new page area is taken now rather than at the next turn.
  if (TurnImage_ != nullptr) TurnStage(pnlPage_, pnlTurnPage_, TurnImage_, turnSnapshot_).Reserve();
  // Qt paints the new layout at the next pass of the event loop; events are not run from here, so
  // that no other page change can start inside this one.
  update();
}

void TfrmMain::SetClientSize(int width, int height) {
  resize(width, height);
  // A hidden window gets its resize event only when shown; its parts follow at once.
  resizeEvent(nullptr);
  imgPage_->update();
}

void TfrmMain::ShowPageNumber(int page, bool left) {
  if (!book::PageHasCaption(page, PageCount_)) {
    lblLeft_->hide();
    lblRight_->hide();
    return;
  }
  QLabel* caption = left ? lblLeft_ : lblRight_;
  caption->setText(PageCaption(page));
  caption->resize(bookview::CaptionSize(caption->text()));
  caption->show();
  const auto place = book::PageCaptionPosition(Settings_.PageNumberPosition, left, width(), height(),
                                               caption->width(), caption->height());
  if (place) caption->move(place->x, place->y);
  (left ? LeftPagePanel_ : RightPagePanel_)->update();
}

void TfrmMain::ClearPageObjects() {
  while (!PageObjects_.empty()) {
    delete PageObjects_.back();
    PageObjects_.pop_back();
  }
  objectBudget_.Reset();
  ForgetTakenNames();
}

}  // namespace viewer
