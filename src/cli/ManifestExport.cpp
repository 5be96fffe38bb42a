#include "cli/ManifestExport.h"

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

Json ManifestExport::RecordEntry(int page, const album::PageContent& content, size_t& index,
                                 const std::string& where) {
  const album::RecordContent& record = content.records[index];
  const std::string base = RecordBase(page, index + 1);
  const auto type = album::ObjectTypeFromName(record.typeName);
  Json entry{{"type", type ? std::string(album::ObjectTypeName(*type)) : record.typeName}};
  const auto model = type ? MakeObjectModel(*type) : nullptr;
  if (!model) {
    entry["file"] = SaveFile(base, {}, record.bytes);
    return entry;
  }
  album::ReadObjectStream(record.bytes, *model, {}, where + ", record " + std::to_string(index + 1));
  entry["name"] = model->Name;
  ManifestFiles files;
  files.Save = [&](std::string_view suffix, std::span<const uint8_t> bytes) {
    return SaveFile(base, suffix == "Picture" ? std::string_view() : suffix, bytes);
  };
  PropertiesToJson(*model, entry, files);
  // A Flash movie's file is the otFlashStream record right after it.
  const bool movieFollows =
      index + 1 < content.records.size() &&
      album::ObjectTypeFromName(content.records[index + 1].typeName) == album::TObjectType::otFlashStream;
  if (*type == album::TObjectType::otFlash && movieFollows) {
    const auto& movie = content.records[++index].bytes;
    const auto& controlData = static_cast<const album::TPageFlash&>(*model).ControlData;
    const std::string extension = album::DetectMedia(movie) == album::MediaKind::Unknown
                                      ? album::FlashMovieExtension(controlData)
                                      : std::string(album::MediaExtension(movie));
    entry["movie"] = SaveFile(RecordBase(page, index + 1), {}, movie, extension);
  }
  return entry;
}

void ManifestExport::AddPage(int page, const album::PageContent& content, const std::string& where) {
  Json entry{{"width", content.record.PageWidth},
             {"height", content.record.PageHeight},
             {"kind", PageKindToJson(content.record.PageKind)}};
  if (content.record.Reserved != std::array<uint8_t, 3>{})
    entry["reserved"] = {content.record.Reserved[0], content.record.Reserved[1], content.record.Reserved[2]};
  Json objects = Json::array();
  for (size_t i = 0; i < content.records.size(); ++i) objects.push_back(RecordEntry(page, content, i, where));
  entry["objects"] = objects;
  manifest_["pages"].push_back(entry);
}

int ManifestExport::Finish() {
  if (!manifest_.contains("pages")) manifest_["pages"] = Json::array();
  folder_.WriteText(kManifestName, manifest_.dump(2) + "\n");
  return ++files_;
}

}  // namespace cli
