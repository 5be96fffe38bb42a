#pragma once

#include <QPointer>
#include <QTest>
#include <QWidget>

// Mouse input for the Qt tests, made as a mouse makes it.
namespace testsupport {

// A double click: QTest's double-click event, then the release that follows the second press.
// QTest::mouseDClick sends the double-click event alone and records its button as held, so that
// every later QTest mouse event of the program carries that button: a press of another button
// then reaches a web page as a change of the buttons held (a pointer move), never as a press.
// A widget that the double click closed gets no release; the button is let go all the same.
inline void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint at) {
  const QPointer<QWidget> target(widget);
  QTest::mouseDClick(widget, button, {}, at);
  if (!target.isNull())
    QTest::mouseRelease(target.data(), button, {}, at);
  else
    QTestPrivate::qtestMouseButtons.setFlag(button, false);
}

// Whether QTest records no mouse button as held: a test must end with every button released.
inline bool NoMouseButtonHeld() {
  return QTestPrivate::qtestMouseButtons == Qt::NoButton;
}

}  // namespace testsupport
