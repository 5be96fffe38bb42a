// Reading object records straight from the album file with the bytes of pictures skipped, as
// `ebk info` does, and asking whether a file ends in an album.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestAlbums.h"
#include "album/AlbumError.h"
#include "album/AlbumProbe.h"
#include "album/BlockIndex.h"
#include "album/ObjectStreamReader.h"
#include "album/PageBlock.h"
#include "gfx/Jpeg.h"

namespace album {
namespace {

// The process id keeps test runs in parallel processes apart; within one process, callers must
// choose different names.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("album-skim-" + std::to_string(getpid()) + "-" + name);
}

// A real JPEG of fine grain, which compresses badly: a few hundred kilobytes.
std::vector<uint8_t> LargeJpeg(int width, int height) {
  gfx::Bitmap bitmap(width, height);
  // The fixed start value gives the same picture on each run. The arithmetic wraps modulo 2^32,
  // and the top byte is used because the low bits of such a generator repeat after short periods.
  uint32_t state = 7;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      bitmap.Set(x, y, gfx::MakePixel(static_cast<uint8_t>(state >> 24), static_cast<uint8_t>(x), 90));
    }
  return gfx::EncodeJpeg(bitmap, 95);
}

// An album whose page 1 holds one large picture and a label with a texture picture.
AlbumContent AlbumWithLargePicture() {
  AlbumContent album = test::SampleAlbum();
  TPageImage image = test::SampleImage("big", 12);
  // Width and height differ within each picture and between the two, so swapped dimensions or
  // mixed-up pictures would show in the checks.
  image.Picture = Picture(LargeJpeg(801, 601));
  image.URL = "https://example.org/";
  TPageLabel label;
  label.Name = "caption";
  label.Text.Lines = {test::Cp936("标题")};
  label.Text.FontEffect.Texture.Picture = Picture(LargeJpeg(33, 17));
  // Replaces the sample records of page 1, so the image is record 0 and the label record 1, as the
  // test below relies on.
  album.pages[1].records = {MakeRecord(TObjectType::otImage, image), MakeRecord(TObjectType::otLabel, label)};
  return album;
}

TEST(SkimObjectStream, ReadsWhatAFullReadReadsButFewBytesOfThePictures) {
  const auto path = TempFile("large.ebk");
  WriteAlbumFile(path, AlbumWithLargePicture());
  const AlbumSource source = AlbumSource::FromFile(path);
  const PageBlock page = ReadPageBlock(source, ReadBlockIndex(source), 1);
  ASSERT_EQ(page.records.size(), 2u);

  const ObjectRecord& record = page.records[0];
  TPageImage full, skimmed;
  ReadObjectStream(ReadObjectRecord(source, record), full);
  // Taken after the full read, whose bytes would otherwise count against the skim.
  const int64_t before = source.BytesRead();
  SkimObjectStream(source, record.bytes.offset, record.bytes.size, skimmed);
  const int64_t read = source.BytesRead() - before;

  // Guards the next check: the limit of 16 KB says something only if the record is far larger.
  EXPECT_GT(record.bytes.size, 200'000);
  EXPECT_LT(read, 16 * 1024) << "of a record of " << record.bytes.size << " bytes";
  EXPECT_EQ(skimmed.Name, "big");
  EXPECT_EQ(skimmed.Left, full.Left);
  EXPECT_EQ(skimmed.Style, full.Style);
  EXPECT_EQ(skimmed.FileName, full.FileName);  // stored after the picture
  EXPECT_EQ(skimmed.URL, "https://example.org/");
  // An unread picture still knows its stored length and its dimensions, whereas a picture absent
  // from the record is empty, not unread.
  EXPECT_TRUE(skimmed.Picture.IsUnread());
  EXPECT_EQ(skimmed.Picture.StoredBytes(), full.Picture.Compressed().size());
  EXPECT_EQ(skimmed.Picture.Width(), 801);
  EXPECT_EQ(skimmed.Picture.Height(), 601);
  EXPECT_TRUE(skimmed.BgPicture.IsEmpty());

  TPageLabel label;
  // The texture picture sits deeper in the model, under Text.FontEffect, and still yields its
  // size.
  SkimObjectStream(source, page.records[1].bytes.offset, page.records[1].bytes.size, label);
  EXPECT_EQ(label.Text.Lines, std::vector<std::string>{test::Cp936("标题")});
  EXPECT_EQ(label.Text.FontEffect.Texture.Picture.Width(), 33);
  std::filesystem::remove(path);
}

// Every record of the sample album (fake pictures, a Flash movie, a record of another type)
// reads the same skimmed as whole; a picture that is no JPEG keeps the reason for its size.
TEST(SkimObjectStream, SampleAlbumRecordsReadTheSame) {
  const AlbumSource source = AlbumSource::FromBytes(BuildAlbum(test::SampleAlbum()));
  const BlockIndex index = ReadBlockIndex(source);
  int images = 0;
  for (int p = 0; p < index.PageCount; ++p) {
    for (const ObjectRecord& record : ReadPageBlock(source, index, p).records) {
      // Both reads below fill a TPageImage, so records of other types are passed over.
      if (ObjectTypeFromName(record.typeName) != TObjectType::otImage) continue;
      TPageImage full, skimmed;
      ReadObjectStream(ReadObjectRecord(source, record), full);
      SkimObjectStream(source, record.bytes.offset, record.bytes.size, skimmed);
      EXPECT_EQ(skimmed.Name, full.Name);
      EXPECT_EQ(skimmed.Hint, full.Hint);
      EXPECT_EQ(skimmed.FileName, full.FileName);
      EXPECT_EQ(skimmed.Picture.StoredBytes(), full.Picture.Compressed().size());
      EXPECT_THROW(skimmed.Picture.Width(), gfx::JpegError);  // the fake picture has no frame header
      ++images;
    }
  }
  // Without this count the test would pass even if the loops met no image at all.
  EXPECT_EQ(images, 3);
}

TEST(SkimObjectStream, DamageIsReportedAsByAFullRead) {
  auto bytes = MakeRecord(TObjectType::otImage, test::SampleImage("limg1", 0)).bytes;
  // A picture length beyond the record, then a record cut short inside the picture.
  const std::vector<std::vector<uint8_t>> damaged = {
      [&] {
        auto b = bytes;
        const std::string name = "TJPEGImage";
        auto at = std::search(b.begin(), b.end(), name.begin(), name.end());
        // Steps over the ten characters of the name to the third byte of the little-endian length
        // behind it. Setting that byte to 0x7F makes the length at least 0x7F0000, about 8.3
        // million bytes, far more than the record holds. The search must have found the name for
        // this to be valid.
        at[static_cast<std::ptrdiff_t>(name.size()) + 2] = 0x7F;
        return b;
      }(),
      std::vector<uint8_t>(bytes.begin(), bytes.begin() + 120),
  };
  for (const auto& record : damaged) {
    // The source holds the bare record and no album around it, so the record runs from offset 0 to
    // Size().
    const AlbumSource source = AlbumSource::FromBytes(record);
    TPageImage full, skimmed;
    EXPECT_THROW(ReadObjectStream(record, full), AlbumError);
    EXPECT_THROW(SkimObjectStream(source, 0, source.Size(), skimmed), AlbumError);
  }
}

TEST(ProbeAlbumFile, TellsAlbumsFromOtherFiles) {
  const auto album = TempFile("album.bin");
  WriteAlbumFile(album, test::SampleAlbum());
  const auto program = TempFile("program.exe");
  {
    // Round brackets matter here: they ask for 5000 bytes of 0x90, where braces would list two
    // values. The album must be recognised with these bytes in the file as well.
    std::vector<uint8_t> image(5000, 0x90);
    // The enclosing block closes the stream, so the data is flushed before the file is probed.
    std::ofstream out(program, std::ios::binary);
    const auto bytes = BuildAlbum(test::SampleAlbum(), image);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const auto jpeg = TempFile("photo.jpg");
  {
    const auto bytes = LargeJpeg(20, 20);
    std::ofstream(jpeg, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const auto zeros = TempFile("zeros.bin");
  // The length is passed explicitly because the text consists of zero bytes and has no usable
  // string length.
  std::ofstream(zeros, std::ios::binary).write("\0\0\0\0\0\0\0\0", 8);

  struct Case {
    std::filesystem::path file;
    bool holdsAlbum;
    std::string reason;
  };
  // Reasons are compared as fragments, so the full wording may change as long as these words
  // remain. The last two rows name a file that is not created and a directory; both must produce a
  // reason, not an exception.
  const Case cases[] = {
      {album, true, ""},
      {program, true, ""},
      {jpeg, false, "block index"},
      {zeros, false, "empty"},
      {TempFile("missing"), false, "cannot open"},
      {std::filesystem::temp_directory_path(), false, "not a regular file"},
  };
  for (const Case& c : cases) {
    const AlbumProbe probe = ProbeAlbumFile(c.file);
    EXPECT_EQ(probe.holdsAlbum, c.holdsAlbum) << c.file;
    EXPECT_NE(probe.reason.find(c.reason), std::string::npos) << c.file << ": " << probe.reason;
  }
  // Lists only the files created above; the temporary directory from the table must stay out of
  // it.
  for (const auto& f : {album, program, jpeg, zeros}) std::filesystem::remove(f);
}

}  // namespace
}  // namespace album
