#pragma once

#include "album/PageLabel.h"
#include "pageobjects/PageObject.h"

namespace pageobjects {

// A text label page object: draws the stored text (LabelPainter) transparent or on its back colour.
class TPageLabel : public PageObject {
  Q_OBJECT

 public:
  explicit TPageLabel(QWidget* parent = nullptr);

  // Takes the stored properties of a label record (the placement is the caller's).
  void Apply(const album::TPageLabel& model);
  // Sizes the label to its text when AutoSize is on; the caller places it first.
  void FitToText();

  const album::TPageLabel& Model() const { return model_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  album::TPageLabel model_;
};

}  // namespace pageobjects
