// A movie that is not to loop is served made to stop at the last frame of its main timeline.
#include <gtest/gtest.h>

#include <QByteArray>

#include "players/FlashLoopOff.h"
#include "swf/SwfWriter.h"

namespace {

constexpr int kFrames = 3;

// An uncompressed movie of three empty frames.
QByteArray ThreeFrames() {
  swf::SwfWriter writer(20, 10, 12);
  for (int frame = 0; frame < kFrames; ++frame) writer.ShowFrame();
  const std::vector<uint8_t> bytes = writer.Finish();
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The same movie with its body zlib-compressed, as "CWS".
QByteArray Compressed(const QByteArray& movie) {
  QByteArray packed = qCompress(movie.mid(8)).mid(4);  // without Qt's own length prefix
  QByteArray result = movie.left(8) + packed;
  result[0] = 'C';
  return result;
}

// The movie with a FileAttributes tag (code 69, 4 bytes) first, with the given flags.
QByteArray WithFileAttributes(const QByteArray& movie, uint8_t flags) {
  QByteArray result = movie;
  const int bitsPerField = static_cast<uint8_t>(movie[8]) >> 3;
  const qsizetype firstTag = 8 + (5 + 4 * bitsPerField + 7) / 8 + 4;  // header, stage, rate, count
  const QByteArray tag("\x44\x11", 2);                                // 69 << 6 | 4, little-endian
  result.insert(firstTag, tag + QByteArray(1, static_cast<char>(flags)) + QByteArray(3, '\0'));
  const auto length = static_cast<uint32_t>(result.size());
  for (int i = 0; i < 4; ++i) result[4 + i] = static_cast<char>(length >> (8 * i));
  return result;
}

uint32_t LengthField(const QByteArray& movie) {
  const auto* p = reinterpret_cast<const uint8_t*>(movie.constData() + 4);
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

TEST(FlashLoopOffTest, AStopGoesIntoTheLastMainFrame) {
  const QByteArray movie = ThreeFrames();
  const std::optional<QByteArray> stopping = players::MovieStoppingAtItsEnd(movie);
  ASSERT_TRUE(stopping);
  const QByteArray showFrame("\x40\x00", 2), stop("\x02\x03\x07\x00", 4), end("\x00\x00", 2);
  // ... ShowFrame ShowFrame DoAction{Stop} ShowFrame End
  EXPECT_TRUE(stopping->endsWith(showFrame + stop + showFrame + end));
  EXPECT_EQ(stopping->size(), movie.size() + stop.size());
  EXPECT_EQ(LengthField(*stopping), static_cast<uint32_t>(stopping->size()));
  EXPECT_EQ(stopping->count(stop), 1);
  EXPECT_EQ(stopping->left(4), movie.left(4));
}

TEST(FlashLoopOffTest, CompressedMoviesComeOutUncompressedAndStopping) {
  const QByteArray movie = ThreeFrames();
  const std::optional<QByteArray> fromPlain = players::MovieStoppingAtItsEnd(movie);
  const std::optional<QByteArray> fromCompressed = players::MovieStoppingAtItsEnd(Compressed(movie));
  ASSERT_TRUE(fromCompressed);
  EXPECT_EQ(*fromCompressed, *fromPlain);
  // An older script movie that says so stops as well.
  EXPECT_TRUE(players::MovieStoppingAtItsEnd(WithFileAttributes(movie, 0x00)));
}

TEST(FlashLoopOffTest, MoviesThatCannotBeStoppedExactlyAreLeftAlone) {
  const QByteArray movie = ThreeFrames();
  QByteArray lzma = movie;
  lzma[0] = 'Z';
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {
      {"ActionScript 3", WithFileAttributes(movie, 0x08)},
      {"LZMA-compressed", lzma},
      {"cut short", movie.left(movie.size() - 5)},
      {"a compressed body that is not zlib", Compressed(movie).left(12) + QByteArray(40, 'x')},
      {"not a movie", QByteArray("GIF89a....")},
      {"empty", QByteArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(players::MovieStoppingAtItsEnd(c.bytes));
  }
  EXPECT_TRUE(players::MovieCanStopAtItsEnd('F'));
  EXPECT_TRUE(players::MovieCanStopAtItsEnd('C'));
  EXPECT_FALSE(players::MovieCanStopAtItsEnd('Z'));
}

}  // namespace
