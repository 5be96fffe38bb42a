// `ebk salvage ALBUM DIR`: recovers what can still be found in a damaged album, whose tail is cut
// or whose index is broken: the header block and whole page blocks recognised by their
// sub-indexes (written as a manifest that `ebk pack` turns into an album again), and pictures,
// music, sounds and Flash movies found by their signatures elsewhere. A report says what was
// found where. Every file goes into DIR, under a name made here.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "album/AlbumSource.h"
#include "album/Limits.h"
#include "album/Salvage.h"
#include "cli/AlbumParts.h"
#include "cli/Commands.h"
#include "cli/ManifestExport.h"
#include "cli/PictureInput.h"
#include "cli/Progress.h"
#include "cli/RunCommand.h"

namespace cli {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Copies the range without checking it: offset and size must lie within `bytes`.
Bytes Slice(const Bytes& bytes, const album::ByteRange& range) {
  return Bytes(bytes.begin() + range.offset, bytes.begin() + range.offset + range.size);
}

std::string MediaName(album::MediaKind kind) {
  switch (kind) {
    case album::MediaKind::Jpeg:
      return "JPEG picture";
    case album::MediaKind::Png:
      return "PNG picture";
    case album::MediaKind::Wave:
      return "WAVE sound";
    case album::MediaKind::Mp3:
      return "MP3 music";
    case album::MediaKind::Flash:
      return "Flash movie";
    case album::MediaKind::Unknown:
      break;
  }
  return "data";
}

album::HeaderContent HeaderContent(const Bytes& bytes, const album::SalvagedHeader& header) {
  album::HeaderContent content;
  content.settings = header.settings;
  content.turnSound = Slice(bytes, header.items[album::kItemTurnSound]);
  content.music = Slice(bytes, header.items[album::kItemMusic]);
  // The pictures take consecutive items, so picture 2 comes from item kItemCoverPicture + 2. The
  // size of content.pictures sets how many are taken.
  for (size_t i = 0; i < content.pictures.size(); ++i)
    content.pictures[i] = Slice(bytes, header.items[album::kItemCoverPicture + i]);
  return content;
}

// Keeps the order of the page's records and copies only the type name and the bytes of each, the
// form AddPage takes.
std::vector<ManifestExport::StoredRecord> SalvagedRecords(const album::SalvagedPage& page) {
  std::vector<ManifestExport::StoredRecord> records;
  for (const auto& record : page.records) records.push_back({record.typeName, record.bytes});
  return records;
}

struct SalvageOptions {
  std::string album;
  std::string folder;
};

// Searches the album first, then writes the manifest, the loose media and last the report, whose
// text grows along the way. Finding nothing still writes report.txt, but returns kExitFailed.
// Errors are thrown to RunCommand, which prints them.
int RunSalvage(const SalvageOptions& options) {
  // The length is checked before the file is read, so an oversized file is refused without loading
  // it into memory.
  if (fs::file_size(options.album) > static_cast<uintmax_t>(album::kMaxAlbumSize))
    throw std::runtime_error("the file is larger than any album can be (2 GiB)");
  // The whole file stays in memory to the end: the offsets in `findings` are positions in it, and
  // both the header's items and the loose media are cut out of it.
  const Bytes bytes = ReadWholeFile(options.album);
  const album::SalvageFindings findings = album::SalvageAlbum(bytes);
  // The records of whole page blocks are taken apart as `ebk extract` does, from the file.
  const album::AlbumSource source = album::AlbumSource::FromFile(options.album);
  // Reached only once the album has been read and searched, so an unreadable album fails before
  // the output folder comes into play.
  const OutputFolder folder(options.folder);
  std::ostringstream report;
  report << "Salvage of " << options.album << " (" << bytes.size() << " bytes)\n";

  // Decides whether a manifest is finished at all; loose media alone do not make one.
  const bool anyBlock = findings.header || !findings.pages.empty();
  ManifestExport manifest(folder);
  if (findings.header) {
    const auto& block = findings.header->block;
    report << "header block at offset " << block.offset << ", " << block.size
           << " bytes: settings, sound, music and skin pictures -> manifest.json\n";
    manifest.AddHeader(HeaderContent(bytes, *findings.header));
  }
  Progress progress("salvaging " + options.album, "page blocks", static_cast<int>(findings.pages.size()));
  for (size_t i = 0; i < findings.pages.size(); ++i) {
    const album::SalvagedPage& page = findings.pages[i];
    // The same words open the page's line in the report and go to AddPage with its records.
    const std::string where = "page block at offset " + std::to_string(page.block.offset);
    report << where << ", " << page.block.size << " bytes: " << page.record.PageWidth << " x "
           << page.record.PageHeight << ", " << PageKindName(page.record.PageKind) << ", "
           << page.records.size() << (page.records.size() == 1 ? " record" : " records")
           << " -> manifest.json pages[" << i << "]\n";
    // Pages are numbered in the order of the findings, from 0, not by their place in the undamaged
    // album. The index is the one the report gives as pages[i], so the two must stay in step.
    manifest.AddPage(static_cast<int>(i), source, page.record, SalvagedRecords(page), where);
    progress.Step(static_cast<int>(i + 1));
  }
  // Erases the progress line before the summary goes to the terminal.
  progress.Finish();
  int files = anyBlock ? manifest.Finish() : 0;
  for (const album::SalvagedMedia& media : findings.media) {
    // The offset ties the file to its line in the report and keeps finds at different offsets
    // apart. A find at offset 5000 whose end is missing or unknown becomes found-5000-cut plus the
    // extension of its kind.
    const std::string name = "found-" + std::to_string(media.bytes.offset) + (media.complete ? "" : "-cut") +
                             std::string(album::MediaExtension(media.kind));
    // The span is a view into `bytes`, so the media are not copied once more before they are
    // written.
    folder.Write(name, std::span(bytes).subspan(static_cast<size_t>(media.bytes.offset),
                                                static_cast<size_t>(media.bytes.size)));
    ++files;
    report << MediaName(media.kind) << " at offset " << media.bytes.offset << ", " << media.bytes.size
           << " bytes" << (media.complete ? "" : ", cut short or of unknown end") << " -> " << name << "\n";
  }
  const bool found = anyBlock || !findings.media.empty();
  if (!found) report << "nothing recognisable was found\n";
  // Written after all other files, when the report has its last line; standard output then gets
  // the same text.
  folder.WriteText("report.txt", report.str());
  std::cout << report.str();
  // `files` does not include the report, hence the one added: 3 from the manifest and 2 loose
  // media make 6 files.
  std::cout << options.folder << ": " << (findings.header ? "header, " : "no header, ")
            << findings.pages.size() << " page blocks, " << findings.media.size() << " loose media; "
            << files + 1 << " files with report.txt\n";
  return found ? kExitDone : kExitFailed;
}

void AddSalvageCommand(CLI::App& app) {
  // Static because the callback runs during parsing, after this function has returned; CLI11
  // stores the arguments here and the lambdas, which capture nothing, read them.
  static SalvageOptions options;
  CLI::App* command = app.add_subcommand(
      "salvage",
      "Recover what can be found in a damaged album (cut short, or with a broken index): whole page blocks "
      "and the header as a manifest.json for `ebk pack`, and pictures, music, sounds and Flash movies found "
      "by their signatures; report.txt says what was found where");
  // A missing album is thus a usage error found while parsing, and RunSalvage does not start.
  command->add_option("ALBUM", options.album, "the damaged album file")->required()->check(CLI::ExistingFile);
  command->add_option("DIR", options.folder, "folder to write into (made when missing)")->required();
  // The album's path is handed over so that a failure message names the file.
  command->callback([] { RunCommand("salvage", options.album, [] { return RunSalvage(options); }); });
}

const CommandRegistration salvageCommandRegistration{70, AddSalvageCommand};

}  // namespace

}  // namespace cli
