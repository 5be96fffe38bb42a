#pragma once

#include <QAbstractButton>
#include <QImage>

namespace viewer {

// A flat button that shows its glyph at its own size and lights up under the mouse.
class TSpeedButton : public QAbstractButton {
  Q_OBJECT

 public:
  TSpeedButton(const QImage& glyph, QWidget* parent = nullptr);

  void SetGlyph(const QImage& glyph);
  const QImage& Glyph() const { return glyph_; }
  // Whether the button lights up under the mouse (the round turn buttons do not).
  void SetHighlight(bool value) { highlight_ = value; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QImage glyph_;
  int tag_ = 0;
  bool highlight_ = true;
  bool hovered_ = false;
};

}  // namespace viewer
