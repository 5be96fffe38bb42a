// The slide show holds the screen saver off over D-Bus: checked against a service of the test's
// own on a private bus, so that no desktop is needed and none is touched.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <QTimer>

#include "TurnFixture.h"
#include "slideshow/PreviewForm.h"
#include "slideshow/ScreenSaverInhibitor.h"
#include "slideshow/SlideShowConfig.h"

#if EBK_HAVE_QT_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#endif

namespace viewertest {
namespace {

#if EBK_HAVE_QT_DBUS

// What a screen saver service hears: Inhibit answers with a cookie, UnInhibit takes it back.
class FakeScreenSaver final : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  // Returning true tells Qt that the message is dealt with; any other interface or member gets
  // false and changes nothing recorded here.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != QStringLiteral("org.freedesktop.ScreenSaver")) return false;
    if (message.member() == QStringLiteral("Inhibit")) {
      inhibitedBy = message.arguments().value(0).toString();
      // The reply carries the cookie as an unsigned 32-bit value, the same type that UnInhibit's
      // argument is read back as.
      connection.send(message.createReply(QVariant::fromValue(kCookie)));
      return true;
    }
    if (message.member() == QStringLiteral("UnInhibit")) {
      released = message.arguments().value(0).toUInt();
      connection.send(message.createReply());
      return true;
    }
    return false;
  }

  // Not zero, so that a matching `released` cannot be mistaken for its initial 0.
  static constexpr uint32_t kCookie = 4711;
  QString inhibitedBy;
  uint32_t released = 0;
};

// A private bus daemon, ended with the test.
class PrivateBus {
 public:
  PrivateBus() {
    // With --nofork the daemon stays this process's own child, so the destructor's kill reaches
    // it; --print-address writes the address to the output read below.
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address")});
    if (!daemon_.waitForStarted(10000)) return;
    // Ends with the first non-blank line, or when nothing comes within ten seconds or the daemon
    // exits. The address then stays empty, which the test takes as the reason to skip.
    while (address_.isEmpty() && daemon_.waitForReadyRead(10000))
      address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  ~PrivateBus() {
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }
  const QString& Address() const { return address_; }

 private:
  QProcess daemon_;
  QString address_;
};

class ScreenSaverTest : public TurnTest {};

TEST_F(ScreenSaverTest, TheShowHoldsTheScreenSaverOffWhileItRuns) {
  PrivateBus bus;
  if (bus.Address().isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
  // Two named connections, so that the show talks to the service across the bus as a separate
  // client would. The bus is declared before both and therefore outlives them.
  QDBusConnection service =
      QDBusConnection::connectToBus(bus.Address(), QStringLiteral("ebk-screensaver-service"));
  QDBusConnection client =
      QDBusConnection::connectToBus(bus.Address(), QStringLiteral("ebk-screensaver-client"));
  ASSERT_TRUE(service.isConnected());
  ASSERT_TRUE(client.isConnected());
  FakeScreenSaver screenSaver;
  ASSERT_TRUE(service.registerVirtualObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver));
  ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));

  album::AlbumContent content = MakeAlbum(6);
  content.header.settings.AutoTurn = 0;
  // No timer tick turns the page while the inhibitor is awaited.
  content.header.settings.SlideInterval = 0;
  auto window = Open(content, "screensaver.ebk");
  bool held = false;
  const auto watch = QObject::connect(window.get(), &viewer::TfrmMain::SlideShowOpening, [&](auto* show) {
    show->SetClock(clock_);
    show->SetScreenSaverBus(QStringLiteral("ebk-screensaver-client"));
    QObject::connect(show, &slideshow::TfrmPreview::SlidePageShown, show, [&, show] {
      // Deferred to the event loop, so that the signal's emission has returned before the show is
      // waited on and closed.
      QTimer::singleShot(0, show, [&, show] {
        // The service answers in this same thread, so the wait must keep events running for the
        // Inhibit call and its reply to get through.
        held =
            QTest::qWaitFor([&] { return show->Inhibitor() != nullptr && show->Inhibitor()->Held(); }, 10000);
        show->close();
      });
    });
  });
  window->N13Click();
  QObject::disconnect(watch);
  EXPECT_TRUE(held);
  EXPECT_EQ(screenSaver.inhibitedBy, QStringLiteral("ebkview"));
  // The release also travels over the bus and may arrive after the show has closed.
  EXPECT_TRUE(QTest::qWaitFor([&] { return screenSaver.released == FakeScreenSaver::kCookie; }, 10000))
      << "released when the show ended";
  // Taken off the connection while the object, a local of this test, still exists.
  service.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
  QDBusConnection::disconnectFromBus(QStringLiteral("ebk-screensaver-client"));
  QDBusConnection::disconnectFromBus(QStringLiteral("ebk-screensaver-service"));
}

#endif

TEST(ScreenSaverInhibitor, WithoutABusNothingHappens) {
  TestDirectory();
  // No connection was ever opened under this name. The test stands outside the D-Bus condition, so
  // it also runs in builds without D-Bus.
  slideshow::ScreenSaverInhibitor inhibitor(nullptr, QStringLiteral("no-such-connection"));
  EXPECT_FALSE(inhibitor.Held());
}

}  // namespace
}  // namespace viewertest
