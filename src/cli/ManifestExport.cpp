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

ManifestExport::ManifestExport(const OutputFolder& folder) : folder_(folder), writer_(folder) {
  manifest_["format"] = "ebk album manifest";
  manifest_["version"] = 1;
}

ManifestExport::Held ManifestExport::Held::Part(int64_t offset, int64_t size) const {
  return Held{owner, bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(size))};
}

std::string ManifestExport::SaveFile(const std::string& base, std::string_view suffix, const Held& data,
                                     std::string_view extension) {
  std::string name = base;
  if (!suffix.empty()) name.append("-").append(suffix);
  name += extension.empty() ? album::MediaExtension(data.bytes) : extension;
  writer_.Write(name, data.owner, data.bytes);
  ++files_;
  return name;
}

void ManifestExport::AddHeader(const album::HeaderContent& header) {
  manifest_["settings"] = SettingsToJson(header.settings);
  auto media = [&](std::string_view name, const std::vector<uint8_t>& bytes) -> Json {
    if (bytes.empty()) return nullptr;
    auto copy = std::make_shared<const std::vector<uint8_t>>(bytes);
    return SaveFile(std::string(name), {}, Held{copy, *copy});
  };
  manifest_["turnSound"] = media(kTurnSoundName, header.turnSound);
  manifest_["music"] = media(kMusicName, header.music);
  Json skins = Json::object();
  for (size_t i = 0; i < header.pictures.size(); ++i)
    skins[std::string(kSkinNames[i])] = media(kSkinNames[i], header.pictures[i]);
  manifest_["skins"] = skins;
  manifest_["pages"] = Json::array();
}

ManifestExport::Held ManifestExport::ReadRecord(const album::AlbumSource& source,
                                                const album::ByteRange& range) {
  // Not zero-filled first: every byte is read over.
  const auto size = static_cast<size_t>(std::max<int64_t>(range.size, 0));
  const std::shared_ptr<uint8_t[]> memory(new uint8_t[std::max<size_t>(size, 1)]);
  const std::span<uint8_t> bytes(memory.get(), size);
  source.ReadAt(range.offset, bytes, "object record at byte offset " + std::to_string(range.offset));
  return Held{memory, bytes};
}

Json ManifestExport::RecordEntry(int page, const album::AlbumSource& source,
                                 std::span<const StoredRecord> records, size_t& index,
                                 const std::string& where) {
  const StoredRecord& stored = records[index];
  const std::string base = RecordBase(page, index + 1);
  const std::string context = where + ", record " + std::to_string(index + 1);
  const auto type = album::ObjectTypeFromName(stored.typeName);
  Json entry{{"type", type ? std::string(album::ObjectTypeName(*type)) : stored.typeName}};
  const auto model = type ? MakeObjectModel(*type) : nullptr;
  const Held record = ReadRecord(source, stored.bytes);
  if (!model) {
    entry["file"] = SaveFile(base, {}, record);
    return entry;
  }
  // The pictures' data is written from where it lies in the record, not copied into the model.
  album::SkippedPictures pictures;
  album::SkimObjectStream(record.bytes, *model, {}, context, pictures);
  entry["name"] = model->Name;
  auto fileSuffix = [](std::string_view suffix) { return suffix == "Picture" ? std::string_view() : suffix; };
  ManifestFiles files;
  files.Save = [&](std::string_view suffix, std::span<const uint8_t> data) {
    auto copy = std::make_shared<const std::vector<uint8_t>>(data.begin(), data.end());
    return SaveFile(base, fileSuffix(suffix), Held{copy, *copy});
  };
  files.SaveUnread = [&](std::string_view suffix, const std::string& property) {
    const album::ByteRange& at = pictures.at(property);
    return SaveFile(base, fileSuffix(suffix), record.Part(at.offset, at.size));
  };
  PropertiesToJson(*model, entry, files);
  // A Flash movie's file is the otFlashStream record right after it.
  const bool movieFollows =
      index + 1 < records.size() &&
      album::ObjectTypeFromName(records[index + 1].typeName) == album::TObjectType::otFlashStream;
  if (*type == album::TObjectType::otFlash && movieFollows) {
    const Held movie = ReadRecord(source, records[++index].bytes);
    const auto& controlData = static_cast<const album::TPageFlash&>(*model).ControlData;
    const std::string extension = album::DetectMedia(movie.bytes) == album::MediaKind::Unknown
                                      ? album::FlashMovieExtension(controlData)
                                      : std::string(album::MediaExtension(movie.bytes));
    entry["movie"] = SaveFile(RecordBase(page, index + 1), {}, movie, extension);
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
  writer_.Finish();
  if (!manifest_.contains("pages")) manifest_["pages"] = Json::array();
  folder_.WriteText(kManifestName, manifest_.dump(2) + "\n");
  return ++files_;
}

}  // namespace cli
