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

  // The pixels its picture will keep once decoded for the control's present size (see
  // bookview/PictureAtDrawnSize.h): what a window charges to its memory budget before DecodePicture.
  gfx::JpegSize DrawnSize() const;
  // Decodes the stored picture for the control's present size and lets the compressed data go;
  // the window calls it once the control is placed. Raises gfx::JpegError for a corrupt picture.
  void DecodePicture();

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
  album::Picture stored_;  // the picture as stored, from Apply until DecodePicture
  gfx::Bitmap canvas_;     // the whole control, for paints that reach beyond the picture
};

}  // namespace pageobjects
