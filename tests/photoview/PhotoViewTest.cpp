// The closer look at a picture: decoded small first and whole when zoomed in, zoom around the
// pointer, panning, the album's pictures one after another, saving the stored bytes, closing.
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "PhotoFixture.h"
#include "photoview/PhotoSaving.h"
#include "photoview/PhotoView.h"
#include "support/MouseInput.h"

namespace phototest {
namespace {

using photoview::PictureRef;

// Gives each test an album of seven pages with pictures on pages 1, 3 and 4. A PictureRef is page
// and record, both counted from zero: the small picture is {3, 1} because a label takes record 0
// of its page.
class PhotoViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestDirectory();
    large_ = GradientJpeg(3000, 2000, 50);
    small_ = GradientJpeg(300, 200, 150);
    album::AlbumContent content = BookOfPages(7);
    content.pages[1].records = {Picture("Large", large_, "E:\\旅行\\湖边.jpg")};
    content.pages[3].records = {Label("L"), Picture("Small", small_)};
    // Its frame header is whole, its data cut short: it is one of the album's pictures, unreadable.
    std::vector<uint8_t> cut = GradientJpeg(200, 100);
    cut.resize(cut.size() / 2);
    content.pages[4].records = {Picture("Damaged", cut)};
    // The file is written afresh for each test. Its stem, Holiday, comes back in the names of
    // saved pictures that have no name of their own.
    pictures_ = std::make_shared<const photoview::AlbumPictures>(Write(content, "Holiday.ebk"));
  }
  // A chooser outlives the test body that set it, and one of them refers to that body's locals, so
  // it is replaced before another test could call it.
  void TearDown() override { photoview::SetFolderChooser({}); }

  std::unique_ptr<photoview::PhotoView> Open(PictureRef picture) {
    auto view = std::make_unique<photoview::PhotoView>(pictures_, picture, QRect(0, 0, 600, 400));
    // Errors are collected so that a test can count them. The callback holds the fixture, so the
    // view must not outlive it.
    view->OnError = [this](const QString& message) { errors_.push_back(message); };
    view->show();
    view->activateWindow();
    // EXPECT and not ASSERT: ASSERT returns without a value, which a function that returns the
    // view cannot do.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    return view;
  }

  // Sends a wheel turn with the pointer at `at`. The angle is in eighths of a degree, so 120 is 15
  // degrees, one notch of a common mouse wheel. sendEvent delivers it before returning, so the new
  // placement can be checked at once.
  static void Wheel(QWidget& target, QPointF at, int eighths) {
    QWheelEvent event(at, target.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &event);
  }

  std::vector<uint8_t> large_, small_;
  std::shared_ptr<const photoview::AlbumPictures> pictures_;
  std::vector<QString> errors_;
};

TEST_F(PhotoViewTest, OpensFittedFromASmallDecodeAndDecodesWholeWhenZoomedIn) {
  auto view = Open({1, 0});
  EXPECT_EQ(view->PictureSize(), QSize(3000, 2000));
  EXPECT_DOUBLE_EQ(view->Placement().Zoom(), 0.2) << "3000 x 2000 fitted to 600 x 400";
  // The next smaller step, an eighth, would give 375 x 250 and would have to be enlarged to fill
  // 600 x 400.
  EXPECT_EQ(view->DecodedSize(), QSize(750, 500)) << "a quarter covers the fitted 600 x 400";
  EXPECT_FALSE(view->DecodingFully());

  // The spy has to exist before the key press, or a decode that finishes during it would go
  // unseen.
  QSignalSpy whole(view.get(), &photoview::PhotoView::FullResolutionShown);
  QTest::keyClick(view.get(), Qt::Key_1);
  EXPECT_DOUBLE_EQ(view->Placement().Zoom(), 1.0);
  // wait() sees only signals that come after it is called, so one that has already arrived is
  // accepted through the count.
  ASSERT_TRUE(whole.count() == 1 || whole.wait(30000));
  EXPECT_EQ(view->DecodedSize(), QSize(3000, 2000));

  // 100 % shows the stored pixels one for one.
  const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Goes back from a point of the window to the picture point shown there; at zoom 1 no division
  // is needed. The expected colour repeats the formula of GradientJpeg: picture column 1500 gives
  // red 1500 * 255 / 3000 = 127.
  const QPoint at(300, 150);
  const double x = (at.x() - view->Placement().Left()), y = (at.y() - view->Placement().Top());
  const QRgb expected = qRgb(static_cast<int>(x) * 255 / 3000, static_cast<int>(y) * 255 / 2000, 50);
  // JPEG is lossy, so the colours may differ by a few steps.
  EXPECT_NEAR(qRed(shown.pixel(at)), qRed(expected), 6);
  EXPECT_NEAR(qGreen(shown.pixel(at)), qGreen(expected), 6);
}

TEST_F(PhotoViewTest, WheelAndKeysZoomAroundThePointerAndDragPans) {
  auto view = Open({1, 0});
  const QPointF at(150, 100);
  // The picture column under the pointer. Fitted, Left is 0 and the column is 150 / 0.2 = 750; at
  // zoom 0.25 Left has to become 150 - 750 * 0.25 = -37.5 to keep it there.
  const auto pictureX = [&] { return (at.x() - view->Placement().Left()) / view->Placement().Zoom(); };
  const double before = pictureX();
  Wheel(*view, at, 120);
  // One notch multiplies the zoom by 1.25, and the notch back divides by it.
  EXPECT_DOUBLE_EQ(view->Placement().Zoom(), 0.25);
  EXPECT_NEAR(pictureX(), before, 1e-6) << "the point under the pointer stays";
  Wheel(*view, at, -120);
  EXPECT_DOUBLE_EQ(view->Placement().Zoom(), 0.2);
  QTest::keyClick(view.get(), Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(view->Placement().Zoom(), 0.25);
  QTest::keyClick(view.get(), Qt::Key_Minus);
  EXPECT_DOUBLE_EQ(view->Placement().Zoom(), 0.2);
  QTest::keyClick(view.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(view->Placement().Zoom(), 1.0);

  const double left = view->Placement().Left(), top = view->Placement().Top();
  // The picture follows the pointer, which moves 50 left and 30 up. This needs zoom 1: a fitted
  // picture fills the window exactly and has no room to move.
  QTest::mousePress(view.get(), Qt::LeftButton, {}, QPoint(300, 200));
  QTest::mouseMove(view.get(), QPoint(250, 170));
  QTest::mouseRelease(view.get(), Qt::LeftButton, {}, QPoint(250, 170));
  EXPECT_DOUBLE_EQ(view->Placement().Left(), left - 50);
  EXPECT_DOUBLE_EQ(view->Placement().Top(), top - 30);
}

TEST_F(PhotoViewTest, ArrowsGoThroughTheAlbumsPicturesAcrossPages) {
  auto view = Open({1, 0});
  QTest::keyClick(view.get(), Qt::Key_Right);
  EXPECT_EQ(view->Picture(), (PictureRef{3, 1})) << "past the pages without pictures and the label";
  EXPECT_EQ(view->PictureSize(), QSize(300, 200));
  EXPECT_DOUBLE_EQ(view->Placement().Zoom(), 1.0) << "a small picture is not enlarged";
  EXPECT_TRUE(errors_.empty());
  // A damaged picture is reported and shown as such; the arrows go on past it.
  QTest::keyClick(view.get(), Qt::Key_Right);
  EXPECT_EQ(view->Picture(), (PictureRef{4, 0}));
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_TRUE(view->DecodedSize().isEmpty());
  // The chooser offers a folder that exists, so the second error comes from the picture and not
  // from the choice of folder.
  photoview::SetFolderChooser(
      [](QWidget*, const QString&) { return QString::fromStdString(TestDirectory().string()); });
  QTest::keySequence(view.get(), QKeySequence::Save);  // nothing to save, said so
  EXPECT_EQ(errors_.size(), 2u);
  QTest::keyClick(view.get(), Qt::Key_Right);
  EXPECT_EQ(view->Picture(), (PictureRef{4, 0})) << "the last picture stays";
  QTest::keyClick(view.get(), Qt::Key_Left);
  EXPECT_EQ(view->Picture(), (PictureRef{3, 1}));
  EXPECT_EQ(view->DecodedSize(), QSize(300, 200));
  QTest::keyClick(view.get(), Qt::Key_Left);
  EXPECT_EQ(view->Picture(), (PictureRef{1, 0}));
}

TEST_F(PhotoViewTest, SavesTheStoredBytesUnderAFreeNameInTheFolderChosenLast) {
  const std::filesystem::path folder = TestDirectory() / "saved";
  std::filesystem::create_directories(folder);
  std::vector<QString> starts;
  QString answer = QString::fromStdString(folder.string());
  photoview::SetFolderChooser([&](QWidget*, const QString& start) {
    starts.push_back(start);
    return answer;
  });
  auto view = Open({3, 1});
  EXPECT_TRUE(view->Notice().isEmpty());
  QTest::keySequence(view.get(), QKeySequence::Save);
  // This picture has no stored name, so the name is made from the album's stem and the page index
  // in three digits.
  const QString firstPath = QString::fromStdString((folder / "Holiday-page003.jpg").string());
  EXPECT_TRUE(view->Notice().contains(firstPath)) << "the status line says where the picture went";
  // The same picture again: the first file must stay as it is, and the new one gets " (2)" in its
  // name.
  QTest::keySequence(view.get(), QKeySequence::Save);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1], answer) << "the folder chosen last is offered again";
  EXPECT_TRUE(QTest::qWaitFor([&] { return view->Notice().isEmpty(); }, 30000)) << "and goes after a while";
  // A picture the album names is saved under its own name, without the album's folders.
  view->ShowPicture({1, 0});
  QTest::keySequence(view.get(), QKeySequence::Save);
  for (const char* name : {"Holiday-page003.jpg", "Holiday-page003 (2).jpg", "湖边.jpg"}) {
    QFile file(QString::fromStdString((folder / name).string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    // The bytes have to match exactly, so a picture that was decoded and encoded again would fail.
    // The two names beginning with H hold the small picture, the third the large one.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), name[0] == 'H' ? small_ : large_) << name;
  }
  // Cancelling the dialog writes nothing; a folder that cannot be written is reported.
  answer.clear();
  QTest::keySequence(view.get(), QKeySequence::Save);
  // Three files are the ones read back above; the cancelled save has added none.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
  answer = QString::fromStdString((folder / "no such folder").string());
  QTest::keySequence(view.get(), QKeySequence::Save);
  // A single error for the whole test also shows that cancelling is not reported as one.
  EXPECT_EQ(errors_.size(), 1u);
}

// The first save, or one after the folder chosen last went away, starts in a folder that exists.
TEST_F(PhotoViewTest, TheFirstSaveStartsInThePicturesFolderOrElseHome) {
  const std::filesystem::path home = TestDirectory() / "home";
  std::filesystem::create_directories(home);
  // Copied into a string at once, because the pointer from getenv need not stay valid after
  // setenv.
  const std::string oldHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  // The user's own folder settings could be found through this variable; without it the XDG
  // default is .config under the new HOME.
  unsetenv("XDG_CONFIG_HOME");
  const QString gone = QString::fromStdString((TestDirectory() / "gone").string());
  // This folder is never created, so the remembered choice has to be passed over.
  photoview::RememberSaveFolder(gone);
  EXPECT_EQ(photoview::LastSaveFolder(), QString::fromStdString(home.string())) << "no pictures folder";
  std::filesystem::create_directories(home / "Pictures");
  EXPECT_EQ(photoview::LastSaveFolder(), QString::fromStdString((home / "Pictures").string()));
  setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(PhotoViewTest, EscapeOrADoubleClickCloses) {
  auto view = Open({1, 0});
  QTest::keyClick(view.get(), Qt::Key_Escape);
  EXPECT_FALSE(view->isVisible());
  // A fresh view for the second way of closing; the assignment destroys the first one.
  view = Open({1, 0});
  testsupport::DoubleClick(view.get(), Qt::LeftButton, QPoint(100, 100));
  EXPECT_FALSE(view->isVisible());
}

}  // namespace
}  // namespace phototest
