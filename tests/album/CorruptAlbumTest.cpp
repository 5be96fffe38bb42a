/*
 * Damages a valid album in one place at a time and checks that reading it ends in an AlbumError,
 * not in a crash or another exception. ReadEverything drives the whole chain from block index to
 * header, page blocks and object streams, so a fault in any of these layers comes to light. Most
 * corruptions keep the file length, which leaves the other offsets valid and lets the error come
 * from the layer that was hit. The last test reads around a record type that has no model here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "TestAlbums.h"
#include "album/AlbumError.h"
#include "album/AlbumWriter.h"
#include "album/HeaderBlock.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageBlock.h"

namespace album {
namespace {

using Bytes = std::vector<uint8_t>;

// Reads everything a viewer reads: the index, the header, every page and every object record
// into its model. Returns the number of objects read.
int ReadEverything(const Bytes& bytes) {
  // The order is fixed by the format: the index locates the blocks, and a page's block lists the
  // records that are then read.
  const auto source = AlbumSource::FromBytes(bytes);
  const auto index = ReadBlockIndex(source);
  ReadHeaderBlock(source, index);
  int objects = 0;
  for (int page = 0; page < index.PageCount; ++page) {
    const auto block = ReadPageBlock(source, index, page);
    // A fresh set for each page, so names have to be unique within a page but may recur on
    // another.
    NameSet taken;
    for (const auto& record : block.records) {
      std::unique_ptr<StreamObject> object;
      // An unknown type name is turned into otBook, which has no case below, so the record is
      // skipped like a movie and is not counted.
      switch (ObjectTypeFromName(record.typeName).value_or(TObjectType::otBook)) {
        case TObjectType::otImage:
          object = std::make_unique<TPageImage>();
          break;
        case TObjectType::otLabel:
          object = std::make_unique<TPageLabel>();
          break;
        case TObjectType::otFlash:
          object = std::make_unique<TPageFlash>();
          break;
        default:
          continue;
      }
      ReadObjectStream(ReadObjectRecord(source, record), *object, taken, "page " + std::to_string(page));
      // Added only after the read, or the object would collide with its own name. Empty names are
      // left out, so several unnamed objects can share a page.
      if (!object->Name.empty()) taken.insert(object->Name);
      ++objects;
    }
  }
  return objects;
}

// Replaces the last occurrence of `from` with `to` (same length), searching backwards from
// `before` bytes before the end.
void ReplaceLast(Bytes& bytes, std::string_view from, std::string_view to, size_t before = 0) {
  // Equal lengths keep every later offset and stored size as it was. An ASSERT leaves only this
  // helper, not the calling test, but the failure is still recorded.
  ASSERT_EQ(from.size(), to.size());
  const auto end = bytes.end() - static_cast<long>(before);
  // The search takes the last match because the indexes lie behind the data they describe. A
  // `before` of n - headerSize ends the search at the end of the header block, so a "556" or "40"
  // further on is not touched.
  const auto it = std::find_end(bytes.begin(), end, from.begin(), from.end());
  ASSERT_NE(it, end) << from;
  std::copy(to.begin(), to.end(), it);
}

void SetInt32(Bytes& bytes, size_t at, int32_t value) {
  for (size_t i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

TEST(CorruptAlbum, SampleAlbumReadsWhole) {
  EXPECT_EQ(ReadEverything(BuildAlbum(test::SampleAlbum())), 5);
}

TEST(CorruptAlbum, EveryCorruptionGivesAnAlbumError) {
  const Bytes good = BuildAlbum(test::SampleAlbum());
  const size_t n = good.size();
  // The sample album has nothing in front of it, so the header block is the first headerSize bytes
  // of the file and its sub-index length M is the last four of those.
  const auto headerSize = static_cast<size_t>(BuildHeaderBlock(test::SampleAlbum().header).size());
  struct Case {
    const char* name;
    std::function<void(Bytes&)> corrupt;
    const char* message;
  };
  // How some cases reach their error: cutting the last byte shifts the trailer, so the line feed
  // before N becomes its lowest byte and the old N counts 256 times over. Cutting the first byte
  // leaves the blocks one byte short, which puts the base at -1. Turning 40 into 99 makes a header
  // item claim 59 bytes that are not there. The strings that end in a zero byte carry an explicit
  // length, because the zero would otherwise end them.
  const Case cases[] = {
      {"empty file", [](Bytes& b) { b.clear(); }, "too few"},
      {"last byte cut", [](Bytes& b) { b.pop_back(); }, "block index"},
      {"first byte cut", [](Bytes& b) { b.erase(b.begin()); }, "do not fit"},
      {"N negative", [n](Bytes& b) { SetInt32(b, n - 4, -5); }, "does not fit"},
      {"N too large", [n](Bytes& b) { SetInt32(b, n - 4, static_cast<int32_t>(n)); }, "does not fit"},
      {"index line not digits", [](Bytes& b) { ReplaceLast(b, "20\r\n", "2x\r\n"); }, "block index, line"},
      {"index line with a sign", [](Bytes& b) { ReplaceLast(b, "\r\n20\r\n", "\r\n+0\r\n"); },
       "block index, line"},
      {"header M negative", [headerSize](Bytes& b) { SetInt32(b, headerSize - 4, -1); },
       "block 0, sub-index length"},
      {"header M beyond the block", [headerSize](Bytes& b) { SetInt32(b, headerSize - 4, 1 << 30); },
       "block 0, sub-index length"},
      {"header size not digits",
       [headerSize, n](Bytes& b) { ReplaceLast(b, "556\r\n", "5 6\r\n", n - headerSize); },
       "block 0 (header), sub-index line 0"},
      {"settings too short",
       [headerSize, n](Bytes& b) { ReplaceLast(b, "556\r\n", "555\r\n", n - headerSize); },
       "record needs 556"},
      {"header item beyond the sub-index",
       [headerSize, n](Bytes& b) { ReplaceLast(b, "\r\n40\r\n", "\r\n99\r\n", n - headerSize); },
       "within the block"},
      {"page record size 13", [](Bytes& b) { ReplaceLast(b, "12\r\n", "13\r\n"); }, "page record size 13"},
      {"record size not digits", [](Bytes& b) { ReplaceLast(b, "33,otMovie", "3x,otMovie"); },
       "(record size): \"3x\""},
      {"record beyond its block",
       [](Bytes& b) {
         const std::string_view type = ",otLabel";
         // The size stands right before the comma, so three characters back is its hundreds digit;
         // a 9 there makes the record longer than the block can hold.
         const auto it = std::search(b.begin(), b.end(), type.begin(), type.end());
         *(it - 3) = '9';
       },
       "within the block"},
      {"record without a type", [](Bytes& b) { ReplaceLast(b, ",otMovie", "        "); },
       "is not \"size,typeName\""},
      {"signature of a record", [](Bytes& b) { ReplaceLast(b, "TPF0\x0ATPageLabel", "TPF1\x0ATPageLabel"); },
       "Invalid stream format"},
      {"property name length runs past the record", [](Bytes& b) { ReplaceLast(b, "\x04Left", "\xF0Left"); },
       nullptr},
      {"JPEG length beyond its byte block",
       [](Bytes& b) {
         // The two bytes after the class name are the low half of the JPEG length: 0x012C is 300
         // and 0x012D is 301, one byte more than the block has.
         ReplaceLast(b, std::string_view("TJPEGImage\x2C\x01", 12),
                     std::string_view("TJPEGImage\x2D\x01", 12));
       },
       "data ends early"},
      {"duplicate object name on a page", [](Bytes& b) { ReplaceLast(b, "limg3", "limg2"); },
       "already taken"},
      {"object name not an identifier", [](Bytes& b) { ReplaceLast(b, "llbl1", "1lbl1"); },
       "not an identifier"},
      {"unknown value tag", [](Bytes& b) { ReplaceLast(b, "\x05Style\x02", "\x05Style\x30"); },
       "unknown value tag"},
      {"boolean for an integer",
       [](Bytes& b) { ReplaceLast(b, "\x05Style\x02\x01", std::string_view("\x05Style\x09\x00", 8)); },
       "cannot take"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on its own copy, so the damage does not add up.
    Bytes bytes = good;
    c.corrupt(bytes);
    // Only AlbumError is caught. Any other exception leaves the test body and fails the test,
    // which is part of what is checked.
    try {
      ReadEverything(bytes);
      ADD_FAILURE() << "no error";
    } catch (const AlbumError& e) {
      // A null message accepts any AlbumError. With the name length raised from 4 to 240, the
      // bytes that follow are taken as the name, and which check stops the reader depends on them.
      if (c.message) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      }
    }
  }
}

TEST(CorruptAlbum, EveryTruncationIsRefusedOrReadsLess) {
  // Cutting the album anywhere never reads outside the bytes: it fails with an AlbumError.
  const Bytes good = BuildAlbum(test::SampleAlbum());
  // Steps of 7 keep the run short. Each cut loses the real N, so the last four bytes left, if
  // there are that many, are read as a length they were never meant to be.
  for (size_t length = 0; length < good.size(); length += 7) {
    const Bytes cut(good.begin(), good.begin() + static_cast<long>(length));
    EXPECT_THROW(ReadEverything(cut), AlbumError) << length;
  }
}

TEST(CorruptAlbum, MovieRecordBetweenTwoPicturesIsSkipped) {
  const auto content = test::SampleAlbum();
  const auto source = AlbumSource::FromBytes(BuildAlbum(content));
  const auto index = ReadBlockIndex(source);
  const auto block = ReadPageBlock(source, index, 3);
  ASSERT_EQ(block.records.size(), 3u);
  EXPECT_EQ(ObjectTypeFromName(block.records[1].typeName), TObjectType::otMovie);
  TPageImage first, second;
  // Each record carries its own place in the source, so the third can be read without parsing the
  // movie before it.
  ReadObjectStream(ReadObjectRecord(source, block.records[0]), first);
  ReadObjectStream(ReadObjectRecord(source, block.records[2]), second);
  EXPECT_EQ(first.Name, "limg2");
  EXPECT_EQ(second.Name, "limg3");
  EXPECT_EQ(second.Left, 20);
}

}  // namespace
}  // namespace album
