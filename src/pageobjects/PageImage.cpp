/*
 * Joins the transition picture control to a Qt widget. The control asks for repaints and size
 * changes through hooks, while the widget passes its paint, resize and pointer events to the
 * control. A picture goes through Apply, then sizing, then DecodePicture, because the decoded size
 * follows from the control's size.
 */
#include "pageobjects/PageImage.h"

#include <QEnterEvent>
#include <QPaintEvent>
#include <QPainter>

#include "album/CodePage.h"
#include "bookview/BitmapImage.h"
#include "bookview/PictureAtDrawnSize.h"
#include "bookview/PictureObject.h"

namespace pageobjects {

TPageImage::TPageImage(QWidget* parent) : PageObject(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  TImageShow::SetSize(width(), height());
  transitions::ShowHooks hooks;
  // repaint() paints before it returns, so a transition frame is on screen at once; update() only
  // queues a paint.
  hooks.repaintNow = [this](const gfx::Rect& area) { repaint(bookview::ToQRect(area)); };
  hooks.invalidate = [this](const gfx::Rect& area) { update(bookview::ToQRect(area)); };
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
  bookview::ApplyPictureRecord(*this, model);
  // Kept in stored form, since the final size is not known yet.
  stored_ = model.Picture;
  setVisible(model.Visible);
}

gfx::JpegSize TPageImage::DrawnSize() const {
  return bookview::DrawnPictureSize(*this, devicePixelRatioF());
}

void TPageImage::DecodePicture() {
  // Emptied before decoding, so the stored data is gone even when decoding throws. A second call
  // without a new Apply passes on an empty picture.
  const album::Picture picture = std::move(stored_);
  stored_ = album::Picture();
  bookview::GivePicturePixels(*this, picture, DrawnSize());
}

void TPageImage::ShowWithoutTransition() {
  bookview::ShowWithoutTransition(*this);
}

void TPageImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  bookview::PaintPictureObject(painter, *this, event->rect(), canvas_);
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
