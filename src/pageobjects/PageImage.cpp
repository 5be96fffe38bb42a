#include "pageobjects/PageImage.h"

#include <QEnterEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "album/CodePage.h"

namespace pageobjects {

namespace {

QRect ToQRect(const gfx::Rect& r) {
  return QRect(r.left, r.top, r.Width(), r.Height());
}

// A view of the bitmap's pixels, no copy: the bitmap must outlive the image and stay unchanged
// while it is drawn.
QImage ImageOf(const gfx::Bitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
                static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
}

}  // namespace

TPageImage::TPageImage(QWidget* parent) : PageObject(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  TImageShow::SetSize(width(), height());
  transitions::ShowHooks hooks;
  hooks.repaintNow = [this](const gfx::Rect& area) { repaint(ToQRect(area)); };
  hooks.invalidate = [this](const gfx::Rect& area) { update(ToQRect(area)); };
  hooks.resized = [this](int w, int h) { resize(w, h); };
  SetHooks(std::move(hooks));
}

TPageImage::~TPageImage() {
  // The control's hooks point at this widget, which is going away.
  SetHooks({});
}

void TPageImage::Apply(const album::TPageImage& model) {
  SetURL(album::Utf8FromCp936(model.URL));
  fileName_ = album::Utf8FromCp936(model.FileName);
  setToolTip({});  // hints are not shown
  SetBgMode(static_cast<transitions::TBackgroundMode>(model.BgMode));
  if (!model.BgPicture.IsEmpty()) SetBgPicture(model.BgPicture.Pixels());
  SetFrameColor(model.FrameColor);
  SetFrameWidth(model.FrameWidth);
  SetCenter(model.Center);
  SetStretch(model.Stretch);
  SetProportional(model.Proportional);
  SetOverDraw(model.OverDraw);
  SetStep(model.Step);
  SetDelay(model.Delay);
  SetReverse(model.Reverse);
  SetExactTiming(model.ExactTiming);
  SetAutoSize(model.AutoSize);
  SetStyle(model.Style);
  SetManual(model.Manual);
  if (!model.Picture.IsEmpty()) SetPicture(model.Picture.Pixels());
  setVisible(model.Visible);
}

void TPageImage::ShowWithoutTransition() {
  const int style = Style();
  SetStyle(0);
  try {
    Execute();
  } catch (...) {
    SetStyle(style);
    throw;
  }
  SetStyle(style);
}

void TPageImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const gfx::Rect pictureRect = PictureRect();
  const gfx::Bitmap& frame = DisplayBitmap();
  // Every frame of a run repaints only the picture: draw the frame scaled (nearest) and nothing else.
  if (!frame.IsEmpty() && ToQRect(pictureRect).contains(event->rect())) {
    const gfx::Rect source = SourceRect();
    painter.drawImage(ToQRect(pictureRect), ImageOf(frame), ToQRect(source));
    return;
  }
  canvas_.Resize(width(), height());
  PaintControl(canvas_);
  painter.drawImage(0, 0, ImageOf(canvas_));
}

void TPageImage::resizeEvent(QResizeEvent* event) {
  PageObject::resizeEvent(event);
  TImageShow::SetSize(width(), height());
}

void TPageImage::enterEvent(QEnterEvent* event) {
  PageObject::enterEvent(event);
  MouseEntered();
}

void TPageImage::leaveEvent(QEvent* event) {
  PageObject::leaveEvent(event);
  MouseLeft();
}

}  // namespace pageobjects
