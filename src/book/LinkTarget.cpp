/*
 * Sorts a link's stored text into no link, a page number, a web address or a refusal, tested in
 * that order. Whatever no test accepts ends as Refused, so a new kind of link needs its own test
 * in ClassifyLink. The result holds its own copy of the trimmed address.
 */
#include "book/LinkTarget.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace book {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
  });
}

int PageNumber(std::string_view digits) {
  int64_t value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Checking after each digit keeps value far below the int64_t limit, however long the text is.
    if (value > INT32_MAX)
      throw std::out_of_range("'" + std::string(digits) + "' is not a valid page number");
  }
  return static_cast<int>(value);
}

}  // namespace

bool IsAllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

LinkTarget ClassifyLink(std::string_view url) {
  const std::string_view trimmed = Trimmed(url);
  // Must come before the digit test, which is true for an empty text and would give page 0.
  if (trimmed.empty()) return {};
  // The stored text itself must be digits: " 12" is not a page link.
  if (IsAllDigits(url)) return LinkTarget{LinkTarget::Kind::Page, PageNumber(url), {}};

  // The cast keeps UTF-8 bytes from 0x80 up from counting as control characters where char is
  // signed.
  const bool plain = std::none_of(trimmed.begin(), trimmed.end(),
                                  [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
  if (plain) {
    for (std::string_view scheme : {"http://", "https://"}) {
      // A scheme with nothing after it is refused.
      if (StartsWithIgnoringCase(trimmed, scheme) && trimmed.size() > scheme.size())
        return LinkTarget{LinkTarget::Kind::Web, 0, std::string(trimmed)};
    }
    if (StartsWithIgnoringCase(trimmed, "www.") && trimmed.size() > 4)
      return LinkTarget{LinkTarget::Kind::Web, 0, "http://" + std::string(trimmed)};
  }
  return LinkTarget{LinkTarget::Kind::Refused, 0, std::string(trimmed)};
}

}  // namespace book
