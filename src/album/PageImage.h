#pragma once

#include <cstdint>
#include <string>

#include "album/Identifiers.h"
#include "album/PageObjectModel.h"

namespace album {

// Background modes of the picture control, values 0 to 3.
enum class TBackgroundMode : int32_t { bmNone = 0, bmTiled = 1, bmStretched = 2, bmCentered = 3 };

// The stored state of a picture page object: the properties of the transition picture control
// plus FileName. Data only; the live control is built from it. Initial values are those
// of a new control (ExactTiming starts True although its stream default is False).
class TPageImage : public PageObjectModel {
 public:
  TPageImage() : PageObjectModel(100, 100) {}

  bool AutoSize = false;
  TBackgroundMode BgMode = TBackgroundMode::bmTiled;
  album::Picture BgPicture;
  bool Center = false;
  int32_t Delay = 40;  // milliseconds per frame
  bool ExactTiming = true;
  int32_t FrameColor = kClActiveBorder;
  int32_t FrameWidth = 0;
  bool Manual = false;
  bool OverDraw = true;
  album::Picture Picture;     // "Picture.Data"
  bool Proportional = false;  // also read from the obsolete "StretchFine"
  bool Reverse = false;
  bool Stretch = false;
  int32_t Step = 4;      // 1 .. 100; stored values are clamped
  int32_t Style = 51;    // 0 .. 171; larger stored values are ignored
  std::string FileName;  // where the picture came from; never opened

  std::string_view ClassName() const override { return "TPageImage"; }
  const PropertyTable& Properties() const override;
};

}  // namespace album
