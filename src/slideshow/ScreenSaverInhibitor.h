#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

namespace slideshow {

// Holds the screen saver and screen blanking off while it lives, by the freedesktop ScreenSaver
// service on the session bus (Inhibit when made, UnInhibit when destroyed). Where there is no
// session bus, or no such service, it does nothing. The call does not wait for the service: the
// answer arrives on the event loop.
class ScreenSaverInhibitor : public QObject {
  Q_OBJECT

 public:
  // busName: the bus to use, by the name Qt knows the connection under; empty for the session bus.
  explicit ScreenSaverInhibitor(QObject* parent, const QString& busName = {});
  ~ScreenSaverInhibitor() override;

  // Whether the service has granted the inhibition (and it has not been released).
  bool Held() const { return cookie_ != 0; }

 signals:
  // The service answered the request (granted or not).
  void Answered();

 private:
  QString busName_;
  uint32_t cookie_ = 0;
};

}  // namespace slideshow
