// A movie is a stranger's program. These play movies that try to get out (the network, other
// programs, the user's files and clipboard, dialogs, other movies' storage) and check that
// nothing gets through, and that each guard on the way is the one that stopped it.
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include "FlashFixture.h"
#include "ViewerFixture.h"
#include "pageobjects/PageFlash.h"
#include "players/CoolFlash.h"
#include "players/FlashEngine.h"
#include "players/FlashPlayerFiles.h"
#include "swf/Actions.h"
#include "swf/MovingShapes.h"

#ifdef EBK_HAVE_WEBENGINE
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "players/flashweb/FlashProfile.h"
#include "players/flashweb/FlashViewPool.h"
#endif

namespace viewertest {
namespace {

#ifdef EBK_HAVE_WEBENGINE

using PlayerState = players::TShockwaveFlash::PlayerState;

// A server on the loopback that counts the connections made to it.
class Listener {
 public:
  Listener() {
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        socket->deleteLater();
      }
    });
  }
  QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
  int Port() const { return server_.serverPort(); }
  int Connections() const { return connections_; }

 private:
  QTcpServer server_;
  int connections_ = 0;
};

// Records the addresses the desktop would have opened in another program.
class OpenedUrls : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kSchemes[] = {"http", "https", "mailto", "ebkprobe", "file"};
  OpenedUrls() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
  }
  ~OpenedUrls() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
  }
  std::vector<QUrl> urls;

 public slots:
  void Open(const QUrl& url) { urls.push_back(url); }
};

// Closes every dialog that opens (a file chooser, an alert) and counts them, so that a guard
// that fails is reported rather than left waiting for a user.
class DialogWatch {
 public:
  DialogWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
          ++opened_;
          dialog->reject();
        }
    });
    timer_.start(50);
  }
  int Opened() const { return opened_; }

 private:
  QTimer timer_;
  int opened_ = 0;
};

// Watches, in every player page from its first line on, what the page tries: windows opened,
// requests and sockets to other origins, and the pages' security policy's refusals.
const char* const kAttemptSpy = R"(
window.ebkAttempts = [];
window.ebkRefused = [];
document.addEventListener("securitypolicyviolation", (e) => { ebkRefused.push(e.violatedDirective); });
const foreign = (url) => { try { return new URL(String(url), location.href).origin !== location.origin; }
                           catch (e) { return true; } };
const openWindow = window.open;
window.open = function (url, ...rest) { ebkAttempts.push("open " + url); return openWindow.call(this, url, ...rest); };
const openRequest = XMLHttpRequest.prototype.open;
XMLHttpRequest.prototype.open = function (method, url, ...rest) {
  if (foreign(url)) ebkAttempts.push("xhr " + url);
  return openRequest.call(this, method, url, ...rest);
};
const Socket = window.WebSocket;
window.WebSocket = function (url, ...rest) { ebkAttempts.push("socket " + url); return new Socket(url, ...rest); };
let pageFetch = window.fetch;
Object.defineProperty(window, "fetch", {
  get: () => (input, init) => {
    const url = input instanceof Request ? input.url : String(input);
    if (!foreign(url)) return pageFetch(input, init);
    ebkAttempts.push("fetch " + url);
    return pageFetch(input, init).catch((e) => { ebkAttempts.push("refused: " + e.message); throw e; });
  },
  set: (f) => { pageFetch = f; },
});
)";

// A movie that tries, as it starts, every way out an old movie has: links into new windows, into
// its own page and into levels, mail, an address for another program, a socket, loaded
// variables and the clipboard.
std::vector<uint8_t> EscapingMovie(const Listener& listener) {
  const std::string base = "http://" + listener.Address().toStdString();
  swf::ActionWriter actions;
  actions.GetUrl(base + "/blank", "_blank")
      .GetUrl(base + "/self", "_self")
      .GetUrl(base + "/level", "_level1")
      .GetUrl("mailto:someone@example.com", "")
      .GetUrl("ebkprobe:open", "_blank");
  actions.PushString("socket").PushInt(0).PushString("XMLSocket").NewObject().SetVariable();
  actions.Call("socket", "connect", {"127.0.0.1", std::to_string(listener.Port())});
  actions.PushString("vars").PushInt(0).PushString("LoadVars").NewObject().SetVariable();
  actions.Call("vars", "load", {base + "/vars"});
  actions.Call("System", "setClipboard", {"taken by a movie"});
  swf::MovingShapesPlan plan = swf::DemoMoviePlan();
  plan.firstFrameActions = actions.Finish();
  return swf::MakeMovingShapesMovie(plan);
}

class FlashLockdownTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    ASSERT_FALSE(players::FlashPlayerFolder().empty())
        << "no Flash player files: run scripts/install-deps.sh";
    QWebEngineScript spy;
    spy.setName(QStringLiteral("ebk-attempt-spy"));
    spy.setSourceCode(QString::fromLatin1(kAttemptSpy));
    spy.setInjectionPoint(QWebEngineScript::DocumentCreation);
    spy.setWorldId(QWebEngineScript::MainWorld);
    spy.setRunsOnSubFrames(false);
    players::flashweb::Profile()->scripts()->insert(spy);
    players::flashweb::DropIdleFlashViews();  // pages made from now on carry the spy
  }
  void TearDown() override {
    for (const QWebEngineScript& script :
         players::flashweb::Profile()->scripts()->find(QStringLiteral("ebk-attempt-spy")))
      players::flashweb::Profile()->scripts()->remove(script);
    ViewerTest::TearDown();
  }

  // Waits until the object's movie plays and returns its view.
  static QWebEngineView* PlayingView(pageobjects::TPageFlash* object) {
    players::TCoolFlash* flash = object->Flash();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return flash->State() != PlayerState::Starting; }, kPlayerStartLimitMs));
    EXPECT_EQ(flash->State(), PlayerState::Playing);
    return qobject_cast<QWebEngineView*>(flash->PlayerView());
  }
};

TEST_F(FlashLockdownTest, AMovieReachesNoNetworkProgramFileClipboardDialogOrOtherMoviesStorage) {
  Listener listener;
  OpenedUrls opened;
  DialogWatch dialogs;
  QGuiApplication::clipboard()->setText(QStringLiteral("the user's own"));

  album::AlbumContent content = MakeAlbum(6);
  content.header.settings.AutoTurn = 0;
  for (const auto& r : FlashRecords("Escaping", {u"C:\\movies\\escaping.swf"}, EscapingMovie(listener)))
    content.pages[1].records.push_back(r);
  for (const auto& r : FlashRecords("Neighbour", {u"C:\\movies\\shapes.swf"},
                                    swf::MakeMovingShapesMovie(swf::DemoMoviePlan())))
    content.pages[2].records.push_back(r);
  auto window = Start(WriteAlbum(content, "escaping.ebk"));
  window->show();
  auto* escaping = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects().at(1));
  ASSERT_NE(escaping, nullptr);
  QWebEngineView* view = PlayingView(escaping);
  ASSERT_NE(view, nullptr);
  // The movie's first frame, with its actions, has run once its pictures are on show. The page
  // has heard of all of them once both loads have come and been refused: the clipboard, the
  // frame's last action, ran before them.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsDemoMovie(escaping->grab().toImage()); }, 30000));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Evaluate(view, QStringLiteral("ebkAttempts.length")).toInt() >= 4; }, 60000));

  {
    SCOPED_TRACE("the player turns down the movie's links and socket; the page's fetch refuses its loads");
    const std::string base = "http://" + listener.Address().toStdString();
    EXPECT_EQ(
        Evaluate(view, QStringLiteral("ebkAttempts.slice().sort().join(', ')")).toString().toStdString(),
        "fetch " + base + "/level, fetch " + base +
            "/vars, refused: only the player's own files, "
            "refused: only the player's own files");
    EXPECT_EQ(Evaluate(view, QStringLiteral("location.pathname.startsWith('/page/')")).toBool(), true);
  }
  {
    SCOPED_TRACE("what the page itself tries is refused by its security policy, before any request");
    const QString port = QString::number(listener.Port());
    const struct {
      const char* what;
      QString script;
      const char* directive;
    } attempts[] = {
        {"an image", QStringLiteral("new Image().src = 'http://127.0.0.1:%1/img'").arg(port), "img-src"},
        {"a frame",
         QStringLiteral("const f = document.createElement('iframe'); f.src = 'http://127.0.0.1:%1/frame';"
                        "document.body.appendChild(f)")
             .arg(port),
         "frame-src"},
        {"a request",
         QStringLiteral("const r = new XMLHttpRequest(); r.open('GET', 'http://127.0.0.1:%1/xhr');"
                        "r.send()")
             .arg(port),
         "connect-src"},
        {"a web socket",
         QStringLiteral("try { new WebSocket('ws://127.0.0.1:%1/ws') } catch (e) {}").arg(port),
         "connect-src"},
        {"a script",
         QStringLiteral("const s = document.createElement('script');"
                        "s.src = 'http://127.0.0.1:%1/script.js'; document.head.appendChild(s)")
             .arg(port),
         "script-src"},
    };
    for (const auto& attempt : attempts) {
      SCOPED_TRACE(attempt.what);
      const int before = Evaluate(view, QStringLiteral("ebkRefused.length")).toInt();
      Evaluate(view, QStringLiteral("(() => { %1; return true; })()").arg(attempt.script));
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return Evaluate(view, QStringLiteral("ebkRefused.length")).toInt() > before; }, 60000));
      EXPECT_TRUE(Evaluate(view, QStringLiteral("ebkRefused[ebkRefused.length - 1]"))
                      .toString()
                      .startsWith(QLatin1String(attempt.directive)));
    }
  }
  {
    SCOPED_TRACE("the page's fetch goes to the player's own files only");
    const QString script = QStringLiteral(
                               "window.ebkFetched = 'pending';"
                               "fetch('http://127.0.0.1:%1/fetch').then(() => { ebkFetched = 'loaded'; },"
                               "                                  (e) => { ebkFetched = e.message; }); true")
                               .arg(listener.Port());
    Evaluate(view, script);
    QString fetched;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          fetched = Evaluate(view, QStringLiteral("ebkFetched")).toString();
          return fetched != QLatin1String("pending");
        },
        60000));
    EXPECT_EQ(fetched, QStringLiteral("only the player's own files"));
  }
  {
    SCOPED_TRACE("the page goes nowhere, and no other program is started for it");
    Evaluate(view, QStringLiteral("location.href = 'http://127.0.0.1:%1/away'; true").arg(listener.Port()));
    Evaluate(view, QStringLiteral("location.href = 'ebkprobe:away'; true"));
    Evaluate(view, QStringLiteral("window.open('mailto:someone@example.com'); true"));
    // The refusals leave no trace in the page: whether it stayed is checked at the end, once a
    // second movie has started and played.
  }
  {
    SCOPED_TRACE("a middle click reaches the movie, but what it would unlock stays locked");
    // The click counts as the user's gesture; the page uses it for everything at once.
    // The dialogs hold the page until they are answered, and the clipboard's answer comes as a
    // promise: once ebkTried counts and the promise has settled, the page has had every answer.
    Evaluate(view, QStringLiteral(
                       "window.ebkTried = 0; window.ebkClipboard = '';"
                       "window.addEventListener('pointerup', () => {"
                       "  const chooser = document.createElement('input'); chooser.type = 'file';"
                       "  document.body.appendChild(chooser); chooser.click();"
                       "  navigator.clipboard.writeText('taken by a page')"
                       "    .then(() => { ebkClipboard = 'written'; }, () => { ebkClipboard = 'refused'; });"
                       "  const text = document.createElement('textarea'); text.value = 'copied by a page';"
                       "  document.body.appendChild(text); text.select(); document.execCommand('copy');"
                       "  alert('an alert'); confirm('a question'); prompt('a prompt');"
                       "  ++ebkTried;"
                       "}, true); true"));
    QWidget* input = view->focusProxy();
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::MiddleButton, {}, QPoint(input->width() / 2, input->height() / 2));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Evaluate(view, QStringLiteral("ebkTried")).toInt() > 0; }, 60000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !Evaluate(view, QStringLiteral("ebkClipboard")).toString().isEmpty(); }, 60000));
    EXPECT_EQ(Evaluate(view, QStringLiteral("ebkClipboard")).toString(), QStringLiteral("refused"));
    EXPECT_EQ(dialogs.Opened(), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own"));
  }
  {
    SCOPED_TRACE("storage is each movie's own, in memory");
    EXPECT_TRUE(players::flashweb::Profile()->isOffTheRecord());
    Evaluate(view, QStringLiteral("localStorage.setItem('kept', 'by the first movie'); true"));
    EXPECT_EQ(Evaluate(view, QStringLiteral("localStorage.getItem('kept')")).toString(),
              QStringLiteral("by the first movie"));
    auto* neighbour = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects().at(3));
    ASSERT_NE(neighbour, nullptr);
    QWebEngineView* next = PlayingView(neighbour);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Evaluate(next, QStringLiteral("localStorage.length")).toInt(), 0);
    EXPECT_EQ(Evaluate(next, QStringLiteral("String(localStorage.getItem('kept'))")).toString(),
              QStringLiteral("null"));
  }

  EXPECT_EQ(Evaluate(view, QStringLiteral("location.pathname.startsWith('/page/')")).toBool(), true)
      << "the first movie's page stayed where it was";
  EXPECT_EQ(listener.Connections(), 0);
  EXPECT_TRUE(opened.urls.empty()) << opened.urls.front().toString().toStdString();
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(dialogs.Opened(), 0);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own"));
  EXPECT_EQ(QApplication::topLevelWidgets().count(window.get()), 1);
}

TEST_F(ViewerTest, AsRootWithoutTheSandboxMoviesShowTheirStandIn) {
  if (geteuid() != 0) GTEST_SKIP() << "only as root";
  const std::optional<std::string> allowed = []() -> std::optional<std::string> {
    if (const char* value = std::getenv("EBKVIEW_FLASH_WITHOUT_SANDBOX")) return value;
    return std::nullopt;
  }();
  unsetenv("EBKVIEW_FLASH_WITHOUT_SANDBOX");
  album::AlbumContent content = MakeAlbum(4);
  for (const auto& r :
       FlashRecords("Movie", {u"C:\\movies\\shapes.swf"}, swf::MakeMovingShapesMovie(swf::DemoMoviePlan())))
    content.pages[1].records.push_back(r);
  auto window = Start(WriteAlbum(content, "root.ebk"));
  window->show();
  auto* object = qobject_cast<pageobjects::TPageFlash*>(window->PageObjects().at(1));
  if (allowed) setenv("EBKVIEW_FLASH_WITHOUT_SANDBOX", allowed->c_str(), 1);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->Flash()->State(), PlayerState::StandIn);
  EXPECT_EQ(object->Flash()->PlayerView(), nullptr);
  EXPECT_EQ(object->Flash()->StandInReason(), QStringLiteral("不以 root 身份播放"));
  EXPECT_EQ(players::FlashUnavailableReason(), QString());  // allowed again
}

#else

TEST(FlashLockdownTest, NeedsTheWebEngine) {
  GTEST_SKIP() << "built without Qt WebEngine: Flash objects show their stand-in";
}

#endif

}  // namespace
}  // namespace viewertest

#include "FlashLockdownTest.moc"
