#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "album/AlbumSource.h"
#include "album/BlockIndex.h"

namespace photoview {

// One picture of the album: the page and the place of its record in the page's sub-index (0 is
// the page's first record).
struct PictureRef {
  int page = 0;
  int record = 0;
  auto operator<=>(const PictureRef&) const = default;
};

// The pictures of an album in the order of the book, page by page, for looking at them one after
// another across pages. A picture is a picture record that holds picture data; a page or record
// that cannot be read is passed over, so that one damaged page does not stop the browsing. Reads
// only the pages it passes, and of each record only its first bytes, until a picture is asked for.
class AlbumPictures {
 public:
  // Opens the album file on its own, apart from the window's reading of it.
  explicit AlbumPictures(const std::filesystem::path& albumFile);

  int PageCount() const { return index_.PageCount; }
  std::optional<PictureRef> Next(PictureRef from) const;
  std::optional<PictureRef> Previous(PictureRef from) const;
  // The picture as stored in the album: a JPEG file, byte for byte. Raises AlbumError when the
  // record cannot be read or holds no picture.
  std::vector<uint8_t> Bytes(PictureRef picture) const;
  // The file name a saved picture takes: the name the album stores with the picture where it can
  // safely name a file (SavedFileName), otherwise PageFileName.
  std::string FileName(PictureRef picture) const;
  // The album's name and the page, with the picture's number on the page when it is not the page's
  // first ("Trip-page007.jpg", "Trip-page007-2.jpg").
  std::string PageFileName(PictureRef picture) const;

 private:
  // The file name stored with the picture, in UTF-8; empty when there is none or it cannot be read.
  std::string StoredFileName(PictureRef picture) const;
  // The records of `page` that hold a picture, in order; none for a page that cannot be read.
  std::vector<int> PicturesOfPage(int page) const;

  std::filesystem::path file_;
  album::AlbumSource source_;
  album::BlockIndex index_;
};

}  // namespace photoview
