/*
 * Turns SIGTERM, SIGINT and a line on a local socket into the signal CloseRequested. The signal
 * handler writes a byte into a pipe whose notifier wakes the event loop, while the socket path
 * runs from Listen to Accept, which answers the sender. Send is the other end of that exchange and
 * blocks its caller while it waits.
 */
#include "viewer/CloseRequest.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <cerrno>

#include "pageobjects/TempFolder.h"

namespace viewer {

namespace {

constexpr char kRequest[] = "close\n";
constexpr char kAnswer[] = "ok\n";
constexpr int kWaitMs = 2000;

int g_signalPipe[2] = {-1, -1};

// Restricted to async-signal-safe work, and errno is put back because the interrupted code may be
// about to read it. The pipe does not block: when it is full the write fails, which loses nothing,
// since unread bytes already wake the notifier.
extern "C" void NoteCloseSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
  errno = saved;
}

// One relay for the whole program: the pipe and its notifier exist once, however many windows
// ask to hear about the signals.
class SignalRelay : public QObject {
 public:
  static SignalRelay& Instance() {
    static SignalRelay* relay = new SignalRelay(QCoreApplication::instance());
    return *relay;
  }

 private:
  explicit SignalRelay(QObject* parent) : QObject(parent) {
    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
      char buffer[16];
      while (read(g_signalPipe[0], buffer, sizeof buffer) > 0) {
      }
    });
    // The handlers go in after the pipe exists, so NoteCloseSignal never writes to descriptor -1.
    // If pipe2 fails, the signals keep their previous action and notifier_ stays null.
    struct sigaction action {};
    action.sa_handler = NoteCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    notifier_ = notifier;
  }

 public:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace

CloseRequest::CloseRequest(QObject* parent) : QObject(parent) {
  SignalRelay& relay = SignalRelay::Instance();
  // Queued, so the relay's own lambda has emptied the pipe before CloseRequested is emitted.
  if (relay.notifier_ != nullptr)
    connect(relay.notifier_, &QSocketNotifier::activated, this, &CloseRequest::CloseRequested,
            Qt::QueuedConnection);
  Listen();
}

CloseRequest::~CloseRequest() = default;

std::filesystem::path CloseRequest::SocketPath() {
  return pageobjects::TempFolder() / "viewer.sock";
}

void CloseRequest::Listen() {
  const QString path = QString::fromStdString(SocketPath().string());
  auto* server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(path)) {
    // A socket left by a viewer that ended without cleaning up is taken over; one that answers
    // belongs to a viewer still running, which keeps it.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(kWaitMs) || !QLocalServer::removeServer(path) || !server->listen(path)) {
      // server_ stays null, so Listening() is false; the signals still reach this object.
      delete server;
      return;
    }
  }
  server_ = server;
  connect(server_, &QLocalServer::newConnection, this, &CloseRequest::Accept);
}

void CloseRequest::Accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // An incomplete line stays buffered in the socket until more bytes arrive.
      if (!socket->canReadLine()) return;
      if (socket->readLine() != kRequest) return;
      socket->write(kAnswer);
      // Pushes the answer out now, as a slot of CloseRequested may end the event loop that would
      // otherwise send it.
      socket->flush();
      emit CloseRequested();
    });
  }
}

bool CloseRequest::Send() {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(SocketPath().string()));
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  // The answer may come in pieces; the time limit applies to each wait, not to the whole loop.
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kWaitMs)) return false;
  }
  return socket.readLine() == kAnswer;
}

}  // namespace viewer
