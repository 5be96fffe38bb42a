#pragma once

#include <string>

#include "album/PageImage.h"
#include "gfx/Bitmap.h"
#include "pageobjects/PageObject.h"
#include "transitions/ImageShow.h"

namespace pageobjects {

// A picture page object: the transition picture control on a widget. Frames are painted straight
// from the control's bitmaps (the pixel layout is Qt's RGB32), and the control's "show this frame
// now" request becomes an immediate repaint of the widget.
class TPageImage : public PageObject, public transitions::TImageShow {
  Q_OBJECT

 public:
  explicit TPageImage(QWidget* parent = nullptr);
  ~TPageImage() override;

  // Takes the stored properties of a picture record (the placement is the caller's: it scales it).
  void Apply(const album::TPageImage& model);

  // Shows the picture in one step, whatever the style: style 0 for one run, then the old style.
  void ShowWithoutTransition();

  const std::string& FileName() const { return fileName_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::string fileName_;
  gfx::Bitmap canvas_;  // the whole control, for paints that reach beyond the picture
};

}  // namespace pageobjects
