#include "bookview/ButtonStrip.h"

#include <QPainter>

#include "bookview/ChromePictures.h"
#include "bookview/WindowText.h"

namespace bookview {

namespace {

// The strip stays this far from the window's right and top edges.
constexpr int kStripRightGap = 15;
constexpr int kStripTop = 5;
constexpr int kButtonSide = 24;
constexpr QSize kCheckSize(13, 15);
constexpr QSize kCaptionSize(48, 12);
constexpr QSize kMenuSize(12, kButtonSide);

QSize ControlSize(StripControl control) {
  switch (control) {
    case StripControl::AutoCheck:
      return kCheckSize;
    case StripControl::AutoCaption:
      return kCaptionSize;
    case StripControl::Menu:
      return kMenuSize;
    default:
      return QSize(kButtonSide, kButtonSide);
  }
}

}  // namespace

QString AutoTurnCaption() {
  return QStringLiteral("自动翻页");
}

StripPlacement PlaceStrip(int clientWidth) {
  StripPlacement placement;
  int left = 0;
  for (StripControl control : kStripControls) {
    const QSize size = ControlSize(control);
    // The check box and its caption stand centred on the buttons' height.
    placement.controls[static_cast<size_t>(control)] =
        QRect(QPoint(left, (kButtonSide - size.height()) / 2), size);
    left += size.width();
  }
  placement.strip = QRect(clientWidth - left - kStripRightGap, kStripTop, left, kButtonSide);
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
      return {};
  }
}

void PaintStrip(QPainter& painter, const StripPlacement& placement, bool autoTurning, bool muted) {
  painter.save();
  painter.translate(placement.strip.topLeft());
  painter.setClipRect(QRect(QPoint(0, 0), placement.strip.size()), Qt::IntersectClip);
  for (StripControl control : kStripControls) {
    const QRect& box = placement[control];
    // Each control is a widget of its own in the window: nothing it draws leaves its box.
    painter.save();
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
