/*
 * Turns an album into separate files plus one JSON description, which is built up in memory and
 * written last. The header has to be added first, because it resets the page list, then the pages
 * in order, then the finish. A page's records pass one by one through a shared read buffer: a
 * record with an object model becomes JSON properties with its pictures saved beside them, and a
 * record without one is saved as raw bytes. Every file but the manifest goes through one routine
 * that names and counts it.
 */
#include "cli/ManifestExport.h"

#include <algorithm>
#include <cstdio>

#include "album/FlashControlData.h"
#include "album/MediaKind.h"
#include "album/ObjectModels.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageFlash.h"
#include "cli/AlbumParts.h"

namespace cli {
namespace {

// Pads the page to at least three digits: page 3, record 1 gives "p003-1", and page 1000 gives
// "p1000-1". Callers pass the record counted from 1.
std::string RecordBase(int page, size_t record) {
  char name[48];
  std::snprintf(name, sizeof name, "p%03d-%zu", page, record);
  return name;
}

}  // namespace

ManifestExport::ManifestExport(const OutputFolder& folder) : folder_(folder) {
  manifest_["format"] = "ebk album manifest";
  manifest_["version"] = 1;
}

// The extension is appended directly, so it has to bring its own dot. The count rises only after
// the write returns, so a write that throws is not counted.
std::string ManifestExport::SaveFile(const std::string& base, std::string_view suffix,
                                     std::span<const uint8_t> bytes, std::string_view extension) {
  std::string name = base;
  if (!suffix.empty()) name.append("-").append(suffix);
  name += extension.empty() ? album::MediaExtension(bytes) : extension;
  folder_.Write(name, bytes);
  ++files_;
  return name;
}

void ManifestExport::AddHeader(const album::HeaderContent& header) {
  manifest_["settings"] = SettingsToJson(header.settings);
  // Null marks a medium the album does not have. For skins this differs from leaving the key out,
  // which the packer answers with a default picture.
  auto media = [&](std::string_view name, const std::vector<uint8_t>& bytes) -> Json {
    if (bytes.empty()) return nullptr;
    return SaveFile(std::string(name), {}, bytes);
  };
  manifest_["turnSound"] = media(kTurnSoundName, header.turnSound);
  manifest_["music"] = media(kMusicName, header.music);
  Json skins = Json::object();
  for (size_t i = 0; i < header.pictures.size(); ++i)
    skins[std::string(kSkinNames[i])] = media(kSkinNames[i], header.pictures[i]);
  manifest_["skins"] = skins;
  // Starts the list anew, so adding a header after pages would drop them.
  manifest_["pages"] = Json::array();
}

// The returned span points into buffer_ and holds only until the next call. It is cut to this
// record's size because a longer earlier record may have left bytes behind it. A negative size
// counts as zero.
std::span<const uint8_t> ManifestExport::ReadRecord(const album::AlbumSource& source,
                                                    const album::ByteRange& range) {
  // The buffer only grows: pages mostly hold records of similar sizes, and memory the process
  // already has costs nothing to write again.
  const auto size = static_cast<size_t>(std::max<int64_t>(range.size, 0));
  if (buffer_.size() < size) buffer_.resize(size);
  const std::span<uint8_t> bytes(buffer_.data(), size);
  source.ReadAt(range.offset, bytes, "object record at byte offset " + std::to_string(range.offset));
  return bytes;
}

// The index is a reference because a Flash object can use up two records: it is moved on to the
// movie here, and the caller's loop then steps past both.
Json ManifestExport::RecordEntry(int page, const album::AlbumSource& source,
                                 std::span<const StoredRecord> records, size_t& index,
                                 const std::string& where) {
  const StoredRecord& record = records[index];
  const std::string base = RecordBase(page, index + 1);
  const std::string context = where + ", record " + std::to_string(index + 1);
  const auto type = album::ObjectTypeFromName(record.typeName);
  Json entry{{"type", type ? std::string(album::ObjectTypeName(*type)) : record.typeName}};
  const auto model = type ? album::MakeObjectModel(*type) : nullptr;
  const std::span<const uint8_t> bytes = ReadRecord(source, record.bytes);
  if (!model) {
    entry["file"] = SaveFile(base, {}, bytes);
    return entry;
  }
  // The pictures' data is written from where it lies in the record, not copied into the model.
  album::SkippedPictures pictures;
  // The ranges put into pictures count from the start of bytes, which is why SaveUnread can cut
  // them out with subspan.
  album::SkimObjectStream(bytes, *model, {}, context, pictures);
  entry["name"] = model->Name;
  auto fileSuffix = [](std::string_view suffix) { return suffix == "Picture" ? std::string_view() : suffix; };
  ManifestFiles files;
  files.Save = [&](std::string_view suffix, std::span<const uint8_t> data) {
    return SaveFile(base, fileSuffix(suffix), data);
  };
  files.SaveUnread = [&](std::string_view suffix, const std::string& property) {
    const album::ByteRange& at = pictures.at(property);
    return SaveFile(base, fileSuffix(suffix),
                    bytes.subspan(static_cast<size_t>(at.offset), static_cast<size_t>(at.size)));
  };
  // Has to come before the movie is read: both records share buffer_, and the picture ranges refer
  // to its present content.
  PropertiesToJson(*model, entry, files);
  // A Flash movie's file is the otFlashStream record right after it.
  const bool movieFollows =
      index + 1 < records.size() &&
      album::ObjectTypeFromName(records[index + 1].typeName) == album::TObjectType::otFlashStream;
  if (*type == album::TObjectType::otFlash && movieFollows) {
    const auto movie = ReadRecord(source, records[++index].bytes);  // the object's record is read by now
    const auto& controlData = static_cast<const album::TPageFlash&>(*model).ControlData;
    // The movie's own bytes decide the extension if their kind is recognised; the control data is
    // consulted only when it is not.
    const std::string extension = album::DetectMedia(movie) == album::MediaKind::Unknown
                                      ? album::FlashMovieExtension(controlData)
                                      : std::string(album::MediaExtension(movie));
    // The index has already moved on, so a Flash object in record 2 of page 3 has its movie saved
    // as p003-3.
    entry["movie"] = SaveFile(RecordBase(page, index + 1), {}, movie, extension);
  }
  return entry;
}

void ManifestExport::AddPage(int page, const album::AlbumSource& source, const album::TPageRecord& record,
                             std::span<const StoredRecord> records, const std::string& where) {
  Json entry{
      {"width", record.PageWidth}, {"height", record.PageHeight}, {"kind", PageKindToJson(record.PageKind)}};
  // Written only when a byte is nonzero; the packer treats the entry as optional.
  if (record.Reserved != std::array<uint8_t, 3>{})
    entry["reserved"] = {record.Reserved[0], record.Reserved[1], record.Reserved[2]};
  Json objects = Json::array();
  for (size_t i = 0; i < records.size(); ++i) objects.push_back(RecordEntry(page, source, records, i, where));
  entry["objects"] = objects;
  manifest_["pages"].push_back(entry);
}

// Supplies an empty page list if nothing has created one, since the packer insists on it. The
// manifest itself adds one to the count, so this is meant to be called once.
int ManifestExport::Finish() {
  if (!manifest_.contains("pages")) manifest_["pages"] = Json::array();
  folder_.WriteText(kManifestName, manifest_.dump(2) + "\n");
  return ++files_;
}

}  // namespace cli
