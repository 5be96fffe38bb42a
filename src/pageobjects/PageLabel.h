#pragma once

#include <QImage>

#include "album/PageLabel.h"
#include "pageobjects/PageObject.h"

namespace pageobjects {

// A text label page object: shows its record drawn by the label renderer (LabelPainter), over
// the page where it is transparent. The drawing is kept until the label's size changes.
class TPageLabel : public PageObject {
  Q_OBJECT

 public:
  explicit TPageLabel(QWidget* parent = nullptr);

  // Takes the stored properties of a label record (the placement is the caller's).
  void Apply(const album::TPageLabel& model);
  // The last step of making the label, after the caller placed it: sizes it to its text when
  // AutoSize is on (a wrapping label keeps its width) and decodes its pictures, so that a corrupt
  // one is reported with the page load; the label then draws without it.
  void FitToText();

  const album::TPageLabel& Model() const { return model_; }
  // Pixels of the drawing the label keeps at its size.
  int64_t DrawingPixels() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  album::TPageLabel model_;
  QImage drawn_;
  QSize drawnFor_;  // the size drawn_ was made for; invalid when it must be drawn again
};

}  // namespace pageobjects
