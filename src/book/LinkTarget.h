#pragma once

#include <string>
#include <string_view>

namespace book {

// True when every character is one of "0" to "9"; an empty text is true.
bool IsAllDigits(std::string_view text);

// What a click on a page object's link does.
struct LinkTarget {
  enum class Kind {
    None,     // no link (empty or blank)
    Page,     // go to page `page`
    Web,      // open `address`, a web address with its scheme
    Refused,  // anything else: local files, programs, other schemes
  };
  Kind kind = Kind::None;
  int page = 0;
  std::string address;
};

// Sorts a stored link (UTF-8). Digits name a page; raises std::out_of_range when they do not fit
// a signed 32-bit number. Only http, https and a bare "www." address (which gets "http://") are
// web addresses; an address with blanks or control characters inside is refused.
LinkTarget ClassifyLink(std::string_view url);

}  // namespace book
