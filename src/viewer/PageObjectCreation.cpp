// The page objects of a page: made from the page's object records, scaled to the window, and the
// links they follow when clicked.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <string_view>

#include "book/GoToPage.h"
#include "book/LinkTarget.h"
#include "book/ObjectPlacement.h"
#include "book/WindowParts.h"
#include "bookview/PictureAtDrawnSize.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"
#include "pageobjects/PageObjectFactory.h"
#include "slideshow/SlidePageEvent.h"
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
  const std::vector<uint8_t> bytes = album::ReadObjectRecord(*AlbumStream_, record);
  const std::string context = "page " + std::to_string(page) + ", record " + std::to_string(number);
  // The object is placed also when its record fails half way: it keeps the place read before the fault.
  objectFactory_.OnRead = [this, page, context](const pageobjects::MadeObject& made) {
    PlaceOnPage(page, made, context);
  };
  const std::optional<pageobjects::MadeObject> made = objectFactory_.Make(
      left ? LeftPagePanel_ : RightPagePanel_, record.typeName, bytes, takenNames_, context);
  if (!made) return;
  // The names are kept as objects come, not gathered again for each: a page of thousands of objects
  // loads in time linear in their number.
  if (!made->object->objectName().isEmpty()) takenNames_.insert(made->object->objectName().toStdString());
  if (auto* comforts = findChild<ReadingComforts*>(QString(), Qt::FindDirectChildrenOnly))
    comforts->Watch(made->object, page, number - 1);
}

void TfrmMain::PlaceOnPage(int page, const pageobjects::MadeObject& made, const std::string& context) {
  book::PlacementScale scale;
  scale.scale = Scale_;
  scale.extraHeight = ExtraHeight_;
  scale.onCover = page == 0 || page == static_cast<int>(BlockList_.lines.size()) - 2;
  scale.screenWidth = desktop_.screenWidth;
  scale.pageWidth = PageRecord_.PageWidth;
  const pageobjects::DesignPlacement& d = made.design;
  const gfx::Rect placed = book::ScalePlacement(d.left, d.top, d.width, d.height, scale);
  // What an object draws is charged before it is drawn; an object that does not fit stays hidden.
  const auto charge = [&](int64_t pixels) {
    try {
      objectBudget_.Charge(pixels, context);
    } catch (...) {
      made.object->hide();
      throw;
    }
  };
  if (auto* image = qobject_cast<pageobjects::TPageImage*>(made.object)) {
    const auto side = [](int length) {
      return std::clamp<int64_t>(length, 0, pageobjects::TPageImage::kMaxSide);
    };
    made.object->setGeometry(placed.left, placed.top, placed.Width(), placed.Height());
    // A widget not yet on screen hears of its new size only when shown; the picture control needs it now.
    image->SetSize(placed.Width(), placed.Height());
    // The control's frame, and its picture at the size it is drawn.
    charge(side(placed.Width()) * side(placed.Height()) + bookview::KeptPicturePixels(image->DrawnSize()));
    image->DecodePicture();
    image->ShowWithoutTransition();
  } else if (auto* label = qobject_cast<pageobjects::TPageLabel*>(made.object)) {
    made.object->setGeometry(placed.left, placed.top, placed.Width(), placed.Height());
    label->FitToText();
    charge(label->DrawingPixels());  // the drawing it keeps
  } else {
    made.object->setGeometry(placed.left, placed.top, placed.Width(), placed.Height());
  }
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
  ShowMessage(MessageIcon::Warning, QStringLiteral("只能打开网址(http、https 或 www.)，此链接未打开：\n") +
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
