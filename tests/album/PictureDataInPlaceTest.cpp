// Picture data that is not copied through page object models: a skim of an object stream in
// memory says where each picture's data lies (`ebk extract` writes the files from there), and
// the writer leaves the data of unread pictures out of a stream for the album writer to copy
// from the picture files (`ebk pack`).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestAlbums.h"
#include "album/AlbumError.h"
#include "album/AlbumWriter.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectStreamWriter.h"

namespace album {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

fs::path TempPath(const std::string& name) {
  return fs::temp_directory_path() / ("album-in-place-" + std::to_string(getpid()) + "-" + name);
}

void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// An image with both pictures and a label with both of its pictures, each of another length.
TPageImage TwoPictureImage() {
  TPageImage image = test::SampleImage("photo", 7);
  image.BgPicture = Picture(test::FakeJpeg(517, 9));
  return image;
}

TPageLabel TwoPictureLabel() {
  TPageLabel label;
  label.Name = "caption";
  label.Text.Lines = {"line"};
  label.Text.BackGround = Picture(test::FakeJpeg(64, 3));
  label.Text.FontEffect.Texture.Picture = Picture(test::FakeJpeg(1031, 5));
  return label;
}

// The stored pictures of a model by property name, as a full read gives them.
std::map<std::string, Bytes> PicturesOf(const StreamObject& object) {
  std::map<std::string, Bytes> pictures;
  for (const PropertyDef& def : object.Properties().Defs()) {
    if (def.kind != PropertyKind::Picture || !def.get) continue;
    const Picture picture = std::get<Picture>(def.get(object));
    if (!picture.IsEmpty()) pictures[def.name] = picture.Compressed();
  }
  return pictures;
}

// Fills the gaps of a stream written without the unread pictures' data from `source`, where
// `skipped` says the data lies.
Bytes FillGaps(const Bytes& written, const std::vector<PictureGap>& gaps, const Bytes& source,
               const SkippedPictures& skipped) {
  Bytes filled;
  size_t done = 0;
  for (const PictureGap& gap : gaps) {
    filled.insert(filled.end(), written.begin() + static_cast<std::ptrdiff_t>(done),
                  written.begin() + static_cast<std::ptrdiff_t>(gap.at));
    const ByteRange& range = skipped.at(gap.property);
    EXPECT_EQ(static_cast<size_t>(range.size), gap.size) << gap.property;
    filled.insert(filled.end(), source.begin() + range.offset, source.begin() + range.offset + range.size);
    done = gap.at;
  }
  filled.insert(filled.end(), written.begin() + static_cast<std::ptrdiff_t>(done), written.end());
  return filled;
}

template <class Model>
void ExpectSkimFindsThePicturesAndWritesTheSameStream(const Model& original) {
  const Bytes stream = WriteObjectStream(original);
  Model full, skimmed;
  ReadObjectStream(stream, full);
  SkippedPictures skipped;
  SkimObjectStream(stream, skimmed, {}, "record", skipped);

  const auto pictures = PicturesOf(full);
  ASSERT_EQ(skipped.size(), pictures.size());
  for (const auto& [property, bytes] : pictures) {
    const ByteRange& range = skipped.at(property);
    EXPECT_EQ(Bytes(stream.begin() + range.offset, stream.begin() + range.offset + range.size), bytes)
        << property;
  }
  // Unread pictures cannot be written whole; with their data left out, the gaps filled from
  // where it lies give the stream again.
  EXPECT_THROW(WriteObjectStream(skimmed), gfx::JpegError);
  std::vector<PictureGap> gaps;
  const Bytes written = WriteObjectStream(skimmed, gaps);
  EXPECT_EQ(gaps.size(), pictures.size());
  EXPECT_EQ(FillGaps(written, gaps, stream, skipped), stream);
}

TEST(PictureDataInPlace, SkimSaysWhereEachPictureLiesAndTheWriterLeavesThemOut) {
  ExpectSkimFindsThePicturesAndWritesTheSameStream(TwoPictureImage());
  ExpectSkimFindsThePicturesAndWritesTheSameStream(TwoPictureLabel());
}

// A property stored twice keeps its later value: a picture, then none.
TEST(PictureDataInPlace, APictureStoredTwiceLiesWhereItsLaterValueSays) {
  const Bytes first = test::FakeJpeg(200, 1), second = test::FakeJpeg(90, 2);
  auto stream = [](const std::vector<Picture>& values) {
    ObjectStreamWriter w;
    w.WriteSignature();
    w.WriteShortString("TPageImage");
    w.WriteShortString("twice");
    for (const Picture& value : values) {
      w.WritePropertyName("Picture.Data");
      w.WritePicture(value);
    }
    w.EndList();
    w.EndList();
    return w.Take();
  };
  const Bytes twice = stream({Picture(first), Picture(second)});
  TPageImage skimmed;
  SkippedPictures skipped;
  SkimObjectStream(twice, skimmed, {}, "record", skipped);
  const ByteRange& range = skipped.at("Picture.Data");
  EXPECT_EQ(Bytes(twice.begin() + range.offset, twice.begin() + range.offset + range.size), second);

  SkimObjectStream(stream({Picture(first), Picture()}), skimmed, {}, "record", skipped);
  EXPECT_TRUE(skimmed.Picture.IsEmpty());
  EXPECT_TRUE(skipped.empty());
}

TEST(PictureDataInPlace, DamageIsReportedAsByAFullRead) {
  const Bytes stream = WriteObjectStream(TwoPictureLabel());
  for (size_t cut : {size_t{30}, stream.size() / 2, stream.size() - 1}) {
    const Bytes damaged(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut));
    TPageLabel full, skimmed;
    SkippedPictures skipped;
    EXPECT_THROW(ReadObjectStream(damaged, full), AlbumError) << cut;
    EXPECT_THROW(SkimObjectStream(damaged, skimmed, {}, "record", skipped), AlbumError) << cut;
  }
}

// An album whose pictures come from files is the album with the same pictures in memory, both
// written a block at a time and built whole; a file that no longer has the length it had when
// its picture was made stops the writing and is named.
TEST(PictureDataInPlace, AlbumWriterCopiesPictureFilesIntoTheirRecords) {
  const TPageImage image = TwoPictureImage();
  const fs::path picture = TempPath("picture.jpg"), background = TempPath("background.jpg");
  WriteBytes(picture, image.Picture.Compressed());
  WriteBytes(background, image.BgPicture.Compressed());
  TPageImage fromFiles = image;
  fromFiles.Picture = Picture::Unread(image.Picture.StoredBytes(), {});
  fromFiles.BgPicture = Picture::Unread(image.BgPicture.StoredBytes(), {});
  const auto fileOf = [&](const std::string& property) {
    return property == "Picture.Data" ? picture : background;
  };

  AlbumContent inMemory = test::SampleAlbum();
  inMemory.pages[2].records.push_back(MakeRecord(TObjectType::otImage, image));
  AlbumContent copied = test::SampleAlbum();
  copied.pages[2].records.push_back(MakeRecord(TObjectType::otImage, fromFiles, fileOf));
  ASSERT_EQ(copied.pages[2].records.back().fileParts.size(), 2u);

  const Bytes expected = BuildAlbum(inMemory);
  EXPECT_EQ(BuildAlbum(copied), expected);
  const fs::path album = TempPath("album.ebk");
  auto writeAlbum = [&] {
    AlbumFileWriter writer(album);
    writer.AddHeader(copied.header);
    for (const PageContent& page : copied.pages) writer.AddPage(page);
    writer.Finish();
  };
  writeAlbum();
  EXPECT_EQ(ReadBytes(album), expected);

  for (const Bytes& changed : {Bytes(100, 1), Bytes(image.Picture.StoredBytes() + 1, 1)}) {
    WriteBytes(picture, changed);
    try {
      writeAlbum();
      ADD_FAILURE() << "a picture file of " << changed.size() << " bytes was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(picture.string()), std::string::npos) << e.what();
    }
  }
  for (const fs::path& path : {picture, background, album}) fs::remove(path);
}

}  // namespace
}  // namespace album
