/*
 * Converts the strip layout worked out by the book's rules into Qt rectangles and paints the
 * controls inside them. PaintStrip takes the placement PlaceStrip returns and draws control by
 * control. Plain buttons get their picture from StripButtonGlyph, while the check box and the mute
 * button follow the flags passed in.
 */
#include "bookview/ButtonStrip.h"

#include <QCoreApplication>
#include <QPainter>

#include "bookview/BitmapImage.h"
#include "bookview/ChromePictures.h"
#include "bookview/WindowText.h"

namespace bookview {

QString AutoTurnCaption() {
  return QCoreApplication::translate("bookview", "自动翻页");
}

StripPlacement PlaceStrip(int clientWidth) {
  const book::StripPlacement placed = book::PlaceStrip(clientWidth);
  StripPlacement placement;
  placement.strip = ToQRect(placed.strip);
  for (size_t i = 0; i < placed.controls.size(); ++i) placement.controls[i] = ToQRect(placed.controls[i]);
  return placement;
}

QImage StripButtonGlyph(StripControl control) {
  switch (control) {
    case StripControl::Preview:
      return PreviewPicture();
    case StripControl::Wave:
      return WaveGlyph(false);
    case StripControl::Minimise:
      return MinimisePicture();
    case StripControl::Close:
      return ClosePicture();
    case StripControl::Menu:
      return MenuPicture();
    default:
      // A control without a case gets a null image, which draws nothing.
      return {};
  }
}

void PaintStrip(QPainter& painter, const StripPlacement& placement, bool autoTurning, bool muted) {
  painter.save();
  // Moves the origin to the strip's corner, from which the control boxes are measured.
  painter.translate(placement.strip.topLeft());
  painter.setClipRect(QRect(QPoint(0, 0), placement.strip.size()), Qt::IntersectClip);
  for (StripControl control : kStripControls) {
    const QRect& box = placement[control];
    // Each control is a widget of its own in the window: nothing it draws leaves its box.
    painter.save();
    // Clips intersect, so without the restore after each control the next box would be cut by the
    // last one.
    painter.setClipRect(box, Qt::IntersectClip);
    switch (control) {
      case StripControl::AutoCheck:
        PaintAutoCheck(painter, box, autoTurning);
        break;
      case StripControl::AutoCaption:
        PaintCaption(painter, box, AutoTurnCaption());
        break;
      case StripControl::Wave:
        painter.drawImage(box.topLeft(), WaveGlyph(muted));
        break;
      default:
        painter.drawImage(box.topLeft(), StripButtonGlyph(control));
    }
    painter.restore();
  }
  painter.restore();
}

}  // namespace bookview
