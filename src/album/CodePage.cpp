#include "album/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <vector>

namespace album {
namespace {

// How many input bytes make the character that could not be converted.
using SkipRule = size_t (*)(std::string_view rest);

size_t SkipByte(std::string_view) {
  return 1;
}

// A UTF-8 sequence: its lead byte and the continuation bytes that follow (at most three).
size_t SkipUtf8(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  const size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  size_t length = 1;
  while (length < wanted && length < rest.size() &&
         (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

// A UTF-16LE code unit, or a surrogate pair.
size_t SkipUtf16(std::string_view rest) {
  if (rest.size() < 2) return rest.size();
  const unsigned unit = static_cast<unsigned char>(rest[0]) | (static_cast<unsigned char>(rest[1]) << 8);
  if (unit >= 0xD800 && unit < 0xDC00 && rest.size() >= 4) {
    const unsigned next = static_cast<unsigned char>(rest[2]) | (static_cast<unsigned char>(rest[3]) << 8);
    if (next >= 0xDC00 && next < 0xE000) return 4;
  }
  return 2;
}

// Opening a converter loads its tables, which costs far more than a short conversion; each
// thread keeps the few it uses open until it ends.
class DescriptorCache {
 public:
  ~DescriptorCache() {
    for (auto& entry : entries_) iconv_close(entry.cd);
  }
  iconv_t Get(const char* to, const char* from) {
    for (auto& entry : entries_) {
      if (entry.to == to && entry.from == from) return entry.cd;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    entries_.push_back({to, from, cd});
    return cd;
  }

 private:
  struct Entry {
    std::string_view to;
    std::string_view from;
    iconv_t cd;
  };
  std::vector<Entry> entries_;
};

iconv_t Descriptor(const char* to, const char* from) {
  thread_local DescriptorCache cache;
  return cache.Get(to, from);
}

// Converts with iconv, replacing what cannot be converted: an input sequence the source
// encoding rejects, or a character the target cannot hold, becomes `replacement` and the
// conversion goes on after the bytes `skip` says belong to it.
std::string Convert(const char* to, const char* from, std::string_view input, std::string_view replacement,
                    SkipRule skip) {
  iconv_t cd = Descriptor(to, from);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  std::string out;
  out.reserve(input.size() * 2);
  char buffer[1024];
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (result != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ (invalid or unconvertible) or EINVAL (incomplete at the end).
    out.append(replacement);
    const size_t step = std::min(skip(std::string_view(in, inLeft)), inLeft);
    in += step;
    inLeft -= step;
  }
  char* outPtr = buffer;
  size_t outLeft = sizeof buffer;
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, static_cast<size_t>(outPtr - buffer));
  return out;
}

std::string_view AsBytes(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * 2};
}

// Code page 936 as GBK: the code page's characters, and the two-byte forms only (GB18030's
// four-byte forms are not part of it).
constexpr const char* kCp936 = "GBK";

}  // namespace

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Cp936FromUtf8(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert(kCp936, "UTF-8", utf8, "?", SkipUtf8);
}

std::string Cp936FromUtf16(std::u16string_view utf16) {
  return Convert(kCp936, "UTF-16LE", AsBytes(utf16), "?", SkipUtf16);
}

std::string Utf8FromCp936(std::string_view cp936) {
  if (IsAscii(cp936)) return std::string(cp936);
  return Convert("UTF-8", kCp936, cp936, "\xEF\xBF\xBD", SkipByte);
}

std::u16string Utf16FromCp936(std::string_view cp936) {
  const std::string bytes = Convert("UTF-16LE", kCp936, cp936, std::string_view("\xFD\xFF", 2), SkipByte);
  std::u16string text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                    (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
  }
  return text;
}

}  // namespace album
