#pragma once

#include <exception>
#include <optional>
#include <string>

#include "album/PageBlock.h"

namespace book {

// What kind of harm a fault did to a page, in the terms a reader can act on.
enum class FaultKind {
  DamagedPicture,  // a picture's data cannot be decoded: the object shows a mark in its place
  DamagedObject,   // an object's record is cut or malformed: the object shows a mark in its place
  OverBudget,      // the object would take its view over the memory budget: marked, not shown
  UnreadablePage,  // the page's block cannot be read at all: the page stays blank
};

// One fault met while a page was loaded. A damaged album costs the part that is damaged: the
// other objects and pages load, and the faults are told to the reader once per page.
struct PageFault {
  int page = 0;
  int record = 0;          // the object's record, from 1; 0 for the page as a whole
  std::string objectName;  // the object's picture file or its name, as far as it was read
  FaultKind kind = FaultKind::DamagedObject;
  std::string detail;  // the reader's own words for the fault, for those who look into it
};

// Whether an error comes from what the album holds (a damaged record or picture, an object over the
// budget), so that it costs the object it belongs to, not the work around it; errors of the
// program's own (an output that fails, a stop asked for) go on.
bool IsAlbumFault(const std::exception& error);

// A fault as a line of a report: naming the page and record (`context`), which the album's own
// errors do already and a picture decoder's do not.
std::string FaultLine(const std::string& context, const std::string& fault);

// The kind of harm an error raised while loading an object or a page does.
FaultKind KindOfFault(const std::exception& error, bool wholePage);

// The record a page whose block cannot be read is shown with: its kind follows from where it
// lies in the book, its size is the one its block still gives (album::ReadPageRecordAlone), or
// none, which lays the window out at its fallback size.
album::TPageRecord RecordOfUnreadablePage(const std::optional<album::TPageRecord>& stored, int page,
                                          int pageCount);

// Whether an object that met a fault still shows: a label whose record was read whole and whose
// picture is damaged keeps its text, drawn without the picture. Any other object that failed gives
// way to a mark in its place.
constexpr bool ObjectShowsDespite(FaultKind kind, bool isLabel, bool recordReadWhole) {
  return isLabel && recordReadWhole && kind == FaultKind::DamagedPicture;
}

// Whether a kind of fault is damage in the album's bytes (which `ebk salvage` may help with), not
// a page that asks for more than the viewer gives.
constexpr bool IsDamage(FaultKind kind) {
  return kind != FaultKind::OverBudget;
}

}  // namespace book
