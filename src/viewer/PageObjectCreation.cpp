// The page objects of a page: made from the page's object records, scaled to the window, and the
// links they follow when clicked.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <string_view>

#include "book/GoToPage.h"
#include "book/LinkTarget.h"
#include "book/ObjectPlacement.h"
#include "book/WindowParts.h"
#include "bookview/BrokenMark.h"
#include "pageobjects/BrokenObject.h"
#include "pageobjects/ObjectPlacing.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"
#include "pageobjects/PageObjectFactory.h"
#include "slideshow/SlidePageEvent.h"
#include "viewer/ContextMenu.h"
#include "viewer/LinkOpener.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"
#include "viewer/MyPanel.h"
#include "viewer/ReadingComforts.h"
#include "viewer/WindowMover.h"

namespace viewer {

namespace {

// The page-link request, posted so that the page changes after the click that asked for it.
const QEvent::Type WM_GOTOPAGE = static_cast<QEvent::Type>(QEvent::registerEventType(QEvent::User + 0x052D));

class GotoPageEvent : public QEvent {
 public:
  explicit GotoPageEvent(int page) : QEvent(WM_GOTOPAGE), page_(page) {}
  int Page() const { return page_; }

 private:
  int page_;
};

}  // namespace

void TfrmMain::ForgetTakenNames() {
  takenNames_.clear();
  for (std::string_view name : book::WindowPartNames()) takenNames_.emplace(name);
}

void TfrmMain::BuildObjectFactory() {
  ForgetTakenNames();
  objectFactory_.SetBudget(&objectBudget_);
  objectFactory_.OnCreated = [this](pageobjects::PageObject& object) {
    PageObjects_.push_back(&object);
    mover_->Watch(&object, object.FollowsClicks());
  };
}

void TfrmMain::CreatePageObject(int page, bool left, const album::ObjectRecord& record, int number) {
  const std::string context = "page " + std::to_string(page) + ", record " + std::to_string(number);
  TMyPanel* panel = left ? LeftPagePanel_ : RightPagePanel_;
  std::optional<pageobjects::MadeObject> made;
  try {
    const std::vector<uint8_t> bytes = album::ReadObjectRecord(*AlbumStream_, record);
    made = objectFactory_.Make(panel, record.typeName, bytes, takenNames_, context);
    if (!made) return;
    const gfx::Rect placed = PlacementOnWindow(page, made->design);
    if (made->fault) std::rethrow_exception(made->fault);
    pageobjects::PlaceObject(*made->object, placed, objectBudget_, context);
    if (auto* image = qobject_cast<pageobjects::TPageImage*>(made->object)) image->ShowWithoutTransition();
  } catch (const std::exception& e) {
    const book::FaultKind kind = book::KindOfFault(e, false);
    NoteFault(book::PageFault{page, number, made ? made->markName : std::string(), kind, e.what()});
    if (!made) return;
    if (!pageobjects::ShowsDespite(*made, kind)) {
      MarkInPlaceOf(*made, PlacementOnWindow(page, made->design), kind);
      return;
    }
  }
  // The names are kept as objects come, not gathered again for each: a page of thousands of objects
  // loads in time linear in their number.
  if (!made->object->objectName().isEmpty()) takenNames_.insert(made->object->objectName().toStdString());
  if (auto* comforts = findChild<ReadingComforts*>(QString(), Qt::FindDirectChildrenOnly))
    comforts->Watch(made->object, page, number - 1);
}

gfx::Rect TfrmMain::PlacementOnWindow(int page, const pageobjects::DesignPlacement& d) const {
  book::PlacementScale scale;
  scale.scale = Scale_;
  scale.extraHeight = ExtraHeight_;
  scale.onCover = book::ScalesAsCover(page, PageCount_);
  scale.screenWidth = desktop_.screenWidth;
  scale.pageWidth = PageRecord_.PageWidth;
  return book::ScalePlacement(d.left, d.top, d.width, d.height, scale);
}

// The object that failed goes (with whatever memory it took) and a mark stands in its place.
void TfrmMain::MarkInPlaceOf(const pageobjects::MadeObject& made, const gfx::Rect& placed,
                             book::FaultKind kind) {
  QWidget* panel = made.object->parentWidget();
  PageObjects_.erase(std::remove(PageObjects_.begin(), PageObjects_.end(), made.object), PageObjects_.end());
  delete made.object;
  const auto reason =
      kind == book::FaultKind::OverBudget ? bookview::MarkReason::OverBudget : bookview::MarkReason::Damaged;
  ShowMark(panel, QString::fromStdString(made.markName), reason, bookview::BrokenMarkRect(placed));
}

void TfrmMain::MarkUnreadablePage(int page, bool left) {
  TMyPanel* panel = left ? LeftPagePanel_ : RightPagePanel_;
  ShowMark(panel, bookview::PageMarkName(page, PageCount_), bookview::MarkReason::Damaged, panel->rect());
}

void TfrmMain::ShowMark(QWidget* panel, const QString& name, bookview::MarkReason reason, const QRect& at) {
  auto* mark = new pageobjects::TBrokenObject(panel, name, reason);
  PageObjects_.push_back(mark);
  mover_->Watch(mark, mark->FollowsClicks());
  mark->setGeometry(at);
  mark->show();
}

void TfrmMain::NoteFault(book::PageFault fault) {
  damage_.Add(std::move(fault));
  if (damageReportPosted_ || !damage_.HasNews()) return;
  damageReportPosted_ = true;
  // Told once the view is complete, from the event loop: a box opened inside a page load would
  // let other commands run inside it.
  QMetaObject::invokeMethod(
      this, [this] { ReportDamage(); }, Qt::QueuedConnection);
}

// While the slide show runs, or another box is open, the report waits: the show's end and the box's
// answer call this again.
void TfrmMain::ReportDamage() {
  damageReportPosted_ = false;
  if (ActiveSlideShow_ != nullptr || reportingDamage_) return;
  reportingDamage_ = true;
  struct Done {
    bool& reporting;
    ~Done() { reporting = false; }
  } done{reportingDamage_};
  // Automatic turning rests while the reader reads: the book does not turn away beneath the box.
  const bool turning = Timer1_->isActive();
  Timer1_->stop();
  while (damage_.HasNews()) ShowMessage(MessageIcon::Warning, damage_.TakeMessage());
  if (turning && popProperty_->mnuAuto->isChecked()) Timer1_->start();
}

void TfrmMain::FollowLink(QWidget* sender) {
  const auto* object = qobject_cast<const pageobjects::PageObject*>(sender);
  const book::LinkTarget target = book::ClassifyLink(object != nullptr ? object->URL() : std::string());
  switch (target.kind) {
    case book::LinkTarget::Kind::None:
      return;
    case book::LinkTarget::Kind::Page:
      PostGoToPage(target.page);
      return;
    case book::LinkTarget::Kind::Web: {
      const QUrl url(QString::fromStdString(target.address), QUrl::StrictMode);
      if (url.isValid() && !url.host().isEmpty()) {
        OpenWebAddress(url);
        return;
      }
      break;
    }
    case book::LinkTarget::Kind::Refused:
      break;
  }
  ShowMessage(MessageIcon::Warning, tr("只能打开网址(http、https 或 www.)，此链接未打开：") + u'\n' +
                                        QString::fromStdString(target.address));
}

void TfrmMain::PostGoToPage(int page) {
  QCoreApplication::postEvent(this, new GotoPageEvent(page));
}

void TfrmMain::GoToPage(int page) {
  if (!AlbumStream_) return;
  const int pageCount = album::ReadBlockIndex(*AlbumStream_).PageCount;
  const book::NavigationPlan plan = book::PlanGoToPage(page, pageCount);
  if (!plan.acts) {
    LoadPage(page, true);  // reports the page that does not exist; the view stays
    return;
  }
  ShowPlannedPages(plan);
}

bool TfrmMain::event(QEvent* event) {
  if (event->type() == WM_GOTOPAGE) {
    const int page = static_cast<GotoPageEvent*>(event)->Page();
    // A link's page change waits for a page change in progress, like every other command.
    commands_.Run([this, page] { GoToPage(page); });
    return true;
  }
  if (event->type() == slideshow::WM_SLIDEPAGE) {
    WMSlidePage(static_cast<slideshow::SlidePageEvent*>(event)->Page());
    return true;
  }
  return QWidget::event(event);
}

}  // namespace viewer
