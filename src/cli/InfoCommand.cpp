// `ebk info ALBUM [--json]`: what an album holds, from its block index down to every page object.
// It reads only what it reports: the indexes, the settings and the objects' properties, with the
// bytes of pictures skipped (a picture's size comes from its JPEG frame header), so that a large
// album is described in a moment.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "album/AlbumError.h"
#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "album/CodePage.h"
#include "album/HeaderBlock.h"
#include "album/ObjectModels.h"
#include "album/ObjectStreamReader.h"
#include "album/PageBlock.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "cli/AlbumParts.h"
#include "cli/Commands.h"
#include "cli/ManifestValues.h"
#include "cli/RunCommand.h"
#include "cli/TerminalText.h"
#include "gfx/JpegFrame.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// Album texts are in code page 936, but nlohmann's dump throws on a string that is not valid
// UTF-8, so label lines and links are converted before they enter the description.
std::string Utf8(const std::string& cp936) {
  return album::Utf8FromCp936(cp936);
}

// Indexed by the setting PageNumberPosition, 0 to 3; PrintSettings checks the range before using
// it.
const char* const kPageNumberPositions[] = {"top outer", "top centre", "bottom outer", "bottom centre"};

// Gives one entry per header item, absent ones included with "present" false. A picture whose
// frame header cannot be read gets an "error" in its own entry, and the items after it are still
// described.
Json DescribeMedia(const album::AlbumSource& source, const album::HeaderBlock& header) {
  Json media = Json::array();
  for (int i = album::kItemTurnSound; i < album::kHeaderItemCount; ++i) {
    const auto item = static_cast<album::HeaderItem>(i);
    const album::ByteRange& range = header.items[i];
    Json entry{{"item", i},
               {"name", HeaderItemName(item)},
               {"present", range.size > 0},
               {"offset", range.offset},
               {"size", range.size}};
    if (i >= album::kItemCoverPicture && range.size > 0) {
      try {
        // The JPEG reader counts from the start of the picture, the source from the start of the
        // file. For a picture at offset 5000, a request for offset 20 reads at 5020.
        const auto read = [&](size_t offset, std::span<uint8_t> out) {
          source.ReadAt(range.offset + static_cast<int64_t>(offset), out, HeaderItemName(item));
        };
        const gfx::JpegSize size = gfx::ReadJpegFrameSize(read, static_cast<size_t>(range.size));
        entry["width"] = size.width;
        entry["height"] = size.height;
      } catch (const std::exception& e) {
        entry["error"] = e.what();
      }
    }
    media.push_back(entry);
  }
  return media;
}

// Adds the common properties, then those of images and labels when the cast succeeds. PrintObject
// decides by the presence of "style", "picture" and "text" what to print, so a key must be left
// out, not set to null, when it does not apply.
void DescribeModel(const album::PageObjectModel& object, Json& entry) {
  entry["class"] = object.ClassName();
  entry["name"] = object.Name;
  entry["left"] = object.Left;
  entry["top"] = object.Top;
  entry["width"] = object.Width;
  entry["height"] = object.Height;
  if (const auto* image = dynamic_cast<const album::TPageImage*>(&object)) {
    entry["style"] = image->Style;
    if (!image->Picture.IsEmpty())
      entry["picture"] = Json{{"width", image->Picture.Width()},
                              {"height", image->Picture.Height()},
                              {"bytes", image->Picture.StoredBytes()}};
  }
  if (const auto* label = dynamic_cast<const album::TPageLabel*>(&object)) {
    Json lines = Json::array();
    for (const std::string& line : label->Text.Lines) lines.push_back(Utf8(line));
    entry["text"] = lines;
  }
  // Present for every described object, empty when there is no link; PrintObject reads it without
  // testing for the key.
  entry["url"] = Utf8(object.URL);
}

// A record ends up in one of three forms: with "class" and the properties, with "error", or with
// neither when its type has no model. The last is not a fault and does not affect the exit code.
Json DescribeRecord(const album::AlbumSource& source, const album::ObjectRecord& record, int number) {
  Json entry{
      {"record", number}, {"type", record.typeName}, {"offset", record.bytes.offset}, {"size", record.size}};
  const auto type = album::ObjectTypeFromName(record.typeName);
  const auto model = type ? album::MakeObjectModel(*type) : nullptr;
  if (!model) return entry;
  try {
    // The properties are added after the whole stream has been skimmed, so a stream that breaks
    // off leaves an "error" and no half-filled object.
    album::SkimObjectStream(source, record.bytes.offset, record.bytes.size, *model, {},
                            "record " + std::to_string(number));
    DescribeModel(*model, entry);
  } catch (const std::exception& e) {
    entry["error"] = e.what();
  }
  return entry;
}

// Block 0 is the header, so page 0 lies in block 1. When the page block cannot be read, the entry
// has just the page, the block and the error. A fault in a single record is caught in
// DescribeRecord and does not cost the page its other objects.
Json DescribePage(const album::AlbumSource& source, const album::BlockIndex& index, int page) {
  Json entry{{"page", page}, {"block", page + 1}};
  try {
    const album::PageBlock block = album::ReadPageBlock(source, index, page);
    entry["offset"] = block.blockStart;
    entry["size"] = block.blockSize;
    entry["PageWidth"] = block.record.PageWidth;
    entry["PageHeight"] = block.record.PageHeight;
    entry["PageKind"] = block.record.PageKind;
    entry["kind"] = PageKindName(block.record.PageKind);
    Json objects = Json::array();
    for (size_t r = 0; r < block.records.size(); ++r)
      objects.push_back(DescribeRecord(source, block.records[r], static_cast<int>(r) + 1));
    entry["objects"] = objects;
  } catch (const std::exception& e) {
    entry["error"] = e.what();
  }
  return entry;
}

// What is read of each block lies near its two ends: the page record and the start of the
// first object (with its picture's frame header) at the start, the properties after the
// picture, the other objects and the sub-index at the end. Asking for all of them at once lets
// the system fetch them together from the disk instead of seeking for one after another.
constexpr int64_t kBlockEndReach = 16 * 1024;

// Only announces the reads to come, so it has to run before the header and pages are read to be of
// use.
void AnnounceBlockEnds(const album::AlbumSource& source, const album::BlockIndex& index) {
  source.WillReadScattered();
  for (int block = 0; block < index.BlockCount(); ++block) {
    const int64_t start = index.BlockStart(block);
    const int64_t end = start + index.BlockSize(block);
    // The minimum keeps the range inside a block shorter than the reach. A block of 40000 bytes at
    // 100000 has 16384 bytes announced from 100000 and as many from 123616; for one of 10000 bytes
    // both calls name the whole block.
    source.WillRead(start, std::min(kBlockEndReach, end - start));
    source.WillRead(std::max(start, end - kBlockEndReach), std::min(kBlockEndReach, end - start));
  }
}

// Builds the one description that both output forms use. A failure to open the file or read the
// block index is not caught here, as nothing could be described without them, and goes to
// RunCommand. Failures further down become entries in the description. The JSON type keeps keys in
// the order they are added, which is the order --json prints.
Json DescribeAlbum(const std::filesystem::path& path) {
  const album::AlbumSource source = album::AlbumSource::FromFile(path);
  const album::BlockIndex index = album::ReadBlockIndex(source);
  AnnounceBlockEnds(source, index);
  Json info{{"file", path.string()},          {"fileSize", index.fileSize},
            {"baseOffset", index.BaseOffset}, {"indexLength", index.storedLength},
            {"blockSizes", index.sizes},      {"pageCount", index.PageCount}};
  // An unreadable header is noted and the pages are still described, since they are found through
  // the block index.
  try {
    const album::HeaderBlock header = album::ReadHeaderBlock(source, index);
    info["settings"] = SettingsToJson(header.settings);  // as a manifest names them
    info["media"] = DescribeMedia(source, header);
  } catch (const std::exception& e) {
    info["headerError"] = e.what();
  }
  Json pages = Json::array();
  for (int page = 0; page < index.PageCount; ++page) pages.push_back(DescribePage(source, index, page));
  info["pages"] = pages;
  return info;
}

// ---- The text form ----

std::string Quoted(const std::string& text) {
  return "\"" + TerminalText(text) + "\"";
}

// A string the album gave, or an error that may quote one.
std::string Shown(const Json& value) {
  // Takes the bare text; streaming the Json value itself would print it in quotes with JSON
  // escapes.
  return TerminalText(value.get<std::string>());
}

// Strings go in bare, because dump would put quotes around them; numbers go through dump. The
// sizes 120 and 4500 with a space between become "120 4500".
std::string Joined(const Json& values, const char* separator) {
  std::string text;
  for (const auto& value : values) {
    if (!text.empty()) text += separator;
    text += value.is_string() ? value.get<std::string>() : value.dump();
  }
  return text;
}

// Expects the object SettingsToJson makes, with all the keys named here: operator[] on a const
// Json cannot add a missing key, and using one that is absent is undefined. The other print
// functions depend on their keys in the same way and test the optional ones with contains first.
void PrintSettings(const Json& s) {
  const int position = s["PageNumberPosition"];
  std::cout << "Settings:\n"
            << "  AutoTurn " << s["AutoTurn"] << ", SlideInterval " << s["SlideInterval"] << " s\n"
            << "  margins (percent): top " << s["MarginTop"] << ", bottom " << s["MarginBottom"] << ", left "
            << s["MarginLeft"] << ", right " << s["MarginRight"] << "\n"
            << "  PageNumberPosition " << position;
  // A damaged or unusual album may hold another value; then just the number is shown.
  if (position >= 0 && position < 4) std::cout << " (" << kPageNumberPositions[position] << ")";
  std::cout << ", ShowPageTotal " << s["ShowPageTotal"] << "\n"
            << "  reserved values " << Joined(s["reserved"], " ") << ", texts "
            << Quoted(s["reservedTexts"][0]) << " and " << Quoted(s["reservedTexts"][1]) << "\n";
}

void PrintMedia(const Json& media) {
  std::cout << "Media:\n";
  for (const Json& item : media) {
    std::cout << "  " << item["name"].get<std::string>() << ": ";
    // An absent item has no size worth showing, and its line ends here.
    if (!item["present"]) {
      std::cout << "none\n";
      continue;
    }
    std::cout << item["size"] << " bytes at offset " << item["offset"];
    if (item.contains("width")) std::cout << ", " << item["width"] << " x " << item["height"] << " pixels";
    // Size and offset come from the header block, not from the picture, so they are shown even
    // when the picture itself is unreadable.
    if (item.contains("error")) std::cout << ", unreadable: " << Shown(item["error"]);
    std::cout << "\n";
  }
}

// Tells the three forms of DescribeRecord apart by their keys. The error is tested first, because
// a record whose stream failed has no "class" either and would otherwise pass for one without a
// page object.
void PrintObject(const Json& o) {
  std::cout << "    record " << o["record"] << ": " << Shown(o["type"]) << ", " << o["size"]
            << " bytes at offset " << o["offset"];
  if (o.contains("error")) {
    std::cout << ", unreadable: " << Shown(o["error"]) << "\n";
    return;
  }
  if (!o.contains("class")) {
    std::cout << " (no page object)\n";
    return;
  }
  std::cout << "\n      " << Shown(o["class"]) << " " << Quoted(o["name"]) << " at (" << o["left"] << ", "
            << o["top"] << "), " << o["width"] << " x " << o["height"];
  if (o.contains("style")) std::cout << ", style " << o["style"];
  if (o.contains("picture"))
    std::cout << ", picture " << o["picture"]["width"] << " x " << o["picture"]["height"] << " ("
              << o["picture"]["bytes"] << " bytes)";
  // The lines of a label are joined with " / " so that the object stays on one line of output.
  if (o.contains("text")) std::cout << ", text " << Quoted(Joined(o["text"], " / "));
  if (!o["url"].get<std::string>().empty()) std::cout << ", link " << Quoted(o["url"]);
  std::cout << "\n";
}

void PrintPage(const Json& p) {
  std::cout << "  " << PageWhere(p["page"]) << ": ";
  // Must come before the rest, since a page block that could not be read has no size, kind or
  // objects to print.
  if (p.contains("error")) {
    std::cout << "unreadable: " << Shown(p["error"]) << "\n";
    return;
  }
  std::cout << p["PageWidth"] << " x " << p["PageHeight"] << ", " << p["kind"].get<std::string>() << " (kind "
            << p["PageKind"] << "), " << p["size"] << " bytes at offset " << p["offset"] << ", "
            << p["objects"].size() << (p["objects"].size() == 1 ? " object" : " objects") << "\n";
  for (const Json& object : p["objects"]) PrintObject(object);
}

// Prints from the description alone and reads nothing more from the album, so the text form and
// --json cannot disagree.
void PrintText(const Json& info) {
  std::cout << "Album " << Shown(info["file"]) << ": " << info["fileSize"] << " bytes\n"
            << "Album base offset: " << info["baseOffset"] << "\n"
            << "Block index: " << info["blockSizes"].size() << " blocks, " << info["indexLength"]
            << " bytes of index text\n"
            << "Block sizes: " << Joined(info["blockSizes"], " ") << "\n"
            << "Pages: " << info["pageCount"] << "\n";
  // With a header error, settings and media may be missing from the description, so neither is
  // printed.
  if (info.contains("headerError")) {
    std::cout << "Header block unreadable: " << Shown(info["headerError"]) << "\n";
  } else {
    PrintSettings(info["settings"]);
    PrintMedia(info["media"]);
  }
  std::cout << "Pages:\n";
  for (const Json& page : info["pages"]) PrintPage(page);
}

// True when some part could not be read (the description then holds an "error" for it).
bool HasUnreadableParts(const Json& json) {
  // Looks at keys of objects only, so a label whose text happens to be "error" does not count.
  if (json.is_object() && (json.contains("error") || json.contains("headerError"))) return true;
  // The test is needed to end the recursion: iterating over a plain nlohmann value such as a
  // number visits that same value once, and the function would call itself without end.
  if (json.is_structured())
    for (const Json& child : json)
      if (HasUnreadableParts(child)) return true;
  return false;
}

struct InfoOptions {
  std::string album;
  bool json = false;
};

void AddInfoCommand(CLI::App& app) {
  // Static so that it outlives this function: the parser fills it and the callback reads it later,
  // which is also why the lambdas need no captures.
  static InfoOptions options;
  CLI::App* info =
      app.add_subcommand("info", "Show what an album holds: blocks, settings, media, pages, objects");
  info->add_option("ALBUM", options.album, "album file (.ebk, or a viewer with an album appended)")
      ->required()
      ->check(CLI::ExistingFile);
  info->add_flag("--json", options.json, "print the description as JSON");
  info->callback([] {
    RunCommand("info", options.album, [] {
      // The whole description is made before anything is printed, so an album that cannot be
      // opened gives an error and no partial output.
      const Json description = DescribeAlbum(options.album);
      if (options.json) {
        std::cout << description.dump(2) << "\n";
      } else {
        PrintText(description);
      }
      // A partly unreadable album is still printed in full, and the exit code then tells a script
      // that something was missing.
      return HasUnreadableParts(description) ? kExitFailed : kExitDone;
    });
  });
}

// Order 10 lists info ahead of check, which has 20.
const CommandRegistration infoCommandRegistration{10, AddInfoCommand};

}  // namespace

}  // namespace cli
