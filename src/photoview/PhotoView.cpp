/*
 * Shows one album picture in a frameless window and turns keys, wheel and mouse into paging,
 * zooming, panning and saving. Load reads the stored bytes, decodes them at a reduced size and
 * fits them to the window; paintEvent then draws from image_ and zoom_. Zooming or resizing may
 * start a full decode on a pool thread, whose result comes back through the watcher and replaces
 * the pixels if the same showing is still current. A picture that fails while paging leaves the
 * view in an empty state, which the other methods recognise by the null image, the empty size or
 * the missing bytes.
 */
#include "photoview/PhotoView.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "bookview/BitmapImage.h"
#include "gfx/Jpeg.h"
#include "gfx/JpegScaled.h"
#include "photoview/PhotoSaving.h"

namespace photoview {

namespace {

// One notch of the wheel, or one press of + or -, zooms by a quarter.
constexpr double kZoomStep = 1.25;
// Qt gives wheel angles in eighths of a degree; a usual notch is 15 degrees, so 15 * 8 = 120.
constexpr int kNotch = 120;

// How long the confirmation of a save stays in the status line.
constexpr int kNoticeMilliseconds = 4000;

QString PercentText(double zoom) {
  return QString::number(std::lround(zoom * 100)) + QStringLiteral(" %");
}

}  // namespace

PhotoView::PhotoView(std::shared_ptr<const AlbumPictures> pictures, PictureRef picture, QRect area,
                     QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), pictures_(std::move(pictures)) {
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(tr("查看大图"));
  noticeTimer_.setSingleShot(true);
  noticeTimer_.setInterval(kNoticeMilliseconds);
  connect(&noticeTimer_, &QTimer::timeout, this, [this] {
    notice_.clear();
    update();
  });
  // paintEvent fills the whole window itself, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::OpenHandCursor);
  // The geometry must be set before Load, which fits the picture to width() and height().
  setGeometry(area);
  connect(&fullDecodeWatcher_, &QFutureWatcherBase::finished, this, [this] {
    const QFuture<FullDecode> done = fullDecodeWatcher_.future();
    // result() needs a delivered result, so a run that ended without one stops here.
    if (done.resultCount() == 0) return;
    const FullDecode whole = done.result();
    // A picture left before its decode ended, or a decode that failed, changes nothing.
    if (whole.picture != picturesShown_ || whole.pixels == nullptr) return;
    SetPixels(whole.pixels);
    update();
    emit FullResolutionShown();
  });
  Load(picture);
}

PhotoView::~PhotoView() {
  // The decode in the background holds its own share of the bytes; its result is dropped.
  fullDecodeWatcher_.disconnect();
}

// Reading and decoding come before the first change to a member, so a picture that throws there
// leaves the former one intact. The constructor lets the exception through; ShowPicture catches
// it.
void PhotoView::Load(PictureRef picture) {
  auto bytes = std::make_shared<const std::vector<uint8_t>>(pictures_->Bytes(picture));
  const gfx::JpegSize size = gfx::ReadJpegSize(*bytes);
  const ZoomPan fitted(size.width, size.height, width(), height());
  // Decode just enough for the fitted view; device pixels count on a high-density screen.
  const double ratio = devicePixelRatioF();
  // A 6000 x 4000 picture in a 1500 x 1000 window fits at 0.25, so at least 1500 x 1000 pixels are
  // asked for, or 3000 x 2000 at a device pixel ratio of 2.
  auto pixels = std::make_shared<const gfx::Bitmap>(
      gfx::DecodeJpegAtLeast(*bytes, static_cast<int>(std::ceil(fitted.ShownWidth() * ratio)),
                             static_cast<int>(std::ceil(fitted.ShownHeight() * ratio))));
  // Letting go of the old run does not stop it, but isRunning() is now false, so the new picture
  // can start its own decode.
  fullDecode_ = {};
  // The count tells a late result apart where the PictureRef could not: after going to the next
  // picture and back the reference is the same, but the count is two higher.
  ++picturesShown_;
  picture_ = picture;
  bytes_ = std::move(bytes);
  pictureSize_ = QSize(size.width, size.height);
  zoom_ = fitted;
  SetPixels(std::move(pixels));
  update();
}

// image_ uses the memory of pixels_, so the two must change together, with no painting in between.
// The pointer must not be null.
void PhotoView::SetPixels(std::shared_ptr<const gfx::Bitmap> pixels) {
  pixels_ = std::move(pixels);
  image_ = bookview::ImageOf(*pixels_);
}

// The error is reported last, when the view already stands on the unreadable picture, so the
// handler sees the new state and paging goes on from there.
void PhotoView::ShowPicture(PictureRef picture) {
  try {
    Load(picture);
  } catch (const std::exception& e) {
    ShowUnreadable(picture);
    Report(QString::fromStdString(e.what()));
  }
}

// A damaged picture takes its place in the row with a note instead of its pixels, so that the
// arrows lead past it to the pictures after it.
void PhotoView::ShowUnreadable(PictureRef picture) {
  fullDecode_ = {};
  ++picturesShown_;
  picture_ = picture;
  bytes_.reset();
  pixels_.reset();
  image_ = QImage();
  pictureSize_ = QSize();
  zoom_ = ZoomPan();
  update();
}

void PhotoView::ShowNext() {
  if (const auto next = pictures_->Next(picture_)) ShowPicture(*next);
}

void PhotoView::ShowPrevious() {
  if (const auto previous = pictures_->Previous(picture_)) ShowPicture(*previous);
}

void PhotoView::SaveOriginal() {
  const QString folder = ChooseFolder(this, LastSaveFolder());
  if (folder.isEmpty()) return;
  // Remembered before the write, so the choice is kept even when saving fails.
  RememberSaveFolder(folder);
  if (bytes_ == nullptr) {
    Report(tr("这张图片无法读取，没有保存"));
    return;
  }
  try {
    const QString path =
        SaveUnderFreeName(folder, QString::fromStdString(pictures_->FileName(picture_)), *bytes_);
    ShowNotice(tr("已保存：%1").arg(path));
  } catch (const std::exception& e) {
    Report(QString::fromStdString(e.what()));
  }
}

void PhotoView::ShowNotice(const QString& text) {
  notice_ = text;
  // Starting a running timer restarts it, so a second notice gets its full time.
  noticeTimer_.start();
  update();
}

void PhotoView::Report(const QString& message) {
  // Calling an empty std::function would throw, so an unset handler is skipped.
  if (OnError) OnError(message);
}

void PhotoView::ZoomAt(double factor, QPointF at) {
  SetZoomAt(zoom_.Zoom() * factor, at);
}

void PhotoView::SetZoomAt(double zoom, QPointF at) {
  zoom_.SetZoomAt(zoom, at.x(), at.y());
  // Must follow the zoom change: it reads the shown width after the zoom has been limited to its
  // range.
  DecodeMoreWhenNeeded();
  update();
}

QPointF PhotoView::ZoomCentre() const {
  const QPoint pointer = mapFromGlobal(QCursor::pos());
  return rect().contains(pointer) ? QPointF(pointer) : QPointF(rect().center());
}

void PhotoView::DecodeMoreWhenNeeded() {
  // For an unreadable picture the null image is 0 wide and the empty QSize is -1 wide, so this is
  // true and the missing bytes are not touched below.
  const bool whole = image_.width() >= pictureSize_.width();
  const bool enough = zoom_.ShownWidth() * devicePixelRatioF() <= image_.width();
  if (whole || enough || fullDecode_.isRunning()) return;
  // The task holds its own share of the bytes and a copy of the count, not this, so it may outlast
  // both the picture and the window.
  fullDecode_ = QtConcurrent::run([bytes = bytes_, picture = picturesShown_] {
    try {
      return FullDecode{picture, std::make_shared<const gfx::Bitmap>(gfx::DecodeJpeg(*bytes))};
    } catch (const std::exception&) {
      // The smaller decode of the same bytes worked; this one failing keeps it on show.
      return FullDecode{picture, nullptr};
    }
  });
  fullDecodeWatcher_.setFuture(fullDecode_);
}

void PhotoView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (image_.isNull()) {
    painter.setPen(QColor(230, 230, 230));
    painter.drawText(rect(), Qt::AlignCenter, tr("第 %1 页的图片无法显示").arg(picture_.page));
    return;
  }
  const QRectF shown(zoom_.Left(), zoom_.Top(), zoom_.ShownWidth(), zoom_.ShownHeight());
  // Only the part in sight is scaled: at a high zoom the picture is many times the window.
  const QRectF visible = shown.intersected(QRectF(rect()));
  if (!visible.isEmpty()) {
    // Converts window pixels to decoded pixels. With 1500 decoded pixels shown 3000 wide the scale
    // is 0.5, so a visible part 1000 wide that starts 600 into the picture is read from 300, 500
    // wide.
    const double scale = image_.width() / shown.width();
    const QRectF source((visible.left() - shown.left()) * scale, (visible.top() - shown.top()) * scale,
                        visible.width() * scale, visible.height() * scale);
    // Shown larger than 200 % the pixels are drawn as squares, so that detail stays sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          zoom_.Zoom() * image_.width() / pictureSize_.width() < 2);
    painter.drawImage(visible, image_, source);
  }
  const QString caption = !notice_.isEmpty() ? notice_
                                             : tr("第 %1 页    %2 x %3    %4")
                                                   .arg(picture_.page)
                                                   .arg(pictureSize_.width())
                                                   .arg(pictureSize_.height())
                                                   .arg(PercentText(zoom_.Zoom()));
  // Drawn after the picture, so the half-transparent band lies over its lower edge.
  const QRect band(0, height() - 26, width(), 26);
  painter.fillRect(band, QColor(0, 0, 0, 150));
  painter.setPen(QColor(230, 230, 230));
  painter.drawText(band, Qt::AlignCenter, caption);
}

void PhotoView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Empty until the first Load has succeeded and while an unreadable picture is on show; there is
  // nothing to fit then.
  if (pictureSize_.isEmpty()) return;
  // A new size starts from the fitted view again; the earlier zoom and pan are dropped.
  zoom_ = ZoomPan(pictureSize_.width(), pictureSize_.height(), width(), height());
  DecodeMoreWhenNeeded();
}

void PhotoView::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & Qt::ControlModifier;
  if (event->matches(QKeySequence::Save)) {
    SaveOriginal();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
      ShowNext();
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
      ShowPrevious();
      return;
    case Qt::Key_Plus:
    // On many keyboards + is Shift with the = key, so = zooms in without Shift too.
    case Qt::Key_Equal:
      ZoomAt(kZoomStep, ZoomCentre());
      return;
    case Qt::Key_Minus:
      ZoomAt(1 / kZoomStep, ZoomCentre());
      return;
    case Qt::Key_1:
      SetZoomAt(1.0, ZoomCentre());
      return;
    case Qt::Key_0:
      if (control) SetZoomAt(1.0, ZoomCentre());
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void PhotoView::wheelEvent(QWheelEvent* event) {
  event->accept();
  // A touchpad's small steps zoom smoothly: the zoom follows the movement, not whole notches.
  const int eighths = event->angleDelta().y();
  if (eighths == 0) return;
  // The power makes steps add up: 120 gives 1.25, 60 gives about 1.118, twice that is again 1.25,
  // and -120 gives 0.8, which undoes one notch forward.
  ZoomAt(std::pow(kZoomStep, static_cast<double>(eighths) / kNotch), event->position());
}

void PhotoView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  dragFrom_ = event->position();
  setCursor(Qt::ClosedHandCursor);
}

void PhotoView::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_) return;
  const QPointF delta = event->position() - dragFrom_;
  // Each move is measured from the last one, not from the press. Movement past the picture's edge
  // is therefore lost, and turning back pans at once.
  dragFrom_ = event->position();
  zoom_.PanBy(delta.x(), delta.y());
  update();
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  setCursor(Qt::OpenHandCursor);
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) close();
}

}  // namespace photoview
