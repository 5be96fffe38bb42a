/*
 * Drives the album readers over arbitrary bytes, either as a whole album or as one page block.
 * Both entry points copy the input into an in-memory source and end in the same walk over a page's
 * records, which reads each supported object twice: skimmed, then in full.
 */
#include "FuzzModels.h"

#include <algorithm>

#include "album/AlbumError.h"
#include "album/AlbumSource.h"
#include "album/BlockIndex.h"
#include "album/HeaderBlock.h"
#include "album/Limits.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "album/PageBlock.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"

namespace album::fuzz {

std::unique_ptr<StreamObject> ModelForSelector(uint8_t selector) {
  switch (selector % 3) {
    case 0:
      return std::make_unique<TPageImage>();
    case 1:
      return std::make_unique<TPageLabel>();
    default:
      return std::make_unique<TPageFlash>();
  }
}

namespace {

void ReadPageObjects(const AlbumSource& source, const PageBlock& block) {
  NameSet taken;
  for (const auto& record : block.records) {
    const auto type = ObjectTypeFromName(record.typeName);
    // An unknown type name yields no type, which differs from all three values and is skipped as
    // well.
    if (type != TObjectType::otImage && type != TObjectType::otLabel && type != TObjectType::otFlash)
      continue;
    // Relies on image, label and Flash being numbered 3, 4 and 5, to match selectors 0, 1 and 2.
    const auto selector = static_cast<uint8_t>(static_cast<int>(*type) - 3);
    // As `ebk info` reads it: straight from the source, the pictures' bytes skipped.
    auto skimmed = ModelForSelector(selector);
    // A failed skim must not keep the same record from the full read below, whose errors do leave
    // this function.
    try {
      SkimObjectStream(source, record.bytes.offset, record.bytes.size, *skimmed, taken);
    } catch (const AlbumError&) {
    }
    auto object = ModelForSelector(selector);
    ReadObjectStream(ReadObjectRecord(source, record), *object, taken, "page " + std::to_string(block.page));
    if (!object->Name.empty()) taken.insert(object->Name);
  }
}

}  // namespace

void ReadWholeAlbum(std::span<const uint8_t> bytes) {
  const auto source = AlbumSource::FromBytes({bytes.begin(), bytes.end()});
  const auto index = ReadBlockIndex(source);
  const auto header = ReadHeaderBlock(source, index);
  for (int item = 0; item < kHeaderItemCount; ++item)
    ReadHeaderItem(source, header, static_cast<HeaderItem>(item));
  for (int page = 0; page < index.PageCount; ++page)
    ReadPageObjects(source, ReadPageBlock(source, index, page));
}

void ReadOnePageBlock(std::span<const uint8_t> bytes) {
  const auto source = AlbumSource::FromBytes({bytes.begin(), bytes.end()});
  // Limited before the cast, so a huge input cannot overflow the 32-bit size.
  const auto size = static_cast<int32_t>(std::min<size_t>(bytes.size(), kMaxAlbumSize));
  ReadPageObjects(source, ReadPageBlock(source, 0, size, 1));
}

}  // namespace album::fuzz
