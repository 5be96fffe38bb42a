#pragma once

#include <QCheckBox>
#include <QLabel>

namespace viewer {

// The window's texts and its check box, drawn by the same painters as the headless renderer of
// the book's views, so a rendered view and the window show the same pixels.

// A one-line caption in the window font (the page numbers and the check box's caption).
class TCaptionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TCaptionLabel(const QString& text, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The automatic-turning check box.
class TAutoCheck : public QCheckBox {
  Q_OBJECT

 public:
  explicit TAutoCheck(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The whole box takes clicks, not only the drawn square and text the style would measure.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace viewer
