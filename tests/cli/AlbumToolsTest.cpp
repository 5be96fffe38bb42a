// `ebk pack`, `ebk extract` and `ebk salvage`, run as the user runs them, on albums made by the
// album writer and on the demo album.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "EbkProgram.h"
#include "album/AlbumSource.h"
#include "album/AlbumWriter.h"
#include "album/BlockIndex.h"
#include "album/CodePage.h"
#include "album/FlashControlData.h"
#include "album/HeaderBlock.h"
#include "album/ObjectModels.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectStreamWriter.h"
#include "album/PageBlock.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "gfx/Gif.h"
#include "gfx/Jpeg.h"
#include "gfx/Png.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

using clitest::BuildDir;
using clitest::DemoAlbum;
using Result = clitest::EbkResult;
using clitest::ReadBytes;
using clitest::WriteBytes;
using clitest::WriteText;

// Runs the tests in a scratch folder of their own, named after the process id and the test, so
// that test processes running at the same time do not share files. The tests drive the program
// through Ebk and build their file names with Path.
class AlbumToolsTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("ebk-tools-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    // A failed test leaves its folder behind, and process ids come round again. Old files must go
    // first, because some tests check that a file is absent or list the whole folder.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // HasFailure also counts failed EXPECT lines, so the files of a failed test stay for looking
    // at, while a passed or skipped test removes its folder.
    if (!HasFailure()) fs::remove_all(dir_);
  }

  static Result Ebk(const std::vector<std::string>& args) { return clitest::RunEbk(args); }

  // Joins the name to the scratch folder and creates nothing. The name may reach into a subfolder,
  // as "parts/manifest.json" does.
  fs::path Path(const std::string& name) const { return dir_ / name; }

  fs::path dir_;
};

// Makes a picture that depends on nothing but its arguments. The seed shifts the three channels by
// different amounts, and the masks wrap them at 256: the corner pixel is (40, 90, 1) for seed 1
// and (120, 14, 3) for seed 3, since 270 wraps to 14. Different seeds therefore let a test notice
// swapped pictures.
gfx::Bitmap Painted(int width, int height, int seed) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.Set(
          x, y,
          gfx::MakePixel((x * 7 + seed * 40) & 0xFF, (y * 5 + seed * 90) & 0xFF, (x + y + seed) & 0xFF));
  return bitmap;
}

// The compressed bytes matter as much as the pixels: tests keep them and compare them with what
// comes back from an album, which shows that a JPEG file was stored without being encoded again.
Bytes Jpeg(int width, int height, int seed) {
  return gfx::EncodeJpeg(Painted(width, height, seed), 85);
}

// ---- Reading albums back with the album library ----

struct ReadAlbum {
  // The order of these three members matters. C++ initialises members in the order they are
  // declared, and the index is read from the source, and the header from both.
  album::AlbumSource source;
  album::BlockIndex index;
  album::HeaderBlock header;

  // Opening does the reading of the index and header at once, so an album object that exists has
  // both. Page blocks are read later, on request.
  explicit ReadAlbum(const fs::path& path)
      : source(album::AlbumSource::FromFile(path)),
        index(album::ReadBlockIndex(source)),
        header(album::ReadHeaderBlock(source, index)) {}

  // Reads the block anew at each call and keeps nothing, so a caller that needs several values
  // from one page does better to hold the result.
  album::PageBlock Page(int page) const { return album::ReadPageBlock(source, index, page); }
  // Records count from 0 here, while the program's messages and file names count them from 1. An
  // index out of range, a negative one included, makes at() throw, which fails the test instead of
  // reading past the list.
  Bytes Record(int page, int record) const {
    return album::ReadObjectRecord(source, Page(page).records.at(static_cast<size_t>(record)));
  }
  // Nothing here compares Model with the record's type name, so the caller must ask for the type
  // that the record holds.
  template <class Model>
  Model Object(int page, int record) const {
    Model model;
    album::ReadObjectStream(Record(page, record), model);
    return model;
  }
};

// Two albums hold the same: settings, media, pages, records, object names and every stored
// property value (stored forms, such as a text's tag, may differ).
void ExpectEquivalent(const fs::path& expectedPath, const fs::path& actualPath) {
  // Both albums are read through the same library code, so this compares what a reader sees and
  // not the bytes of the files. A caller that needs equal bytes must compare the files as well.
  const ReadAlbum expected(expectedPath), actual(actualPath);
  EXPECT_EQ(expected.header.settings, actual.header.settings);
  // The settings are compared above as a whole. The remaining header items are compared as raw
  // bytes, from the turn sound up to the count, so an item missing from one album shows as a
  // difference.
  for (int item = album::kItemTurnSound; item < album::kHeaderItemCount; ++item) {
    const auto i = static_cast<album::HeaderItem>(item);
    EXPECT_EQ(album::ReadHeaderItem(expected.source, expected.header, i),
              album::ReadHeaderItem(actual.source, actual.header, i))
        << "header item " << item;
  }
  // The page loop uses one count for both albums, so a difference must stop here. ASSERT leaves
  // this function but not the test that called it, which goes on with its next line.
  ASSERT_EQ(expected.index.PageCount, actual.index.PageCount);
  for (int page = 0; page < expected.index.PageCount; ++page) {
    const album::PageBlock a = expected.Page(page), b = actual.Page(page);
    EXPECT_EQ(a.record, b.record) << "page " << page;
    ASSERT_EQ(a.records.size(), b.records.size()) << "page " << page;
    for (size_t r = 0; r < a.records.size(); ++r) {
      // Comparing the kinds and not the spelling lets a name in other capitals, such as the
      // fixture's OTLABEL, count as the same. A name that is not recognised gives an empty value.
      const auto type = album::ObjectTypeFromName(a.records[r].typeName);
      EXPECT_EQ(type, album::ObjectTypeFromName(b.records[r].typeName)) << "page " << page << " record " << r;
      // Two different unknown names would both give an empty value and pass the comparison above,
      // so for these the text itself must match.
      if (!type) {
        EXPECT_EQ(a.records[r].typeName, b.records[r].typeName);
      }
      const Bytes bytesA = album::ReadObjectRecord(expected.source, a.records[r]);
      const Bytes bytesB = album::ReadObjectRecord(actual.source, b.records[r]);
      auto modelA = type ? album::MakeObjectModel(*type) : nullptr;
      // There is no model when the name is unknown or when its kind has none. Such a record cannot
      // be compared by property, so its bytes must be identical.
      if (!modelA) {
        EXPECT_EQ(bytesA, bytesB) << "page " << page << " record " << r;
        continue;
      }
      // A model for the first record means that the type is known, so it may be dereferenced. The
      // second record is read as the same type, even if the check of the types above has failed.
      auto modelB = album::MakeObjectModel(*type);
      album::ReadObjectStream(bytesA, *modelA);
      album::ReadObjectStream(bytesB, *modelB);
      EXPECT_EQ(modelA->Name, modelB->Name);
      for (const auto& def : modelA->Properties().Defs()) {
        // A property without a getter gives no value to compare.
        if (!def.get) continue;
        EXPECT_TRUE(album::SamePropertyValue(def.get(*modelA), def.get(*modelB)))
            << "page " << page << " record " << r << " property " << def.name;
      }
    }
  }
}

// ---- An album with every kind of record and some unusual stored values ----

album::TPageImage FixtureImage() {
  // Both picture properties are filled, with pictures of different sizes and seeds, so a mix-up of
  // the two shows. They are extracted as p001-1.jpg and p001-1-BgPicture.jpg.
  album::TPageImage image;
  image.Name = "Photo";
  image.Left = 3, image.Top = 40, image.Width = 300, image.Height = 200;
  image.Picture = album::Picture(Jpeg(60, 40, 1));
  image.BgPicture = album::Picture(Jpeg(8, 8, 2));
  image.BgMode = album::TBackgroundMode::bmStretched;
  image.ExactTiming = false;
  image.Style = 113;
  image.Step = 7;
  image.FrameColor = album::RgbColour(1, 2, 3);
  // Text in the models is held as code page 936 bytes while this source is UTF-8, so Chinese text
  // must be converted before it is assigned.
  image.Hint = album::Cp936FromUtf8("图片");
  image.URL = "https://example.org/";
  return image;
}

album::TPageLabel FixtureLabel() {
  album::TPageLabel label;
  label.Name = "Caption";
  // The last line is empty on purpose of the comparison: a list of three lines must come back as
  // three, not as two.
  label.Text.Lines = {album::Cp936FromUtf8("你好，世界"), "second line", ""};
  label.Font.Name = album::Cp936FromUtf8("宋体");
  label.Font.Style = album::kFsBold | album::kFsItalic;
  label.Font.Color = album::kClWindowText;
  label.Font.Charset = 134;
  label.Text.Alignment = album::TAlignment::taRightJustify;
  label.Text.FontEffect.Shadow.Enabled = true;
  label.Text.FontEffect.Shadow.Color = album::RgbColour(200, 10, 30);
  label.Text.FontEffect.Gradual.Enabled = true;
  label.Text.FontEffect.Gradual.Style = album::TGradualStyle::gsCenterToTB;
  // The texture and the background further down are two pictures inside one record, which is why
  // their file names carry the whole property path, as in p001-2-Text.BackGround.jpg.
  label.Text.FontEffect.Texture.Picture = album::Picture(Jpeg(16, 16, 3));
  label.Text.FontEffect.Angle = -30;
  label.Text.BackGround = album::Picture(Jpeg(10, 12, 4));
  label.URL = "7";
  return label;
}

// Builds four pages: front cover, an inner page with seven records, a page of kind 5 and the back
// cover. Tests refer to the inner page's records by position, in file names and in manifest
// entries, so a record added or moved here changes what they must expect.
album::AlbumContent FixtureAlbum() {
  album::AlbumContent content;
  content.header.settings.AutoTurn = 0;
  content.header.settings.SlideInterval = 9;
  content.header.settings.PageNumberPosition = 1;
  content.header.settings.ReservedText292 = album::MakeShortText(album::Cp936FromUtf8("相册"));
  // The smallest sound that still has a wave file's opening: the length field, low byte first,
  // says 4, the size of the "WAVE" that follows. It is extracted as turn.wav.
  content.header.turnSound = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
  // Picture 4 stays empty so that the extraction test can check that an absent item gives no file.
  // The others differ in width, 20 to begin with and one more at each step, so exchanged items
  // would be noticed.
  for (size_t i = 0; i < content.header.pictures.size(); ++i)
    if (i != 4) content.header.pictures[i] = Jpeg(20 + static_cast<int>(i), 30, static_cast<int>(i));
  content.pages.push_back({album::TPageRecord{500, 400, album::kFrontCoverKind, {}}, {}});
  album::PageContent inner{album::TPageRecord{500, 400, album::kInnerPageKind, {1, 2, 3}}, {}};
  inner.records.push_back(album::MakeRecord(album::TObjectType::otImage, FixtureImage()));
  // The type name is in capitals, unlike the otLabel that pack writes, to check that reading does
  // not depend on the spelling.
  inner.records.push_back({"OTLABEL", album::WriteObjectStream(FixtureLabel())});
  album::TPageFlash flash;
  flash.Name = "Movie";
  flash.ControlData = album::MakeFlashControlData(u"C:\\clips\\intro.swf");
  // The length field in bytes 4 to 7 of a Flash file counts the whole file. It says 12 here, which
  // is the size of this array, so keep the two in step.
  const Bytes movie = {'F', 'W', 'S', 6, 12, 0, 0, 0, 1, 2, 3, 4};
  // One movie makes two records, the Flash object and then the stream with the movie's bytes. They
  // are records 3 and 4 of this page.
  for (auto& record : album::MakeFlashRecords(flash, movie)) inner.records.push_back(record);
  // A text stored as plain bytes that are not valid code page 936 comes back as the same bytes.
  album::ObjectStreamWriter raw;
  // This stream is written by hand to store a text in a form of the test's choosing. The order is
  // fixed by the format: signature, class name, object name, then the properties. The first
  // EndList closes the properties, the second the empty list of child objects.
  raw.WriteSignature();
  raw.WriteShortString("TPageImage");
  raw.WriteShortString("Odd");
  raw.WritePropertyName("FileName");
  raw.WriteString("\x81\x30\xFF");
  raw.EndList();
  raw.EndList();
  inner.records.push_back({"otImage", raw.Take()});
  // These two records hold arbitrary bytes without an object stream. They must pass through as
  // they are, and are extracted as p001-6.bin and p001-7.bin.
  inner.records.push_back({"otMovie", Bytes{1, 2, 3}});
  inner.records.push_back({"otSomethingElse", Bytes{9, 9}});
  content.pages.push_back(inner);
  content.pages.push_back({album::TPageRecord{500, 400, 5, {}}, {}});  // a kind only the viewer's rule names
  content.pages.push_back({album::TPageRecord{500, 400, album::kBackCoverKind, {}}, {}});
  return content;
}

// ---- Pack from a folder ----

TEST_F(AlbumToolsTest, PackedFolderIsSoundAndHoldsThePicturesInNaturalOrder) {
  const fs::path folder = Path("photos");
  fs::create_directories(folder);
  // Named so that plain byte order would differ from natural order.
  const Bytes jpegs[] = {Jpeg(400, 300, 1), Jpeg(300, 400, 2), Jpeg(640, 480, 3)};
  WriteBytes(folder / "2.jpg", jpegs[0]);
  WriteBytes(folder / "10.JPG", jpegs[1]);
  WriteBytes(folder / "photo 1.jpeg", jpegs[2]);
  const gfx::Bitmap png = Painted(120, 90, 5);
  WriteBytes(folder / "3.png", gfx::EncodePng(png));
  gfx::GifAnimation gif;
  gif.AddFrame(Painted(80, 60, 6), 0);
  WriteBytes(folder / "4.gif", gif.Encode());
  const Bytes cover = Jpeg(467, 594, 7);
  // A picture named cover goes to the album's header and gets no page of its own, which the page
  // count below relies on.
  WriteBytes(folder / "cover.jpg", cover);
  WriteText(folder / "notes.txt", "not a picture");
  const ReadAlbum demo(DemoAlbum());
  const Bytes music = album::ReadHeaderItem(demo.source, demo.header, album::kItemMusic);
  WriteBytes(folder / "music.mp3", music);

  const fs::path out = Path("photos.ebk");
  const Result pack = Ebk({"pack", folder.string(), "-o", out.string(), "--style", "Fade"});
  ASSERT_EQ(pack.exitCode, 0) << pack.err;
  const Result check = Ebk({"check", out.string()});
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  const Result info = Ebk({"info", "--json", out.string()});
  EXPECT_EQ(info.exitCode, 0) << info.err;
  // Five pictures make five inner pages, and the front and back covers bring the count to 7. The
  // cover picture, the text file and the music add no page.
  EXPECT_NE(info.out.find("\"pageCount\": 7"), std::string::npos) << info.out;

  const ReadAlbum packed(out);
  ASSERT_EQ(packed.index.PageCount, 7);
  EXPECT_EQ(packed.Page(0).record.PageKind, album::kFrontCoverKind);
  EXPECT_EQ(packed.Page(6).record.PageKind, album::kBackCoverKind);
  EXPECT_EQ(album::ReadHeaderItem(packed.source, packed.header, album::kItemCoverPicture), cover);
  EXPECT_EQ(album::ReadHeaderItem(packed.source, packed.header, album::kItemMusic), music);
  // JPEG files byte for byte, in natural order: 2, 3, 4, 10, photo 1.
  EXPECT_EQ(packed.Object<album::TPageImage>(1, 0).Picture.Compressed(), jpegs[0]);
  // 10.JPG is on page 4, after 2, 3 and 4. In plain byte order it would come first, on page 1. The
  // capital extension also shows that extensions are matched in either case.
  EXPECT_EQ(packed.Object<album::TPageImage>(4, 0).Picture.Compressed(), jpegs[1]);
  EXPECT_EQ(packed.Object<album::TPageImage>(5, 0).Picture.Compressed(), jpegs[2]);
  EXPECT_EQ(packed.Object<album::TPageImage>(4, 0).FileName, "10.JPG");
  // The PNG and the GIF became JPEG pictures of the same size.
  for (auto [page, width, height] : {std::tuple{2, 120, 90}, std::tuple{3, 80, 60}}) {
    const auto image = packed.Object<album::TPageImage>(page, 0);
    EXPECT_EQ(image.Picture.Width(), width) << page;
    EXPECT_EQ(image.Picture.Height(), height) << page;
  }
  // Every picture fits the page less its margins, undistorted, with the chosen style.
  const album::TPageRecord record = packed.Page(1).record;
  for (int page = 1; page <= 5; ++page) {
    const auto image = packed.Object<album::TPageImage>(page, 0);
    EXPECT_TRUE(image.Stretch);
    EXPECT_EQ(image.Style, 118) << "Fade";
    // The right edge may reach 94 percent of the page's width, and one pixel more for rounding. On
    // a page 500 wide that is 471.
    EXPECT_LE(image.Left + image.Width, record.PageWidth * 94 / 100 + 1) << page;
    EXPECT_LE(image.Top + image.Height, record.PageHeight * 94 / 100 + 1) << page;
    // Sizes are whole pixels, so the shape cannot match exactly. A picture of 400 by 300 has the
    // ratio 1.333 and may be placed with a ratio from about 1.323 to 1.343.
    EXPECT_NEAR(static_cast<double>(image.Width) / image.Height,
                static_cast<double>(image.Picture.Width()) / image.Picture.Height(), 0.01)
        << page;
  }
}

// ---- Extract, pack again ----

TEST_F(AlbumToolsTest, ExtractThenPackGivesTheSameAlbum) {
  const fs::path fixture = Path("fixture.ebk");
  album::WriteAlbumFile(fixture, FixtureAlbum());
  // The demo album again byte for byte; the fixture, whose stored forms the writer does not
  // all make, with the same values.
  for (const fs::path& original : {DemoAlbum(), fixture}) {
    const fs::path folder = Path(original.stem().string() + "-parts");
    const fs::path rebuilt = Path(original.stem().string() + "-rebuilt.ebk");
    const Result extract = Ebk({"extract", original.string(), folder.string()});
    ASSERT_EQ(extract.exitCode, 0) << extract.err;
    const Result pack = Ebk({"pack", (folder / "manifest.json").string(), "-o", rebuilt.string()});
    ASSERT_EQ(pack.exitCode, 0) << pack.err;
    ExpectEquivalent(original, rebuilt);
    if (original == DemoAlbum()) {
      EXPECT_EQ(ReadBytes(original), ReadBytes(rebuilt));
    }
  }
  // The file names are the tool's own, with extensions checked against the bytes.
  const fs::path folder = Path("fixture-parts");
  // A name is made of the page counted from 0, the record counted from 1 and, for a further
  // picture or data property, the property's path. Record 4 is the movie's stream. Record 5, the
  // object named Odd, has no picture and so no file is expected of it.
  for (const char* name :
       {"p001-1.jpg", "p001-1-BgPicture.jpg", "p001-2-Text.BackGround.jpg",
        "p001-2-Text.FontEffect.Texture.Picture.jpg", "p001-3-ControlData.bin", "p001-4.swf", "p001-6.bin",
        "p001-7.bin", "turn.wav", "cover.jpg", "manifest.json"})
    EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
  EXPECT_FALSE(fs::exists(folder / "unused.jpg")) << "an absent item stays absent";
  const Bytes text = ReadBytes(folder / "manifest.json");
  const auto manifest = nlohmann::json::parse(text.begin(), text.end());
  // The entry has index 3 although the object is the fifth record: the Flash object and its movie
  // stream share one manifest entry. Bytes that are no valid text are written as hex digits, so 81
  // 30 FF becomes "8130ff".
  EXPECT_EQ(manifest["pages"][1]["objects"][3]["FileName"], nlohmann::json::parse(R"({"cp936": "8130ff"})"));
}

TEST_F(AlbumToolsTest, ExtractReadsAnAlbumAtTheEndOfAnotherFile) {
  // Puts 4096 bytes that belong to no album in front of the demo album. Packing the extracted
  // parts must give the demo album alone, so none of those leading bytes may be carried along.
  Bytes program(4096, 0x90);
  const Bytes album = ReadBytes(DemoAlbum());
  program.insert(program.end(), album.begin(), album.end());
  WriteBytes(Path("viewer.exe"), program);
  const Result extract = Ebk({"extract", Path("viewer.exe").string(), Path("parts").string()});
  ASSERT_EQ(extract.exitCode, 0) << extract.err;
  EXPECT_EQ(Ebk({"pack", Path("parts/manifest.json").string(), "-o", Path("again.ebk").string()}).exitCode,
            0);
  EXPECT_EQ(ReadBytes(Path("again.ebk")), album);
}

// Every picture file holds the bytes a full read of its record gives, and a record whose object
// stream is damaged stops the extraction with the page and record named.
TEST_F(AlbumToolsTest, ExtractWritesEachPictureAsStoredAndNamesADamagedRecord) {
  const fs::path fixture = Path("fixture.ebk");
  album::WriteAlbumFile(fixture, FixtureAlbum());
  ASSERT_EQ(Ebk({"extract", fixture.string(), Path("parts").string()}).exitCode, 0);
  const Bytes text = ReadBytes(Path("parts/manifest.json"));
  const auto manifest = nlohmann::json::parse(text.begin(), text.end());
  const album::AlbumSource source = album::AlbumSource::FromFile(fixture);
  const album::BlockIndex index = album::ReadBlockIndex(source);
  const album::PageBlock inner = album::ReadPageBlock(source, index, 1);
  album::TPageImage image;
  album::TPageLabel label;
  album::ReadObjectStream(album::ReadObjectRecord(source, inner.records[0]), image);
  album::ReadObjectStream(album::ReadObjectRecord(source, inner.records[1]), label);
  const auto& objects = manifest["pages"][1]["objects"];
  // The second half of each pair points into image and label, which must live until the loop below
  // has ended. The names come from the manifest, so the test follows whatever file the program
  // chose.
  const std::pair<nlohmann::json, const album::Picture*> pictures[] = {
      {objects[0]["Picture"], &image.Picture},
      {objects[0]["BgPicture"], &image.BgPicture},
      {objects[1]["Text.BackGround"], &label.Text.BackGround},
      {objects[1]["Text.FontEffect.Texture.Picture"], &label.Text.FontEffect.Texture.Picture}};
  for (const auto& [name, picture] : pictures) {
    // Asking a JSON value that is not a string for a string would throw, so a missing entry is
    // stopped here with a readable failure.
    ASSERT_TRUE(name.is_string()) << name;
    EXPECT_EQ(ReadBytes(Path("parts") / name.get<std::string>()), picture->Compressed()) << name;
  }

  // The label's stream with a picture length past its end.
  Bytes damaged = ReadBytes(fixture);
  // The record's offset is used as a position in the file, which holds because the fixture album
  // begins at the file's first byte.
  const auto stream = damaged.begin() + static_cast<std::ptrdiff_t>(inner.records[1].bytes.offset);
  const std::string jpegClass = "TJPEGImage";
  // The label holds two JPEG pictures, and the search stops at the first class name. That is the
  // background's, which is why the error below names Text.BackGround.Data and not the texture.
  const auto at =
      std::search(stream, stream + inner.records[1].bytes.size, jpegClass.begin(), jpegClass.end());
  ASSERT_NE(at, stream + inner.records[1].bytes.size);
  // The class name is followed by a length of four bytes, low byte first. Setting the last one to
  // 0x7F makes the length at least 2130706432, far past the end of the stream yet still positive
  // as a signed number.
  at[static_cast<std::ptrdiff_t>(jpegClass.size()) + 3] = 0x7F;
  WriteBytes(Path("damaged.ebk"), damaged);
  const Result result = Ebk({"extract", Path("damaged.ebk").string(), Path("damaged-parts").string()});
  EXPECT_EQ(result.exitCode, 1);
  // The message counts pages from 0 but records from 1, so records[1] of the inner page is "record
  // 2".
  EXPECT_NE(result.err.find("page 1 (block 2), record 2"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Text.BackGround.Data"), std::string::npos) << result.err;
}

// ---- A manifest written by hand ----

TEST_F(AlbumToolsTest, ManifestWithEveryObjectKind) {
  WriteBytes(Path("photo.png"), gfx::EncodePng(Painted(50, 40, 1)));
  WriteBytes(Path("tex.jpg"), Jpeg(8, 8, 2));
  WriteBytes(Path("clip.swf"), Bytes{'F', 'W', 'S', 6, 10, 0, 0, 0, 0, 0});
  WriteBytes(Path("raw.bin"), Bytes{1, 2, 3, 4});
  // The pages give no kind, so it follows from their place: the first becomes the front cover, the
  // last the back cover and the one between an inner page.
  WriteText(Path("album.json"), R"({
    "settings": {"AutoTurn": 0, "SlideInterval": 3, "PageNumberPosition": 2},
    "pages": [
      {"width": 600, "height": 450},
      {"width": 600, "height": 450, "objects": [
        {"type": "picture", "name": "P1", "Left": 10, "Top": 20, "Width": 100, "Height": 80,
         "Picture": "photo.png", "Style": "Fade", "Stretch": true, "FrameColor": "#102030", "URL": "3"},
        {"type": "label", "name": "L1", "Left": 5, "Top": 300, "Text.Lines.Strings": ["晨曦", "dawn"],
         "Font.Name": "宋体", "Font.Height": -16, "Font.Style": ["fsBold", "fsUnderline"],
         "Font.Color": "clRed", "Text.Alignment": "taCenter", "Text.FontEffect.Shadow.Enabled": true,
         "Text.FontEffect.Texture.Picture": "tex.jpg"},
        {"type": "flash", "name": "F1", "Width": 200, "Height": 150, "movie": "clip.swf"},
        {"type": "otMovie", "file": "raw.bin"}
      ]},
      {"width": 600, "height": 450}
    ]
  })");
  const Result pack = Ebk({"pack", Path("album.json").string(), "-o", Path("hand.ebk").string()});
  ASSERT_EQ(pack.exitCode, 0) << pack.err;
  EXPECT_EQ(Ebk({"check", Path("hand.ebk").string()}).exitCode, 0);

  const ReadAlbum album(Path("hand.ebk"));
  EXPECT_EQ(album.header.settings.AutoTurn, 0);
  EXPECT_EQ(album.header.settings.SlideInterval, 3);
  EXPECT_EQ(album.header.settings.PageNumberPosition, 2);
  EXPECT_EQ(album.header.settings.MarginTop, 3) << "a setting not given keeps its usual value";
  // The manifest names neither skins nor music. The cover picture is filled in by the program,
  // while the music stays empty.
  EXPECT_GT(album.header.items[album::kItemCoverPicture].size, 0) << "a default skin";
  EXPECT_EQ(album.header.items[album::kItemMusic].size, 0);
  ASSERT_EQ(album.index.PageCount, 3);
  EXPECT_EQ(album.Page(0).record.PageKind, album::kFrontCoverKind);
  EXPECT_EQ(album.Page(1).record.PageKind, album::kInnerPageKind);
  EXPECT_EQ(album.Page(2).record.PageKind, album::kBackCoverKind);

  const album::PageBlock page = album.Page(1);
  std::vector<std::string> types;
  for (const auto& record : page.records) types.push_back(record.typeName);
  // Four objects give five records, because the Flash object is followed by its movie stream. The
  // raw record therefore has index 4.
  EXPECT_EQ(types, (std::vector<std::string>{"otImage", "otLabel", "otFlash", "otFlashStream", "otMovie"}));

  const auto image = album.Object<album::TPageImage>(1, 0);
  EXPECT_EQ(image.Name, "P1");
  EXPECT_EQ((std::vector<int>{image.Left, image.Top, image.Width, image.Height}),
            (std::vector<int>{10, 20, 100, 80}));
  EXPECT_EQ(image.Style, 118);
  EXPECT_TRUE(image.Stretch);
  // The manifest writes colours with red first, so "#102030" is red 0x10, green 0x20 and blue
  // 0x30.
  EXPECT_EQ(image.FrameColor, album::RgbColour(0x10, 0x20, 0x30));
  EXPECT_EQ(image.URL, "3");
  EXPECT_EQ(image.Picture.Width(), 50) << "the PNG became a JPEG picture";

  const auto label = album.Object<album::TPageLabel>(1, 1);
  EXPECT_EQ(label.Text.Lines, (std::vector<std::string>{album::Cp936FromUtf8("晨曦"), "dawn"}));
  EXPECT_EQ(label.Font.Name, album::Cp936FromUtf8("宋体"));
  EXPECT_EQ(label.Font.Height, -16);
  EXPECT_EQ(label.Font.Style, album::kFsBold | album::kFsUnderline);
  EXPECT_EQ(label.Font.Color, album::RgbColour(255, 0, 0));
  EXPECT_EQ(label.Text.Alignment, album::TAlignment::taCenter);
  EXPECT_TRUE(label.Text.FontEffect.Shadow.Enabled);
  // A JPEG file goes in byte for byte. The PNG above had to be encoded anew, so for that one
  // nothing more than the width is compared.
  EXPECT_EQ(label.Text.FontEffect.Texture.Picture.Compressed(), ReadBytes(Path("tex.jpg")));

  const auto flash = album.Object<album::TPageFlash>(1, 2);
  // The control data keeps the movie's name as the manifest gives it, without the folder it was
  // found in.
  EXPECT_EQ(album::MoviePathFromControlData(flash.ControlData), u"clip.swf");
  EXPECT_EQ(album.Record(1, 3), ReadBytes(Path("clip.swf")));
  EXPECT_EQ(album.Record(1, 4), ReadBytes(Path("raw.bin")));
}

TEST_F(AlbumToolsTest, MalformedManifestsGiveErrorsNamingTheField) {
  WriteBytes(Path("p.jpg"), Jpeg(10, 10, 1));
  // Opens a page and its object list. A case adds one object and then closes the list, the page,
  // the page array and the manifest, so the object under test is pages[0].objects[0].
  const std::string page = R"({"width": 600, "height": 450, "objects": [)";
  struct Case {
    std::string manifest;
    std::string expected;  // in the error line
  };
  // Expected texts are parts of the error line, so some give just the field. In the first case the
  // error is at the second comma: two spaces, the brace, "width" in quotes, the colon, a space and
  // 600 fill columns 1 to 15, and the commas stand in columns 16 and 17.
  const std::vector<Case> cases{
      {"{\"pages\": [\n  {\"width\": 600,,}\n]}", "line 2, column 17"},
      {R"({"pages": [{"width": 600, "height": 450, "colour": 1}]})", "pages[0].colour: unknown entry"},
      {R"({"pages": [{"height": 450}]})", "pages[0].width: missing"},
      {R"({"pages": [{"width": "wide", "height": 450}]})", "pages[0].width: expected a whole number"},
      {R"({"pages": [{"width": 600, "height": 450, "kind": "middle"}]})", "pages[0].kind"},
      {R"({"settings": {"AutoTurn": 300}, "pages": []})", "settings.AutoTurn: 300 is outside 0 .. 255"},
      {R"({"skins": {"cover": "missing.jpg"}, "pages": []})", "skins.cover: cannot read"},
      {R"({"version": 2, "pages": []})", "version"},
      {R"({"pages": )"
       "[" +
           page + R"({"name": "x"}]}]})",
       "pages[0].objects[0].type: missing"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "picture", "Picture": "nope.jpg"}]}]})",
       "pages[0].objects[0].Picture: cannot read"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "picture", "Style": "Spin"}]}]})",
       "pages[0].objects[0].Style: no transition style is named \"Spin\""},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "picture", "Style": 400}]}]})",
       "pages[0].objects[0].Style: 400 is outside 0 .. 171"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "picture", "Colour": 1}]}]})",
       "pages[0].objects[0].Colour: TPageImage has no property \"Colour\""},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "picture", "Stretch": "yes"}]}]})",
       "pages[0].objects[0].Stretch: expected true or false"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "label", "Text.Alignment": "middle"}]}]})",
       "pages[0].objects[0].Text.Alignment: \"middle\" is not one of taLeftJustify"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "label", "Font.Style": ["fsBold", "fsShiny"]}]}]})",
       "pages[0].objects[0].Font.Style[1]"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "label", "Font.Color": "#12345"}]}]})",
       "pages[0].objects[0].Font.Color"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "label", "Text.Lines.Strings": ["ok", "🙂"]}]}]})",
       "pages[0].objects[0].Text.Lines.Strings[1]: \"🙂\" holds characters"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "label", "name": "1st"}]}]})",
       "pages[0].objects[0].name"},
      {R"({"pages": )"
       "[" +
           page + R"({"type": "ot Movie", "file": "p.jpg"}]}]})",
       "pages[0].objects[0].type"},
  };
  // The cases share one output path, so an album left by one case would also fail the cases after
  // it.
  const fs::path manifest = Path("manifest.json"), out = Path("out.ebk");
  for (const Case& c : cases) {
    WriteText(manifest, c.manifest);
    const Result result = Ebk({"pack", manifest.string(), "-o", out.string()});
    EXPECT_EQ(result.exitCode, 1) << c.manifest;
    EXPECT_NE(result.err.find(manifest.string()), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(c.expected), std::string::npos) << c.manifest << "\n" << result.err;
    EXPECT_FALSE(fs::exists(out)) << "a failed pack leaves no album behind";
  }
  // Runs after the last case and looks at names in the scratch folder, so that a partly written
  // file left by a failed pack is noticed too.
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

// ---- A self-contained viewer ----

// Runs the program with the viewer's debug output on until it says which album it opened, then
// ends it; returns that line.
std::string OpenedAlbumLine(const fs::path& program, const fs::path& scratch) {
  // The child's error output goes to a file that the parent reads again and again. With a file
  // there is no pipe that could fill up and hold the viewer back.
  const fs::path err = scratch / "viewer-stderr.txt";
  const pid_t child = fork();
  if (child == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("EBKVIEW_DEBUG", "1", 1);
    setenv("TMPDIR", scratch.c_str(), 1);  // its own temporary folder and close socket
    // Must come before execl, since the new program inherits the open stream. The child leaves
    // with _exit on failure, because a normal exit would flush buffers copied from the test
    // process and run its exit handlers.
    if (!freopen(err.c_str(), "w", stderr)) _exit(127);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string line;
  // Waits up to two minutes, 2400 turns of 50 milliseconds, and stops as soon as the line is
  // found. If it does not come, the function ends the viewer and returns an empty string.
  for (int waited = 0; waited < 2400 && line.empty(); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Bytes text = ReadBytes(err);
    const std::string s(text.begin(), text.end());
    const size_t at = s.find("ebkview: opened ");
    // The file may be read while the viewer is still writing, so the line counts as complete once
    // its newline is there.
    if (at != std::string::npos && s.find('\n', at) != std::string::npos)
      line = s.substr(at, s.find('\n', at) - at);
    // WNOHANG makes this a question and not a wait. When the child has ended it is also reaped
    // here, so returning at once is right: there is nothing left to signal.
    if (waitpid(child, nullptr, WNOHANG) == child) return "ended early: " + s;
  }
  // Asks the viewer to end and gives it up to five seconds, 100 turns of 50 milliseconds, before
  // it is killed.
  kill(child, SIGTERM);
  int status = 0;
  for (int waited = 0; waited < 100 && waitpid(child, &status, WNOHANG) == 0; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Returns 0 just when the child is still running. If the loop above has already reaped it,
  // waitpid gives -1 here and no signal is sent to a process id that may belong to another process
  // by now.
  if (waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  return line;
}

TEST_F(AlbumToolsTest, ExeOpensItsOwnAlbum) {
  const fs::path viewer = BuildDir() / "src" / "viewer" / "ebkview";
  // The viewer may be left out of a build, and then this test is skipped and not failed.
  if (!fs::exists(viewer)) GTEST_SKIP() << "the viewer is not built";
  const fs::path folder = Path("photos");
  fs::create_directories(folder);
  for (int i = 0; i < 3; ++i) WriteBytes(folder / (std::to_string(i) + ".jpg"), Jpeg(300, 200, i));
  const fs::path exe = Path("my-album");
  // The viewer is found beside ebk in the build tree; the demo album it carries is left out.
  const Result pack = Ebk({"pack", folder.string(), "--exe", exe.string()});
  ASSERT_EQ(pack.exitCode, 0) << pack.err;
  EXPECT_EQ(fs::status(exe).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  EXPECT_LT(fs::file_size(exe), fs::file_size(viewer) + fs::file_size(Path("photos/0.jpg")) * 3 + 200000);
  EXPECT_EQ(Ebk({"check", exe.string()}).exitCode, 0);
  // Three photographs and two covers make five pages. /proc/self/exe is Linux's name for the
  // running program's own file, so the line shows that the album came out of the executable
  // itself.
  EXPECT_EQ(OpenedAlbumLine(exe, dir_), "ebkview: opened /proc/self/exe, 5 pages");
}

// ---- Salvage ----

struct DemoPictures {
  std::vector<Bytes> pictures;  // the photograph of each inner page, in page order
  std::vector<int64_t> pageEnds;
};

// Reads the undamaged demo album for comparison. It relies on the first record of each inner page
// being its photograph.
DemoPictures ReadDemoPictures() {
  const ReadAlbum demo(DemoAlbum());
  DemoPictures result;
  // Runs from 1 to the page before the last, which leaves out the two covers. Entry i of both
  // lists therefore belongs to page i + 1.
  for (int page = 1; page + 1 < demo.index.PageCount; ++page) {
    result.pictures.push_back(demo.Object<album::TPageImage>(page, 0).Picture.Compressed());
    const auto block = demo.Page(page);
    // The position just after the page's last byte. A page is whole in a cut file when this is not
    // greater than the cut.
    result.pageEnds.push_back(block.blockStart + block.blockSize);
  }
  return result;
}

TEST_F(AlbumToolsTest, SalvageOfACutAlbumRecoversItsPictures) {
  const Bytes whole = ReadBytes(DemoAlbum());
  const DemoPictures demo = ReadDemoPictures();
  for (double fraction : {0.7, 0.9, 0.9999}) {
    // The cut differs for each fraction and is part of the folder's name, so pictures rescued in
    // one round cannot be counted in the next. The damaged file and the packed album are
    // overwritten.
    const size_t cut = static_cast<size_t>(static_cast<double>(whole.size()) * fraction);
    const fs::path damaged = Path("cut.ebk"), folder = Path("rescued-" + std::to_string(cut));
    WriteBytes(damaged, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
    const Result salvage = Ebk({"salvage", damaged.string(), folder.string()});
    ASSERT_EQ(salvage.exitCode, 0) << salvage.err;
    EXPECT_TRUE(fs::is_regular_file(folder / "report.txt"));

    // Every picture whose page lies wholly before the cut comes back whole, in its page.
    std::vector<Bytes> recovered;
    // Collects the rescued pictures by content, because the check is whether the bytes came back
    // and not what the files are called.
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".jpg") recovered.push_back(ReadBytes(entry.path()));
    size_t expected = 0;
    for (size_t i = 0; i < demo.pictures.size(); ++i) {
      // A page that reaches past the cut is not demanded, though it may be rescued in part. One
      // that ends exactly at the cut is complete and must be found.
      if (demo.pageEnds[i] > static_cast<int64_t>(cut)) continue;
      ++expected;
      EXPECT_NE(std::find(recovered.begin(), recovered.end(), demo.pictures[i]), recovered.end())
          << "page " << i + 1 << ", cut at " << cut;
    }
    // Only the back cover and the index are cut off the last one.
    EXPECT_GE(expected, fraction > 0.99 ? demo.pictures.size() : 2u) << "cut at " << cut;
    // What was recovered in whole pages packs into an album again.
    const Result pack = Ebk({"pack", (folder / "manifest.json").string(), "-o", Path("again.ebk").string()});
    EXPECT_EQ(pack.exitCode, 0) << pack.err;
    EXPECT_EQ(Ebk({"check", Path("again.ebk").string()}).exitCode, 0);
  }
}

TEST_F(AlbumToolsTest, SalvageWritesOnlyInsideItsFolder) {
  const fs::path folder = Path("rescued");
  fs::create_directories(folder);
  const fs::path outside = Path("precious.txt");
  WriteText(outside, "keep me");
  // The links stand under names that salvage itself uses and lead out of its folder. Writing
  // through one of them would replace the contents of precious.txt.
  fs::create_symlink(outside, folder / "p001-1.jpg");
  fs::create_symlink(outside, folder / "report.txt");
  const Bytes whole = ReadBytes(DemoAlbum());
  // Dropping the last 5000 bytes damages the album's end and leaves its first pages for salvage to
  // find.
  WriteBytes(Path("cut.ebk"), Bytes(whole.begin(), whole.end() - 5000));
  ASSERT_EQ(Ebk({"salvage", Path("cut.ebk").string(), folder.string()}).exitCode, 0);
  const Bytes kept = ReadBytes(outside);
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "keep me");
  EXPECT_FALSE(fs::is_symlink(folder / "p001-1.jpg"));
  EXPECT_FALSE(fs::is_symlink(folder / "report.txt"));
}

TEST_F(AlbumToolsTest, SalvageOfNothingFails) {
  WriteText(Path("noise.bin"), std::string(10000, 'x'));
  const Result result = Ebk({"salvage", Path("noise.bin").string(), Path("out").string()});
  EXPECT_EQ(result.exitCode, 1);
  // This message is looked for in the normal output, unlike the errors of pack and extract, which
  // go to the error output.
  EXPECT_NE(result.out.find("nothing recognisable"), std::string::npos);
}

// ---- A transition as an animation ----

TEST_F(AlbumToolsTest, TransitionGifLoopsFromTheOldPictureToTheNew) {
  WriteBytes(Path("a.jpg"), Jpeg(64, 48, 1));
  WriteBytes(Path("b.jpg"), Jpeg(64, 48, 2));
  const Result result = Ebk({"transition", "--style", "1", "--from", Path("a.jpg").string(), "--to",
                             Path("b.jpg").string(), "--gif", Path("t.gif").string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Bytes gif = ReadBytes(Path("t.gif"));
  ASSERT_GT(gif.size(), 6u);
  EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
  // One frame delay block per frame: the old picture, 25 frames of a default run.
  const Bytes frameDelay = {0x21, 0xF9, 0x04};
  int frames = 0;
  // Steps one byte past each match before searching again, as the loop would otherwise find the
  // same place without end.
  for (auto at = gif.begin();
       (at = std::search(at, gif.end(), frameDelay.begin(), frameDelay.end())) != gif.end(); ++at)
    ++frames;
  EXPECT_EQ(frames, 26);
  // The first frame is the old picture, within what 256 colours allow.
  const gfx::Bitmap first = gfx::DecodeGif(gif), from = gfx::DecodeJpeg(ReadBytes(Path("a.jpg")));
  ASSERT_EQ(first.Width(), 64);
  ASSERT_EQ(first.Height(), 48);
  // Sums the differences of three 8-bit channels over 64 by 48 pixels, 9216 values in all. The
  // average must stay below 12 of 255, so the sum must be less than 110592.
  long difference = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      for (int shift : {0, 8, 16})
        difference += std::abs(static_cast<int>((first.At(x, y) >> shift) & 0xFF) -
                               static_cast<int>((from.At(x, y) >> shift) & 0xFF));
  EXPECT_LT(difference / (64 * 48 * 3), 12);
}

// ---- Usage ----

TEST_F(AlbumToolsTest, UsageErrorsExitWithTwoAndHelpWithZero) {
  const fs::path folder = Path("photos");
  fs::create_directories(folder);
  // In order: no output named, two outputs named at once, a source that does not exist, and then
  // extract and salvage without their target folder.
  const std::vector<std::vector<std::string>> usageErrors{
      {"pack", folder.string()},
      {"pack", folder.string(), "-o", Path("a.ebk").string(), "--exe", Path("a").string()},
      {"pack", Path("missing").string(), "-o", Path("a.ebk").string()},
      {"extract", DemoAlbum().string()},
      {"salvage", DemoAlbum().string()},
  };
  for (const auto& args : usageErrors) {
    const Result result = Ebk(args);
    // Code 2 means that the command line was wrong, code 1 that the work itself failed. Scripts
    // can tell the two apart, so a new error needs the right one.
    EXPECT_EQ(result.exitCode, 2) << args[0] << " " << args.size();
    EXPECT_FALSE(result.err.empty());
  }
  for (const char* command : {"pack", "extract", "salvage"}) {
    const Result result = Ebk({command, "--help"});
    EXPECT_EQ(result.exitCode, 0) << command;
    EXPECT_NE(result.out.find(command == std::string("pack") ? "SOURCE" : "DIR"), std::string::npos);
  }
  // A folder without pictures is a failure of the work, not of the usage.
  const Result empty = Ebk({"pack", folder.string(), "-o", Path("a.ebk").string()});
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_NE(empty.err.find("holds no pictures"), std::string::npos) << empty.err;
}

}  // namespace
