/*
 * Builds album content in memory, so a test can work on a whole album without an album file on
 * disk. SampleAlbum fills the header first, then appends the pages in book order, front cover to
 * back cover, taking its images from SampleImage and its filler bytes from Filled. The inputs are
 * constants, and parts of one kind are given different sizes or values, so a mix-up between them
 * shows in a comparison.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "album/AlbumWriter.h"
#include "album/CodePage.h"
#include "album/FlashControlData.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "support/BookAlbums.h"

namespace album::test {

// The album code never decodes pictures: bytes shaped like a JPEG file do.
using testsupport::FakeJpeg;

inline std::vector<uint8_t> Filled(size_t size, uint8_t value) {
  return std::vector<uint8_t>(size, value);
}

inline std::string Cp936(std::string_view utf8) {
  return Cp936FromUtf8(utf8);
}

inline TPageImage SampleImage(std::string name, int32_t left) {
  TPageImage image;
  image.Name = std::move(name);
  image.Left = left;
  image.Top = 38;
  image.Width = 633;
  image.Height = 474;
  image.Hint = Cp936("图片");
  // The second argument is the low byte of left, so the images at 0, 10 and 20 are built from
  // different values; two images 256 apart would share one.
  image.Picture = Picture(FakeJpeg(300, static_cast<uint8_t>(left)));
  image.Stretch = true;
  image.Style = 1;
  image.FileName = Cp936("D:\\相册\\风景.jpg");
  return image;
}

// Two covers and three inner pages: pictures, a label with a link, a Flash movie, and an
// otMovie record between two pictures.
inline AlbumContent SampleAlbum() {
  AlbumContent album;
  album.header.turnSound = Filled(40, 0x52);
  album.header.music = Filled(70, 0x4D);
  // The arguments differ from slot to slot (50 and 0, then 51 and 1), so pictures stored in the
  // wrong slot are noticed.
  for (size_t i = 0; i < album.header.pictures.size(); ++i) {
    album.header.pictures[i] = FakeJpeg(50 + i, static_cast<uint8_t>(i));
  }
  album.header.settings.ReservedText20 = MakeShortText("C:\\music\\song.mp3");

  PageContent front;
  front.record = TPageRecord{673, 599, kFrontCoverKind, {}};
  album.pages.push_back(front);

  PageContent page1;
  page1.record = TPageRecord{673, 599, kInnerPageKind, {}};
  page1.records.push_back(MakeRecord(TObjectType::otImage, SampleImage("limg1", 0)));
  TPageLabel label;
  label.Name = "llbl1";
  label.Left = 40;
  label.Top = 500;
  label.Text.Lines = {Cp936("第一行"), "second line"};
  label.Font.Style = kFsBold | kFsItalic;
  label.Font.Color = kClWhite;
  // ClassifyLink takes a text of digits as a page number. Pages count from 0 at the front cover,
  // so this names the page holding limg2 and limg3.
  label.URL = "3";
  page1.records.push_back(MakeRecord(TObjectType::otLabel, label));
  // push_back stores a copy: records added to page1 after this would not reach the album.
  album.pages.push_back(page1);

  PageContent page2;
  page2.record = TPageRecord{673, 603, kInnerPageKind, {}};
  TPageFlash flash;
  flash.Name = "lflash1";
  flash.Width = 320;
  flash.Height = 240;
  flash.ControlData = MakeFlashControlData(u"C:\\movies\\intro.swf");
  for (auto& record : MakeFlashRecords(flash, Filled(90, 0x46))) page2.records.push_back(record);
  album.pages.push_back(page2);

  PageContent page3;
  page3.record = TPageRecord{673, 599, kInnerPageKind, {}};
  page3.records.push_back(MakeRecord(TObjectType::otImage, SampleImage("limg2", 10)));
  // Made from a type name and raw bytes, not through MakeRecord. A reader that loses its place in
  // this record would misread limg3 behind it.
  page3.records.push_back(RecordContent{"otMovie", Filled(33, 0xEE)});
  page3.records.push_back(MakeRecord(TObjectType::otImage, SampleImage("limg3", 20)));
  album.pages.push_back(page3);

  PageContent back;
  back.record = TPageRecord{673, 599, kBackCoverKind, {}};
  album.pages.push_back(back);
  return album;
}

}  // namespace album::test
