/*
 * Builds an album from its JSON description, checking each entry as it is reached and reporting
 * problems under a path such as "pages[0].width". The header goes to the writer first, then the
 * pages in list order, each handed over before the next is built. For each object a model is
 * filled from the JSON entries and turned into records, while types without a model take their
 * bytes from a file. Two pieces of state span these steps: the object names used on the current
 * spread, and the paths of the current object's pictures that are still unread.
 */
#include "cli/ManifestPack.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "album/CodePage.h"
#include "album/FlashControlData.h"
#include "album/ObjectModels.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageFlash.h"
#include "cli/AlbumParts.h"
#include "cli/DefaultSkins.h"
#include "cli/PictureInput.h"
#include "cli/Progress.h"
#include "cli/RunCommand.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Refuses entries outside the known list, so a misspelt key is reported instead of being silently
// ignored. An unknown "widht" in the first page is named "pages[0].widht"; at the top level, where
// field is empty, the key stands alone.
void CheckKeys(const Json& object, std::initializer_list<std::string_view> known, const std::string& field) {
  if (!object.is_object()) throw ManifestError(field, "expected an object, got " + object.dump());
  for (const auto& [key, value] : object.items()) {
    bool found = false;
    for (auto name : known) found = found || key == name;
    if (found) continue;
    std::string list;
    for (auto name : known) list += (list.empty() ? "" : ", ") + std::string(name);
    throw ManifestError(field.empty() ? key : field + "." + key, "unknown entry (known: " + list + ")");
  }
}

// Serves one packing run. It keeps a reference to the writer and the pointer to the known
// pictures, so both must outlive it.
class Packer {
 public:
  Packer(const fs::path& folder, album::AlbumFileWriter& writer, KnownPictures* known)
      : folder_(folder), writer_(writer), known_(known) {
    // These callbacks let the property conversion load files without knowing the folder. They
    // capture this, so a copied or moved Packer would still call into the old one.
    files_.Load = [this](const Json& name, const std::string& field, bool picture) {
      return Load(name, field, picture);
    };
    files_.LoadPicture = [this](const Json& name, const std::string& field, const std::string& property) {
      return LoadPicture(name, field, property);
    };
  }

  void Pack(const Json& manifest, const std::string& progressLabel) {
    CheckKeys(manifest, {"format", "version", "settings", "turnSound", "music", "skins", "pages"}, "");
    // A manifest without a version is accepted; one that has it must give the number 1.
    if (manifest.contains("version") && manifest["version"] != 1)
      throw ManifestError("version",
                          "this ebk reads manifests of version 1, not " + manifest["version"].dump());
    writer_.AddHeader(Header(manifest));
    if (!manifest.contains("pages") || !manifest["pages"].is_array())
      throw ManifestError("pages", "expected a list of pages");
    const Json& pages = manifest["pages"];
    Progress progress(progressLabel, "pages", static_cast<int>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
      writer_.AddPage(Page(pages[i], i, pages.size()));
      progress.Step(static_cast<int>(i + 1));
    }
    progress.Finish();
  }

 private:
  // Joining with the folder applies to relative names only: an absolute name replaces the folder
  // entirely. Null, numbers and empty strings are refused here.
  fs::path PathOf(const Json& name, const std::string& field) const {
    if (!name.is_string() || name.get<std::string>().empty())
      throw ManifestError(field, "expected a file name, got " + name.dump());
    return folder_ / fs::path(name.get<std::string>());
  }

  // With picture set, the file goes through the JPEG conversion; otherwise its bytes are taken as
  // they are. The path is resolved outside the try block, so an error about the name itself is not
  // wrapped a second time, while a failure to read is tied to the manifest entry.
  std::vector<uint8_t> Load(const Json& name, const std::string& field, bool picture) const {
    const fs::path path = PathOf(name, field);
    try {
      return picture ? JpegFromPictureFile(path) : ReadWholeFile(path);
    } catch (const std::exception& e) {
      throw ManifestError(field, e.what());
    }
  }

  // A JPEG file of a page object is not read here: the album writer copies it into the album.
  album::Picture LoadPicture(const Json& name, const std::string& field, const std::string& property) {
    const fs::path path = PathOf(name, field);
    try {
      album::Picture picture = PackedPicture(path, known_);
      // Keeps the path under the property name until AddObject makes the record, which asks for it
      // by that name.
      if (picture.IsUnread()) pictureFiles_[property] = path;
      return picture;
    } catch (const std::exception& e) {
      throw ManifestError(field, e.what());
    }
  }

  album::HeaderContent Header(const Json& manifest) const {
    album::HeaderContent header;
    if (manifest.contains("settings")) header.settings = SettingsFromJson(manifest["settings"], "settings");
    // A missing key and a null both give an empty medium here, unlike the skins below.
    auto medium = [&](const char* key) {
      return manifest.contains(key) && !manifest[key].is_null() ? Load(manifest[key], key, false)
                                                                : std::vector<uint8_t>();
    };
    header.turnSound = medium("turnSound");
    header.music = medium("music");
    // Without a "skins" entry an empty object stands in, so all six skins get their defaults. A
    // "skins" entry that is null fails the key check instead.
    const Json skins = manifest.contains("skins") ? manifest["skins"] : Json::object();
    CheckKeys(skins,
              {kSkinNames[0], kSkinNames[1], kSkinNames[2], kSkinNames[3], kSkinNames[4], kSkinNames[5]},
              "skins");
    // A null skin matches neither branch and leaves the picture empty. A named file is loaded as a
    // picture, so it passes through the JPEG conversion.
    for (size_t i = 0; i < header.pictures.size(); ++i) {
      const std::string key(kSkinNames[i]);
      if (!skins.contains(key))
        header.pictures[i] = DefaultSkin(static_cast<int>(i));
      else if (!skins[key].is_null())
        header.pictures[i] = Load(skins[key], "skins." + key, true);
    }
    return header;
  }

  // Width and height are required, the rest is optional. The kind follows from index and count if
  // absent: of three pages, 0 is the front cover, 1 an inner page and 2 the back cover. A single
  // page becomes the front cover, as that case is tested first.
  album::PageContent Page(const Json& json, size_t index, size_t count) {
    const std::string field = "pages[" + std::to_string(index) + "]";
    CheckKeys(json, {"width", "height", "kind", "reserved", "objects"}, field);
    album::PageContent page;
    for (const char* key : {"width", "height"})
      if (!json.contains(key)) throw ManifestError(field + "." + key, "missing");
    page.record.PageWidth = IntegerFromJson(json["width"], field + ".width");
    page.record.PageHeight = IntegerFromJson(json["height"], field + ".height");
    // Without a kind, the first page is the front cover, the last the back cover.
    page.record.PageKind = json.contains("kind") ? PageKindFromJson(json["kind"], field + ".kind")
                           : index == 0          ? album::kFrontCoverKind
                           : index + 1 == count  ? album::kBackCoverKind
                                                 : album::kInnerPageKind;
    if (json.contains("reserved")) {
      const Json& reserved = json["reserved"];
      if (!reserved.is_array() || reserved.size() != 3)
        throw ManifestError(field + ".reserved", "expected three numbers (bytes 9 to 11 of the page record)");
      // The range of 0 to 255 is enforced before the cast, so no value is cut down to fit a byte.
      for (size_t b = 0; b < 3; ++b)
        page.record.Reserved[b] = static_cast<uint8_t>(
            IntegerFromJson(reserved[b], field + ".reserved[" + std::to_string(b) + "]", 0, 255));
    }
    if (json.contains("objects")) {
      const Json& objects = json["objects"];
      if (!objects.is_array()) throw ManifestError(field + ".objects", "expected a list of objects");
      // Has to run before the objects are added, because their names are checked against the set
      // it may clear.
      NewSpread(page.record.PageKind, index);
      for (size_t i = 0; i < objects.size(); ++i)
        AddObject(page, objects[i], field + ".objects[" + std::to_string(i) + "]");
    }
    return page;
  }

  // Object names must differ among the objects on show together (one page, or a spread of an
  // odd page and the next): the viewer refuses a second object of the same name.
  void NewSpread(uint8_t kind, size_t page) {
    // The page index counts from 0, so inner pages 1 and 2 share one set of names and page 3
    // starts a new one. A cover starts afresh whatever its index.
    if (kind == album::kFrontCoverKind || kind == album::kBackCoverKind || page % 2 == 1) names_.clear();
  }

  // Accepts three short names besides the record type names. An empty result is not yet an error:
  // AddObject then treats the name as that of a record without a model.
  static std::optional<album::TObjectType> TypeOf(const std::string& name) {
    if (name == "picture") return album::TObjectType::otImage;
    if (name == "label") return album::TObjectType::otLabel;
    if (name == "flash") return album::TObjectType::otFlash;
    return album::ObjectTypeFromName(name);
  }

  // Appends one record for most objects and the records of a Flash object with its movie
  // otherwise. The type is settled first, since it decides which other entries are allowed.
  void AddObject(album::PageContent& page, const Json& json, const std::string& field) {
    if (!json.is_object()) throw ManifestError(field, "expected an object");
    if (!json.contains("type") || !json["type"].is_string())
      throw ManifestError(field + ".type", "missing (otImage, otLabel, otFlash, or another record type)");
    const std::string typeName = json["type"].get<std::string>();
    const auto type = TypeOf(typeName);
    const auto model = type ? album::MakeObjectModel(*type) : nullptr;
    // Paths left from the previous object must go, or a property of the same name could be given
    // the wrong file.
    pictureFiles_.clear();
    if (!model) {
      // A record the viewer reads past: its bytes come from a file as they are.
      if (!album::IsIdentifier(typeName))
        throw ManifestError(field + ".type", "\"" + typeName + "\" is not a record type name");
      CheckKeys(json, {"type", "file"}, field);
      if (!json.contains("file")) throw ManifestError(field + ".file", "missing (the record's bytes)");
      // A recognised type is stored under its standard name; an unrecognised one keeps the
      // spelling of the manifest.
      page.records.push_back({type ? std::string(album::ObjectTypeName(*type)) : typeName,
                              Load(json["file"], field + ".file", false)});
      return;
    }
    for (const auto& [key, value] : json.items()) {
      const std::string at = field + "." + key;
      // The type has been dealt with and a Flash movie is handled after the loop. On any other
      // object "movie" is passed on as an ordinary property.
      if (key == "type" || (key == "movie" && *type == album::TObjectType::otFlash)) continue;
      if (key == "name") {
        // A name that is not a string becomes "?", which is no identifier, so the check below
        // reports it with the original value.
        const std::string name = value.is_string() ? value.get<std::string>() : std::string("?");
        if (!name.empty() && !album::IsIdentifier(name))
          throw ManifestError(
              at, value.dump() + " is not an object name (a letter or _, then letters, digits, _)");
        // Empty names are never entered in the set, so several unnamed objects can share a spread.
        // A repeated name only causes a warning, and the object is still packed.
        if (!name.empty() && !names_.insert(name).second)
          PrintError("pack", "warning: " + at + ": another object on this spread is named \"" + name +
                                 "\"; the viewer will refuse to show the second");
        model->Name = name;
        continue;
      }
      PropertyFromJson(*model, key, value, at, files_);
    }
    if (*type != album::TObjectType::otFlash || !json.contains("movie")) {
      // The callback supplies the file for a picture left unread. A property without a stored path
      // makes at() throw.
      page.records.push_back(album::MakeRecord(
          *type, *model, [this](const std::string& property) { return pictureFiles_.at(property); }));
      return;
    }
    auto& flash = static_cast<album::TPageFlash&>(*model);
    // A movie entry that is not a string gives an empty name here, but Load refuses it on the next
    // line, before the name is used.
    const std::string movieName = json["movie"].is_string() ? json["movie"].get<std::string>() : "";
    // Control data given in the manifest is kept. If there is none, it is made from the last part
    // of the file name alone: "clips/intro.swf" contributes "intro.swf".
    std::vector<uint8_t> movie = Load(json["movie"], field + ".movie", false);
    // The viewer takes the movie's kind from the path kept in the control data.
    if (flash.ControlData.empty())
      flash.ControlData = album::MakeFlashControlData(
          album::Utf16FromCp936(album::Cp936FromUtf8(fs::path(movieName).filename().string())));
    // The records keep the order in which they are returned; on export, a movie is recognised only
    // directly after its Flash object.
    for (auto& record : album::MakeFlashRecords(flash, std::move(movie)))
      page.records.push_back(std::move(record));
  }

  fs::path folder_;
  album::AlbumFileWriter& writer_;
  KnownPictures* known_;
  ManifestFiles files_;
  std::set<std::string> names_;
  // The files of the current object's unread pictures, by stored property name.
  std::map<std::string, fs::path> pictureFiles_;
};

}  // namespace

// The check comes before packing so that the error has "(top)" as its place; the key check inside
// would report an empty one.
void PackManifest(const Json& manifest, const fs::path& folder, album::AlbumFileWriter& writer,
                  KnownPictures* known, const std::string& progressLabel) {
  if (!manifest.is_object()) throw ManifestError("(top)", "a manifest is a JSON object");
  Packer(folder, writer, known).Pack(manifest, progressLabel);
}

Json ReadManifestFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The parser counts bytes from 1, so one is taken off, and the result is capped at the text's
    // length for errors at its end. In "{", a newline, then "  x}", the x is byte 5 and gives
    // offset 4. One newline precedes it, so the line is 2; that newline is at offset 1, so the
    // line starts at 2 and the column is 4 - 2 + 1 = 3. Columns count bytes, so a character of
    // several bytes counts more than once.
    const size_t at = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n'));
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
    throw std::runtime_error(path.string() + ", line " + std::to_string(line) + ", column " +
                             std::to_string(column) + ": not valid JSON");
  }
}

}  // namespace cli
