// Makes the demo album: 14 pages (a titled front cover, an empty back cover, twelve inner pages
// with one photograph each, some captions, decorated labels and links, a Flash movie), the
// reference settings, a page-turn sound, music and six skin pictures, every medium made by this
// program. Usage: make_demo_album OUTPUT.ebk
#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "DemoLabels.h"
#include "DemoMedia.h"
#include "album/AlbumWriter.h"
#include "album/CodePage.h"
#include "album/FlashControlData.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "gfx/Jpeg.h"
#include "swf/MovingShapes.h"

namespace {

constexpr int kPageCount = 14;
constexpr int kPageWidth = 673;
constexpr int kPageHeight = 599;
constexpr int kTallPage = 9;  // one page is a few pixels taller, as in the albums this viewer serves
constexpr int kTallPageHeight = 603;
constexpr int kSkinQuality = 85;
constexpr int kPhotoQuality = 88;

// Album texts are code page 936; this source file is UTF-8.
std::string Cp936(const char* utf8) {
  return album::Cp936FromUtf8(utf8);
}

album::TAlbumSettings DemoSettings() {
  album::TAlbumSettings settings;  // starts with the usual values: auto-turn, 5 s slides, 3 % margins ...
  settings.ReservedText20 = album::MakeShortText("C:\\Demo Album\\Music\\gentle-loop.mp3");
  settings.ReservedText292 = album::MakeShortText(Cp936("演示相册 Demo album"));
  return settings;
}

album::HeaderContent DemoHeader() {
  album::HeaderContent header;
  header.settings = DemoSettings();
  header.turnSound = demo::PageTurnWave();
  header.music = demo::MusicMp3();
  const gfx::Bitmap skins[] = {demo::FrontCoverPicture(), demo::BackCoverPicture(), demo::LeftPagePicture(),
                               demo::RightPagePicture(),  demo::SeventhPicture(),   demo::SlideShowPicture()};
  for (size_t i = 0; i < header.pictures.size(); ++i)
    header.pictures[i] = gfx::EncodeJpeg(skins[i], kSkinQuality);
  return header;
}

// The photograph of an inner page, placed as the album's pictures always are.
album::RecordContent PhotoRecord(int page) {
  album::TPageImage image;
  image.Name = "PageImage" + std::to_string(page);
  image.Left = 0;
  image.Top = 38;
  image.Width = demo::kPhotoWidth;
  image.Height = demo::kPhotoHeight;
  image.Hint = Cp936("图片");
  image.ExactTiming = true;
  image.Stretch = true;
  image.Style = 1;
  image.Tag = page % 2 == 0 ? 1 : 0;  // right-hand pages
  image.Picture = album::Picture(gfx::EncodeJpeg(demo::Photo(page - 1), kPhotoQuality));
  image.FileName = Cp936("照片/风景") + std::to_string(page) + ".jpg";
  return album::MakeRecord(album::TObjectType::otImage, image);
}

// A label below the photograph: a Chinese and an English line, optionally a link.
struct Caption {
  int page;
  const char* chinese;  // UTF-8
  const char* english;
  const char* url;
};

const Caption kCaptions[] = {
    {1, "晨曦中的群山", "Mountains at dawn", ""},
    {2, "点击此处跳到第 5 页", "Click here for page 5", "5"},
    {3, "海上日落", "Sunset over the sea", ""},
    {6, "湖光山色", "A lake among the mountains", ""},
    {10, "雪原", "Snow fields", ""},
    {12, "访问网站", "Visit https://example.org/", "https://example.org/"},
};

album::RecordContent CaptionRecord(const Caption& caption) {
  album::TPageLabel label;
  label.Name = "PageLabel" + std::to_string(caption.page);
  label.Left = 0;
  // Just below the photograph and clear of the page-number caption at the page's foot, also
  // when a narrow screen scales the page to three quarters.
  label.Top = 514;
  label.Width = demo::kPhotoWidth;
  label.Height = 46;
  label.AutoSize = false;
  label.Font.Name = Cp936("宋体");
  label.Font.Height = -14;
  label.Font.Charset = 134;  // GB2312_CHARSET
  label.Font.Color = *caption.url ? album::RgbColour(30, 70, 160) : album::RgbColour(70, 50, 40);
  label.Font.Style = *caption.url ? album::kFsUnderline : 0;
  label.Text.Lines = {Cp936(caption.chinese), caption.english};
  label.Text.Alignment = album::TAlignment::taCenter;
  label.Text.RowPitch = 26;
  label.Text.Transparent = true;
  label.Text.Quality = album::TLabelQuality::aqHigh;
  label.URL = caption.url;
  if (*caption.url) {
    label.Hint = Cp936("链接：") + caption.url;
    label.ShowHint = true;
  }
  return album::MakeRecord(album::TObjectType::otLabel, label);
}

// A small Flash movie made by our own writer (coloured shapes that move over a dark blue stage),
// over the top right corner of one page's photograph.
constexpr int kFlashPage = 4;

std::array<album::RecordContent, 2> FlashRecords() {
  album::TPageFlash flash;
  flash.Name = "PageFlash" + std::to_string(kFlashPage);
  flash.Left = 413;
  flash.Top = 58;
  flash.Width = 200;
  flash.Height = 150;
  flash.ControlData = album::MakeFlashControlData(album::FlashControlState{u"D:\\相册素材\\彩色图形.swf"});
  return album::MakeFlashRecords(flash, swf::MakeMovingShapesMovie(swf::DemoMoviePlan()));
}

album::PageContent DemoPage(int page) {
  album::PageContent content;
  content.record.PageWidth = kPageWidth;
  content.record.PageHeight = page == kTallPage ? kTallPageHeight : kPageHeight;
  if (page == 0) {
    content.record.PageKind = album::kFrontCoverKind;
  } else if (page == kPageCount - 1) {
    content.record.PageKind = album::kBackCoverKind;
  } else {
    content.record.PageKind = album::kInnerPageKind;
    content.records.push_back(PhotoRecord(page));
    for (const Caption& caption : kCaptions)
      if (caption.page == page) content.records.push_back(CaptionRecord(caption));
    if (page == kFlashPage)
      for (album::RecordContent& record : FlashRecords()) content.records.push_back(std::move(record));
  }
  for (const demo::DecoratedLabel& decorated : demo::DecoratedLabels())
    if (decorated.page == page)
      content.records.push_back(album::MakeRecord(album::TObjectType::otLabel, decorated.label));
  return content;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_demo_album OUTPUT.ebk\n";
    return 2;
  }
  try {
    album::AlbumContent content;
    content.header = DemoHeader();
    for (int page = 0; page < kPageCount; ++page) content.pages.push_back(DemoPage(page));
    album::WriteAlbumFile(argv[1], content);
    std::cout << "demo album: " << argv[1] << ", " << std::filesystem::file_size(argv[1]) << " bytes\n";
  } catch (const std::exception& e) {
    std::cerr << "make_demo_album: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
