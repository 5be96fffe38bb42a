#include "players/FlashRendering.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QtGlobal>
#include <iostream>

#include "players/WebEngineSwitches.h"

namespace players {

namespace {

FlashRendering chosen = FlashRendering::Software;

// The renderer name of an OpenGL context made on this display; empty when none can be made.
QString ProbeOpenGlRenderer() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return {};
  const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  QString renderer = name != nullptr ? QString::fromLatin1(name) : QString();
  context.doneCurrent();
  return renderer;
}

void UseSoftware() {
  // Qt Quick (inside each web view) renders with its software adaptation, and the engine's own
  // compositor with it: no window ever needs OpenGL.
  qputenv("QT_QUICK_BACKEND", "software");
  AddWebEngineSwitch("--disable-gpu");
}

void UseOpenGl() {
  // Read by Qt when it makes the first window: from then on every window flushes through OpenGL.
  qputenv("QT_WIDGETS_RHI", "1");
  qputenv("QT_WIDGETS_RHI_BACKEND", "opengl");
}

}  // namespace

bool IsSoftwareRasteriser(const QString& renderer) {
  static const QRegularExpression software(QStringLiteral("llvmpipe|softpipe|swrast|software|lavapipe"),
                                           QRegularExpression::CaseInsensitiveOption);
  return software.match(renderer).hasMatch();
}

FlashRendering ChooseFlashRendering() {
#ifdef EBK_HAVE_WEBENGINE
  const QByteArray asked = qgetenv("EBKVIEW_RENDERING").trimmed().toLower();
  QString why;
  if (asked == "software" || asked == "opengl") {
    chosen = asked == "opengl" ? FlashRendering::OpenGl : FlashRendering::Software;
    why = QStringLiteral("EBKVIEW_RENDERING");
  } else {
    const QString renderer = ProbeOpenGlRenderer();
    chosen = renderer.isEmpty() || IsSoftwareRasteriser(renderer) ? FlashRendering::Software
                                                                  : FlashRendering::OpenGl;
    why = renderer.isEmpty() ? QStringLiteral("no OpenGL") : QStringLiteral("OpenGL renderer ") + renderer;
  }
  if (chosen == FlashRendering::OpenGl)
    UseOpenGl();
  else
    UseSoftware();
  if (qEnvironmentVariableIsSet("EBKVIEW_DEBUG"))
    std::cerr << "ebkview: windows composite with "
              << (chosen == FlashRendering::OpenGl ? "OpenGL" : "software") << " (" << why.toStdString()
              << ")\n";
#endif
  return chosen;
}

FlashRendering CurrentFlashRendering() {
  return chosen;
}

}  // namespace players
