/*
 * Checks how page object models pass through the object stream format and how text rules and Flash
 * control data are interpreted. Round-trip tests write a model with WriteObjectStream, read the
 * bytes into another object and compare; where a particular byte sequence is needed, StreamWith
 * builds the stream by hand. Defaults matter throughout, since a property missing from a stream
 * leaves the target object as it was. The Flash tests assemble raw blocks with Ascii, Wide and Cat
 * and compare what the parsers make of them.
 */
#include <gtest/gtest.h>

#include "TestAlbums.h"
#include "album/AlbumError.h"
#include "album/FlashControlData.h"
#include "album/ObjectStreamReader.h"
#include "album/ObjectStreamWriter.h"
#include "album/PageFlash.h"
#include "album/PageImage.h"
#include "album/PageLabel.h"
#include "album/TextRules.h"

namespace album {
namespace {

using Bytes = std::vector<uint8_t>;

// Wraps the properties written by body in a complete TPageImage record. The first EndList closes
// the property list and the second the empty list of child objects, so body must write whole name
// and value pairs and must not end the list itself.
template <class Body>
Bytes StreamWith(Body body) {
  ObjectStreamWriter w;
  w.WriteSignature();
  w.WriteShortString("TPageImage");
  w.WriteShortString("img");
  body(w);
  w.EndList();
  w.EndList();
  return w.Take();
}

TEST(TPageImage, ExactTimingStartsTrueButStreamDefaultIsFalse) {
  // A stream without ExactTiming leaves it True; our writer always writes it.
  TPageImage absent;
  ReadObjectStream(StreamWith([](ObjectStreamWriter&) {}), absent);
  EXPECT_TRUE(absent.ExactTiming);

  for (bool value : {false, true}) {
    TPageImage image;
    image.ExactTiming = value;
    TPageImage read;
    // The target starts with the opposite value, so a match afterwards can only come from the
    // stream.
    read.ExactTiming = !value;
    ReadObjectStream(WriteObjectStream(image), read);
    EXPECT_EQ(read.ExactTiming, value);
  }
}

TEST(TPageImage, ControlSettersApplyToStoredValues) {
  struct Case {
    const char* property;
    int32_t stored;
    int32_t step, style;
  };
  // Step is clamped to 1..100: 0 becomes 1 and 250 becomes 100. Style is not clamped but falls
  // back to its default outside 0..171, so 172 gives 51, not 171. The rows also show that the
  // property left out keeps its default, Step 4 or Style 51.
  const Case cases[] = {
      {"Step", 0, 1, 51},    {"Step", 250, 100, 51}, {"Step", 30, 30, 51}, {"Style", 171, 4, 171},
      {"Style", 172, 4, 51}, {"Style", -1, 4, 51},   {"Style", 0, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.stored));
    TPageImage image;
    ReadObjectStream(StreamWith([&](ObjectStreamWriter& w) {
                       w.WritePropertyName(c.property);
                       w.WriteInteger(c.stored);
                     }),
                     image);
    EXPECT_EQ(image.Step, c.step);
    EXPECT_EQ(image.Style, c.style);
  }
}

TEST(TPageImage, StretchFineIsReadIntoProportionalAndNeverWritten) {
  TPageImage image;
  ReadObjectStream(StreamWith([](ObjectStreamWriter& w) {
                     w.WritePropertyName("StretchFine");
                     w.WriteBoolean(true);
                   }),
                   image);
  EXPECT_TRUE(image.Proportional);
  const Bytes written = WriteObjectStream(image);
  // Property names lie in the stream as plain text, so a search through the bytes tells whether a
  // property was written.
  const std::string text(written.begin(), written.end());
  EXPECT_EQ(text.find("StretchFine"), std::string::npos);
  EXPECT_NE(text.find("Proportional"), std::string::npos);
}

TEST(TPageImage, DefaultsAreNotWritten) {
  TPageImage image;
  image.Name = "img";
  // Only placement (no stream default) and ExactTiming.
  const Bytes written = WriteObjectStream(image);
  // Signature 4, class name 1 + 10, object name 1 + 3; then Left, Top, Width and Height, each a
  // length byte, the name, a type byte and a one-byte value; ExactTiming needs only its type byte,
  // as that is the boolean itself; two list ends close the record. The sum is 64, and it holds
  // only while the default placement fits in signed bytes.
  EXPECT_EQ(written.size(), 4u + 11 + 4 + (5 + 2) + (4 + 2) + (6 + 2) + (7 + 2) + (12 + 1) + 2);
  // Read into an object holding other values: the properties written replace them, the ones
  // left out of the stream are not touched.
  TPageImage read;
  read.Left = 5;
  read.Width = 6;
  read.ExactTiming = false;
  read.Delay = 777;
  read.Style = 99;
  ReadObjectStream(written, read);
  EXPECT_EQ(read.Name, "img");
  EXPECT_EQ(read.Left, image.Left);
  EXPECT_EQ(read.Width, image.Width);
  EXPECT_TRUE(read.ExactTiming);
  EXPECT_EQ(read.Delay, 777);
  EXPECT_EQ(read.Style, 99);
}

TEST(TPageImage, EveryPropertySurvivesARoundTrip) {
  TPageImage image = test::SampleImage("limg7", 5);
  // A property equal to its default is left out of the stream and would prove nothing here, so a
  // property added to this list needs some other value.
  image.Tag = 1;
  image.Visible = false;
  image.AutoSize = true;
  image.BgMode = TBackgroundMode::bmCentered;
  image.BgPicture = Picture(test::FakeJpeg(20, 3));
  image.Center = true;
  image.Delay = 300;
  image.FrameColor = RgbColour(1, 2, 3);
  image.FrameWidth = 2;
  image.Manual = true;
  image.OverDraw = false;
  image.Proportional = true;
  image.Reverse = true;
  image.Step = 7;
  image.URL = "http://www.example.com/";
  TPageImage read;
  ReadObjectStream(WriteObjectStream(image), read);
  // Comparing the two streams covers all written properties at once, but one that the writer
  // dropped would be missing from both sides. The single checks that follow catch this for the
  // properties they name.
  EXPECT_EQ(WriteObjectStream(read), WriteObjectStream(image));
  EXPECT_EQ(read.BgMode, TBackgroundMode::bmCentered);
  EXPECT_EQ(read.BgPicture.Compressed(), image.BgPicture.Compressed());
  EXPECT_EQ(read.Delay, 300);
  EXPECT_EQ(read.FrameColor, RgbColour(1, 2, 3));
  EXPECT_FALSE(read.OverDraw);
  EXPECT_EQ(read.URL, image.URL);
}

TEST(TPageLabel, DefaultsAndRoundTrip) {
  // These defaults are also what a reader ends up with when a stream omits the property, so
  // changing one changes how existing streams read.
  const TPageLabel fresh;
  EXPECT_EQ(fresh.Width, 46);
  EXPECT_EQ(fresh.Height, 12);
  EXPECT_TRUE(fresh.AutoSize);
  EXPECT_EQ(fresh.Text.RowPitch, 20);
  EXPECT_EQ(fresh.Text.BackGroundMode, TTextBackGroundMode::bmCenter);
  EXPECT_EQ(fresh.Text.LabelEffect, TLabelEffect::leUntilNextLabel);
  EXPECT_EQ(fresh.Text.Quality, TLabelQuality::aqNormal);
  EXPECT_EQ(fresh.Text.FontEffect.Shadow.Color, 0x444444);
  EXPECT_EQ(fresh.Text.FontEffect.Shadow.Blur, 80);
  EXPECT_EQ(fresh.Text.FontEffect.Shadow.Alpha, 70);
  EXPECT_EQ(fresh.Text.FontEffect.Gradual.StartColor, kClWhite);
  EXPECT_EQ(fresh.Text.FontEffect.Alpha, 100);

  TPageLabel label;
  label.Name = "lbl";
  // The empty middle entry must come back as a line of its own, not be dropped or joined to a
  // neighbour.
  label.Text.Lines = {test::Cp936("你好"), "", "x"};
  label.Text.Alignment = TAlignment::taRightJustify;
  label.Text.WordWrap = true;
  label.Text.Transparent = true;
  label.Text.Quality = TLabelQuality::aqHigh;
  label.Text.LabelEffect = TLabelEffect::leOnlyALine;
  label.Text.BackColor = kClBlack;
  label.Text.BackGround = Picture(test::FakeJpeg(30));
  label.Text.BackGroundMode = TTextBackGroundMode::bmTiled;
  // This has to be a reference: with a copy, the effects set below would not reach label.
  auto& fx = label.Text.FontEffect;
  // Values are given by position. The fifth is OffsetX, expected back as -1, which shows that the
  // sign survives.
  fx.Shadow = {true, 3, 4, RgbColour(9, 9, 9), -1, 5};
  fx.Gradual = {true, TGradualStyle::gsCenterToTB, kClBlack, kClWhite};
  fx.Texture.Enabled = true;
  fx.Texture.Mode = TTextureMode::tmStretched;
  fx.Texture.Picture = Picture(test::FakeJpeg(40));
  fx.Alpha = 50;
  fx.Blur = 2;
  fx.Angle = 45;
  fx.Noise = 3;
  fx.Spray = 4;
  fx.Outline = fx.HorzMirror = fx.VertMirror = true;
  label.Font = {134, kClWhite, -16, test::Cp936("宋体"), kFsUnderline | kFsStrikeOut};
  label.Border = 1;
  label.URL = "12";

  TPageLabel read;
  const Bytes written = WriteObjectStream(label);
  ReadObjectStream(written, read);
  EXPECT_EQ(WriteObjectStream(read), written);
  EXPECT_EQ(read.Text.Lines, label.Text.Lines);
  EXPECT_EQ(read.Font.Name, label.Font.Name);
  EXPECT_EQ(read.Font.Charset, 134);
  EXPECT_EQ(read.Font.Style, kFsUnderline | kFsStrikeOut);
  EXPECT_EQ(read.Text.FontEffect.Gradual.Style, TGradualStyle::gsCenterToTB);
  EXPECT_EQ(read.Text.FontEffect.Texture.Picture.Compressed(), fx.Texture.Picture.Compressed());
  EXPECT_EQ(read.Text.FontEffect.Shadow.OffsetX, -1);
  EXPECT_TRUE(read.Text.FontEffect.VertMirror);
  // Standard colours and charsets are written by name.
  const std::string text(written.begin(), written.end());
  EXPECT_NE(text.find("GB2312_CHARSET"), std::string::npos);
  EXPECT_NE(text.find("clWhite"), std::string::npos);
}

TEST(TPageFlash, RoundTripAndMovieExtension) {
  TPageFlash flash;
  flash.Name = "fl";
  flash.Strecth = false;
  // The path returns with its upper-case extension intact, while FlashMovieExtension reports it in
  // lower case: .SPL in, .spl out.
  flash.ControlData = MakeFlashControlData(u"D:\\动画\\intro.SPL");
  flash.URL = "www.example.com";
  // Stored under the name crHandPoint and turned back into the number on reading.
  flash.Cursor = -21;
  TPageFlash read;
  const Bytes written = WriteObjectStream(flash);
  ReadObjectStream(written, read);
  EXPECT_NE(std::string(written.begin(), written.end()).find("crHandPoint"), std::string::npos);
  EXPECT_EQ(read.Cursor, -21);
  EXPECT_FALSE(read.Strecth);
  EXPECT_EQ(read.ControlData, flash.ControlData);
  EXPECT_EQ(MoviePathFromControlData(read.ControlData), u"D:\\动画\\intro.SPL");
  EXPECT_EQ(FlashMovieExtension(read.ControlData), ".spl");
  EXPECT_TRUE(TPageFlash().Strecth);
}

// A literal passed here ends at its first zero byte, so the cases add zeros separately as Bytes.
Bytes Ascii(std::string_view text) {
  return {text.begin(), text.end()};
}
// Lays text out as UTF-16 with the low byte first, whatever the byte order of the host: 0x7535
// becomes 35 75.
Bytes Wide(std::u16string_view text) {
  Bytes bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return bytes;
}
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST(FlashMovieExtension, FirstPathLikeTextEndingInAFlashExtension) {
  struct Case {
    const char* name;
    Bytes data;
    std::string extension;
  };
  // A match needs text before the extension and nothing after it, so a bare .spl and a.swfx do not
  // count. Paths are found in single-byte and in UTF-16 text, and a file of another type is passed
  // over in favour of a later Flash one. With no match the answer is .swf.
  const Case cases[] = {
      {"nothing", {}, ".swf"},
      {"no path", Ascii("just some bytes"), ".swf"},
      {"ASCII path", Cat({Bytes{0, 1, 2}, Ascii("C:\\a\\b.SWF"), Bytes{0}}), ".swf"},
      {"UTF-16 path", Cat({Bytes{7, 0, 0, 0}, Wide(u"C:\\电影\\b.spl"), Bytes{0, 0}}), ".spl"},
      {"first one wins", Cat({Wide(u"x.spl"), Bytes{0, 0}, Ascii("y.swf")}), ".spl"},
      {"other extension is no match", Cat({Ascii("a.swfx"), Bytes{0}, Ascii("b.exe")}), ".swf"},
      {"bare extension is no path", Cat({Bytes{0}, Ascii(".spl")}), ".swf"},
      {"other file then Flash", Cat({Ascii("a.txt"), Bytes{0}, Ascii("../../m.spl")}), ".spl"},
  };
  for (const auto& c : cases) EXPECT_EQ(FlashMovieExtension(c.data), c.extension) << c.name;
  EXPECT_EQ(MoviePathFromControlData(Ascii("EBKF\xFF\xFF\xFF\x7F")), u"");  // count beyond the data
}

TEST(FlashControlState, LoopAndQualityFollowThePathWhenPresent) {
  // Both settings differ from the fallbacks, loop on and quality High, so losing either would
  // show.
  const FlashControlState stored{u"C:\\m\\a.swf", false, FlashQuality::AutoLow};
  const std::optional<FlashControlState> read = FlashControlStateFromData(MakeFlashControlData(stored));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->movie, stored.movie);
  EXPECT_FALSE(read->loop);
  EXPECT_EQ(read->quality, FlashQuality::AutoLow);

  struct Case {
    const char* name;
    Bytes data;
    bool loop;
    FlashQuality quality;
  };
  // The layout is EBKF, a four-byte little-endian character count, the UTF-16 path, then an
  // optional loop byte and an optional quality byte. In the row "both" the count is 0, so 1 and 3
  // follow at once and give loop on and Best. An unknown quality such as 99 becomes High without
  // discarding the loop byte before it.
  const Case cases[] = {
      {"path only", Cat({Ascii("EBKF"), Bytes{1, 0, 0, 0}, Wide(u"a")}), true, FlashQuality::High},
      {"loop only", Cat({Ascii("EBKF"), Bytes{1, 0, 0, 0}, Wide(u"a"), Bytes{0}}), false, FlashQuality::High},
      {"both", Cat({Ascii("EBKF"), Bytes{0, 0, 0, 0}, Bytes{1, 3}}), true, FlashQuality::Best},
      {"unknown quality", Cat({Ascii("EBKF"), Bytes{0, 0, 0, 0}, Bytes{0, 99}}), false, FlashQuality::High},
  };
  for (const Case& c : cases) {
    const std::optional<FlashControlState> state = FlashControlStateFromData(c.data);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(state) << c.name;
    EXPECT_EQ(state->loop, c.loop) << c.name;
    EXPECT_EQ(state->quality, c.quality) << c.name;
  }
  EXPECT_FALSE(FlashControlStateFromData(Ascii("not ours at all")));
}

TEST(TextRules, IsAllDigits) {
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0"));
  EXPECT_TRUE(IsAllDigits("12"));
  // Spaces and signs count as non-digits, so a negative number does not pass.
  EXPECT_FALSE(IsAllDigits(" 12"));
  EXPECT_FALSE(IsAllDigits("-1"));
  EXPECT_FALSE(IsAllDigits("1\xEF\xBC\x91"));  // a full-width digit is not a digit
}

}  // namespace
}  // namespace album
