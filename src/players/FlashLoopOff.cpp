#include "players/FlashLoopOff.h"

#include <cstdint>

#include "album/Limits.h"

namespace players {

namespace {

constexpr int kHeaderSize = 8;  // signature, version, file length
constexpr uint16_t kShowFrame = 1;
constexpr uint16_t kDoAction = 12;
constexpr uint16_t kFileAttributes = 69;
constexpr uint8_t kActionScript3 = 0x08;  // in the first byte of FileAttributes

uint32_t U32At(const QByteArray& bytes, qsizetype at) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData() + at);
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t U16At(const QByteArray& bytes, qsizetype at) {
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData() + at);
  return uint16_t(p[0] | p[1] << 8);
}

void PutU32At(QByteArray& bytes, qsizetype at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// The whole movie, uncompressed, its header saying "FWS"; nullopt when it cannot be had.
std::optional<QByteArray> Uncompressed(const QByteArray& movie) {
  if (movie.size() < kHeaderSize || movie[1] != 'W' || movie[2] != 'S') return std::nullopt;
  if (movie[0] == 'F') return movie;
  if (movie[0] != 'C') return std::nullopt;
  const uint32_t length = U32At(movie, 4);
  if (length < kHeaderSize || length > album::kMaxUnpackedMovieBytes) return std::nullopt;
  // qUncompress wants the expected size first, big-endian.
  QByteArray packed;
  const uint32_t body = length - kHeaderSize;
  packed.append(static_cast<char>(body >> 24)).append(static_cast<char>(body >> 16));
  packed.append(static_cast<char>(body >> 8)).append(static_cast<char>(body));
  packed.append(movie.constData() + kHeaderSize, movie.size() - kHeaderSize);
  const QByteArray unpacked = qUncompress(packed);
  if (unpacked.size() != static_cast<qsizetype>(body)) return std::nullopt;
  QByteArray whole = movie.left(kHeaderSize) + unpacked;
  whole[0] = 'F';
  return whole;
}

}  // namespace

bool MovieCanStopAtItsEnd(char signature) {
  return signature == 'F' || signature == 'C';
}

std::optional<QByteArray> MovieStoppingAtItsEnd(const QByteArray& movie) {
  std::optional<QByteArray> whole = Uncompressed(movie);
  if (!whole) return std::nullopt;
  const QByteArray& bytes = *whole;
  // The stage rectangle: 5 bits giving the bits per field, then four fields; then the frame rate
  // and the frame count.
  if (bytes.size() < kHeaderSize + 1) return std::nullopt;
  const int bitsPerField = static_cast<uint8_t>(bytes[kHeaderSize]) >> 3;
  qsizetype at = kHeaderSize + (5 + 4 * bitsPerField + 7) / 8 + 4;
  qsizetype lastShowFrame = -1;
  bool ended = false;
  while (!ended && at + 2 <= bytes.size()) {
    const uint16_t codeAndLength = U16At(bytes, at);
    const uint16_t code = codeAndLength >> 6;
    qsizetype length = codeAndLength & 0x3F;
    qsizetype body = at + 2;
    if (length == 0x3F) {
      if (body + 4 > bytes.size()) return std::nullopt;
      length = U32At(bytes, body);
      body += 4;
    }
    if (length < 0 || body + length > bytes.size()) return std::nullopt;
    if (code == kFileAttributes && length >= 1 && (static_cast<uint8_t>(bytes[body]) & kActionScript3) != 0)
      return std::nullopt;
    if (code == kShowFrame) lastShowFrame = at;
    at = body + length;
    ended = code == 0;  // End
  }
  if (!ended || lastShowFrame < 0) return std::nullopt;
  // DoAction { Stop; End of actions } just before the last frame is shown: it runs after that
  // frame's own actions.
  constexpr uint16_t kHeader = kDoAction << 6 | 2;  // a short tag header: code, then 2 bytes
  const char kStop[] = {static_cast<char>(kHeader & 0xFF), static_cast<char>(kHeader >> 8), 0x07, 0x00};
  QByteArray stopped = bytes;
  stopped.insert(lastShowFrame, kStop, sizeof kStop);
  PutU32At(stopped, 4, static_cast<uint32_t>(stopped.size()));
  return stopped;
}

}  // namespace players
