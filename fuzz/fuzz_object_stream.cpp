// Fuzzes the object stream reader with each page object model. The first byte chooses the
// model, the rest is the stream. The skim in memory must agree with the full read, and the
// writer that leaves the pictures' data out must give the same stream once the gaps are filled.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzModels.h"
#include "album/AlbumError.h"
#include "album/FlashControlData.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectStreamWriter.h"
#include "album/PageFlash.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  auto object = album::fuzz::ModelForSelector(data[0]);
  try {
    album::ReadObjectStream(std::span(data + 1, size - 1), *object, album::NameSet{"taken"});
  } catch (const album::AlbumError&) {
    return 0;
  }
  // A Flash object's control data is read again by the player.
  if (const auto* flash = dynamic_cast<const album::TPageFlash*>(object.get()); flash != nullptr) {
    (void)album::FlashControlStateFromData(flash->ControlData);
    (void)album::FlashMovieExtension(flash->ControlData);
  }
  // Whatever was read can be written again.
  const std::vector<uint8_t> written = album::WriteObjectStream(*object);

  // A skim of the same bytes finds each picture's data where the full read took it from, and
  // the skimmed object, written with its pictures' data left out and the gaps filled from there,
  // gives the same stream.
  const std::span<const uint8_t> stream(data + 1, size - 1);
  auto skimmed = album::fuzz::ModelForSelector(data[0]);
  album::SkippedPictures pictures;
  album::SkimObjectStream(stream, *skimmed, album::NameSet{"taken"}, "object stream", pictures);
  for (const auto& [property, range] : pictures)
    if (range.offset < 0 || range.size < 0 ||
        static_cast<uint64_t>(range.offset + range.size) > stream.size())
      __builtin_trap();
  std::vector<album::PictureGap> gaps;
  const std::vector<uint8_t> skimWritten = album::WriteObjectStream(*skimmed, gaps);
  std::vector<uint8_t> filled;
  size_t done = 0;
  for (const album::PictureGap& gap : gaps) {
    const album::ByteRange& range = pictures.at(gap.property);
    if (gap.at < done || gap.at > skimWritten.size() || static_cast<size_t>(range.size) != gap.size)
      __builtin_trap();
    filled.insert(filled.end(), skimWritten.begin() + static_cast<ptrdiff_t>(done),
                  skimWritten.begin() + static_cast<ptrdiff_t>(gap.at));
    const auto picture = stream.subspan(static_cast<size_t>(range.offset), gap.size);
    filled.insert(filled.end(), picture.begin(), picture.end());
    done = gap.at;
  }
  filled.insert(filled.end(), skimWritten.begin() + static_cast<ptrdiff_t>(done), skimWritten.end());
  if (filled != written) __builtin_trap();
  return 0;
}
