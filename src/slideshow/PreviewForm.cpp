#include "slideshow/PreviewForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "album/Limits.h"
#include "book/WindowParts.h"
#include "pageobjects/ObjectPlacing.h"
#include "pageobjects/PageFlash.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"
#include "pageobjects/RightClickMenu.h"
#include "pageobjects/TempFolder.h"
#include "slideshow/GroundImage.h"
#include "slideshow/PauseMark.h"
#include "slideshow/ScreenSaverInhibitor.h"
#include "slideshow/SlidePageEvent.h"
#include "transitions/Random.h"

namespace slideshow {

namespace {

// The timer's designed interval, replaced when a show starts.
constexpr int kDesignInterval = 3000;
// The longest interval a timer takes (about 24 days); longer settings are held there.
constexpr int64_t kMaxIntervalMs = INT32_MAX;
constexpr int kEscape = 27;
// How long the pointer stays without movement before it hides.
constexpr int kPointerIdleMs = 2000;

QFont WindowFont() {
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(12);
  return font;
}

}  // namespace

QString NoShowablePageText() {
  return TfrmPreview::tr("相册中没有可以放映的页面。");
}

TfrmPreview::TfrmPreview(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      StyleBag_(album::kMaxStyle),
      clock_(transitions::SteadyClock::Instance()) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(tr("预览"));
  setFont(WindowFont());
  setModal(true);
  imgGround_ = new TGroundImage(this);
  imgGround_->setObjectName(QStringLiteral("imgGround"));
  pauseMark_ = new PauseMark(this);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  pointerTimer_ = new QTimer(this);
  pointerTimer_->setSingleShot(true);
  pointerTimer_->setInterval(kPointerIdleMs);
  connect(pointerTimer_, &QTimer::timeout, this, [this] { setCursor(Qt::BlankCursor); });
  Timer1_ = new QTimer(this);
  Timer1_->setInterval(kDesignInterval);
  Timer1_->start();
  PopupMenu1_ = new QMenu(this);
  N1_ = PopupMenu1_->addAction(tr("结束幻灯放映"));

  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(N1_, &QAction::triggered, this, [this] { N1Click(); });
  // Key preview: Esc ends the show whichever of its controls has the focus, and a double-click
  // ends it on whatever it lands, also on controls that keep their mouse input to themselves.
  QApplication::instance()->installEventFilter(this);
  new pageobjects::RightClickMenu(this, [this](QPoint at) { OpenMenu(at); });
  factory_.SetMovieFolder(pageobjects::TempFolder());
  factory_.SetHost(pageobjects::TPageFlash::Host::SlideShow);
  factory_.SetBudget(&budget_);
}

TfrmPreview::~TfrmPreview() {
  QApplication::instance()->removeEventFilter(this);
  ClearSlideObjects();
}

void TfrmPreview::SetGround(const gfx::Bitmap& picture) {
  imgGround_->SetPicture(picture);
}

void TfrmPreview::SetSlideInterval(int seconds) {
  run_.SetTimed(seconds > 0);
  if (seconds > 0)
    Timer1_->setInterval(static_cast<int>(std::min<int64_t>(int64_t{seconds} * 1000, kMaxIntervalMs)));
  if (run_.TimerRuns())
    Timer1_->start();
  else
    Timer1_->stop();
}

void TfrmPreview::SetupSlideShow(QObject* mainWindow, int startPage, int pageCount, int panelWidth,
                                 int panelHeight, const QRect& screen, double devicePixelRatio) {
  MainWindow_ = mainWindow;
  devicePixelRatio_ = devicePixelRatio >= 1.0 ? devicePixelRatio : 1.0;
  run_.StartAt(startPage, pageCount);
  scale_ = book::ComputeSlideScale(screen.width(), screen.height(), panelWidth, panelHeight);
  // The window covers the screen by its own geometry, which holds also where no window manager
  // acts on the full-screen state; where one does, the state keeps docks and panels beneath it.
  setGeometry(screen);
  const QScreen* on = QGuiApplication::screenAt(screen.center());
  if (on != nullptr && on->geometry() == screen) setWindowState(windowState() | Qt::WindowFullScreen);
}

void TfrmPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  imgGround_->setGeometry(rect());
  pauseMark_->Place();
}

void TfrmPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (inhibitor_ == nullptr) inhibitor_ = new ScreenSaverInhibitor(this, screenSaverBus_);
  pointerTimer_->start();
  raise();
  TakeTheScreen();
  // A window manager may map the window only after this; it is raised and activated once more then.
  QTimer::singleShot(0, this, [this] {
    if (!isActiveWindow()) raise();
    TakeTheScreen();
  });
}

// The show is activated and takes the keyboard, whatever other windows (a movie's engine) did
// meanwhile.
void TfrmPreview::TakeTheScreen() {
  if (run_.Ending() || !isVisible()) return;
  if (!isActiveWindow()) activateWindow();
  TakeTheKeyboard();
}

void TfrmPreview::TakeTheKeyboard() {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != this) setFocus(Qt::ActiveWindowFocusReason);
}

// --- The steps: the show's rules decide, the window does what they say.

void TfrmPreview::Timer1Timer() {
  Apply(run_.Tick());
}

void TfrmPreview::FormActivate() {
  Apply(run_.Activate());
}

void TfrmPreview::ShowNextPage() {
  Apply(run_.Turn(book::SlideDirection::Forward));
}

void TfrmPreview::ShowPreviousPage() {
  Apply(run_.Turn(book::SlideDirection::Back));
}

void TfrmPreview::TogglePause() {
  run_.TogglePause();
  pauseMark_->setVisible(run_.Paused());
  if (run_.Paused()) pauseMark_->Place();
  FollowTimer();
}

void TfrmPreview::SlidePageFailed(const book::PageFault& fault) {
  if (reportFault_) reportFault_(fault);
  SkipFailedPage(fault.page);
}

void TfrmPreview::SkipFailedPage(int page) {
  ClearSlideObjects();
  Apply(run_.PageFailed(page));
}

void TfrmPreview::Apply(const book::SlideAction& action) {
  if (action.restartTimer) Timer1_->start();
  if (action.stopReveal) StopReveal();
  if (action.end) {
    EndWithoutPages();
  } else if (action.askForPage != 0 && MainWindow_) {
    QCoreApplication::postEvent(MainWindow_, new SlidePageEvent(action.askForPage));
  }
}

void TfrmPreview::FollowTimer() {
  if (!run_.TimerRuns())
    Timer1_->stop();
  else if (!Timer1_->isActive())
    Timer1_->start();
}

void TfrmPreview::EndWithoutPages() {
  endReport_ = NoShowablePageText();
  close();
}

void TfrmPreview::ShowSlidePage(std::span<const uint8_t> block, int page) {
  run_.PageArrives();
  bool showsSomething = true;
  try {
    showsSomething = BuildSlidePage(block, page);
  } catch (...) {
    run_.PageBroke();  // the failure is the answer to the request
    throw;
  }
  if (run_.Ending()) {
    run_.PageShown();
    return;
  }
  // A page whose every object is damaged is passed over as one that cannot be read.
  if (!showsSomething) {
    SkipFailedPage(page);
    return;
  }
  run_.PageShown();
  if (run_.Paused()) pauseMark_->raise();
  // A movie's engine may have taken the keyboard while the page was built.
  if (isActiveWindow()) TakeTheKeyboard();
  emit SlidePageShown();
  Apply(run_.StepKept());
}

bool TfrmPreview::BuildSlidePage(std::span<const uint8_t> block, int page) {
  ClearSlideObjects();
  // The background comes back where the old page was before the new pictures are revealed: the
  // reveals repaint only their own pictures.
  repaint();
  const album::AlbumSource stream = album::AlbumSource::FromBytes({block.begin(), block.end()});
  const album::PageBlock pageBlock = album::ReadPageBlock(
      stream, 0, static_cast<int32_t>(std::min<size_t>(block.size(), album::kMaxAlbumSize)), page);
  // A page that holds one object only shows it at its own size, centred.
  const bool lone = pageBlock.records.size() == 1;
  bool anyFault = false;
  // A page given up for another (or the end of the show) makes no more objects.
  for (size_t i = 0; i < pageBlock.records.size() && !run_.CutShort(); ++i)
    anyFault |= !CreateSlideObject(stream, pageBlock.records[i], lone, page, static_cast<int>(i) + 1);
  return !anyFault || !SlideObjects().empty();
}

void TfrmPreview::ClearSlideObjects() {
  const QObjectList children = this->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    delete qobject_cast<pageobjects::PageObject*>(*it);
  factory_.ForgetLastFlash();
  budget_.Reset();
  ForgetTakenNames();
}

std::vector<pageobjects::PageObject*> TfrmPreview::SlideObjects() const {
  std::vector<pageobjects::PageObject*> objects;
  for (QObject* child : children())
    if (auto* object = qobject_cast<pageobjects::PageObject*>(child)) objects.push_back(object);
  return objects;
}

void TfrmPreview::ForgetTakenNames() {
  takenNames_.clear();
  for (std::string_view name : book::SlideShowPartNames()) takenNames_.emplace(name);
}

// Objects follow no links in the show: a click on one does nothing; a double-click ends the show.
// An object that cannot be shown is left out (a mark would stand in the middle of the screen) and
// reported to the window that runs the show.
bool TfrmPreview::CreateSlideObject(const album::AlbumSource& stream, const album::ObjectRecord& record,
                                    bool lone, int page, int number) {
  const std::string context = "page " + std::to_string(page) + ", record " + std::to_string(number);
  std::optional<pageobjects::MadeObject> made;
  try {
    const std::vector<uint8_t> bytes = album::ReadObjectRecord(stream, record);
    made = factory_.Make(this, record.typeName, bytes, takenNames_, context);
    if (!made) return true;
    if (made->fault) std::rethrow_exception(made->fault);
    // Kept as objects come, not gathered again for each: linear in the number of objects.
    if (!made->object->objectName().isEmpty()) takenNames_.insert(made->object->objectName().toStdString());
    PlaceSlideObject(*made, lone, context);
  } catch (const std::exception& e) {
    const book::FaultKind kind = book::KindOfFault(e, false);
    if (reportFault_)
      reportFault_(book::PageFault{page, number, made ? made->markName : std::string(), kind, e.what()});
    if (made && !pageobjects::ShowsDespite(*made, kind)) delete made->object;
    return false;
  }
  return true;
}

void TfrmPreview::PlaceSlideObject(const pageobjects::MadeObject& made, bool lone,
                                   const std::string& context) {
  pageobjects::PageObject* object = made.object;
  auto* label = qobject_cast<pageobjects::TPageLabel*>(object);
  const pageobjects::DesignPlacement& d = made.design;
  const gfx::Rect placed =
      book::ScaleSlidePlacement(d.left, d.top, d.width, d.height, label != nullptr, scale_);
  object->setMouseTracking(true);
  if (auto* image = qobject_cast<pageobjects::TPageImage*>(object)) {
    RevealPicture(*image, placed, lone, context);
  } else {
    pageobjects::PlaceObject(*object, placed, budget_, context);
  }
}

void TfrmPreview::RevealPicture(pageobjects::TPageImage& image, const gfx::Rect& placed, bool lone,
                                const std::string& context) {
  gfx::Rect at = placed;
  if (lone) {
    int width = placed.Width();
    int height = placed.Height();
    image.CanAutoSize(width, height);  // the picture's own size, when it has one
    if (devicePixelRatio_ > 1.0) {
      // Its own size in device pixels: the control is that many window pixels fewer, and the
      // picture fills it.
      width = static_cast<int>(std::lround(width / devicePixelRatio_));
      height = static_cast<int>(std::lround(height / devicePixelRatio_));
      image.SetStretch(true);
    }
    at = book::PlaceLonePicture(width, height, this->width(), this->height());
  }
  pageobjects::PlacePicture(image, at, budget_, context);
  // Style 1 stands for a style chosen at random.
  if (image.Style() == 1) image.SetStyle(StyleBag_.Draw([](int n) { return transitions::RandomInt(n); }));
  image.SetClock(clock_);
  // Frames slower than their delay leave no wait between them: the events get through after each.
  image.OnProgress = [](transitions::TImageShow&) { QCoreApplication::processEvents(QEventLoop::AllEvents); };
  revealing_ = &image;
  image.Execute();
  revealing_ = nullptr;
}

void TfrmPreview::StopReveal() {
  if (revealing_ && revealing_->Busy()) revealing_->Stop();
}

// --- Ending the show.

void TfrmPreview::FormKeyPress(int key) {
  if (key == kEscape) close();
}

void TfrmPreview::FormDblClick() {
  close();
}

void TfrmPreview::N1Click() {
  close();
}

void TfrmPreview::done(int result) {
  run_.End();
  Timer1_->stop();
  pointerTimer_->stop();
  StopReveal();
  unsetCursor();
  delete inhibitor_;
  inhibitor_ = nullptr;
  QDialog::done(result);
}

void TfrmPreview::OpenMenu(QPoint globalPos) {
  PopupMenu1_->popup(globalPos);
}

void TfrmPreview::PointerMoved() {
  if (cursor().shape() == Qt::BlankCursor) unsetCursor();
  if (isVisible() && !run_.Ending()) pointerTimer_->start();
}

bool TfrmPreview::InThisWindow(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && widget->window() == this;
}

// A message box the show opened over itself (a report of a failed page).
bool TfrmPreview::InOwnedDialog(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  QWidget* window = widget->window();
  return window != this && qobject_cast<QDialog*>(window) != nullptr && window->parentWidget() != nullptr &&
         window->parentWidget()->window() == this;
}

bool TfrmPreview::HandleKey(int key) {
  switch (key) {
    case Qt::Key_Escape:
      FormKeyPress(kEscape);
      return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
      ShowNextPage();
      return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
      ShowPreviousPage();
      return true;
    case Qt::Key_Space:
      TogglePause();
      return true;
    default:
      return false;
  }
}

bool TfrmPreview::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // Esc in a report's box ends the show with the box: the box never holds the user in.
      if (key == Qt::Key_Escape && InOwnedDialog(watched)) return HandleKey(key);
      return InThisWindow(watched) && HandleKey(key);
    }
    case QEvent::MouseButtonDblClick:
      if (!InThisWindow(watched) || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
      FormDblClick();
      return true;
    case QEvent::MouseMove:
      if (InThisWindow(watched)) PointerMoved();
      return false;
    default:
      return false;
  }
}

}  // namespace slideshow
