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

int64_t TPageLabel::DrawingPixels() const {
  const QSize drawn =
      size().boundedTo(QSize(album::kMaxLabelSide, album::kMaxLabelSide)).expandedTo(QSize(0, 0));
  return static_cast<int64_t>(drawn.width()) * drawn.height();
}

void TPageLabel::paintEvent(QPaintEvent*) {
  if (drawnFor_ != size()) {
    drawn_ = bookview::RenderLabel(model_, size());
    drawnFor_ = size();
  }
  QPainter painter(this);
  painter.drawImage(0, 0, drawn_);
}

}  // namespace pageobjects
