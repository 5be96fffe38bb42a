/*
 * Carries a stored picture record into its control, runs the control without a transition and
 * paints it. Painting reads the control's current frame and rectangles, so it shows whatever the
 * settings and the last run left there.
 */
#include "bookview/PictureObject.h"

#include <QImage>
#include <QPainter>

#include "bookview/BitmapImage.h"

namespace bookview {

void ApplyPictureRecord(transitions::TImageShow& show, const album::TPageImage& model) {
  show.SetBgMode(static_cast<transitions::TBackgroundMode>(model.BgMode));
  // An empty background picture leaves the control's present one in place.
  if (!model.BgPicture.IsEmpty()) show.SetBgPicture(model.BgPicture.Pixels());
  show.SetFrameColor(model.FrameColor);
  show.SetFrameWidth(model.FrameWidth);
  show.SetCenter(model.Center);
  show.SetStretch(model.Stretch);
  show.SetProportional(model.Proportional);
  show.SetOverDraw(model.OverDraw);
  show.SetStep(model.Step);
  show.SetDelay(model.Delay);
  show.SetReverse(model.Reverse);
  show.SetExactTiming(model.ExactTiming);
  show.SetAutoSize(model.AutoSize);
  show.SetStyle(model.Style);
  show.SetManual(model.Manual);
  // Only the picture's size: its pixels are decoded once the control has its size.
  if (!model.Picture.IsEmpty()) show.SetPictureSize(model.Picture.Width(), model.Picture.Height());
}

void ShowWithoutTransition(transitions::TImageShow& show) {
  const int style = show.Style();
  show.SetStyle(0);
  try {
    show.Execute();
  } catch (...) {
    // The style is put back on failure too, so a later run doesn't stay at style 0.
    show.SetStyle(style);
    throw;
  }
  show.SetStyle(style);
}

void PaintPictureObject(QPainter& painter, transitions::TImageShow& show, const QRect& exposed,
                        gfx::Bitmap& canvas) {
  const QRect pictureRect = ToQRect(show.PictureRect());
  const gfx::Bitmap& frame = show.DisplayBitmap();
  // One exposed pixel outside the picture, or an empty frame, takes the slower path below.
  if (!frame.IsEmpty() && pictureRect.contains(exposed)) {
    painter.drawImage(pictureRect, ImageOf(frame), ToQRect(show.SourceRect()));
    return;
  }
  // The caller owns the canvas, which takes the control's full size whatever part is exposed.
  canvas.Resize(show.Width(), show.Height());
  show.PaintControl(canvas);
  painter.drawImage(0, 0, ImageOf(canvas));
}

}  // namespace bookview
