#include "pageobjects/PageObjectFactory.h"

#include <type_traits>

#include "album/CodePage.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectType.h"
#include "pageobjects/FlashMovie.h"
#include "pageobjects/ObjectPointer.h"
#include "pageobjects/PageFlash.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"

namespace pageobjects {

std::optional<MadeObject> PageObjectFactory::Make(QWidget* parent, std::string_view typeName,
                                                  std::span<const uint8_t> bytes,
                                                  const album::NameSet& takenNames,
                                                  const std::string& context) {
  const std::optional<album::TObjectType> type = album::ObjectTypeFromName(typeName);
  if (!type) return std::nullopt;
  switch (*type) {
    case album::TObjectType::otImage:
      return MakeLive<TPageImage, album::TPageImage>(parent, bytes, takenNames, context);
    case album::TObjectType::otLabel:
      return MakeLive<TPageLabel, album::TPageLabel>(parent, bytes, takenNames, context);
    case album::TObjectType::otFlash:
      return MakeLive<TPageFlash, album::TPageFlash>(parent, bytes, takenNames, context);
    case album::TObjectType::otFlashStream:
      if (LastFlash_) LastFlash_->SetMovieFile(WriteFlashMovie(movieFolder_, LastFlash_->Movie(), bytes));
      return std::nullopt;
    default:
      return std::nullopt;  // books, pages, sounds and video records show nothing
  }
}

TPageFlash* PageObjectFactory::LastFlash() const {
  return LastFlash_.data();
}

namespace {

template <class Model>
std::string MarkName(const Model& model) {
  if constexpr (std::is_same_v<Model, album::TPageImage>)
    if (!model.FileName.empty()) return album::Utf8FromCp936(model.FileName);
  return album::Utf8FromCp936(model.Name);
}

}  // namespace

// The object exists and is announced before its record is read, so that the window lists and
// frees it whatever the record holds.
template <class Live, class Model>
MadeObject PageObjectFactory::MakeLive(QWidget* parent, std::span<const uint8_t> bytes,
                                       const album::NameSet& takenNames, const std::string& context) {
  Live* live = nullptr;
  if constexpr (std::is_same_v<Live, TPageFlash>)
    live = new Live(parent, host_);
  else
    live = new Live(parent);
  if (OnCreated) OnCreated(*live);
  if constexpr (std::is_same_v<Live, TPageFlash>) LastFlash_ = live;

  Model model;
  MadeObject made{live, {}, {}, nullptr};
  try {
    album::ReadObjectStream(bytes, model, takenNames, context);
    // Its stored pictures are charged before they are taken: one over the budget is never decoded.
    if (budget_ != nullptr) budget_->Charge(book::StoredPicturePixels(model), context);
  } catch (...) {
    made.fault = std::current_exception();
  }
  made.design = DesignPlacement{model.Left, model.Top, model.Width, model.Height};
  made.markName = MarkName(model);
  if (made.fault) {
    live->hide();
    return made;
  }
  live->setObjectName(QString::fromStdString(model.Name));
  live->Apply(model);
  // A Flash movie keeps its clicks, so its link is never followed: no pointing hand.
  ApplyHintAndCursor(*live, model, host_ == TPageFlash::Host::Book && live->FollowsClicks());
  return made;
}

}  // namespace pageobjects
