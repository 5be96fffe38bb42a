// The demo album's decorated labels: a cover title and captions that show the font effects.
#include "DemoLabels.h"

#include "DemoPainting.h"
#include "album/CodePage.h"
#include "gfx/Jpeg.h"

namespace demo {

namespace {

std::string Cp936(const char* utf8) {
  return album::Cp936FromUtf8(utf8);
}

album::TPageLabel BaseLabel(const std::string& name, int left, int top, int width, int height) {
  album::TPageLabel label;
  label.Name = name;
  label.Left = left;
  label.Top = top;
  label.Width = width;
  label.Height = height;
  label.Font.Charset = 134;  // GB2312_CHARSET
  label.Text.Transparent = true;
  label.Text.Quality = album::TLabelQuality::aqHigh;
  return label;
}

// A sheet of warm paper with a thin frame, the background of a card label.
gfx::Bitmap PaperPicture() {
  gfx::Bitmap paper(300, 64);
  VerticalGradient(paper, paper.Bounds(), gfx::MakePixel(250, 240, 214), gfx::MakePixel(232, 214, 178));
  Dice dice(7);
  Grain(paper, 6, dice);
  Frame(paper, 3, 1, gfx::MakePixel(150, 110, 70));
  return paper;
}

// The front cover's title: large gold characters fading to copper, with a soft shadow.
album::TPageLabel CoverTitle() {
  album::TPageLabel label = BaseLabel("CoverTitle", 0, 50, 673, 110);
  label.AutoSize = false;
  label.Font.Name = Cp936("黑体");
  label.Font.Height = -72;
  label.Font.Style = album::kFsBold;
  label.Text.Lines = {Cp936("演示相册")};
  label.Text.Alignment = album::TAlignment::taCenter;
  auto& fx = label.Text.FontEffect;
  fx.Gradual = {true, album::TGradualStyle::gsTopToBottom, album::RgbColour(255, 236, 150),
                album::RgbColour(196, 98, 30)};
  fx.Shadow = {true, 60, 75, album::RgbColour(30, 20, 10), 4, 4};
  return label;
}

album::TPageLabel CoverSubtitle() {
  album::TPageLabel label = BaseLabel("CoverSubtitle", 0, 362, 673, 50);
  label.AutoSize = false;
  label.Font.Name = "Times New Roman";
  label.Font.Height = -30;
  label.Font.Style = album::kFsItalic;
  label.Font.Color = album::RgbColour(255, 250, 235);
  label.Text.Lines = {"A demo album"};
  label.Text.Alignment = album::TAlignment::taCenter;
  label.Text.FontEffect.Shadow = {true, 40, 60, album::kClBlack, 2, 2};
  return label;
}

// Hollow white letters over the sky of a photograph.
album::TPageLabel OutlinedCaption() {
  album::TPageLabel label = BaseLabel("OutlinedCaption", 24, 56, 400, 60);
  label.Font.Name = Cp936("黑体");
  label.Font.Height = -44;
  label.Font.Style = album::kFsBold;
  label.Font.Color = album::kClWhite;
  label.Text.Lines = {Cp936("星夜")};
  label.Text.FontEffect.Outline = true;
  label.Text.FontEffect.Shadow = {true, 30, 50, album::kClBlack, 2, 2};
  return label;
}

// A slanted note in the corner of a photograph, as if written on it.
album::TPageLabel TurnedCaption() {
  album::TPageLabel label = BaseLabel("TurnedCaption", 60, 70, 180, 100);
  label.Font.Name = Cp936("楷体_GB2312");
  label.Font.Height = -36;
  label.Font.Color = album::RgbColour(200, 30, 40);
  label.Text.Lines = {Cp936("旅途随笔")};
  label.Text.FontEffect.Angle = 15;
  label.Text.FontEffect.Alpha = 85;
  label.Text.FontEffect.Shadow = {true, 50, 60, album::kClWhite, 1, 1};
  return label;
}

// A card on the photograph's sky: dark Kai characters on the paper picture.
album::TPageLabel CardCaption() {
  album::TPageLabel label = BaseLabel("CardCaption", 40, 64, 300, 48);
  label.AutoSize = false;
  label.Text.Transparent = false;
  label.Text.BackGround = album::Picture(gfx::EncodeJpeg(PaperPicture(), 90));
  label.Text.BackGroundMode = album::TTextBackGroundMode::bmStretched;
  label.Border = 10;
  label.Font.Name = Cp936("楷体_GB2312");
  label.Font.Height = -24;
  label.Font.Color = album::RgbColour(70, 40, 20);
  label.Text.Lines = {Cp936("远山如黛，近水含烟")};
  label.Text.Alignment = album::TAlignment::taCenter;
  label.Hint = Cp936("纸笺");
  label.ShowHint = true;
  return label;
}

}  // namespace

std::vector<DecoratedLabel> DecoratedLabels() {
  return {{0, CoverTitle()},
          {0, CoverSubtitle()},
          {4, OutlinedCaption()},
          {5, TurnedCaption()},
          {7, CardCaption()}};
}

}  // namespace demo
