#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "album/Property.h"

namespace album {

// The stored state of a Flash page object. ControlData is the control's persisted state, kept
// as opaque bytes; FlashControlData.h reads the movie path out of it. Data only.
class TPageFlash : public StreamObject {
 public:
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 100;
  int32_t Height = 100;
  int32_t Tag = 0;
  std::string Hint;
  bool Visible = true;
  int32_t Cursor = 0;   // crDefault
  bool Strecth = true;  // (sic) the stored name; re-layout on resize
  std::vector<uint8_t> ControlData;
  std::string URL;

  std::string_view ClassName() const override { return "TPageFlash"; }
  const PropertyTable& Properties() const override;
};

}  // namespace album
