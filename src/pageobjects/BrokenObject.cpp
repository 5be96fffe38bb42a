#include "pageobjects/BrokenObject.h"

#include <QPainter>

namespace pageobjects {

TBrokenObject::TBrokenObject(QWidget* parent, const QString& name, bookview::MarkReason reason)
    : PageObject(parent), name_(name), reason_(reason) {
  // A damaged object's mark covers its place whole, so that nothing beneath it need be painted;
  // the mark of an object left out for want of memory lets what lies beneath show.
  setAttribute(Qt::WA_OpaquePaintEvent, reason == bookview::MarkReason::Damaged);
}

void TBrokenObject::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  bookview::PaintBrokenMark(painter, rect(), name_, reason_);
}

}  // namespace pageobjects
