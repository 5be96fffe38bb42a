#include "book/PageFault.h"

#include "album/AlbumError.h"
#include "book/ObjectBudget.h"
#include "book/PageKind.h"
#include "gfx/Jpeg.h"

namespace book {

bool IsAlbumFault(const std::exception& error) {
  return dynamic_cast<const album::AlbumError*>(&error) != nullptr ||
         dynamic_cast<const gfx::JpegError*>(&error) != nullptr ||
         dynamic_cast<const BudgetExceeded*>(&error) != nullptr;
}

std::string FaultLine(const std::string& context, const std::string& fault) {
  // The context is added only where the fault does not already begin with it, so it never stands
  // twice at the front.
  return fault.rfind(context, 0) == 0 ? fault : context + ": " + fault;
}

FaultKind KindOfFault(const std::exception& error, bool wholePage) {
  // Tested before wholePage, so running over the budget is reported as such even when it stops a
  // whole page.
  if (dynamic_cast<const BudgetExceeded*>(&error) != nullptr) return FaultKind::OverBudget;
  if (wholePage) return FaultKind::UnreadablePage;
  if (dynamic_cast<const gfx::JpegError*>(&error) != nullptr) return FaultKind::DamagedPicture;
  return FaultKind::DamagedObject;
}

album::TPageRecord RecordOfUnreadablePage(const std::optional<album::TPageRecord>& stored, int page,
                                          int pageCount) {
  album::TPageRecord record = stored.value_or(album::TPageRecord{});
  if (page == 0) {
    record.PageKind = kFrontCoverKind;
  } else if (page == pageCount - 1) {
    record.PageKind = kBackCoverKind;
  } else {
    record.PageKind = kInnerPageKind;
  }
  return record;
}

}  // namespace book
