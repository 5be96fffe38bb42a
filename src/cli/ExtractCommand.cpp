// `ebk extract ALBUM DIR`: takes an album apart into a folder of media files and a manifest that
// `ebk pack` turns back into an equivalent album. Works on any file with an album at its end.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "album/AlbumError.h"
#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "album/HeaderBlock.h"
#include "album/PageBlock.h"
#include "cli/AlbumParts.h"
#include "cli/Commands.h"
#include "cli/ManifestExport.h"
#include "cli/Progress.h"
#include "cli/RunCommand.h"

namespace cli {

namespace {

// Loads the settings and the bytes of each media item into memory. Entry i of content.pictures is
// header item kItemCoverPicture + i, so the picture items must stay consecutive and in the same
// order as that array.
album::HeaderContent ReadHeaderContent(const album::AlbumSource& source, const album::HeaderBlock& header) {
  album::HeaderContent content;
  content.settings = header.settings;
  content.turnSound = album::ReadHeaderItem(source, header, album::kItemTurnSound);
  content.music = album::ReadHeaderItem(source, header, album::kItemMusic);
  for (size_t i = 0; i < content.pictures.size(); ++i)
    content.pictures[i] =
        album::ReadHeaderItem(source, header, static_cast<album::HeaderItem>(album::kItemCoverPicture + i));
  return content;
}

// Hands on just the type name and byte range of each record, in page order; the record's bytes
// stay in the source, which AddPage is given alongside.
std::vector<ManifestExport::StoredRecord> StoredRecords(const album::PageBlock& block) {
  std::vector<ManifestExport::StoredRecord> records;
  for (const album::ObjectRecord& record : block.records) records.push_back({record.typeName, record.bytes});
  return records;
}

struct ExtractOptions {
  std::string album;
  std::string folder;
};

// The index and the header are read before the output folder is set up, so an album that fails
// there throws before any output object exists. The folder is declared ahead of the manifest built
// on it and so outlives it.
void Extract(const ExtractOptions& options) {
  const album::AlbumSource source = album::AlbumSource::FromFile(options.album);
  const album::BlockIndex index = album::ReadBlockIndex(source);
  const album::HeaderBlock header = album::ReadHeaderBlock(source, index);
  const OutputFolder folder(options.folder);
  ManifestExport manifest(folder);
  manifest.AddHeader(ReadHeaderContent(source, header));
  Progress progress("extracting " + options.album, "pages", index.PageCount);
  // An unreadable page ends the whole run: the exception leaves this loop and Finish is not
  // reached.
  for (int page = 0; page < index.PageCount; ++page) {
    const album::PageBlock block = album::ReadPageBlock(source, index, page);
    manifest.AddPage(page, source, block.record, StoredRecords(block), PageWhere(page));
    progress.Step(page + 1);
  }
  const int files = manifest.Finish();
  progress.Finish();
  std::cout << options.folder << ": " << index.PageCount << " pages, " << files << " files\n";
}

// Only an AlbumError gets the hint about salvage, placed after its own message. Other failures,
// such as one in writing the files, pass through unchanged to RunCommand.
int RunExtract(const ExtractOptions& options) {
  try {
    Extract(options);
  } catch (const album::AlbumError& e) {
    // What extract cannot read of a damaged album, salvage may still find.
    throw std::runtime_error(std::string(e.what()) +
                             "\n(`ebk salvage` recovers what can still be read from a damaged album)");
  }
  return kExitDone;
}

void AddExtractCommand(CLI::App& app) {
  // Static because the callback runs during parsing, after this function has returned, and CLI11
  // writes the arguments into these same fields.
  static ExtractOptions options;
  CLI::App* command = app.add_subcommand(
      "extract",
      "Take an album apart: skins, sound, music, every picture and Flash movie as files, and a "
      "manifest.json that `ebk pack` turns back into an equivalent album");
  command->add_option("ALBUM", options.album, "album file (.ebk, or a program with an album appended)")
      ->required()
      ->check(CLI::ExistingFile);
  command->add_option("DIR", options.folder, "folder to write into (made when missing)")->required();
  command->callback([] { RunCommand("extract", options.album, [] { return RunExtract(options); }); });
}

// Order 50 lists extract after info (10) and check (20) and just before the drawing commands (55).
const CommandRegistration extractCommandRegistration{50, AddExtractCommand};

}  // namespace

}  // namespace cli
