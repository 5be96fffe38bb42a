// `ebk check ALBUM...`: reads every block and object stream and decodes every picture. Each fault
// is one line naming the album and where in it the fault is; the check goes on after a fault
// wherever the album's structure still says where the next part lies, so one bad page does not
// hide faults in later pages, and after an album that cannot be read at all, so one missing file
// does not hide the others. The last line for each album says whether it is sound.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "album/AlbumError.h"
#include "album/AlbumSource.h"
#include "album/AsciiCase.h"
#include "album/BlockIndex.h"
#include "album/HeaderBlock.h"
#include "album/ObjectModels.h"
#include "album/ObjectStreamReader.h"
#include "album/PageBlock.h"
#include "album/TextRules.h"
#include "cli/AlbumParts.h"
#include "cli/Commands.h"
#include "cli/Progress.h"
#include "cli/RunCommand.h"
#include "cli/TerminalText.h"
#include "gfx/Jpeg.h"

namespace cli {

namespace {

class Checker {
 public:
  explicit Checker(const std::filesystem::path& path) : path_(path) {}

  // Returns the number of faults found; each is printed as found.
  int Run();

 private:
  // Prints one fault line. Album errors name their place themselves and come with an empty `where`.
  void Fault(const std::string& where, const std::string& what);
  void CheckHeader(const album::AlbumSource& source, const album::BlockIndex& index);
  void CheckHeaderItem(const album::AlbumSource& source, const album::HeaderBlock& header,
                       album::HeaderItem item);
  void CheckPage(const album::AlbumSource& source, const album::BlockIndex& index, int page,
                 album::NameSet& names);
  void CheckRecord(const album::AlbumSource& source, const album::ObjectRecord& record,
                   const std::string& where, album::NameSet& names);

  std::filesystem::path path_;
  std::optional<Progress> progress_;  // pages done, while the pages are read
  int faults_ = 0;
  int objects_ = 0;
  int pictures_ = 0;
};

void Checker::Fault(const std::string& where, const std::string& what) {
  ++faults_;
  if (progress_) progress_->Clear();
  const std::string fault = path_.string() + ": " + (where.empty() ? what : where + ": " + what);
  std::cout << TerminalText(fault, /*keepLineEnds=*/true) << "\n";
}

// "1 page", "14 pages".
std::string Counted(int count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string HeaderItemWhere(album::HeaderItem item, const album::ByteRange& range) {
  return "block 0, item " + std::to_string(item) + " (" + HeaderItemName(item) + ") at file offset " +
         std::to_string(range.offset);
}

bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view text, size_t at = 0) {
  return bytes.size() >= at + text.size() && std::equal(text.begin(), text.end(), bytes.begin() + at);
}

// A WAVE file starts "RIFF", size, "WAVE"; an MP3 file with an ID3 tag or a frame header.
bool LooksLikeWave(const std::vector<uint8_t>& bytes) {
  return StartsWith(bytes, "RIFF") && StartsWith(bytes, "WAVE", 8);
}
bool LooksLikeMp3(const std::vector<uint8_t>& bytes) {
  return StartsWith(bytes, "ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0);
}

void Checker::CheckHeaderItem(const album::AlbumSource& source, const album::HeaderBlock& header,
                              album::HeaderItem item) {
  const album::ByteRange& range = header.items[item];
  const std::string where = HeaderItemWhere(item, range);
  const bool isPicture = item >= album::kItemCoverPicture;
  if (range.size == 0) {
    // Sound and music may be absent; the viewer loads every skin picture but the unused one.
    if (isPicture && item != album::kItemUnusedPicture) Fault(where, "the picture is missing (size 0)");
    return;
  }
  const std::vector<uint8_t> bytes = album::ReadHeaderItem(source, header, item);
  if (item == album::kItemTurnSound && !LooksLikeWave(bytes)) Fault(where, "not a WAVE file");
  if (item == album::kItemMusic && !LooksLikeMp3(bytes)) Fault(where, "not an MP3 file");
  if (!isPicture) return;
  try {
    gfx::DecodeJpeg(bytes);
    ++pictures_;
  } catch (const gfx::JpegError& e) {
    Fault(where, e.what());
  }
}

void Checker::CheckHeader(const album::AlbumSource& source, const album::BlockIndex& index) {
  try {
    const album::HeaderBlock header = album::ReadHeaderBlock(source, index);
    for (int item = album::kItemTurnSound; item < album::kHeaderItemCount; ++item)
      CheckHeaderItem(source, header, static_cast<album::HeaderItem>(item));
  } catch (const std::exception& e) {
    Fault("", e.what());
  }
}

void Checker::CheckRecord(const album::AlbumSource& source, const album::ObjectRecord& record,
                          const std::string& where, album::NameSet& names) {
  const auto type = album::ObjectTypeFromName(record.typeName);
  const auto model = type ? album::MakeObjectModel(*type) : nullptr;
  if (!model) return;  // the viewer reads past these records
  ++objects_;
  try {
    album::ReadObjectStream(album::ReadObjectRecord(source, record), *model, names, where);
  } catch (const std::exception& e) {
    Fault("", e.what());
    return;
  }
  if (!model->Name.empty()) names.insert(model->Name);
  for (const NamedPicture& named : PicturesOf(*model)) {
    if (named.picture->IsEmpty()) continue;
    try {
      named.picture->Pixels();
      ++pictures_;
    } catch (const gfx::JpegError& e) {
      Fault(where, named.name + ": " + e.what());
    }
  }
  // A link of digits is a page number; one too large for the viewer's page numbers fails on click.
  const std::string& url = model->URL;
  if (!url.empty() && album::IsAllDigits(url) && (url.size() > 10 || std::stoll(url) > INT32_MAX))
    Fault(where, "the link \"" + url + "\" is a page number too large to follow");
}

void Checker::CheckPage(const album::AlbumSource& source, const album::BlockIndex& index, int page,
                        album::NameSet& names) {
  album::PageBlock block;
  try {
    block = album::ReadPageBlock(source, index, page);
  } catch (const std::exception& e) {
    Fault("", e.what());
    return;
  }
  for (size_t r = 0; r < block.records.size(); ++r) {
    const album::ObjectRecord& record = block.records[r];
    const std::string where = PageWhere(page) + ", record " + std::to_string(r + 1) + " (" + record.typeName +
                              ", file offset " + std::to_string(record.bytes.offset) + ")";
    CheckRecord(source, record, where, names);
  }
}

int Checker::Run() {
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) {
    // Nothing to check: the one line says so in place of the verdict.
    std::cout << TerminalText(path_.string())
              << ": not checked: " << (error ? error.message() : "the file does not exist") << "\n";
    return 1;
  }
  std::optional<album::AlbumSource> source;
  std::optional<album::BlockIndex> index;
  try {
    source = album::AlbumSource::FromFile(path_);
    index = album::ReadBlockIndex(*source);
  } catch (const std::exception& e) {
    // Without the index nothing else can be found.
    Fault("", e.what());
  }
  if (index) {
    CheckHeader(*source, *index);
    // Object names must differ among the objects on show together: one page, or one spread of
    // two inner pages (1 and 2, 3 and 4, ...).
    album::NameSet names;
    const int lastPage = index->PageCount - 1;
    progress_.emplace("checking " + path_.string(), "pages", index->PageCount);
    for (int page = 0; page <= lastPage; ++page) {
      if (page == 0 || page == lastPage || page % 2 == 1) names.clear();
      CheckPage(*source, *index, page, names);
      progress_->Step(page + 1);
    }
    progress_->Finish();
  }
  const std::string pages = index ? " in " + Counted(std::max(index->PageCount, 0), "page") : "";
  if (faults_ == 0) {
    std::cout << TerminalText(path_.string()) << ": no faults found" << pages << " ("
              << Counted(objects_, "page object") << ", " << Counted(pictures_, "picture") << " decoded)\n";
  } else {
    std::cout << TerminalText(path_.string()) << ": " << Counted(faults_, "fault") << " found" << pages
              << "; the album is damaged\n";
  }
  return faults_;
}

void AddCheckCommand(CLI::App& app) {
  static std::vector<std::string> albums;
  CLI::App* check = app.add_subcommand(
      "check",
      "Read every block and object stream and decode every picture; list each fault with where it is");
  // A missing album is a fault of its own, reported in its turn: the others are checked all the same.
  check->add_option("ALBUM", albums, "album files (.ebk, or viewers with an album appended)")->required();
  check->callback([] {
    RunCommand("check", [] {
      int damaged = 0;
      for (const std::string& album : albums)
        if (Checker(album).Run() > 0) ++damaged;
      return damaged == 0 ? kExitDone : kExitFailed;
    });
  });
}

const CommandRegistration checkCommandRegistration{20, AddCheckCommand};

}  // namespace

}  // namespace cli
