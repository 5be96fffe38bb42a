#include "pageobjects/PageLabel.h"

#include <QPainter>

#include "album/CodePage.h"
#include "pageobjects/LabelLayout.h"
#include "pageobjects/LabelPainter.h"

namespace pageobjects {

namespace {

// Decodes a picture now; a corrupt one is dropped from the label before its error travels on.
void DecodeOrDrop(album::Picture& picture) {
  try {
    picture.Pixels();
  } catch (...) {
    picture = album::Picture();
    throw;
  }
}

}  // namespace

TPageLabel::TPageLabel(QWidget* parent) : PageObject(parent) {}

void TPageLabel::Apply(const album::TPageLabel& model) {
  model_ = model;
  drawnFor_ = QSize();
  SetURL(album::Utf8FromCp936(model.URL));
  setVisible(model.Visible);
  update();
}

void TPageLabel::FitToText() {
  if (model_.AutoSize) resize(LabelAutoSize(model_, width()));
  DecodeOrDrop(model_.Text.BackGround);
  DecodeOrDrop(model_.Text.FontEffect.Texture.Picture);
}

void TPageLabel::paintEvent(QPaintEvent*) {
  if (drawnFor_ != size()) {
    drawn_ = RenderLabel(model_, size());
    drawnFor_ = size();
  }
  QPainter painter(this);
  painter.drawImage(0, 0, drawn_);
}

}  // namespace pageobjects
