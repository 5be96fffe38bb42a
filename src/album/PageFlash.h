#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "album/PageObjectModel.h"

namespace album {

// The stored state of a Flash page object. ControlData is the control's persisted state, kept
// as opaque bytes; FlashControlData.h reads the movie path out of it. Data only.
class TPageFlash : public PageObjectModel {
 public:
  TPageFlash() : PageObjectModel(100, 100) {}

  bool Strecth = true;  // (sic) the stored name; re-layout on resize
  std::vector<uint8_t> ControlData;

  std::string_view ClassName() const override { return "TPageFlash"; }
  const PropertyTable& Properties() const override;
};

}  // namespace album
