/*
 * Paints the caption and the check box entirely through the bookview painters, without calling the
 * base classes' paintEvent, while Qt still keeps the text and the checked state that each repaint
 * reads.
 */
#include "viewer/ChromeControls.h"

#include <QPainter>

#include "bookview/ChromePictures.h"
#include "bookview/WindowText.h"

namespace viewer {

TCaptionLabel::TCaptionLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setFont(bookview::WindowFont());
}

void TCaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  bookview::PaintCaption(painter, rect(), text());
}

TAutoCheck::TAutoCheck(QWidget* parent) : QCheckBox(parent) {}

void TAutoCheck::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  bookview::PaintAutoCheck(painter, rect(), isChecked());
}

}  // namespace viewer
