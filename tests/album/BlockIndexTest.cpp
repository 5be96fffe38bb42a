/*
 * Checks how the end of a file is turned into a table of blocks. An album closes with the index
 * text, one decimal size per line, and then N, the length of that text as a little-endian 32-bit
 * number. The reader works from the back: it takes N, parses the lines, counts L, their length
 * when written with CR LF, and puts block 0 at file size - 4 - L - the sum of the sizes. Whatever
 * lies before that offset is not part of the album. The last test compares the file and memory
 * forms of the source that the reader works on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

#include "TestAlbums.h"
#include "album/AlbumError.h"
#include "album/AlbumWriter.h"
#include "album/BlockIndex.h"
#include "album/Limits.h"

namespace album {
namespace {

std::vector<uint8_t> BytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

void AppendInt32(std::vector<uint8_t>& out, int32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}

// Overwrites four bytes in place, lowest byte first. The indexing is unchecked, so at + 4 must not
// pass the end of `out`.
void PutInt32At(std::vector<uint8_t>& out, size_t at, int32_t value) {
  for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// `before` zero bytes, then the index text as given, then its length.
std::vector<uint8_t> FileWithIndex(size_t before, std::string_view indexText) {
  std::vector<uint8_t> file(before, 0);
  file.insert(file.end(), indexText.begin(), indexText.end());
  AppendInt32(file, static_cast<int32_t>(indexText.size()));
  return file;
}

TEST(ReadBlockIndex, ReferenceAlbumValues) {
  const std::vector<int64_t> sizes = {1090309, 20,     66740, 290532, 347192, 383499, 346498, 233507,
                                      384302,  377679, 66740, 61086,  50445,  59377,  20};
  const int64_t sum = std::accumulate(sizes.begin(), sizes.end(), int64_t{0});
  ASSERT_EQ(sum, 3757946);
  // The program image before the album, zero-filled blocks, then the index.
  std::vector<uint8_t> file(static_cast<size_t>(0xCB000 + sum), 0);
  // The 15 lines hold 78 digits and 30 break bytes, so N is 108. With its own four bytes the index
  // adds 112, and 831488 + 3757946 + 112 gives the 4589546 expected below.
  const auto index = BuildBlockIndex(sizes);
  file.insert(file.end(), index.begin(), index.end());
  ASSERT_EQ(file.size(), 4589546u);

  const auto result = ReadBlockIndex(AlbumSource::FromBytes(file));
  EXPECT_EQ(result.storedLength, 108);
  EXPECT_EQ(result.indexLength, 108);
  EXPECT_EQ(result.BaseOffset, 831488);
  // Block 0 is the header, so 15 lines make 14 pages and page k lies in block k + 1.
  EXPECT_EQ(result.PageCount, 14);
  ASSERT_EQ(result.lines.size(), 15u);
  EXPECT_EQ(result.lines[0], "1090309");
  EXPECT_EQ(result.BlockStart(0), 831488);
  EXPECT_EQ(result.BlockStart(1), 831488 + 1090309);
  EXPECT_EQ(result.BlockStart(14), 4589546 - 4 - 108 - 20);
  // Each block must start where the one before it ended, with no gap for padding.
  int64_t start = result.BaseOffset;
  for (int k = 0; k < result.BlockCount(); ++k) {
    EXPECT_EQ(result.BlockStart(k), start) << "block " << k;
    start += result.BlockSize(k);
  }
}

TEST(ReadBlockIndex, EdgeCasesOfTheIndexText) {
  struct Case {
    const char* name;
    size_t before;
    std::string_view text;
    int pageCount;
    int64_t baseOffset;
  };
  // Base offset by hand: "header only" is a file of 30 + 4 + 4 = 38 bytes, and 38 - 4 - 4 - 30 =
  // 0. In the zero byte case the file has 60 + 13 + 4 = 77 bytes, but only the 8 bytes before the
  // zero count towards L, so the base is 77 - 4 - 8 - 60 = 5.
  const Case cases[] = {
      {"empty index: no header, PageCount -1", 7, "", -1, 7},
      {"header only", 30, "30\r\n", 0, 0},
      {"ebk file with block 0 at offset 0", 60, "40\r\n20\r\n", 1, 0},
      // Without the last break L is N + 2: the blocks are found two bytes lower.
      {"last line without a break", 62, "40\r\n20", 1, 0},
      {"zero byte ends the text", 60, std::string_view("40\r\n20\r\n\0junk", 13), 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = FileWithIndex(c.before, c.text);
    const auto index = ReadBlockIndex(AlbumSource::FromBytes(file));
    EXPECT_EQ(index.PageCount, c.pageCount);
    EXPECT_EQ(index.BaseOffset, c.baseOffset);
  }
}

TEST(ReadBlockIndex, LfOnlyIndexUsesSerialisedLength) {
  // 62 bytes before: the blocks claim 60; with CR LF the base would be 2, with LF only it is 0.
  const auto file = FileWithIndex(62, "40\n20\n");
  const auto index = ReadBlockIndex(AlbumSource::FromBytes(file));
  // The text takes 6 bytes as stored. Its two lines count 8 once each break is taken as CR LF, and
  // it is the 8 that goes into the base offset.
  EXPECT_EQ(index.storedLength, 6);
  EXPECT_EQ(index.indexLength, 8);
  EXPECT_EQ(index.BaseOffset, 0);  // file 72 - L 8 - sum 60 - 4
}

TEST(ReadBlockIndex, RefusesMalformedTrailers) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    std::string message;
  };
  std::vector<uint8_t> negative = FileWithIndex(10, "10\r\n");
  // The last byte of the file is the highest byte of N, so 0xFF there sets the sign bit.
  negative[negative.size() - 1] = 0xFF;  // N < 0
  std::vector<uint8_t> tooLong = FileWithIndex(10, "10\r\n");
  // The lowest byte of N becomes 100 in a file of only 18 bytes.
  tooLong[tooLong.size() - 4] = 100;  // N beyond the file
  // Any file may be asked whether it ends in an album: an "index" longer than an index can be is
  // not read into memory.
  std::vector<uint8_t> overLimit(static_cast<size_t>(kMaxBlockIndexLength) + 16, '1');
  // The text before the length is long enough for this N, so the file size gives no reason to
  // refuse it and the limit alone must do so.
  PutInt32At(overLimit, overLimit.size() - 4, kMaxBlockIndexLength + 1);
  // Two cases sit right on an edge. "21" in a file with 20 bytes of blocks puts the base at 28 - 4
  // - 4 - 21 = -1. 4294967316 is 2^32 + 20, which would become a fitting 20 if the parser dropped
  // the high bits instead of refusing the line.
  const Case cases[] = {
      {"shorter than 4 bytes", BytesOf("abc"), "too few"},
      {"negative N", negative, "does not fit"},
      {"N beyond the file", tooLong, "does not fit"},
      {"empty last line", FileWithIndex(20, "20\r\n\r\n"), "block index, line 1: \"\" is not a size"},
      {"sign", FileWithIndex(20, "+20\r\n"), "line 0"},
      {"blank", FileWithIndex(20, " 20\r\n"), "line 0"},
      {"letters", FileWithIndex(20, "2O\r\n"), "line 0"},
      {"blocks larger than the file", FileWithIndex(20, "21\r\n"), "do not fit"},
      {"size over 32 bits", FileWithIndex(20, "4294967316\r\n"), "line 0"},
      {"index longer than the limit", overLimit, "over the limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadBlockIndex(AlbumSource::FromBytes(c.file));
      ADD_FAILURE() << "no error";
    } catch (const AlbumError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(ReadBlockIndex, RefusesFilesOf2GiBOrMore) {
  // A sparse file: offsets in an album are 32-bit, so such a file cannot hold one.
  const auto path =
      std::filesystem::temp_directory_path() / ("album-2gib-test-" + std::to_string(getpid()) + ".ebk");
  std::ofstream(path).close();
  // Resizing sets the length without writing the content, so the test need not write out 2 GiB
  // where the file system supports sparse files.
  std::filesystem::resize_file(path, static_cast<uintmax_t>(kMaxAlbumSize) + 1);
  try {
    ReadBlockIndex(AlbumSource::FromFile(path));
    ADD_FAILURE() << "no error";
  } catch (const AlbumError& e) {
    EXPECT_NE(std::string(e.what()).find("smaller than 2 GiB"), std::string::npos) << e.what();
  }
  std::filesystem::remove(path);
}

TEST(ReadBlockIndex, FindsAlbumAfterAProgramImage) {
  const auto album = BuildAlbum(test::SampleAlbum());
  std::vector<uint8_t> prefix(4096, 0x90);
  const auto withPrefix = BuildAlbum(test::SampleAlbum(), prefix);
  const auto plain = ReadBlockIndex(AlbumSource::FromBytes(album));
  const auto appended = ReadBlockIndex(AlbumSource::FromBytes(withPrefix));
  EXPECT_EQ(plain.BaseOffset, 0);
  EXPECT_EQ(appended.BaseOffset, 4096);
  EXPECT_EQ(appended.PageCount, 5);
  // Bytes put before the album move each block by the same amount, so a block's distance from the
  // base stays the same.
  EXPECT_EQ(appended.BlockStart(3) - appended.BaseOffset, plain.BlockStart(3));
}

TEST(AlbumSource, FileAndMemoryReadTheSame) {
  const auto bytes = BuildAlbum(test::SampleAlbum());
  const auto path =
      std::filesystem::temp_directory_path() / ("album-source-test-" + std::to_string(getpid()) + ".ebk");
  WriteAlbumFile(path, test::SampleAlbum());
  const auto file = AlbumSource::FromFile(path);
  const auto memory = AlbumSource::FromBytes(bytes);
  EXPECT_EQ(file.Size(), memory.Size());
  EXPECT_EQ(file.ReadBytes(0, file.Size(), "all"), bytes);
  // Starts inside the file but ends one byte past it; a short read is not accepted in place of an
  // error.
  EXPECT_THROW(file.ReadBytes(file.Size() - 2, 3, "tail"), AlbumError);
  EXPECT_THROW(memory.ReadBytes(-1, 1, "before"), AlbumError);
  std::filesystem::remove(path);
  EXPECT_THROW(AlbumSource::FromFile(path), AlbumError);
}

}  // namespace
}  // namespace album
