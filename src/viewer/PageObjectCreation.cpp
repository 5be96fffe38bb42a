// The page objects of a page: made from the page's object records, scaled to the window, and the
// links they follow when clicked.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <string_view>

#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "book/GoToPage.h"
#include "book/LinkTarget.h"
#include "book/ObjectPlacement.h"
#include "pageobjects/FlashMovie.h"
#include "pageobjects/ObjectPointer.h"
#include "pageobjects/PageFlash.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"
#include "viewer/LinkOpener.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"
#include "viewer/MyPanel.h"
#include "viewer/WindowMover.h"

namespace viewer {

namespace {

// The names of the window's own parts: an object of an album may not take one of them.
constexpr std::string_view kComponentNames[] = {
    "frmMain",    "pnlPage",     "imgPage", "lblLeft",  "lblRight", "imgLTurn", "imgRTurn",   "imgWave",
    "btnPreview", "btnWave",     "btnMin",  "btnClose", "btnMenu",  "chkAuto",  "lblAuto",    "pnlTurnPage",
    "Timer1",     "popProperty", "imgMenu", "memInfo",  "Label1",   "Label2",   "Timer_play", "N13",
    "N15",        "N18",         "N19",     "N39",      "mnuPre",   "mnuNext",  "N40",        "N41",
    "mnuAuto",    "N1",          "mnuWave", "N38"};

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

album::NameSet TfrmMain::TakenNames() const {
  album::NameSet names;
  for (std::string_view name : kComponentNames) names.emplace(name);
  for (const pageobjects::PageObject* object : PageObjects_)
    if (!object->objectName().isEmpty()) names.insert(object->objectName().toStdString());
  return names;
}

void TfrmMain::CreatePageObject(int page, bool left, const album::ObjectRecord& record, int number) {
  const std::vector<uint8_t> bytes = album::ReadObjectRecord(*AlbumStream_, record);
  const std::optional<album::TObjectType> type = album::ObjectTypeFromName(record.typeName);
  if (!type) return;
  const std::string context = "page " + std::to_string(page) + ", record " + std::to_string(number);
  switch (*type) {
    case album::TObjectType::otImage:
      CreateLiveObject<pageobjects::TPageImage, album::TPageImage>(page, left, bytes, context)
          ->ShowWithoutTransition();
      break;
    case album::TObjectType::otLabel:
      CreateLiveObject<pageobjects::TPageLabel, album::TPageLabel>(page, left, bytes, context)->FitToText();
      break;
    case album::TObjectType::otFlash:
      CreateLiveObject<pageobjects::TPageFlash, album::TPageFlash>(page, left, bytes, context);
      break;
    case album::TObjectType::otFlashStream:
      if (LastFlash_)
        LastFlash_->SetMovieFile(pageobjects::WriteFlashMovie(TempFolder_, LastFlash_->Movie(), bytes));
      break;
    default:
      break;  // books, pages, sounds and video records show nothing
  }
}

// Creates the object on its page panel and in PageObjects first, so that an object whose record
// fails half way stays with what was read, as any other failure of a page load leaves things.
template <class Live, class Model>
Live* TfrmMain::CreateLiveObject(int page, bool left, const std::vector<uint8_t>& bytes,
                                 const std::string& context) {
  auto* live = new Live(left ? LeftPagePanel_ : RightPagePanel_);
  PageObjects_.push_back(live);
  mover_->Watch(live, live->FollowsClicks());
  if constexpr (std::is_same_v<Live, pageobjects::TPageFlash>) LastFlash_ = live;

  Model model;
  const album::NameSet taken = TakenNames();
  try {
    album::ReadObjectStream(bytes, model, taken, context);
  } catch (...) {
    live->Apply(model);
    throw;
  }
  live->setObjectName(QString::fromStdString(model.Name));
  live->Apply(model);
  pageobjects::ApplyHintAndCursor(*live, model);

  book::PlacementScale scale;
  scale.scale = Scale_;
  scale.extraHeight = ExtraHeight_;
  scale.onCover = page == 0 || page == static_cast<int>(BlockList_.lines.size()) - 2;
  scale.screenWidth = desktop_.screenWidth;
  scale.pageWidth = PageRecord_.PageWidth;
  const gfx::Rect placed = book::ScalePlacement(model.Left, model.Top, model.Width, model.Height, scale);
  live->setGeometry(placed.left, placed.top, placed.Width(), placed.Height());
  // A widget not yet on screen hears of its new size only when shown; the picture control needs it now.
  if constexpr (std::is_same_v<Live, pageobjects::TPageImage>) live->SetSize(placed.Width(), placed.Height());
  return live;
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
  return QWidget::event(event);
}

}  // namespace viewer
