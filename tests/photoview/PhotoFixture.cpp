/*
 * Builds what the photo view tests run on: a temporary folder with an offscreen Qt application,
 * generated JPEGs, and albums put together in memory and written to disk. JPEG bytes go through
 * Picture into a record, the test puts records on the pages of BookOfPages, and Write turns the
 * whole into a file. TestDirectory sets up the shared state on its first call, so it has to run,
 * directly or through Write, before a test makes a widget.
 */
#include "PhotoFixture.h"

#include <QApplication>
#include <QSettings>
#include <cstdlib>

#include "album/CodePage.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "gfx/Jpeg.h"
#include "support/BookAlbums.h"

namespace phototest {

std::filesystem::path TestDirectory() {
  // The initialiser of the static runs once, so later calls return the same folder and make no
  // second application.
  static std::filesystem::path directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "ebk-photoview-test-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    std::filesystem::path dir = made != nullptr ? made : "/tmp";
    // Qt chooses its platform when the application is constructed, so this has to come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps referring to argc and argv, so both have to live as long as it does.
    static int argc = 1;
    static char name[] = "tests_photoview";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    // The remembered save folder goes to the test's own settings, not the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((dir / "config").string()));
    return dir;
  }();
  return directory;
}

std::vector<uint8_t> GradientJpeg(int width, int height, uint8_t shade) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.Set(x, y,
                 gfx::MakePixel(static_cast<uint8_t>(x * 255 / width), static_cast<uint8_t>(y * 255 / height),
                                shade));
  return gfx::EncodeJpeg(bitmap, 85);
}

album::AlbumContent BookOfPages(int pageCount) {
  album::AlbumContent content = testsupport::BlankBook(pageCount);
  // The shade tells the pictures apart: 0, 40, 80 and so on. The cast would wrap at i = 7, where
  // 280 becomes 24.
  for (size_t i = 0; i < content.header.pictures.size(); ++i)
    content.header.pictures[i] = GradientJpeg(47, 59, static_cast<uint8_t>(40 * i));
  content.header.settings.AutoTurn = 0;
  return content;
}

album::RecordContent Picture(const std::string& name, std::vector<uint8_t> jpeg,
                             const std::string& storedFileName) {
  album::TPageImage image;
  image.Name = name;
  image.Left = 10;
  image.Top = 40;
  image.Width = 600;
  image.Height = 450;
  image.Stretch = true;
  image.Style = 1;
  image.FileName = album::Cp936FromUtf8(storedFileName);
  image.Picture = album::Picture(std::move(jpeg));
  return album::MakeRecord(album::TObjectType::otImage, image);
}

album::RecordContent Label(const std::string& name) {
  album::TPageLabel label =
      testsupport::FixedLabel(name, 10, 540, 300, 40, {album::Cp936FromUtf8("说明 caption")});
  label.AutoSize = true;  // sized to its text, as a new label is
  return testsupport::LabelRecord(label);
}

std::filesystem::path Write(const album::AlbumContent& content, const std::string& fileName) {
  const std::filesystem::path file = TestDirectory() / fileName;
  album::WriteAlbumFile(file, content);
  return file;
}

}  // namespace phototest
