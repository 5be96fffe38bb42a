#include "slideshow/PreviewForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <string_view>

#include "album/Limits.h"
#include "pageobjects/PageFlash.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"
#include "pageobjects/RightClickMenu.h"
#include "pageobjects/TempFolder.h"
#include "slideshow/GroundImage.h"
#include "slideshow/SlidePageEvent.h"
#include "transitions/Random.h"

namespace slideshow {

namespace {

// The timer's designed interval, replaced when a show starts.
constexpr int kDesignInterval = 3000;
// The longest interval a timer takes (about 24 days); longer settings are held there.
constexpr int64_t kMaxIntervalMs = INT32_MAX;
constexpr int kEscape = 27;

// The names of the window's own parts: an object of an album may not take one of them.
constexpr std::string_view kComponentNames[] = {"frmPreview", "imgGround", "Timer1", "PopupMenu1", "N1"};

QFont WindowFont() {
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(12);
  return font;
}

}  // namespace

TfrmPreview::TfrmPreview(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      StyleBag_(album::kMaxStyle) {
  setObjectName(QStringLiteral("frmPreview"));
  setWindowTitle(QStringLiteral("预览"));
  setFont(WindowFont());
  setModal(true);
  imgGround_ = new TGroundImage(this);
  imgGround_->setObjectName(QStringLiteral("imgGround"));
  Timer1_ = new QTimer(this);
  Timer1_->setInterval(kDesignInterval);
  Timer1_->start();
  PopupMenu1_ = new QMenu(this);
  N1_ = PopupMenu1_->addAction(QStringLiteral("结束幻灯放映"));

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
  if (seconds <= 0) {
    Timer1_->stop();
    return;
  }
  Timer1_->setInterval(static_cast<int>(std::min<int64_t>(int64_t{seconds} * 1000, kMaxIntervalMs)));
  Timer1_->start();
}

void TfrmPreview::SetupSlideShow(QObject* mainWindow, int startPage, int pageCount, int panelWidth,
                                 int panelHeight, const QRect& screen) {
  MainWindow_ = mainWindow;
  step_ = book::SlideStep(startPage, pageCount);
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
}

// --- The steps.

void TfrmPreview::Timer1Timer() {
  const int page = step_.Next();
  if (MainWindow_) QCoreApplication::postEvent(MainWindow_, new SlidePageEvent(page));
}

void TfrmPreview::FormActivate() {
  Timer1Timer();
}

void TfrmPreview::ShowSlidePage(std::span<const uint8_t> block, int page) {
  ClearSlideObjects();
  // The background comes back where the old page was before the new pictures are revealed: the
  // reveals hold the event loop, which would repaint it only afterwards.
  repaint();
  const album::AlbumSource stream = album::AlbumSource::FromBytes({block.begin(), block.end()});
  const album::PageBlock pageBlock = album::ReadPageBlock(
      stream, 0, static_cast<int32_t>(std::min<size_t>(block.size(), album::kMaxAlbumSize)), page);
  SlidePageRecord_ = pageBlock.record;
  // A page that holds one object only shows it at its own size, centred.
  const bool lone = pageBlock.records.size() == 1;
  for (size_t i = 0; i < pageBlock.records.size(); ++i) {
    const std::string context = "page " + std::to_string(page) + ", record " + std::to_string(i + 1);
    CreateSlideObject(stream, pageBlock.records[i], lone, context);
  }
  emit SlidePageShown();
}

void TfrmPreview::ClearSlideObjects() {
  const QObjectList children = this->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    delete qobject_cast<pageobjects::PageObject*>(*it);
  factory_.ForgetLastFlash();
  budget_.Reset();
}

std::vector<pageobjects::PageObject*> TfrmPreview::SlideObjects() const {
  std::vector<pageobjects::PageObject*> objects;
  for (QObject* child : children())
    if (auto* object = qobject_cast<pageobjects::PageObject*>(child)) objects.push_back(object);
  return objects;
}

album::NameSet TfrmPreview::TakenNames() const {
  album::NameSet names;
  for (std::string_view name : kComponentNames) names.emplace(name);
  for (const pageobjects::PageObject* object : SlideObjects())
    if (!object->objectName().isEmpty()) names.insert(object->objectName().toStdString());
  return names;
}

// Objects follow no links in the show: a click on one does nothing; a double-click ends the show.
void TfrmPreview::CreateSlideObject(const album::AlbumSource& stream, const album::ObjectRecord& record,
                                    bool lone, const std::string& context) {
  const std::vector<uint8_t> bytes = album::ReadObjectRecord(stream, record);
  const std::optional<pageobjects::MadeObject> made =
      factory_.Make(this, record.typeName, bytes, TakenNames(), context);
  if (!made) return;
  pageobjects::PageObject* object = made->object;
  auto* label = qobject_cast<pageobjects::TPageLabel*>(object);
  const pageobjects::DesignPlacement& d = made->design;
  const gfx::Rect placed =
      book::ScaleSlidePlacement(d.left, d.top, d.width, d.height, label != nullptr, scale_);
  object->setGeometry(placed.left, placed.top, placed.Width(), placed.Height());
  if (label != nullptr) {
    label->FitToText();
    Charge(*label, label->DrawingPixels(), context);
  }
  if (auto* image = qobject_cast<pageobjects::TPageImage*>(object))
    RevealPicture(*image, placed, lone, context);
}

void TfrmPreview::Charge(pageobjects::PageObject& object, int64_t pixels, const std::string& context) {
  try {
    budget_.Charge(pixels, context);
  } catch (...) {
    object.hide();
    throw;
  }
}

void TfrmPreview::RevealPicture(pageobjects::TPageImage& image, const gfx::Rect& placed, bool lone,
                                const std::string& context) {
  gfx::Rect at = placed;
  if (lone) {
    int width = placed.Width();
    int height = placed.Height();
    image.CanAutoSize(width, height);  // the picture's own size, when it has one
    at = book::PlaceLonePicture(width, height, this->width(), this->height());
  }
  // The control's frame is charged before it is made.
  const auto side = [](int length) {
    return std::clamp<int64_t>(length, 0, pageobjects::TPageImage::kMaxSide);
  };
  Charge(image, side(at.Width()) * side(at.Height()), context);
  image.setGeometry(at.left, at.top, at.Width(), at.Height());
  // A widget not yet on screen hears of its new size only when shown; the picture control needs it now.
  image.SetSize(at.Width(), at.Height());
  // Style 1 stands for a style chosen at random.
  if (image.Style() == 1) image.SetStyle(StyleBag_.Draw([](int n) { return transitions::RandomInt(n); }));
  if (clock_ != nullptr) image.SetClock(*clock_);
  image.Execute();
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

void TfrmPreview::OpenMenu(QPoint globalPos) {
  PopupMenu1_->popup(globalPos);
}

bool TfrmPreview::InThisWindow(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  return widget != nullptr && widget->window() == this;
}

bool TfrmPreview::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

bool TfrmPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonDblClick) return false;
  if (!InThisWindow(watched)) return false;
  switch (type) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
      FormKeyPress(kEscape);
      return true;
    default:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      FormDblClick();
      return true;
  }
}

}  // namespace slideshow
