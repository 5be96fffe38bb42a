#pragma once

#include <QImage>

#include "album/PageLabel.h"
#include "pageobjects/PageObject.h"

namespace pageobjects {

// A text label page object: shows its record drawn by the label renderer (LabelPainter), over
// the page where it is transparent. Only the part of it that its page (and the window) shows is
// drawn and kept, until the label's size or that part changes: a label larger than the page costs
// what shows of it.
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
  // The part of the label its parents show (label coordinates): the label's rectangle cut by
  // each parent's, up to the window.
  QRect ShownPart() const;
  // Pixels of the drawing the label keeps at most: the part of it its page shows (the window
  // may cut that, but can grow back to it), at most kMaxLabelSide on a side.
  int64_t DrawingPixels() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  album::TPageLabel model_;
  QImage drawn_;
  QSize drawnFor_;   // the size drawn_ was made for; invalid when it must be drawn again
  QRect drawnPart_;  // the part of the label drawn_ holds
};

}  // namespace pageobjects
