#include "pageobjects/PageObjectFactory.h"

#include <type_traits>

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

// The object exists and is announced before its record is read, so that an object whose record
// fails half way stays with what was read, as any other failure of a page leaves things.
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
  const auto made = [&] {
    return MadeObject{live, DesignPlacement{model.Left, model.Top, model.Width, model.Height}};
  };
  try {
    album::ReadObjectStream(bytes, model, takenNames, context);
  } catch (...) {
    live->Apply(model);
    if (OnRead) OnRead(made());
    throw;
  }
  if (budget_ != nullptr) {
    try {
      budget_->Charge(book::StoredPicturePixels(model), context);
    } catch (...) {
      live->hide();  // its pictures are never decoded
      throw;
    }
  }
  live->setObjectName(QString::fromStdString(model.Name));
  live->Apply(model);
  // A Flash movie keeps its clicks, so its link is never followed: no pointing hand.
  ApplyHintAndCursor(*live, model, host_ == TPageFlash::Host::Book && live->FollowsClicks());
  if (OnRead) OnRead(made());
  return made();
}

}  // namespace pageobjects
