#pragma once

#include <QString>
#include <filesystem>
#include <set>
#include <vector>

#include "book/PageFault.h"

namespace viewer {

// The faults met while the pages of an album load, told to the reader once per page: a damaged
// page costs one message at its first visit, not one at each, and the reader is told in words
// about the book (which page, which picture, what happened to it), with the way to recover what
// is left where damage is the cause.
class DamageReport {
 public:
  // A new album: nothing of it has been told.
  void SetAlbum(const std::filesystem::path& file, int pageCount);
  // Keeps the fault for the message to come, unless its page was told already.
  void Add(book::PageFault fault);
  bool HasNews() const { return !waiting_.empty(); }
  // The message for the faults gathered since the last one (empty when there are none); their
  // pages count as told from now on.
  QString TakeMessage();

 private:
  std::filesystem::path album_;
  int pageCount_ = 0;
  std::set<int> toldPages_;
  std::vector<book::PageFault> waiting_;
};

// How far a start got with an album it could not open.
enum class AlbumFault {
  CannotOpen,  // the file cannot be opened or read at all
  NoIndex,     // the index at the file's end is missing or damaged: cut short, or not an album
  NoHeader,    // the index reads, the album's settings, sounds and skins do not
};

// The message for an album that cannot be opened: what is wrong in the reader's words, the way to
// recover what is left where damage is the cause, and the reader's own error for those who look
// into it.
QString UnreadableAlbumMessage(const std::filesystem::path& file, AlbumFault fault, const std::string& detail);

// The message that tells the reader of the faults of some pages of the album `file`.
QString DamageMessage(const std::filesystem::path& file, const std::vector<book::PageFault>& faults,
                      int pageCount);

}  // namespace viewer
