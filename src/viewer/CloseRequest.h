#pragma once

#include <QObject>
#include <filesystem>

class QLocalServer;

namespace viewer {

// The close request other programs may send a running viewer: SIGTERM and SIGINT, and a
// request on a local socket in the user's temporary folder ("ebkview --close" sends one).
// Signals are only noted inside the handler (one byte into a pipe); the work happens when the
// event loop reads the pipe.
class CloseRequest : public QObject {
  Q_OBJECT

 public:
  explicit CloseRequest(QObject* parent = nullptr);
  ~CloseRequest() override;

  // False when another live viewer of this user already answers on the socket.
  bool Listening() const { return server_ != nullptr; }

  static std::filesystem::path SocketPath();
  // Asks the running viewer to close; false when none answered.
  static bool Send();

 signals:
  void CloseRequested();

 private:
  void Listen();
  void Accept();

  QLocalServer* server_ = nullptr;
};

}  // namespace viewer
