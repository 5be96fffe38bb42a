#pragma once

#include <QRect>
#include <QString>

#include "gfx/Rect.h"

class QPainter;

namespace bookview {

// What an object shows in its place when it cannot be shown: its record or its picture is damaged,
// or the view has no memory left for it. A pale panel with a torn-picture sign, the object's name
// and why it is missing, so that the reader sees that something belongs there and what. The
// window, the slide show and the headless renderer draw the same mark.

enum class MarkReason { Damaged, OverBudget };

// The mark's rectangle for an object placed at `placed`: that rectangle, or a small panel at its
// corner when the record was cut before its size was read.
QRect BrokenMarkRect(const gfx::Rect& placed);

// The name a page whose block cannot be read is marked with: its number, none on the covers.
QString PageMarkName(int page, int pageCount);

void PaintBrokenMark(QPainter& painter, const QRect& box, const QString& name, MarkReason reason);

}  // namespace bookview
