#include "cli/ManifestExport.h"

#include <algorithm>
#include <cstdio>

#include "album/FlashControlData.h"
#include "album/MediaKind.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageFlash.h"
#include "cli/AlbumParts.h"

namespace cli {
namespace {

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
  manifest_["pages"] = Json::array();
}

namespace {

// The first bytes of a stored file: enough to tell its kind (album::DetectMedia).
std::vector<uint8_t> HeadOf(const album::AlbumSource& source, const album::ByteRange& range,
                            const std::string& what) {
  constexpr int64_t kHeadBytes = 16;
  return source.ReadBytes(range.offset, std::min(range.size, kHeadBytes), what);
}

}  // namespace

std::string ManifestExport::CopyFile(const std::string& base, std::string_view suffix,
                                     const album::AlbumSource& source, const album::ByteRange& range,
                                     const std::string& what, std::string_view extension) {
  std::string name = base;
  if (!suffix.empty()) name.append("-").append(suffix);
  name += extension.empty() ? album::MediaExtension(HeadOf(source, range, what)) : extension;
  folder_.WriteWith(name, [&](int fd, const std::filesystem::path& target) {
    source.CopyTo(range.offset, range.size, fd, target.string(), what);
  });
  ++files_;
  return name;
}

Json ManifestExport::RecordEntry(int page, const album::AlbumSource& source,
                                 std::span<const StoredRecord> records, size_t& index,
                                 const std::string& where) {
  const StoredRecord& record = records[index];
  const std::string base = RecordBase(page, index + 1);
  const std::string context = where + ", record " + std::to_string(index + 1);
  const auto type = album::ObjectTypeFromName(record.typeName);
  Json entry{{"type", type ? std::string(album::ObjectTypeName(*type)) : record.typeName}};
  const auto model = type ? MakeObjectModel(*type) : nullptr;
  if (!model) {
    entry["file"] = CopyFile(base, {}, source, record.bytes, context);
    return entry;
  }
  album::SkippedPictures pictures;
  album::SkimObjectStream(source, record.bytes.offset, record.bytes.size, *model, {}, context, &pictures);
  entry["name"] = model->Name;
  auto fileSuffix = [](std::string_view suffix) { return suffix == "Picture" ? std::string_view() : suffix; };
  ManifestFiles files;
  files.Save = [&](std::string_view suffix, std::span<const uint8_t> bytes) {
    return SaveFile(base, fileSuffix(suffix), bytes);
  };
  files.SaveUnread = [&](std::string_view suffix, const std::string& property) {
    return CopyFile(base, fileSuffix(suffix), source, pictures.at(property),
                    context + ", property \"" + property + "\"");
  };
  PropertiesToJson(*model, entry, files);
  // A Flash movie's file is the otFlashStream record right after it.
  const bool movieFollows =
      index + 1 < records.size() &&
      album::ObjectTypeFromName(records[index + 1].typeName) == album::TObjectType::otFlashStream;
  if (*type == album::TObjectType::otFlash && movieFollows) {
    const album::ByteRange& movie = records[++index].bytes;
    const std::string movieContext = where + ", record " + std::to_string(index + 1);
    const auto& controlData = static_cast<const album::TPageFlash&>(*model).ControlData;
    const auto head = HeadOf(source, movie, movieContext);
    const std::string extension = album::DetectMedia(head) == album::MediaKind::Unknown
                                      ? album::FlashMovieExtension(controlData)
                                      : std::string(album::MediaExtension(head));
    entry["movie"] = CopyFile(RecordBase(page, index + 1), {}, source, movie, movieContext, extension);
  }
  return entry;
}

void ManifestExport::AddPage(int page, const album::AlbumSource& source, const album::TPageRecord& record,
                             std::span<const StoredRecord> records, const std::string& where) {
  Json entry{
      {"width", record.PageWidth}, {"height", record.PageHeight}, {"kind", PageKindToJson(record.PageKind)}};
  if (record.Reserved != std::array<uint8_t, 3>{})
    entry["reserved"] = {record.Reserved[0], record.Reserved[1], record.Reserved[2]};
  Json objects = Json::array();
  for (size_t i = 0; i < records.size(); ++i) objects.push_back(RecordEntry(page, source, records, i, where));
  entry["objects"] = objects;
  manifest_["pages"].push_back(entry);
}

int ManifestExport::Finish() {
  if (!manifest_.contains("pages")) manifest_["pages"] = Json::array();
  folder_.WriteText(kManifestName, manifest_.dump(2) + "\n");
  return ++files_;
}

}  // namespace cli
