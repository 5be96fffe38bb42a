#include "pageobjects/PageLabel.h"

#include <QPainter>

#include "album/CodePage.h"
#include "album/Limits.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelPainter.h"

namespace pageobjects {

TPageLabel::TPageLabel(QWidget* parent) : PageObject(parent) {}

void TPageLabel::Apply(const album::TPageLabel& model) {
  model_ = model;
  drawnFor_ = QSize();
  SetURL(album::Utf8FromCp936(model.URL));
  setVisible(model.Visible);
  update();
}

void TPageLabel::FitToText() {
  if (model_.AutoSize) resize(bookview::LabelAutoSize(model_, width()));
  bookview::DecodeLabelPictures(model_);
}

QRect TPageLabel::ShownPart() const {
  QRect part = rect();
  QPoint at;  // where the label lies on the widget `child` is a part of
  for (const QWidget* child = this; !child->isWindow() && child->parentWidget() != nullptr;
       child = child->parentWidget()) {
    at += child->pos();
    part &= child->parentWidget()->rect().translated(-at);
  }
  return part;
}

int64_t TPageLabel::DrawingPixels() const {
  // What its page shows of it: a smaller window may cut that for a while, but can grow to show it.
  QRect onPage = rect();
  if (parentWidget() != nullptr) onPage &= parentWidget()->rect().translated(-pos());
  const QSize drawn = onPage.intersected(QRect(0, 0, album::kMaxLabelSide, album::kMaxLabelSide))
                          .size()
                          .expandedTo(QSize(0, 0));
  return static_cast<int64_t>(drawn.width()) * drawn.height();
}

void TPageLabel::paintEvent(QPaintEvent*) {
  const QRect part = ShownPart();
  if (drawnFor_ != size() || drawnPart_ != part) {
    drawn_ = bookview::RenderLabelPart(model_, size(), part);
    drawnFor_ = size();
    drawnPart_ = part;
  }
  QPainter painter(this);
  painter.drawImage(part.topLeft(), drawn_);
}

}  // namespace pageobjects
