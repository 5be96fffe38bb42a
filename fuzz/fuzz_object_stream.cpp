// Fuzzes the object stream reader with each page object model. The first byte chooses the
// model, the rest is the stream.
#include <cstddef>
#include <cstdint>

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
  album::WriteObjectStream(*object);
  return 0;
}
