#include "pageobjects/ObjectPointer.h"

#include <QWidget>

#include "bookview/PlainText.h"

namespace pageobjects {

namespace {

// The standard pointers by number (crDefault 0 down to crSizeAll -22). The multi-drag and
// database-wait pointers have no own shape here and take their nearest relatives.
constexpr Qt::CursorShape kShapes[] = {
    Qt::ArrowCursor,         // 0 crDefault
    Qt::BlankCursor,         // -1 crNone
    Qt::ArrowCursor,         // -2 crArrow
    Qt::CrossCursor,         // -3 crCross
    Qt::IBeamCursor,         // -4 crIBeam
    Qt::ArrowCursor,         // -5 (no pointer has this number)
    Qt::SizeBDiagCursor,     // -6 crSizeNESW
    Qt::SizeVerCursor,       // -7 crSizeNS
    Qt::SizeFDiagCursor,     // -8 crSizeNWSE
    Qt::SizeHorCursor,       // -9 crSizeWE
    Qt::UpArrowCursor,       // -10 crUpArrow
    Qt::WaitCursor,          // -11 crHourGlass
    Qt::DragMoveCursor,      // -12 crDrag
    Qt::ForbiddenCursor,     // -13 crNoDrop
    Qt::SplitHCursor,        // -14 crHSplit
    Qt::SplitVCursor,        // -15 crVSplit
    Qt::DragCopyCursor,      // -16 crMultiDrag
    Qt::BusyCursor,          // -17 crSQLWait
    Qt::ForbiddenCursor,     // -18 crNo
    Qt::BusyCursor,          // -19 crAppStart
    Qt::WhatsThisCursor,     // -20 crHelp
    Qt::PointingHandCursor,  // -21 crHandPoint
    Qt::SizeAllCursor,       // -22 crSizeAll
};

bool HasLink(const album::PageObjectModel& model) {
  return model.URL.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

Qt::CursorShape CursorShapeOf(int32_t cursor) {
  // Positive numbers are pointers a program loaded itself; none exist here.
  if (cursor > 0 || cursor < -static_cast<int32_t>(std::size(kShapes) - 1)) return Qt::ArrowCursor;
  return kShapes[-cursor];
}

QCursor ObjectCursor(const album::PageObjectModel& model, bool followsLink) {
  if (model.Cursor == 0 && followsLink && HasLink(model)) return QCursor(Qt::PointingHandCursor);
  return QCursor(CursorShapeOf(model.Cursor));
}

QString ObjectToolTip(const album::PageObjectModel& model) {
  if (!model.ShowHint) return QString();
  return bookview::HintToolTip(model.Hint);
}

void ApplyHintAndCursor(QWidget& object, const album::PageObjectModel& model, bool followsLink) {
  object.setCursor(ObjectCursor(model, followsLink));
  object.setToolTip(ObjectToolTip(model));
}

}  // namespace pageobjects
