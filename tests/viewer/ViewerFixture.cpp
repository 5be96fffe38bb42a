#include "ViewerFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>

#include "album/CodePage.h"
#include "pageobjects/PageObject.h"
#include "players/FlashEngine.h"
#include "players/FlashRendering.h"
#include "support/BookAlbums.h"
#include "support/MouseInput.h"
#include "support/Waits.h"

namespace viewertest {

namespace {

// Ends the program's run as the viewer ends its own: the application quits, which lets the player
// views go, and is then destroyed, which stops the web engine. A process that exits with the
// engine still running may crash when the engine's threads meet the libraries' own clean-up.
class ApplicationEnd : public testing::Environment {
 public:
  void TearDown() override {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    QTimer::singleShot(0, app, &QCoreApplication::quit);
    QCoreApplication::exec();
    delete app;
  }
};

std::vector<uint8_t> SmallJpeg(int width, int height, uint8_t shade) {
  return testsupport::SolidJpeg(width, height, gfx::MakePixel(shade, static_cast<uint8_t>(255 - shade), 128));
}

}  // namespace

std::filesystem::path TestDirectory() {
  static std::filesystem::path directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "ebkview-test-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    std::filesystem::path dir = made != nullptr ? made : "/tmp";
    // The viewer's temporary folder goes below this directory, away from a real viewer's.
    setenv("TMPDIR", dir.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Tests run as root here; the movies they play are our own.
    setenv("EBKVIEW_FLASH_WITHOUT_SANDBOX", "1", 1);
    players::PrepareFlashEngine();
    static int argc = 1;
    static char name[] = "tests_viewer";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    testing::AddGlobalTestEnvironment(new ApplicationEnd);  // gtest owns it
    players::ChooseFlashRendering();
    return dir;
  }();
  return directory;
}

album::RecordContent PictureRecord(const std::string& name, int left, int top, int width, int height) {
  return testsupport::PictureRecord(name, left, top, width, height, SmallJpeg(64, 48, 200));
}

album::RecordContent LabelRecord(const std::string& name, const std::string& url, int left, int top) {
  album::TPageLabel label =
      testsupport::FixedLabel(name, left, top, 300, 40, {album::Cp936FromUtf8("链接 link"), url});
  label.Font.Name = album::Cp936FromUtf8("宋体");
  label.Font.Height = -16;
  label.Text.Transparent = true;
  label.URL = url;
  return testsupport::LabelRecord(label);
}

album::AlbumContent MakeAlbum(int pageCount, bool withMusic) {
  album::AlbumContent content = testsupport::BlankBook(pageCount, kPageWidth, kPageHeight);
  content.header.turnSound = std::vector<uint8_t>(300, 7);
  if (withMusic) content.header.music = std::vector<uint8_t>(500, 9);
  for (size_t i = 0; i < content.header.pictures.size(); ++i)
    content.header.pictures[i] = SmallJpeg(47, 59, static_cast<uint8_t>(40 * i));
  for (int page = 1; page < pageCount - 1; ++page)
    content.pages[static_cast<size_t>(page)].records.push_back(
        PictureRecord("Picture" + std::to_string(page), 0, 38, 633, 500));
  return content;
}

std::filesystem::path WriteAlbum(const album::AlbumContent& content, const std::string& fileName) {
  const std::filesystem::path file = TestDirectory() / fileName;
  album::WriteAlbumFile(file, content);
  return file;
}

void ViewerTest::SetUp() {
  TestDirectory();
  viewer::SetMessageReporter([this](viewer::MessageIcon icon, const QString& text) {
    messages_.push_back(Message{icon, text});
  });
  viewer::SetUrlOpener([this](const QUrl& url) { opened_.push_back(url); });
}

void ViewerTest::TearDown() {
  // The test library's record of the buttons held outlives the test: a button left held would
  // come with every mouse event of the tests that follow.
  EXPECT_TRUE(testsupport::NoMouseButtonHeld()) << "the test ends with a mouse button held";
  viewer::SetMessageReporter({});
  viewer::SetUrlOpener({});
}

std::unique_ptr<viewer::TfrmMain> ViewerTest::Start(const std::filesystem::path& albumFile,
                                                    const viewer::DesktopMetrics& desktop) {
  viewer::ViewerOptions options;
  options.arguments = QStringList{QString::fromStdString(albumFile.string())};
  options.desktop = desktop;
  options.listenForClose = false;
  return StartWith(std::move(options));
}

std::unique_ptr<viewer::TfrmMain> ViewerTest::StartWith(viewer::ViewerOptions options) {
  return std::make_unique<viewer::TfrmMain>(std::move(options));
}

std::vector<std::string> ViewerTest::ObjectNames(const viewer::TfrmMain& window) {
  std::vector<std::string> names;
  for (const pageobjects::PageObject* object : window.PageObjects())
    if (qobject_cast<const pageobjects::TBrokenObject*>(object) == nullptr)
      names.push_back(object->objectName().toStdString());
  return names;
}

std::vector<const pageobjects::TBrokenObject*> ViewerTest::Marks(const viewer::TfrmMain& window) {
  std::vector<const pageobjects::TBrokenObject*> marks;
  for (const pageobjects::PageObject* object : window.PageObjects())
    if (const auto* mark = qobject_cast<const pageobjects::TBrokenObject*>(object)) marks.push_back(mark);
  return marks;
}

void ViewerTest::RunPostedEvents() {
  QCoreApplication::sendPostedEvents();
}

void ViewerTest::RunQueuedCalls() {
  bool reached = false;
  QTimer::singleShot(0, [&reached] { reached = true; });
  ASSERT_TRUE(testsupport::WaitUntil([&] { return reached; }));
}

}  // namespace viewertest
