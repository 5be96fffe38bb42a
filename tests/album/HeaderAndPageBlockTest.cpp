/*
 * Checks the two kinds of block inside an album. Both keep their data first, then a sub-index of
 * sizes in text, then that text's length in four bytes, so they too are read from the end. The
 * header block holds the 556-byte settings record and eight more items, while a page block holds
 * object records and a 12-byte page record. Some tests go through the album writer and compare
 * with the content put in; others assemble the bytes by hand to reach sub-indexes the writer does
 * not produce.
 */
#include <gtest/gtest.h>

#include "TestAlbums.h"
#include "album/AlbumError.h"
#include "album/AlbumWriter.h"
#include "album/HeaderBlock.h"
#include "album/ObjectType.h"
#include "album/PageBlock.h"

namespace album {
namespace {

// An album's source together with the index read from it, since the block readers need both.
struct Opened {
  AlbumSource source;
  BlockIndex index;
};

Opened Open(const std::vector<uint8_t>& bytes) {
  auto source = AlbumSource::FromBytes(bytes);
  // The index has to be read before the source is moved into the result.
  auto index = ReadBlockIndex(source);
  return {std::move(source), std::move(index)};
}

TEST(HeaderBlock, ItemsLieBackToBackWithTheirSizes) {
  const auto content = test::SampleAlbum();
  const auto album = Open(BuildAlbum(content));
  const auto header = ReadHeaderBlock(album.source, album.index);
  EXPECT_EQ(header.settings, content.header.settings);
  EXPECT_EQ(ShortText(header.settings.ReservedText20), "C:\\music\\song.mp3");
  ASSERT_EQ(header.subIndex.lines.size(), 10u);  // nine sizes and the writer's empty line
  EXPECT_EQ(header.subIndex.lines[9], "");
  EXPECT_EQ(header.items[kItemSettings], (ByteRange{0, 556}));
  // Offsets are running sums of the sizes before them: the sound starts at 556 and the music at
  // 556 + 40 = 596.
  EXPECT_EQ(header.items[kItemTurnSound], (ByteRange{556, 40}));
  EXPECT_EQ(header.items[kItemMusic], (ByteRange{596, 70}));
  EXPECT_EQ(ReadHeaderItem(album.source, header, kItemMusic), content.header.music);
  // The six pictures follow one another in HeaderItem, starting at the cover picture, so adding i
  // to the first reaches each of them.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ReadHeaderItem(album.source, header, static_cast<HeaderItem>(kItemCoverPicture + i)),
              content.header.pictures[static_cast<size_t>(i)]);
  }
  EXPECT_TRUE(header.HasTurnSound());
  EXPECT_TRUE(header.HasMusic());
}

// Every field of the record at its place in the 556 bytes, each with a value of its own, so
// that a field written at another field's offset (by the writer and the reader alike) shows.
TEST(HeaderBlock, SettingsRecordKeepsEveryFieldAtItsOffset) {
  TAlbumSettings settings;
  settings.Reserved0 = -7;
  settings.Reserved4 = 0x01020304;
  settings.Reserved8 = 0x0A0B0C0D;
  settings.Reserved12 = 0xAB;
  settings.AutoTurn = 0x5C;
  settings.Reserved14 = 0xBEEF;
  settings.SlideInterval = 0x00123456;
  settings.ReservedText20 = MakeShortText(test::Cp936("路径"));
  settings.MarginTop = 11;
  settings.MarginBottom = 22;
  settings.MarginLeft = 33;
  settings.MarginRight = -44;
  // Element 0 is the length and the text starts at element 1, so the array takes 256 bytes, from
  // 292 to 547.
  settings.ReservedText292[0] = 19;
  settings.ReservedText292[1] = 0x61;
  settings.ReservedText292[255] = 0x77;  // bytes past the length are kept too
  settings.PageNumberPosition = 0x02030405;
  settings.ShowPageTotal = 0x7F000001;
  const auto bytes = SerializeSettings(settings);
  ASSERT_EQ(bytes.size(), 556u);

  // Reads a little-endian number from the highest byte down: 0xBEEF is stored as EF BE, and 0xBE *
  // 256 + 0xEF = 48879. Four-byte values are then sign-extended so that -7 and -44 compare equal,
  // while one- and two-byte values stay unsigned.
  const auto at = [&](size_t offset, size_t size) {
    int64_t value = 0;
    for (size_t i = size; i-- > 0;) value = value * 256 + bytes[offset + i];
    return size == 4 ? static_cast<int64_t>(static_cast<int32_t>(value)) : value;
  };
  struct Field {
    const char* name;
    size_t offset;
    size_t size;
    int64_t value;
  };
  const std::string path = test::Cp936("路径");
  // The offsets are written out as numbers and not taken from the code under test. ReservedText20
  // takes one length byte and 255 of text, which puts MarginTop at 20 + 256 = 276.
  for (const Field& f :
       {Field{"Reserved0", 0, 4, -7}, Field{"Reserved4", 4, 4, 0x01020304},
        Field{"Reserved8", 8, 4, 0x0A0B0C0D}, Field{"Reserved12", 12, 1, 0xAB},
        Field{"AutoTurn", 13, 1, 0x5C}, Field{"Reserved14", 14, 2, 0xBEEF},
        Field{"SlideInterval", 16, 4, 0x00123456},
        Field{"ReservedText20 length", 20, 1, static_cast<int64_t>(path.size())},
        Field{"ReservedText20 first byte", 21, 1, static_cast<uint8_t>(path[0])},
        Field{"MarginTop", 276, 4, 11}, Field{"MarginBottom", 280, 4, 22}, Field{"MarginLeft", 284, 4, 33},
        Field{"MarginRight", 288, 4, -44}, Field{"ReservedText292 length", 292, 1, 19},
        Field{"ReservedText292 text", 293, 1, 0x61}, Field{"ReservedText292 last byte", 547, 1, 0x77},
        Field{"PageNumberPosition", 548, 4, 0x02030405}, Field{"ShowPageTotal", 552, 4, 0x7F000001}})
    EXPECT_EQ(at(f.offset, f.size), f.value) << f.name;
  EXPECT_EQ(ParseSettings(bytes), settings);
}

TEST(HeaderBlock, SizeZeroMeansAbsent) {
  auto content = test::SampleAlbum();
  content.header.turnSound.clear();
  content.header.music.clear();
  const auto album = Open(BuildAlbum(content));
  const auto read = ReadHeaderBlock(album.source, album.index);
  EXPECT_FALSE(read.HasTurnSound());
  EXPECT_FALSE(read.HasMusic());
  // Absent items take no room, so the cover picture follows the settings directly.
  EXPECT_EQ(read.items[kItemCoverPicture].offset, 556);
}

// Builds a header block by hand from item sizes and a sub-index text.
std::vector<uint8_t> AlbumWithHeader(const std::vector<uint8_t>& items, std::string_view subIndex) {
  std::vector<uint8_t> block = items;
  block.insert(block.end(), subIndex.begin(), subIndex.end());
  // The sub-index length, four bytes with the lowest first, closes the block.
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(subIndex.size() >> (8 * i)));
  std::vector<uint8_t> file = block;
  const int64_t size = static_cast<int64_t>(block.size());
  // The whole block is entered as a single size, which gives an album with a header and no pages.
  const auto index = BuildBlockIndex(std::span(&size, 1));
  file.insert(file.end(), index.begin(), index.end());
  return file;
}

TEST(HeaderBlock, LongerSettingsItemIsReadAsItsFirst556Bytes) {
  TAlbumSettings settings;
  settings.SlideInterval = 9;
  const auto record = SerializeSettings(settings);
  // One byte more than the settings item, for the sound that follows it.
  std::vector<uint8_t> items(561, 0xCC);  // 560 bytes of settings item
  std::copy(record.begin(), record.end(), items.begin());
  items.back() = 0x11;  // a one-byte sound
  const auto file = AlbumWithHeader(items, "560\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n");
  const auto album = Open(file);
  const auto header = ReadHeaderBlock(album.source, album.index);
  EXPECT_EQ(header.settings.SlideInterval, 9);
  // The next item starts after the stored size of 560, not after the 556 bytes that the record
  // uses; otherwise the sound would be read from the filler.
  EXPECT_EQ(header.items[kItemTurnSound], (ByteRange{560, 1}));
}

TEST(HeaderBlock, SubIndexRules) {
  // Exactly one settings record and no other item data, so any further item with a size above zero
  // runs into the sub-index.
  const std::vector<uint8_t> items(556, 0);
  struct Case {
    const char* name;
    std::string_view subIndex;
    const char* error;  // nullptr: accepted
  };
  const Case cases[] = {
      {"nine lines", "556\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", nullptr},
      {"tenth empty line", "556\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n\r\n", nullptr},
      {"eight lines", "556\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", "sub-index line 8 is missing"},
      {"three lines", "556\r\n0\r\n0\r\n", "sub-index line 3 is missing"},
      {"shorter settings", "555\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n",
       "555 bytes, the record needs 556"},
      {"item past the sub-index", "556\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n",
       "item 1 (page-turn sound)"},
      {"not digits", "556\r\n0\r\nx\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n", "sub-index line 2: \"x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto album = Open(AlbumWithHeader(items, c.subIndex));
    if (c.error == nullptr) {
      EXPECT_NO_THROW(ReadHeaderBlock(album.source, album.index));
      continue;
    }
    try {
      ReadHeaderBlock(album.source, album.index);
      ADD_FAILURE() << "no error";
    } catch (const AlbumError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST(HeaderBlock, EmptyIndexHasNoHeader) {
  // The four bytes are N = 0: no index lines, so not even a header block.
  const std::vector<uint8_t> file = {0, 0, 0, 0};
  const auto album = Open(file);
  EXPECT_EQ(album.index.PageCount, -1);
  EXPECT_THROW(ReadHeaderBlock(album.source, album.index), AlbumError);
  EXPECT_THROW(ReadPageBlock(album.source, album.index, 0), AlbumError);
}

TEST(PageBlock, RecordsAndPageRecords) {
  const auto content = test::SampleAlbum();
  const auto album = Open(BuildAlbum(content));
  ASSERT_EQ(album.index.PageCount, 5);
  // Block 1 is page 0, which holds no objects in the sample.
  EXPECT_EQ(album.index.BlockSize(1), kEmptyPageBlockSize);
  for (int page = 0; page < album.index.PageCount; ++page) {
    SCOPED_TRACE(page);
    const auto block = ReadPageBlock(album.source, album.index, page);
    const auto& expected = content.pages[static_cast<size_t>(page)];
    EXPECT_EQ(block.record, expected.record);
    ASSERT_EQ(block.records.size(), expected.records.size());
    for (size_t i = 0; i < block.records.size(); ++i) {
      EXPECT_EQ(block.records[i].typeName, expected.records[i].typeName);
      EXPECT_EQ(ReadObjectRecord(album.source, block.records[i]), expected.records[i].bytes);
    }
  }
  EXPECT_THROW(ReadPageBlock(album.source, album.index, 5), AlbumError);
  // Page -1 would map to block 0, the header, so it must be refused and not parsed as a page.
  EXPECT_THROW(ReadPageBlock(album.source, album.index, -1), AlbumError);
}

// The slide show reads a page from a copy of its block alone: the same records, offsets counted
// from the block's first byte, and nothing read outside the copy whatever its sub-index says.
TEST(PageBlock, BlockHeldInMemoryReadsLikeTheFile) {
  const auto content = test::SampleAlbum();
  const auto album = Open(BuildAlbum(content));
  for (int page = 0; page < album.index.PageCount; ++page) {
    SCOPED_TRACE(page);
    // Page numbers start behind the header, hence the + 1.
    const int64_t start = album.index.BlockStart(page + 1);
    const int32_t size = album.index.BlockSize(page + 1);
    const auto copy = AlbumSource::FromBytes(album.source.ReadBytes(start, size, "block"));
    const auto inFile = ReadPageBlock(album.source, album.index, page);
    // The range form takes a start and a size instead of a block index. The page number is still
    // passed although the copy holds only that one block.
    const auto inMemory = ReadPageBlock(copy, 0, size, page);
    EXPECT_EQ(inMemory.record, inFile.record);
    ASSERT_EQ(inMemory.records.size(), inFile.records.size());
    for (size_t i = 0; i < inMemory.records.size(); ++i) {
      // Offsets count from the start of whichever source was read, so the two differ by exactly
      // the block's place in the file.
      EXPECT_EQ(inMemory.records[i].bytes.offset, inFile.records[i].bytes.offset - start);
      EXPECT_EQ(ReadObjectRecord(copy, inMemory.records[i]),
                ReadObjectRecord(album.source, inFile.records[i]));
    }
  }

  // The last page block with its sub-index length made larger than the copy: refused, not read past.
  const int last = album.index.PageCount - 2;
  auto bytes =
      album.source.ReadBytes(album.index.BlockStart(last + 1), album.index.BlockSize(last + 1), "block");
  // This is the third of the four length bytes, so the sub-index now claims at least 0x7F0000 =
  // 8323072 bytes.
  bytes[bytes.size() - 2] = 0x7F;
  const auto damaged = AlbumSource::FromBytes(bytes);
  EXPECT_THROW(ReadPageBlock(damaged, 0, static_cast<int32_t>(bytes.size()), last), AlbumError);
  // The size is that of the whole copy, so starting at 4 makes the range end four bytes past it.
  EXPECT_THROW(ReadPageBlock(damaged, 4, static_cast<int32_t>(bytes.size()), last), AlbumError)
      << "a range reaching past the copy";
}

TEST(PageBlock, CoverIsTwentyBytes) {
  PageContent cover;
  cover.record = TPageRecord{673, 599, kBackCoverKind, {}};
  const auto block = BuildPageBlock(cover);
  // 12 bytes of page record, 4 of sub-index text ("12" and a line break) and 4 for that text's
  // length.
  ASSERT_EQ(block.size(), 20u);
  EXPECT_EQ(std::string(block.begin() + 12, block.begin() + 16), "12\r\n");
  // The lowest byte of the sub-index length, which is the 4 characters compared above.
  EXPECT_EQ(block[16], 4);
}

TEST(PageBlock, TypeNamesInCapitalsNameTheSameTypes) {
  EXPECT_EQ(ObjectTypeFromName("OTIMAGE"), TObjectType::otImage);
  EXPECT_EQ(ObjectTypeFromName("otlabel"), TObjectType::otLabel);
  EXPECT_EQ(ObjectTypeFromName("OtFlashStream"), TObjectType::otFlashStream);
  // Letter case is ignored, but the rest must match exactly: a trailing space is not trimmed.
  EXPECT_EQ(ObjectTypeFromName("otImage "), std::nullopt);
  EXPECT_EQ(ObjectTypeFromName(""), std::nullopt);
  // Goes through the values 0 to 8, so that each name leads back to its own type.
  for (int v = 0; v <= 8; ++v) {
    const auto type = static_cast<TObjectType>(v);
    EXPECT_EQ(ObjectTypeFromName(ObjectTypeName(type)), type);
  }
}

}  // namespace
}  // namespace album
