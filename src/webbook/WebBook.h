#pragma once

#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "bookview/ViewRenderer.h"

namespace webbook {

// The turn styles the book window runs when a page turns forward and back.
inline constexpr int kForwardTurnStyle = 113;
inline constexpr int kBackTurnStyle = 112;

struct WebBookRequest {
  std::string name;  // the album's name as people know it (its file name): shown as text only
  bookview::ScreenSize screen{1366, 768};
};

struct WebBook {
  std::string html;  // index.html, with everything the page needs inside it
  int views = 0;
  std::vector<std::string> faults;  // the pages drawn up to a fault, one line each
};

// The album as a web page that opens from a folder on disk (file://) or from any static host: every
// view drawn as the book window shows it on the given screen, the shell that turns the pages, and
// the transition engine (WebAssembly) that runs the page turn's reveal. Nothing in it is fetched:
// browsers refuse module scripts and most fetches from file://, so the page carries its parts,
// under a Content-Security-Policy that lets only the script and the style it was built with run.
WebBook MakeWebBook(const album::AlbumSource& source, const WebBookRequest& request);

}  // namespace webbook
