#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "album/AlbumSettings.h"
#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "book/BookLayout.h"
#include "book/Navigation.h"
#include "gfx/JpegPicture.h"

namespace bookview {

// The desktop a view is drawn for: the whole screen is the work area.
struct ScreenSize {
  int width = 0;
  int height = 0;
};

// One view of the book and the pages the window loads for it.
struct BookView {
  std::string name;  // "cover", "pages-001-002" (or "page-011" alone), "back"
  book::NavigationPlan plan;
};

// Every view in the order of the book: front cover, the spreads, back cover.
std::vector<BookView> AllViews(int pageCount);
// The view a page link to `page` shows; its plan does not act for a page outside the book.
BookView ViewOfPage(int page, int pageCount);

// Draws views of an album as the book window shows them on a screen of the given size, without a
// window: the window's client area with the skins, the page-number captions, the page objects
// (pictures as shown after their transition, labels with their effects, Flash movies by their
// stand-in), the turn buttons and the button strip. The layout is the one the window makes when
// it comes to the view from a view of another kind, as it does at start; automatic turning shows
// as the window shows it once active, the sound as on.
class ViewRenderer {
 public:
  // Reads the album's block index and header block (settings and skin pictures); their faults
  // are raised.
  ViewRenderer(const album::AlbumSource& source, ScreenSize screen);

  int PageCount() const { return pageCount_; }

  // The view's pixels (RGB32). A page or an object that cannot be read is marked in its place, as
  // the window marks it, and its fault, naming the page and record, is added to `faults`.
  // With `layout`, the window's layout for the view is put there too (the web book places its turn
  // buttons by it).
  QImage Render(const book::NavigationPlan& plan, std::vector<std::string>& faults,
                book::BookLayout* layout = nullptr) const;

 private:
  const album::AlbumSource& source_;
  ScreenSize screen_;
  album::BlockIndex index_;
  int pageCount_ = 0;
  album::TAlbumSettings settings_;
  gfx::JpegPicture cover_, backCover_, leftPage_, rightPage_;
};

}  // namespace bookview
