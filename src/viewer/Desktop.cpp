/*
 * Reads the primary screen's measures and the name of the Qt platform in use; both functions need
 * the QGuiApplication to exist.
 */
#include "viewer/Desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace viewer {

DesktopMetrics PrimaryDesktop() {
  DesktopMetrics metrics;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the defaults are returned, with width and height 0, so callers must cope with
  // them.
  if (screen == nullptr) return metrics;
  const QRect work = screen->availableGeometry();
  metrics.workArea = gfx::Rect::FromSize(work.x(), work.y(), work.width(), work.height());
  metrics.screenWidth = screen->geometry().width();
  metrics.screenHeight = screen->geometry().height();
  return metrics;
}

bool ProgramPlacesWindows() {
  // A prefix test, so that variants such as "wayland-egl" match too.
  return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

}  // namespace viewer
