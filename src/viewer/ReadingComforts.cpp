#include "viewer/ReadingComforts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>

#include "pageobjects/PageImage.h"
#include "photoview/Overview.h"
#include "photoview/PhotoView.h"
#include "viewer/ContextMenu.h"
#include "viewer/Desktop.h"
#include "viewer/KeysHelp.h"
#include "viewer/MainWindow.h"
#include "viewer/Messages.h"

namespace viewer {

namespace {

// Where a page object came from, kept on the object itself.
const char* const kPageProperty = "ebkPage";
const char* const kRecordProperty = "ebkRecord";

}  // namespace

ReadingComforts::ReadingComforts(TfrmMain& window) : QObject(&window), window_(window) {
  AddTurningKeys();
  AddOverviewItem();
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window_);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] { RunGuarded([this] { ShowKeysHelp(); }); });
  // Wheel events that no page object takes travel up to the window.
  window_.installEventFilter(this);
}

void ReadingComforts::AddTurningKeys() {
  const ContextMenu& menu = window_.popProperty();
  const std::pair<Qt::Key, QAction*> keys[] = {
      {Qt::Key_Right, menu.mnuNext}, {Qt::Key_Down, menu.mnuNext}, {Qt::Key_Space, menu.mnuNext},
      {Qt::Key_Left, menu.mnuPre},   {Qt::Key_Up, menu.mnuPre},    {Qt::Key_Backspace, menu.mnuPre},
  };
  for (const auto& [key, item] : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key), &window_);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(true);  // a key held down leafs through the book, as PgDn does
    connect(shortcut, &QShortcut::activated, this, [this, item = item] { Turn(item, 1); });
  }
}

void ReadingComforts::AddOverviewItem() {
  QMenu* pages = window_.popProperty().N15->menu();
  pages->addSeparator();
  overviewItem_ = pages->addAction(tr("全部页面") + QStringLiteral("\tG"));
  overviewItem_->setShortcut(QKeySequence(Qt::Key_G));
  overviewItem_->setShortcutContext(Qt::WindowShortcut);
  window_.addAction(overviewItem_);  // the key works with the menu closed
  connect(overviewItem_, &QAction::triggered, this, [this] { RunGuarded([this] { OpenOverview(); }); });
}

bool ReadingComforts::BookInSight() const {
  return QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr &&
         window_.ActiveSlideShow() == nullptr && (help_ == nullptr || !help_->isVisible());
}

void ReadingComforts::Turn(QAction* item, int times) {
  for (int i = 0; i < times && BookInSight(); ++i) item->trigger();
}

void ReadingComforts::ShowKeysHelp() {
  if (!BookInSight()) return;
  help_ = new KeysHelp(&window_);
}

void ReadingComforts::Watch(QWidget* object, int page, int record) {
  // Labels and Flash movies keep what a double-click does to them.
  if (qobject_cast<pageobjects::TPageImage*>(object) == nullptr) return;
  object->setProperty(kPageProperty, page);
  object->setProperty(kRecordProperty, record);
  object->installEventFilter(this);
}

photoview::PhotoView* ReadingComforts::PhotoOnShow() const {
  return qobject_cast<photoview::PhotoView*>(photo_.data());
}

void ReadingComforts::OpenPhoto(photoview::PictureRef picture) {
  if (!BookInSight()) return;
  auto pictures = std::make_shared<const photoview::AlbumPictures>(window_.AlbumPath());
  const gfx::Rect& area = window_.WorkArea();
  auto* view = new photoview::PhotoView(std::move(pictures), picture,
                                        QRect(area.left, area.top, area.Width(), area.Height()), &window_);
  view->OnError = [](const QString& message) { ShowMessage(MessageIcon::Warning, message); };
  photo_ = view;
  ShowOverBook(view);
}

photoview::Overview* ReadingComforts::OverviewOnShow() const {
  return qobject_cast<photoview::Overview*>(overview_.data());
}

void ReadingComforts::OpenOverview() {
  if (!BookInSight() || window_.PageCount() <= 0) return;
  const int current =
      photoview::Overview::ViewOfPage(bookview::AllViews(window_.PageCount()), window_.CurrentPage());
  const gfx::Rect& area = window_.WorkArea();
  auto* overview = new photoview::Overview(window_.AlbumPath(), window_.PageCount(), current,
                                           {area.Width(), area.Height()},
                                           QRect(area.left, area.top, area.Width(), area.Height()), &window_);
  // The page link's way: the view comes without the turn, after any page change in progress.
  overview->OnChoose = [window = &window_](int page) { window->PostGoToPage(page); };
  overview_ = overview;
  ShowOverBook(overview);
}

void ReadingComforts::ShowOverBook(QWidget* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The book stays where it is while the window is up.
  QTimer* autoTurn = window_.Timer1();
  if (autoTurn->isActive()) {
    autoTurn->stop();
    connect(window, &QObject::destroyed, autoTurn, qOverload<>(&QTimer::start));
  }
  // The keys go back to the book when the window closes, also where no window manager says so.
  // (From the event loop: the closing window is still being taken apart when it says so.)
  connect(
      window, &QObject::destroyed, &window_, [book = &window_] { book->activateWindow(); },
      Qt::QueuedConnection);
  if (ProgramPlacesWindows()) {
    window->show();
  } else {
    window->showMaximized();
  }
  window->activateWindow();
}

bool ReadingComforts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched != &window_) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() != Qt::LeftButton) return false;
    const photoview::PictureRef picture{watched->property(kPageProperty).toInt(),
                                        watched->property(kRecordProperty).toInt()};
    // Opened from the event loop: the page objects may change before the window comes up.
    QTimer::singleShot(0, this, [this, picture] { RunGuarded([this, picture] { OpenPhoto(picture); }); });
    return true;
  }
  if (watched != &window_ || event->type() != QEvent::Wheel) return false;
  auto* wheel = static_cast<QWheelEvent*>(event);
  wheel->accept();
  // The glide a touchpad adds after the fingers have left it would leaf on through many pages.
  if (wheel->phase() == Qt::ScrollMomentum) return true;
  if (wheel->phase() == Qt::ScrollBegin) wheel_.Reset();
  if (!BookInSight()) {
    wheel_.Reset();
    return true;
  }
  const int notches = wheel_.Add(wheel->angleDelta().y());
  // Turned away from the user: back, as a page scrolls up; towards the user: forward.
  if (notches > 0) Turn(window_.popProperty().mnuPre, notches);
  if (notches < 0) Turn(window_.popProperty().mnuNext, -notches);
  return true;
}

}  // namespace viewer
