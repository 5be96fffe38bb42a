/*
 * The constructor sends Inhibit without blocking, the reply handler keeps the number the service
 * hands out in cookie_, and the destructor gives that number back with UnInhibit. A cookie_ of 0
 * stands for nothing held, so Held() and the destructor both test it. Built without
 * EBK_HAVE_QT_DBUS, the object makes no call and Answered() is not emitted.
 */
#include "slideshow/ScreenSaverInhibitor.h"

#include "slideshow/SlideShowConfig.h"

#if EBK_HAVE_QT_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace slideshow {

#if EBK_HAVE_QT_DBUS

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

QDBusConnection BusNamed(const QString& name) {
  return name.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name);
}

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent, const QString& busName)
    : QObject(parent), busName_(busName) {
  QDBusConnection bus = BusNamed(busName_);
  // With no connection the constructor ends here, so Answered() never comes and cookie_ stays 0.
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
  call << QStringLiteral("ebkview") << QStringLiteral("Slide show");
  // The watcher is a child of this object, which is also the connection's context, so the lambda
  // cannot run on a destroyed inhibitor.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
    const QDBusPendingReply<uint32_t> reply = *done;
    // An error leaves cookie_ at 0, but Answered() is still emitted below.
    if (!reply.isError()) cookie_ = reply.value();
    done->deleteLater();
    emit Answered();
  });
}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
  if (cookie_ == 0) return;
  QDBusConnection bus = BusNamed(busName_);
  if (!bus.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
  call << cookie_;
  // No answer is awaited: the show is over either way, and the service also drops the inhibition
  // when this program leaves the bus.
  bus.send(call);
}

#else

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent, const QString& busName)
    : QObject(parent), busName_(busName) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() = default;

#endif

}  // namespace slideshow
