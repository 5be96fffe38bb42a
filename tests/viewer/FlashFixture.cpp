#include "FlashFixture.h"

namespace viewertest {

std::array<album::RecordContent, 2> FlashRecords(const std::string& name,
                                                 const album::FlashControlState& state,
                                                 std::vector<uint8_t> movie, const std::string& url) {
  album::TPageFlash flash;
  flash.Name = name;
  flash.Left = 50;
  flash.Top = 60;
  flash.Width = 200;
  flash.Height = 150;
  flash.URL = url;
  flash.ControlData = album::MakeFlashControlData(state);
  return album::MakeFlashRecords(flash, std::move(movie));
}

FlashPlayerFolderOverride::FlashPlayerFolderOverride(const std::string& folder) {
  if (const char* value = std::getenv("EBKVIEW_FLASH_PLAYER"); value != nullptr) previous_ = value;
  setenv("EBKVIEW_FLASH_PLAYER", folder.c_str(), 1);
}

FlashPlayerFolderOverride::~FlashPlayerFolderOverride() {
  if (previous_)
    setenv("EBKVIEW_FLASH_PLAYER", previous_->c_str(), 1);
  else
    unsetenv("EBKVIEW_FLASH_PLAYER");
}

}  // namespace viewertest
