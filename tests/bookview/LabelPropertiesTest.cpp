// Every stored label property, read back from an object stream, changes what is drawn.
#include <QFontInfo>
#include <QFontMetrics>

#include "LabelFixture.h"
#include "album/Identifiers.h"
#include "album/ObjectStreamWriter.h"
#include "gfx/Color.h"
#include "bookview/LabelFont.h"
#include "bookview/LabelLayout.h"

namespace labeltest {
namespace {

using album::TPageLabel;
using Change = std::function<void(TPageLabel&)>;

// One row of the table below. The property text serves as the trace message of a failure; it does
// not select what is changed.
struct PropertyCase {
  const char* property;
  Change prepare;  // applied to both drawings, so that the property has something to act on
  Change change;   // applied to the second drawing only
};

// For properties that already show on the plain caption.
void Nothing(TPageLabel&) {}

// Row pitch shows in the distance between rows, so it takes a second row to see it.
void TwoLines(TPageLabel& l) {
  l.Text.Lines = {Cp936("晨曦"), "Dawn"};
}
// Leaves the other shadow fields at their defaults. The Shadow rows of the table must therefore
// set values that differ from those defaults, or both drawings would be equal.
void Shadowed(TPageLabel& l) {
  l.Text.FontEffect.Shadow.Enabled = true;
}
// The two ends are far apart in colour, so replacing either with white, or changing the style,
// alters many pixels.
void Graded(TPageLabel& l) {
  l.Text.FontEffect.Gradual.Enabled = true;
  l.Text.FontEffect.Gradual.StartColor = album::RgbColour(255, 0, 0);
  l.Text.FontEffect.Gradual.EndColor = album::RgbColour(0, 0, 255);
}
// The two-coloured picture makes the tiled and the stretched mode look different; a picture of one
// colour would look the same in both.
void Textured(TPageLabel& l) {
  l.Text.FontEffect.Texture.Enabled = true;
  l.Text.FontEffect.Texture.Picture = HalvesPicture(40, 20, Qt::red, Qt::blue);
}
// Leaves BackGroundMode at its default. Each of the three mode cases is compared with that
// default, so none of them may draw the same as it.
void OnPicture(TPageLabel& l) {
  l.Text.BackGround = HalvesPicture(60, 30, Qt::yellow, Qt::green);
}

// A row for a new property needs a value that differs from the default and shows within a 160 by
// 70 label. If the property acts only together with another one, the prepare step has to switch
// that other one on for both drawings.
const PropertyCase kCases[] = {
    {"Text.Lines.Strings", Nothing, [](TPageLabel& l) { l.Text.Lines = {Cp936("群山")}; }},
    {"Font.Name", Nothing, [](TPageLabel& l) { l.Font.Name = Cp936("楷体_GB2312"); }},
    {"Font.Height", Nothing, [](TPageLabel& l) { l.Font.Height = -30; }},
    {"Font.Height positive", Nothing, [](TPageLabel& l) { l.Font.Height = 24; }},
    {"Font.Color", Nothing, [](TPageLabel& l) { l.Font.Color = album::RgbColour(0, 128, 0); }},
    {"Font.Style bold", Nothing, [](TPageLabel& l) { l.Font.Style = album::kFsBold; }},
    {"Font.Style italic", Nothing, [](TPageLabel& l) { l.Font.Style = album::kFsItalic; }},
    {"Font.Style underline", Nothing, [](TPageLabel& l) { l.Font.Style = album::kFsUnderline; }},
    {"Font.Style strike-out", Nothing, [](TPageLabel& l) { l.Font.Style = album::kFsStrikeOut; }},
    {"Text.Alignment", Nothing, [](TPageLabel& l) { l.Text.Alignment = album::TAlignment::taCenter; }},
    {"Text.WordWrap", [](TPageLabel& l) { l.Text.Lines = {Cp936("晨曦中的群山与湖光山色")}; },
     [](TPageLabel& l) { l.Text.WordWrap = true; }},
    {"Text.RowPitch", TwoLines, [](TPageLabel& l) { l.Text.RowPitch = 80; }},
    {"Text.Transparent", Nothing, [](TPageLabel& l) { l.Text.Transparent = true; }},
    {"Text.BackColor", Nothing, [](TPageLabel& l) { l.Text.BackColor = album::RgbColour(255, 255, 0); }},
    {"Text.BackGround", Nothing, OnPicture},
    {"Text.BackGroundMode bmTiled", OnPicture,
     [](TPageLabel& l) { l.Text.BackGroundMode = album::TTextBackGroundMode::bmTiled; }},
    {"Text.BackGroundMode bmStretched", OnPicture,
     [](TPageLabel& l) { l.Text.BackGroundMode = album::TTextBackGroundMode::bmStretched; }},
    {"Text.BackGroundMode bmNormal", OnPicture,
     [](TPageLabel& l) { l.Text.BackGroundMode = album::TTextBackGroundMode::bmNormal; }},
    {"Text.Quality", Nothing, [](TPageLabel& l) { l.Text.Quality = album::TLabelQuality::aqNone; }},
    {"Text.LabelEffect",
     [](TPageLabel& l) {
       // The tag is plain ASCII, which has the same bytes in code page 936, so it can be joined to
       // the converted text. The line after it has no tag, and its position is what the change of
       // LabelEffect moves.
       l.Text.Lines = {"<Right>" + Cp936("晨曦"), "Dawn"};
     },
     [](TPageLabel& l) { l.Text.LabelEffect = album::TLabelEffect::leOnlyALine; }},
    {"Border", Nothing, [](TPageLabel& l) { l.Border = 7; }},
    {"Shadow.Enabled", Nothing, Shadowed},
    {"Shadow.Blur", Shadowed, [](TPageLabel& l) { l.Text.FontEffect.Shadow.Blur = 0; }},
    {"Shadow.Alpha", Shadowed, [](TPageLabel& l) { l.Text.FontEffect.Shadow.Alpha = 20; }},
    {"Shadow.Color", Shadowed,
     [](TPageLabel& l) { l.Text.FontEffect.Shadow.Color = album::RgbColour(255, 0, 0); }},
    {"Shadow.OffsetX", Shadowed, [](TPageLabel& l) { l.Text.FontEffect.Shadow.OffsetX = 6; }},
    {"Shadow.OffsetY", Shadowed, [](TPageLabel& l) { l.Text.FontEffect.Shadow.OffsetY = -4; }},
    {"Gradual.Enabled", Nothing, Graded},
    {"Gradual.StartColor", Graded,
     [](TPageLabel& l) { l.Text.FontEffect.Gradual.StartColor = album::kClWhite; }},
    {"Gradual.EndColor", Graded, [](TPageLabel& l) { l.Text.FontEffect.Gradual.EndColor = album::kClWhite; }},
    {"Texture.Enabled", Nothing, Textured},
    {"Texture.Mode", Textured,
     [](TPageLabel& l) { l.Text.FontEffect.Texture.Mode = album::TTextureMode::tmStretched; }},
    {"Texture.Picture", Textured,
     [](TPageLabel& l) { l.Text.FontEffect.Texture.Picture = SolidPicture(8, 8, Qt::green); }},
    {"FontEffect.Alpha", Nothing, [](TPageLabel& l) { l.Text.FontEffect.Alpha = 40; }},
    {"FontEffect.Blur", Nothing, [](TPageLabel& l) { l.Text.FontEffect.Blur = 50; }},
    {"FontEffect.Angle", Nothing, [](TPageLabel& l) { l.Text.FontEffect.Angle = 30; }},
    {"FontEffect.Noise", Nothing, [](TPageLabel& l) { l.Text.FontEffect.Noise = 60; }},
    {"FontEffect.Spray", Nothing, [](TPageLabel& l) { l.Text.FontEffect.Spray = 2; }},
    {"FontEffect.Outline", Nothing, [](TPageLabel& l) { l.Text.FontEffect.Outline = true; }},
    {"FontEffect.HorzMirror", Nothing, [](TPageLabel& l) { l.Text.FontEffect.HorzMirror = true; }},
    {"FontEffect.VertMirror", Nothing, [](TPageLabel& l) { l.Text.FontEffect.VertMirror = true; }},
};

// Both labels pass through the object stream before they are drawn. A property that is not
// written, not read back or not used in drawing leaves the two images equal and fails its row.
TEST(LabelProperties, EveryStoredPropertyChangesTheDrawing) {
  for (const PropertyCase& c : kCases) {
    SCOPED_TRACE(c.property);
    TPageLabel before = Caption();
    c.prepare(before);
    // Copied after prepare has run, so the two labels differ by the one change under test.
    TPageLabel after = before;
    c.change(after);
    // The page is gray because the caption's own background is white: on a white page, a
    // transparent label would look the same as an opaque one.
    const QImage drawnBefore = Draw(Streamed(before), QSize(160, 70), Qt::gray);
    const QImage drawnAfter = Draw(Streamed(after), QSize(160, 70), Qt::gray);
    EXPECT_NE(drawnBefore, drawnAfter);
  }
}

TEST(LabelProperties, GradientStylesEachDrawDifferently) {
  std::vector<QImage> drawings;
  // The values 0 to 5 are cast to the six gradient styles. Each drawing is compared with all the
  // earlier ones, 15 pairs in total, so two styles that draw alike are found wherever they stand
  // in the order.
  for (int style = 0; style <= 5; ++style) {
    TPageLabel label = Caption();
    Graded(label);
    label.Text.FontEffect.Gradual.Style = static_cast<album::TGradualStyle>(style);
    drawings.push_back(Draw(Streamed(label), QSize(160, 40)));
    for (int earlier = 0; earlier < style; ++earlier) EXPECT_NE(drawings[earlier], drawings.back()) << style;
  }
}

// Standard colours are stored by name: clRed reaches the characters as red, the system colour
// clHighlight as the desktop's highlight colour.
TEST(LabelProperties, ColourIdentifiersGiveTheirColours) {
  struct Case {
    int32_t stored;
    const char* name;
    QColor expected;
  };
  for (const Case& c : {Case{album::RgbColour(255, 0, 0), "clRed", QColor(255, 0, 0)},
                        Case{gfx::SystemColor(13), "clHighlight", QColor(0, 120, 215)},
                        Case{album::RgbColour(0, 0, 128), "clNavy", QColor(0, 0, 128)}}) {
    SCOPED_TRACE(c.name);
    TPageLabel label = Caption({Cp936("晨")});
    label.Font.Height = -40;
    label.Font.Color = c.stored;
    label.Text.Quality = album::TLabelQuality::aqNone;  // no edge pixels between the colours
    // The colour's name must stand as readable text in the stream's bytes. This shows that the
    // identifier was stored, which the drawn colour alone could not prove.
    const auto bytes = album::WriteObjectStream(label);
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(c.name), std::string::npos);
    const QImage image = Draw(Streamed(label), QSize(60, 60));
    // An exact match works because both values carry full alpha and hard edges leave the character
    // in its pure colour.
    const QRect ink = InkBox(image, [&](QRgb p) { return p == c.expected.rgb(); });
    // More than 20 pixels each way is over half of the 40-pixel character, so a few stray pixels
    // of the colour are not enough.
    EXPECT_GT(ink.width(), 20);
    EXPECT_GT(ink.height(), 20);
  }
}

// Texts are stored in code page 936 and the Windows font names of albums find installed faces that
// hold the characters.
TEST(LabelText, Cp936TextAndWindowsFontNames) {
  EnsureApplication();
  // The bytes of code page 936 must come back as the same Unicode text, with Chinese and Latin
  // characters mixed in one line.
  EXPECT_EQ(bookview::LabelLine(Cp936("晨曦中的群山 Dawn")), QStringLiteral(u"晨曦中的群山 Dawn"));
  // The last name belongs to no font, so the list also covers the fallback for names that are not
  // recognised.
  for (const char* name : {"宋体", "黑体", "楷体_GB2312", "仿宋_GB2312", "微软雅黑", "Arial",
                           "Times New Roman", "MS Sans Serif", "NoSuchFont"}) {
    SCOPED_TRACE(name);
    album::TLabelFont stored;
    stored.Name = Cp936(name);
    const QFont font = bookview::LabelFont(stored);
    const QFontMetrics metrics(font);
    // The first face of the font holds the Chinese characters, or falls back to one that does.
    EXPECT_TRUE(metrics.inFontUcs4(U'晨') || QFontMetrics(QFont(font.families().value(1))).inFontUcs4(U'晨'));
  }
  // Chinese fonts find Chinese faces, Latin fonts their metric twins.
  auto family = [](const char* name) {
    album::TLabelFont stored;
    stored.Name = Cp936(name);
    // QFontInfo reports the face that was actually matched, not the name asked for. Comparing
    // requested names would show nothing about the fonts installed.
    return QFontInfo(bookview::LabelFont(stored)).family();
  };
  EXPECT_TRUE(QFontMetrics(QFont(family("宋体"))).inFontUcs4(U'晨'));
  EXPECT_TRUE(QFontMetrics(QFont(family("黑体"))).inFontUcs4(U'晨'));
  EXPECT_TRUE(QFontMetrics(QFont(family("楷体_GB2312"))).inFontUcs4(U'晨'));
  // Had both names ended at the same fallback face, they would be equal here. The next two checks
  // ask the same of the other pairs.
  EXPECT_NE(family("宋体"), family("黑体"));
  EXPECT_NE(family("楷体_GB2312"), family("黑体"));
  EXPECT_NE(family("Arial"), family("Times New Roman"));
  // Six Chinese characters draw as six characters, not as twelve of a Latin code page.
  TPageLabel label = Caption({Cp936("晨曦中的群山")});
  label.AutoSize = true;
  const QSize size = bookview::LabelAutoSize(label, 0);
  // Six characters of 24 pixels advance 6 * 24 = 144 pixels, and the tolerance of 6 leaves room
  // for small differences in the fitted size.
  EXPECT_NEAR(size.width(), 6 * 24, 6);
}

}  // namespace
}  // namespace labeltest
