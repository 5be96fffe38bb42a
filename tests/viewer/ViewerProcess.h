#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <string>

namespace viewertest {

// The viewer program as built (ebkview with the demo album appended).
QString ViewerProgram();

// An X server of the test's own (Xvfb) without a window manager, for the faults that only the real
// window system shows.
class XServer {
 public:
  XServer();
  ~XServer();
  // Empty when no server could be started here.
  const QString& Display() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

// A Wayland compositor of the test's own (weston), for running the viewer natively on Wayland.
class WaylandCompositor {
 public:
  // Headless, or with an X server's display: a window on that server that takes the server's
  // keyboard and pointer as its own input devices.
  explicit WaylandCompositor(const QString& xDisplay = {});
  ~WaylandCompositor();
  // The compositor's socket as an absolute path (a WAYLAND_DISPLAY); empty when none could be
  // started here.
  const QString& Socket() const { return socket_; }

 private:
  QProcess compositor_;
  QString socket_;
};

// "ebkview album" run as a program of its own in a temporary folder of its own, with its debugging
// notes on standard error (an open box, a turn, a page on show). An empty display runs it
// offscreen, "wayland:<socket>" on that Wayland compositor, otherwise on that X server.
class ViewerProcess {
 public:
  ~ViewerProcess() { Stop(); }

  // The locale settings of the next start (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): by default only
  // LANG=C.UTF-8, whatever the test runs under, which gives the Chinese interface.
  void SetLanguage(const std::map<QString, QString>& settings) {
    language_ = QMap<QString, QString>(settings);
  }

  // Starts the program and waits until it writes `marker` on standard error; false (with the
  // reason in Output) when it does not within a minute or ends first.
  bool Start(const std::filesystem::path& album, const std::string& folder,
             const QByteArray& marker = "ebkview: message:", const QString& display = {});
  // Waits until standard error holds `marker` after the place of the last marker waited for, and
  // moves that place past it; false when it does not come within a minute.
  bool WaitFor(const QByteArray& marker);
  void Stop();

  QProcess& Process() { return process_; }
  const QProcessEnvironment& Environment() const { return environment_; }
  const QByteArray& Output() const { return stderr_; }

 private:
  QMap<QString, QString> language_{{QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
  QProcessEnvironment environment_;
  QProcess process_;
  QByteArray stderr_;
  qsizetype waitedUpTo_ = 0;
};

// Types and clicks on `display` as a user does (xdotool, through the server's test extension):
// `command` is one of xdotool's, such as {"key", "F5"} (to the window that has the keyboard) or
// {"mousemove", "600", "400", "click", "3"}; false when xdotool fails.
bool Xdotool(const QString& display, const QStringList& command);

}  // namespace viewertest
