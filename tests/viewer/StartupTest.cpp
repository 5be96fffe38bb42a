// Starting the viewer: the album source, the first pages, the media written to the temporary
// folder, and starts that fail.
#include <sys/stat.h>

#include <QLabel>

#include <fstream>

#include "ViewerFixture.h"
#include "pageobjects/TempFolder.h"
#include "viewer/AlbumChoice.h"

namespace viewertest {
namespace {

using Names = std::vector<std::string>;

class StartupTest : public ViewerTest {};

TEST_F(StartupTest, FirstSpreadOrFirstPage) {
  struct Case {
    int pageCount;
    Names objects;
    int currentPage;
    bool rightCaption;
  };
  for (const Case& c : {Case{3, {"Picture1"}, 1, false}, Case{4, {"Picture1", "Picture2"}, 2, true},
                        Case{14, {"Picture1", "Picture2"}, 2, true}}) {
    SCOPED_TRACE(c.pageCount);
    auto window = Start(WriteAlbum(MakeAlbum(c.pageCount), "start.ebk"));
    EXPECT_TRUE(window->StartedWithAlbum());
    EXPECT_EQ(window->PageCount(), c.pageCount);
    EXPECT_EQ(ObjectNames(*window), c.objects);
    EXPECT_EQ(window->CurrentPage(), c.currentPage);
    EXPECT_EQ(window->lblRight()->isVisibleTo(window.get()), c.rightCaption);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("start")) << "the album's name";
    EXPECT_TRUE(messages_.empty());
  }
}

TEST_F(StartupTest, AlbumArgumentInCapitalsIsUsed) {
  const auto file = WriteAlbum(MakeAlbum(4), "Holiday.EBK");
  viewer::ViewerOptions options;
  options.arguments = {QString::fromStdString(file.string())};
  options.ownFile = "/nonexistent/program";
  options.desktop = kWideDesktop;
  options.listenForClose = false;
  auto window = StartWith(options);
  RunPostedEvents();
  EXPECT_EQ(window->AlbumPath(), file);
  EXPECT_TRUE(window->StartedWithAlbum());
  EXPECT_TRUE(messages_.empty());
}

// Which file a start reads, and why an argument was not used: one line on standard error, and the
// same in the window for a reader who sees no terminal.
TEST_F(StartupTest, AlbumChoiceByWhatTheFileHolds) {
  const auto own = WriteAlbum(MakeAlbum(4), "own-program");  // stands for the program with its album
  const auto directory = TestDirectory();
  // An album program made for Windows: a program image with the album appended.
  const auto program = directory / "相册.exe";
  {
    const std::vector<uint8_t> image(3000, 0x4D);
    const auto bytes = album::BuildAlbum(MakeAlbum(6), image);
    std::ofstream(program, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const auto photo = directory / "photo.jpg";
  std::ofstream(photo, std::ios::binary) << "\xFF\xD8 not an album \xFF\xD9";
  const auto damaged = directory / "damaged.ebk";
  std::ofstream(damaged, std::ios::binary) << "no album here\xFF\xFF\xFF\x7F";
  const auto text = [](const std::filesystem::path& path) { return QString::fromStdString(path.string()); };

  struct Case {
    QStringList arguments;
    std::filesystem::path chosen;
    std::string note;  // a part of the line on standard error; empty: no line
    QString message;   // a part of the window's message; empty: no message
  };
  const Case cases[] = {
      {{}, own, "", ""},
      {{text(program)}, program, "", ""},
      {{text(damaged)}, damaged, "", ""},  // an .ebk file is read, and its faults reported
      {{text(photo)},
       own,
       "photo.jpg: no album at the end of the file (block index",
       QStringLiteral("photo.jpg”不是相册")},
      {{text(directory / "missing.ebk")},
       own,
       "missing.ebk: no such file; showing the program's own album",
       QStringLiteral("找不到文件")},
      {{text(directory)}, own, ": a folder, not an album", QStringLiteral("是一个文件夹")},
      {{text(program), QStringLiteral("second.ebk"), QStringLiteral("third.ebk")},
       program,
       "2 more argument(s) ignored",
       QStringLiteral("其余的 2 个文件没有打开")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const viewer::AlbumChoice choice = viewer::ChooseAlbum(c.arguments, own);
    EXPECT_EQ(choice.path, c.chosen);
    if (c.note.empty()) {
      EXPECT_EQ(choice.Note(), "");
    } else {
      EXPECT_NE(choice.Note().find(c.note), std::string::npos) << choice.Note();
    }
    if (c.message.isEmpty()) {
      EXPECT_EQ(choice.Message(), QString());
    } else {
      EXPECT_TRUE(choice.Message().contains(c.message)) << choice.Message().toStdString();
    }
  }

  // The window writes the note as one line on standard error, starts with its own album and says
  // why in a message once it runs.
  viewer::ViewerOptions options;
  options.arguments = {QString::fromStdString(photo.string())};
  options.ownFile = own;
  options.desktop = kWideDesktop;
  options.listenForClose = false;
  testing::internal::CaptureStderr();
  auto window = StartWith(options);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(window->AlbumPath(), own);
  EXPECT_TRUE(window->StartedWithAlbum());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.rfind("ebkview: " + photo.string() + ": no album at the end of the file", 0), 0u) << err;
  EXPECT_TRUE(messages_.empty()) << "told once the window runs, not while it is made";
  RunPostedEvents();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, viewer::MessageIcon::Warning);
  EXPECT_TRUE(messages_[0].text.contains(QStringLiteral("程序自带的相册")))
      << messages_[0].text.toStdString();

  messages_.clear();
  options.arguments = {QString::fromStdString(program.string())};
  window = StartWith(options);
  RunPostedEvents();
  EXPECT_EQ(window->AlbumPath(), program);
  EXPECT_EQ(window->PageCount(), 6);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(StartupTest, ProgramWithoutAlbumReportsAndReadsNothingMore) {
  viewer::ViewerOptions options;  // no argument: the test program itself, which holds no album
  options.desktop = kWideDesktop;
  options.listenForClose = false;
  auto window = StartWith(options);
  EXPECT_FALSE(window->StartedWithAlbum());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].icon, viewer::MessageIcon::Critical);
  EXPECT_TRUE(messages_[0].text.startsWith(QStringLiteral("无法读取相册")))
      << messages_[0].text.toStdString();
  EXPECT_TRUE(window->PageObjects().empty());
  // The window stays usable: its strip exists, and page requests read nothing.
  EXPECT_EQ(window->ButtonStrip()->size(), QSize(169, 24));
  window->LoadPage(1, true);
  window->GoToPage(2);
  EXPECT_EQ(messages_.size(), 1u);
}

// An object whose record fails, whole or half way, gives way to a mark where its record placed it;
// the page's other objects and the next page load, and the reader is told once the view is up.
TEST_F(StartupTest, AnObjectThatFailsIsMarkedInItsPlace) {
  album::AlbumContent content = MakeAlbum(4);
  content.pages[2].records.push_back(album::RecordContent{"otImage", {'T', 'P', 'F', '1'}});
  album::RecordContent label = LabelRecord("Cut", "", 70, 90);
  label.bytes.resize(label.bytes.size() - 12);  // the stream ends inside the label's lines
  content.pages[1].records.insert(content.pages[1].records.begin(), label);
  auto window = Start(WriteAlbum(content, "broken-objects.ebk"));
  EXPECT_TRUE(window->StartedWithAlbum());
  EXPECT_EQ(window->CurrentPage(), 2);
  EXPECT_EQ(ObjectNames(*window), (Names{"Picture1", "Picture2"}));
  const auto marks = Marks(*window);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0]->Name(), QStringLiteral("Cut"));
  EXPECT_EQ(marks[0]->geometry(), QRect(70, 90, 300, 40)) << "placed and sized as its record says";
  EXPECT_EQ(marks[0]->parentWidget(), window->LeftPagePanel());
  EXPECT_EQ(marks[1]->parentWidget(), window->RightPagePanel());
  EXPECT_TRUE(marks[1]->isVisibleTo(window.get()));
  EXPECT_TRUE(messages_.empty()) << "told once the view is complete";
  RunPostedEvents();
  ASSERT_EQ(messages_.size(), 1u) << "one message for the view";
  const QString& text = messages_[0].text;
  EXPECT_EQ(messages_[0].icon, viewer::MessageIcon::Warning);
  for (const QString& part :
       {QStringLiteral("broken-objects.ebk"), QStringLiteral("第 1 页"), QStringLiteral("第 1 项“Cut”"),
        QStringLiteral("第 2 页"), QStringLiteral("第 2 项"), QStringLiteral("ebk salvage")})
    EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
}

std::filesystem::file_time_type Old() {
  return std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 30);
}

TEST_F(StartupTest, MediaAreWrittenOnlyWhenTheirSizesDiffer) {
  const auto file = WriteAlbum(MakeAlbum(4, /*withMusic=*/true), "media.ebk");
  auto first = Start(file);
  const std::filesystem::path sound = first->TurnSoundFile();
  const std::filesystem::path music = first->MusicFile();
  EXPECT_EQ(sound.parent_path(), pageobjects::TempFolder());
  EXPECT_EQ(pageobjects::FileSizeOf(sound), 300);
  EXPECT_EQ(pageobjects::FileSizeOf(music), 500);
  first.reset();

  const auto old = Old();
  std::filesystem::last_write_time(sound, old);
  std::filesystem::last_write_time(music, old);
  auto second = Start(file);
  EXPECT_EQ(std::filesystem::last_write_time(sound), old);
  EXPECT_EQ(std::filesystem::last_write_time(music), old);
  second.reset();

  // Another album's sound of another size replaces the file.
  album::AlbumContent other = MakeAlbum(4, true);
  other.header.turnSound.resize(400, 3);
  auto third = Start(WriteAlbum(other, "other-media.ebk"));
  EXPECT_NE(std::filesystem::last_write_time(sound), old);
  EXPECT_EQ(pageobjects::FileSizeOf(sound), 400);
  EXPECT_EQ(std::filesystem::last_write_time(music), old);
}

TEST_F(StartupTest, TemporaryFolderIsPrivate) {
  const std::filesystem::path folder = pageobjects::TempFolder();
  struct stat info {};
  ASSERT_EQ(lstat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(folder.filename().string(), "EBook-" + std::to_string(getuid()));
  EXPECT_EQ(folder.parent_path(), TestDirectory());
}

TEST_F(StartupTest, TemporaryFolderRefusesLinksAndStrangers) {
  const std::filesystem::path root = TestDirectory() / "other-tmp";
  std::filesystem::create_directories(root);
  const std::filesystem::path folder = root / ("EBook-" + std::to_string(getuid()));
  const std::string saved = getenv("TMPDIR");
  setenv("TMPDIR", root.c_str(), 1);

  std::filesystem::create_directory_symlink(TestDirectory(), folder);
  EXPECT_THROW(pageobjects::TempFolder(), std::runtime_error);
  std::filesystem::remove(folder);

  std::filesystem::create_directory(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  EXPECT_EQ(pageobjects::TempFolder(), folder);  // ours: narrowed to 0700
  EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);
  if (getuid() == 0) {
    ASSERT_EQ(chown(folder.c_str(), 12345, 12345), 0);
    EXPECT_THROW(pageobjects::TempFolder(), std::runtime_error);
  }
  setenv("TMPDIR", saved.c_str(), 1);
}

TEST_F(StartupTest, FilesAreWrittenOnlyAsPlainNamesInTheFolder) {
  const std::filesystem::path folder = pageobjects::TempFolder();
  const std::vector<uint8_t> bytes = {1, 2, 3};
  for (const char* name : {"../escape", "a/b", "..", ""})
    EXPECT_THROW(pageobjects::WriteFileInFolder(folder, name, bytes), std::runtime_error) << name;
  EXPECT_EQ(pageobjects::WriteFileInFolder(folder, "plain.bin", bytes), folder / "plain.bin");
  EXPECT_EQ(pageobjects::FileSizeOf(folder / "plain.bin"), 3);
}

}  // namespace
}  // namespace viewertest
