#include "pageobjects/PageLabel.h"

#include <QPainter>

#include "album/CodePage.h"
#include "pageobjects/LabelPainter.h"

namespace pageobjects {

TPageLabel::TPageLabel(QWidget* parent) : PageObject(parent) {}

void TPageLabel::Apply(const album::TPageLabel& model) {
  model_ = model;
  SetURL(album::Utf8FromCp936(model.URL));
  setVisible(model.Visible);
  update();
}

void TPageLabel::FitToText() {
  if (model_.AutoSize && !model_.Text.WordWrap) resize(LabelTextSize(model_));
}

void TPageLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintLabel(painter, model_, rect());
}

}  // namespace pageobjects
