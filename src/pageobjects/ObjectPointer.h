#pragma once

#include <QCursor>
#include <QString>

#include "album/PageObjectModel.h"

class QWidget;

namespace pageobjects {

// The mouse pointer and tool tip of a page object, from its record.
//
// A stored Cursor (a name such as crHandPoint, or its number) sets the object's pointer; an
// object that stores none but has a link it follows shows the pointing hand, so the reader sees
// where a click leads somewhere. The Hint shows as the object's tool tip, as plain text, when the
// record switches hints on (ShowHint); the windows that carry page objects never switch them on
// for their children.

Qt::CursorShape CursorShapeOf(int32_t cursor);
QCursor ObjectCursor(const album::PageObjectModel& model, bool followsLink = true);
QString ObjectToolTip(const album::PageObjectModel& model);

void ApplyHintAndCursor(QWidget& object, const album::PageObjectModel& model, bool followsLink = true);

}  // namespace pageobjects
