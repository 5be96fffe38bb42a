// Where and how a label's text lands: bounding boxes of drawn pixels, colours at offsets, and the
// page under a transparent label.
#include <QPainter>
#include <climits>
#include <set>

#include "LabelFixture.h"
#include "bookview/LabelLayout.h"
#include "bookview/LabelPainter.h"
#include "gfx/Bitmap.h"

namespace labeltest {
namespace {

using album::TAlignment;
using album::TPageLabel;

// The ink width is measured once with the default alignment, and the expected centres follow from
// it: half the text in from a 4-pixel border on either side, or 150 in a label 300 wide. The
// 4-pixel tolerance takes up the blank margins that characters carry, which the ink box leaves
// out.
TEST(LabelDrawing, AlignmentPlacesEachRow) {
  const QSize size(300, 40);
  struct Case {
    TAlignment alignment;
    int expectedCentre;
  };
  TPageLabel label = Caption({"Dawn"});
  label.Border = 4;
  const int textWidth = InkBox(Draw(label, size), Dark).width();
  for (const Case& c : {Case{TAlignment::taLeftJustify, 4 + textWidth / 2}, Case{TAlignment::taCenter, 150},
                        Case{TAlignment::taRightJustify, 300 - 4 - textWidth / 2}}) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    label.Text.Alignment = c.alignment;
    const QRect ink = InkBox(Draw(label, size), Dark);
    EXPECT_NEAR(ink.center().x(), c.expectedCentre, 4);
    // An unchanged width shows that the row moved as a whole and that neither edge of the label
    // cut it.
    EXPECT_EQ(ink.width(), textWidth);
  }
}

// A tag in angle brackets at the start of a line sets its alignment, and the mixed case here
// (<Right>, <left>) shows that case does not matter. The second line has no tag, so it alone
// reveals how far the first tag reaches.
TEST(LabelDrawing, TagsAlignTheirLineOrEveryLineUntilTheNext) {
  TPageLabel label = Caption({"<Right>Dawn", "Dusk", "<left>Noon"});
  // Pitch 50 adds half the character height between rows: 24 + 12 = 36 pixels per row, which is
  // the height of the bands cut out in rowCentre. Changing the pitch or the font height means
  // changing the 36 too.
  label.Text.RowPitch = 50;
  const QSize size(300, 120);
  // The label is captured by reference, so each call draws it afresh with the LabelEffect set at
  // that moment.
  auto rowCentre = [&](int row) {
    const QImage image = Draw(label, size).copy(0, row * 36, 300, 36);
    return InkBox(image, Dark).center().x();
  };
  label.Text.LabelEffect = album::TLabelEffect::leUntilNextLabel;
  EXPECT_GT(rowCentre(0), 200);
  EXPECT_GT(rowCentre(1), 200);
  EXPECT_LT(rowCentre(2), 100);
  // Now the tag ends with its own line: Dusk falls back to the label's own alignment, left by
  // default, while Dawn stays on the right.
  label.Text.LabelEffect = album::TLabelEffect::leOnlyALine;
  EXPECT_GT(rowCentre(0), 200);
  EXPECT_LT(rowCentre(1), 100);
}

TEST(LabelDrawing, WrappingKeepsTheTextInsideTheWidth) {
  TPageLabel label = Caption({Cp936("晨曦中的群山与湖光山色")});
  const QSize size(100, 200);
  // Eleven characters of 24 pixels need 264 pixels, so without wrapping the row runs past the
  // 100-pixel label. A box under 30 pixels high means it is still a single row.
  const QRect oneRow = InkBox(Draw(label, size), Dark);
  EXPECT_GE(oneRow.right(), 98);  // cut at the label's edge
  EXPECT_LT(oneRow.height(), 30);
  label.Text.WordWrap = true;
  const QRect wrapped = InkBox(Draw(label, size), Dark);
  EXPECT_LE(wrapped.right(), 99);
  // Four characters of 24 pixels fit a row: eleven take three rows, 24 + 4 pixels apart at row pitch 20.
  EXPECT_NEAR(wrapped.height(), 2 * 28 + 24, 4);
}

TEST(LabelDrawing, TransparentLabelLeavesThePageUnderItUntouched) {
  // A page whose every pixel differs from its neighbours, so any change shows.
  gfx::Bitmap page(200, 100);
  // 7 and 13 are odd, so x * 7 and y * 13 do not repeat modulo 256 within 200 columns and 100
  // rows. The first two channels alone thus tell any two pixels of the page apart.
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x)
      page.Set(x, y,
               gfx::MakePixel(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 13),
                              static_cast<uint8_t>(x ^ y)));
  TPageLabel label = Caption();
  label.Text.Transparent = true;
  label.Text.BackGround = SolidPicture(50, 50, Qt::red);  // a transparent label shows no background
  label.Text.FontEffect.Shadow.Enabled = true;
  const QRect rect(30, 20, 150, 60);
  // The label goes onto a copy, so that page stays as the reference for the comparison below.
  gfx::Bitmap drawn = page;
  bookview::DrawLabel(drawn, rect, label);
  // The same label rendered without a page tells by its alpha which pixels the text and shadow
  // cover. Its origin is the label's corner, hence the subtraction of rect.left() and rect.top()
  // below.
  const QImage alone = bookview::RenderLabel(label, rect.size());
  int untouched = 0, changed = 0;
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x) {
      // The order matters: rect.contains is tested first, so alone.pixel is not asked for a
      // position outside its image.
      const bool covered = rect.contains(x, y) && qAlpha(alone.pixel(x - rect.left(), y - rect.top())) > 0;
      if (!covered) {
        // An ASSERT stops at the first damaged pixel instead of reporting thousands of them.
        ASSERT_EQ(drawn.At(x, y), page.At(x, y)) << x << "," << y;
        // The bool adds 0 or 1, so this counts uncovered pixels inside the label and leaves out
        // the page around it.
        untouched += rect.contains(x, y);
      } else if (drawn.At(x, y) != page.At(x, y)) {
        // A covered pixel that happens to keep its colour counts neither way, since drawing over a
        // pixel may give the colour already there.
        ++changed;
      }
    }
  // Guards against passing with nothing drawn: a blank label would leave the whole page untouched
  // as well.
  EXPECT_GT(changed, 300);
  EXPECT_GT(untouched, rect.width() * rect.height() / 2);  // most of the label lies between characters
  // An opaque label covers its whole rectangle.
  label.Text.Transparent = false;
  const QImage opaque = bookview::RenderLabel(label, rect.size());
  EXPECT_EQ(InkBox(opaque, [](QRgb p) { return qAlpha(p) == 255; }), opaque.rect());
}

TEST(LabelDrawing, ShadowLiesAtItsOffsetInItsColour) {
  TPageLabel label = Caption();
  label.Text.Transparent = true;
  // A reference into the label, so the later change of Alpha acts on the next drawing without
  // being assigned back.
  auto& shadow = label.Text.FontEffect.Shadow;
  // The values are Enabled, Blur, Alpha, Color, OffsetX and OffsetY. Blur 0 keeps the shadow the
  // same shape as the text, so each side of its box can be compared with the text's to within a
  // pixel.
  shadow = {true, 0, 100, album::RgbColour(255, 0, 0), 6, 5};
  const QImage image = Draw(label, QSize(200, 60));
  // Dark will not do here: qGray weighs red by 11/32, so pure red gives 87, which is below Dark's
  // limit of 128. The limit of 40 keeps the shadow out of the text's box.
  const QRect text = InkBox(image, [](QRgb p) { return qGray(p) < 40; });
  const QRect red = InkBox(image, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; });
  ASSERT_FALSE(text.isEmpty());
  ASSERT_FALSE(red.isEmpty());
  EXPECT_NEAR(red.left() - text.left(), 6, 1);
  EXPECT_NEAR(red.top() - text.top(), 5, 1);
  EXPECT_NEAR(red.right() - text.right(), 6, 1);
  EXPECT_NEAR(red.bottom() - text.bottom(), 5, 1);
  // At 30 percent the shadow is a light red over the white page.
  shadow.Alpha = 30;
  const QImage light = Draw(label, QSize(200, 60));
  // Red at 30 percent over white keeps red at 255 and leaves green at about 255 * 0.7 = 178, the
  // middle of the range accepted here.
  const QRect pink =
      InkBox(light, [](QRgb p) { return qRed(p) == 255 && qGreen(p) > 150 && qGreen(p) < 200; });
  EXPECT_FALSE(pink.isEmpty());
  EXPECT_TRUE(InkBox(light, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60; }).isEmpty());
}

// The mean colour of the characters' pixels in a band of the drawing.
QColor MeanInk(const QImage& image, const QRect& band) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      // White is the background and would pull the mean towards itself. The comparison is exact,
      // so a pixel even slightly tinted counts as ink.
      if (p == qRgb(255, 255, 255)) continue;
      r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
    }
  // Without ink the result is an invalid QColor, whose channels read 0. The comparisons in the
  // gradient test then fail, so an empty band is not mistaken for a good one.
  return n == 0 ? QColor() : QColor(int(r / n), int(g / n), int(b / n));
}

// Each style is judged by the mean colour of three bands of the ink. In an even run from red to
// blue, the first third averages about 5/6 of the start colour, red 212 against blue 42, well
// clear of the margin of 100. Bold capitals in two rows put ink into all the bands, across and
// down.
TEST(LabelDrawing, GradientsRunFromStartToEndColour) {
  TPageLabel label = Caption({"MMMMMM", "MMMMMM"});
  label.Font.Height = -40;
  label.Font.Style = album::kFsBold;
  // Hard edges keep blends with the white background out of the means.
  label.Text.Quality = album::TLabelQuality::aqNone;
  auto& gradual = label.Text.FontEffect.Gradual;
  gradual = {true, album::TGradualStyle::gsLeftToRight, album::RgbColour(255, 0, 0),
             album::RgbColour(0, 0, 255)};
  const QSize size(300, 120);
  // Measured once and reused for all the styles, because a style changes the colours and not the
  // shape of the characters.
  const QRect ink = InkBox(Draw(label, size), NotColour(Qt::white));
  // Multiplying before dividing keeps the bands even: an ink width of 200 gives starts at 0, 66
  // and 133, each band 66 wide. The remainder, at most two pixels at the far side, is left out.
  auto third = [&](int i, bool across) {
    return across ? QRect(ink.left() + i * ink.width() / 3, ink.top(), ink.width() / 3, ink.height())
                  : QRect(ink.left(), ink.top() + i * ink.height() / 3, ink.width(), ink.height() / 3);
  };
  struct Case {
    album::TGradualStyle style;
    bool across;        // thirds side by side (or one above the other)
    bool startOutside;  // start colour at the first third (or in the middle)
    bool reversed;
  };
  for (const Case& c : {Case{album::TGradualStyle::gsLeftToRight, true, true, false},
                        Case{album::TGradualStyle::gsRightToLeft, true, true, true},
                        Case{album::TGradualStyle::gsTopToBottom, false, true, false},
                        Case{album::TGradualStyle::gsBottomToTop, false, true, true},
                        Case{album::TGradualStyle::gsCenterToLR, true, false, false},
                        Case{album::TGradualStyle::gsCenterToTB, false, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    gradual.Style = c.style;
    const QImage image = Draw(label, size);
    const QColor first = MeanInk(image, third(0, c.across)), middle = MeanInk(image, third(1, c.across)),
                 last = MeanInk(image, third(2, c.across));
    // Centre styles put the start colour in the middle and the end colour on both outer sides. An
    // even run gives the middle third about 5/6 red (212) and the outer thirds about 1/3 (85), so
    // a margin of 60 is enough to tell them apart.
    if (!c.startOutside) {
      EXPECT_GT(middle.red(), first.red() + 60);
      EXPECT_GT(middle.red(), last.red() + 60);
      EXPECT_LT(middle.blue(), first.blue() - 60);
    } else {
      // Right-to-left and bottom-to-top styles begin at the last band, so swapping the two ends
      // lets one pair of checks serve both directions.
      const QColor& startSide = c.reversed ? last : first;
      const QColor& endSide = c.reversed ? first : last;
      EXPECT_GT(startSide.red(), startSide.blue() + 100);
      EXPECT_GT(endSide.blue(), endSide.red() + 100);
    }
  }
}

// The mirror acts on the whole label and not just on the text's box: column x moves to width - 1 -
// x. Ink in columns 2 to 60 of this 300-pixel label would land in columns 239 to 297, so the old
// right edge gives the new left one.
TEST(LabelDrawing, MirrorsFlipTheText) {
  TPageLabel label = Caption({"Dawn"});
  const QSize size(300, 100);
  const QRect plain = InkBox(Draw(label, size), Dark);
  label.Text.FontEffect.HorzMirror = true;
  const QRect sideways = InkBox(Draw(label, size), Dark);
  EXPECT_NEAR(sideways.left(), size.width() - 1 - plain.right(), 1);
  EXPECT_EQ(sideways.width(), plain.width());
  EXPECT_NEAR(sideways.top(), plain.top(), 1);
  // Switched off again so that the second half sees the vertical mirror alone, and the text's left
  // edge should stay where it was.
  label.Text.FontEffect.HorzMirror = false;
  label.Text.FontEffect.VertMirror = true;
  const QRect upsideDown = InkBox(Draw(label, size), Dark);
  EXPECT_NEAR(upsideDown.top(), size.height() - 1 - plain.bottom(), 1);
  EXPECT_NEAR(upsideDown.left(), plain.left(), 1);
}

TEST(LabelDrawing, AutoSizeFitsTheText) {
  struct Case {
    const char* what;
    std::function<void(TPageLabel&)> change;
    bool centred;  // a turned text stays in the middle of a larger label
  };
  for (const Case& c :
       {Case{"plain", [](TPageLabel&) {}, false}, Case{"border", [](TPageLabel& l) { l.Border = 9; }, false},
        Case{"two lines", [](TPageLabel& l) { l.Text.Lines.push_back("Dusk at the lake"); }, false},
        Case{"shadow", [](TPageLabel& l) { l.Text.FontEffect.Shadow = {true, 50, 100, 0xFF, 8, 6}; }, false},
        Case{"shadow up and left",
             [](TPageLabel& l) { l.Text.FontEffect.Shadow = {true, 0, 100, 0xFF, -7, -5}; }, false},
        Case{"turned", [](TPageLabel& l) { l.Text.FontEffect.Angle = 90; }, true},
        Case{"blurred", [](TPageLabel& l) { l.Text.FontEffect.Blur = 100; }, false}}) {
    SCOPED_TRACE(c.what);
    TPageLabel label = Caption();
    label.AutoSize = true;
    label.Text.Transparent = true;
    c.change(label);
    // The second argument is the width to wrap at. These cases do not wrap, so 0 is passed.
    const QSize fitted = bookview::LabelAutoSize(label, 0);
    // Drawn with room to spare, all the visible ink lies inside the fitted size and reaches near
    // its edges.
    const QImage image = Draw(label, fitted + QSize(200, 200));
    // The limit of 250 counts faint pixels too, so the soft fringes of a blur or shadow must also
    // lie inside the fitted size. The label is drawn 200 pixels larger each way, so centred text
    // has moved by 100, which the translation takes back.
    const QRect ink = InkBox(image, [](QRgb p) {
                        return qGray(p) < 250;
                      }).translated(c.centred ? QPoint(-100, -100) : QPoint());
    // QRect::contains is false for a null box, so a drawing without ink fails here as well.
    EXPECT_TRUE(QRect(QPoint(0, 0), fitted).contains(ink)) << fitted.width() << "x" << fitted.height();
    // The upper bound catches a size that is too generous: with a border of 9, at most 2 * 9 + 10
    // = 28 pixels of width may stay free of ink.
    EXPECT_LE(fitted.width() - ink.width(), 2 * label.Border + 10);
    EXPECT_LE(fitted.height() - ink.height(), 2 * label.Border + 12);
  }
  // A wrapping label keeps its width and grows as tall as its rows.
  TPageLabel wrapping = Caption({Cp936("晨曦中的群山与湖光山色")});
  wrapping.Text.WordWrap = true;
  const QSize fitted = bookview::LabelAutoSize(wrapping, 100);
  EXPECT_EQ(fitted.width(), 100);
  // Eleven characters at four to a row take three rows, and 3 * 24 = 72 is their height before any
  // gap between them.
  EXPECT_GT(fitted.height(), 3 * 24);
}

TEST(LabelDrawing, TurnedTextStandsUp) {
  TPageLabel label = Caption({"Mountains"});
  label.Text.FontEffect.Angle = 90;
  const QRect ink = InkBox(Draw(label, QSize(200, 200)), Dark);
  // The word is much longer than it is high, so once turned by 90 degrees its box must be clearly
  // taller than wide.
  EXPECT_GT(ink.height(), 2 * ink.width());
  // Anticlockwise: the first letter ends at the bottom.
  const QRect firstLetterHalf =
      InkBox(Draw(label, QSize(200, 200)).copy(0, ink.center().y(), 200, 100), Dark);
  EXPECT_FALSE(firstLetterHalf.isEmpty());
}

TEST(LabelDrawing, QualityNoneDrawsHardEdgesAndAlphaFades) {
  TPageLabel label = Caption();
  // Counts the distinct grey values in a drawing. Black text on white with hard edges has two, and
  // each step of edge smoothing adds more.
  auto greyLevels = [](const QImage& image) {
    std::set<int> levels;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) levels.insert(qGray(image.pixel(x, y)));
    return levels.size();
  };
  label.Text.Quality = album::TLabelQuality::aqNone;
  EXPECT_EQ(greyLevels(Draw(label, QSize(160, 40))), 2u);
  label.Text.Quality = album::TLabelQuality::aqLow;
  EXPECT_LE(greyLevels(Draw(label, QSize(160, 40))), 5u);
  label.Text.Quality = album::TLabelQuality::aqHigh;
  EXPECT_GT(greyLevels(Draw(label, QSize(160, 40))), 5u);

  label.Text.Quality = album::TLabelQuality::aqNone;
  // Half-strength black over white gives 255 * 0.5, about 128. Hard edges make the darkest pixel
  // one that is fully covered, so it shows the alpha value itself.
  label.Text.FontEffect.Alpha = 50;
  const QImage faded = Draw(label, QSize(160, 40));
  int darkest = 255;
  for (int y = 0; y < faded.height(); ++y)
    for (int x = 0; x < faded.width(); ++x) darkest = std::min(darkest, qGray(faded.pixel(x, y)));
  EXPECT_NEAR(darkest, 128, 3);
}

// An outline keeps the outer extent of the filled character, within 6 pixels, but loses the inside
// of its strokes. Large bold type makes the strokes thick enough for that loss to exceed a quarter
// of the ink.
TEST(LabelDrawing, OutlineLeavesTheCharactersHollow) {
  TPageLabel label = Caption({Cp936("圆")});
  label.Font.Height = -80;
  label.Font.Name = Cp936("黑体");
  label.Font.Style = album::kFsBold;
  auto inkCount = [](const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += Dark(image.pixel(x, y));
    return n;
  };
  const QImage filled = Draw(label, QSize(120, 120));
  label.Text.FontEffect.Outline = true;
  const QImage outlined = Draw(label, QSize(120, 120));
  EXPECT_NEAR(InkBox(outlined, Dark).width(), InkBox(filled, Dark).width(), 6);
  EXPECT_LT(inkCount(outlined), inkCount(filled) * 3 / 4);
}

// Values no album author would choose: drawing stays bounded and well-defined.
// Only the characters that reach the drawing are drawn: a row far longer than its label draws the
// same pixels as a short row drawn whole on a wide label, mirrored or not, outlined or not.
TEST(LabelDrawing, LongRowsDrawAsTheirVisibleStart) {
  std::string longLine, shortLine;
  for (int i = 0; i < 400; ++i) longLine += Cp936("晨曦 Dawn ");
  // Five repeats hold ten Chinese characters, 10 * 24 = 240 pixels before the Latin letters are
  // counted. That fills the narrow label and still fits whole on the 1200-pixel one.
  for (int i = 0; i < 5; ++i) shortLine += Cp936("晨曦 Dawn ");
  const QSize narrow(240, 70), wide(1200, 70);
  for (const bool mirrored : {false, true}) {
    for (const bool outline : {false, true}) {
      SCOPED_TRACE(std::string(mirrored ? "mirrored" : "plain") + (outline ? ", outlined" : ""));
      TPageLabel cutByTheEdge = Caption({longLine, Cp936("第二行")});
      cutByTheEdge.Text.FontEffect.HorzMirror = mirrored;
      cutByTheEdge.Text.FontEffect.Outline = outline;
      TPageLabel whole = cutByTheEdge;
      // The second row stays the same in both labels, so the comparison also shows that a cut
      // first row does not disturb the row below it.
      whole.Text.Lines[0] = shortLine;
      // Mirrored sideways, the row starts at the label's right edge.
      const QImage drawn = Draw(cutByTheEdge, narrow);
      // For the mirrored case the reference is cut from column 1200 - 240 = 960 on, the right end
      // of the wide label.
      const QImage reference =
          Draw(whole, wide)
              .copy(mirrored ? wide.width() - narrow.width() : 0, 0, narrow.width(), narrow.height());
      // Two blank images would be equal, so ink is required before the comparison.
      EXPECT_FALSE(InkBox(drawn, Dark).isEmpty());
      EXPECT_EQ(drawn, reference);
    }
  }
}

// A part of a label drawn alone has the pixels of the same part cut from the whole drawing, for
// every effect that reaches across pixels (blur, spray, shadow) or depends on where a pixel lies
// (spray, noise, gradient, texture, background picture), turned, mirrored and outlined. The parts
// cut through characters, start inside the shadow's offset, and reach past the label's edge.
TEST(LabelDrawing, APartDrawsAsTheSamePartOfTheWhole) {
  // One row of the table: effects names the case in failure messages, and set adds the effects to
  // the common three-line label built in the loop below.
  struct Case {
    const char* effects;
    std::function<void(TPageLabel&)> set;
  };
  const Case cases[] = {
      {"plain", [](TPageLabel&) {}},
      {"spray", [](TPageLabel& l) { l.Text.FontEffect.Spray = 6; }},
      {"noise", [](TPageLabel& l) { l.Text.FontEffect.Noise = 80; }},
      {"blur", [](TPageLabel& l) { l.Text.FontEffect.Blur = 60; }},
      {"shadow, offset and blurred",
       [](TPageLabel& l) { l.Text.FontEffect.Shadow = {true, 50, 80, album::RgbColour(200, 0, 0), -9, 7}; }},
      {"gradient from the centre",
       [](TPageLabel& l) {
         l.Text.FontEffect.Gradual = {true, album::TGradualStyle::gsCenterToTB, album::RgbColour(255, 0, 0),
                                      album::RgbColour(0, 0, 255)};
       }},
      {"tiled texture",
       [](TPageLabel& l) {
         l.Text.FontEffect.Texture.Enabled = true;
         // The tile is 14 by 10 pixels and the first part starts at (37, 23), inside a tile both
         // ways. Tiling that began anew at the part's corner would therefore show as a difference.
         l.Text.FontEffect.Texture.Picture = HalvesPicture(14, 10, Qt::red, Qt::blue);
       }},
      {"stretched texture on a stretched background",
       [](TPageLabel& l) {
         l.Text.FontEffect.Texture = {true, album::TTextureMode::tmStretched,
                                      HalvesPicture(14, 10, Qt::red, Qt::blue)};
         l.Text.BackGround = HalvesPicture(30, 20, Qt::yellow, Qt::green);
         l.Text.BackGroundMode = album::TTextBackGroundMode::bmStretched;
       }},
      {"turned and mirrored both ways",
       [](TPageLabel& l) {
         l.Text.FontEffect.Angle = 33;
         l.Text.FontEffect.HorzMirror = l.Text.FontEffect.VertMirror = true;
       }},
      {"outlined, hard edges",
       [](TPageLabel& l) {
         l.Text.FontEffect.Outline = true;
         l.Text.Quality = album::TLabelQuality::aqNone;
       }},
      {"large characters, turned and outlined, and filled",
       [](TPageLabel& l) {
         l.Font.Height = -90;
         l.Text.FontEffect.Angle = 20;
         l.Text.FontEffect.Outline = true;
         l.Text.Lines.push_back(std::string(300, 'W'));  // past the outlined characters' count
       }},
      {"large characters blurred widely (on blocks of pixels)",
       [](TPageLabel& l) {
         l.Font.Height = -200;
         l.Text.FontEffect.Blur = 100;
         l.Text.FontEffect.Spray = 20;
       }},
      {"large characters with a widely blurred shadow",
       [](TPageLabel& l) {
         l.Font.Height = -200;
         // A shadow pixel at (x, y) comes from the character pixel at (x - 30, y + 25), and the
         // blur widens that further. A part thus depends on ink that lies outside it.
         l.Text.FontEffect.Shadow = {true, 100, 90, album::RgbColour(0, 0, 160), 30, -25};
       }},
      {"everything, transparent",
       [](TPageLabel& l) {
         auto& fx = l.Text.FontEffect;
         fx.Spray = 4, fx.Noise = 50, fx.Blur = 40, fx.Angle = 350, fx.Outline = true, fx.HorzMirror = true;
         fx.Shadow = {true, 40, 70, album::RgbColour(0, 90, 0), 12, -5};
         fx.Gradual = {true, album::TGradualStyle::gsRightToLeft, album::RgbColour(255, 0, 0),
                       album::RgbColour(0, 0, 255)};
         l.Text.Transparent = true;
       }},
  };
  const QSize size(320, 160);
  // The first part lies wholly inside the label. The last two are clipped to it: (250, 120, 200,
  // 200) becomes 70 by 40 pixels, and (-40, 60, 400, 31) becomes the full width of 320 by 31.
  const QRect parts[] = {QRect(37, 23, 101, 77), QRect(0, 0, 90, 160), QRect(250, 120, 200, 200),
                         QRect(-40, 60, 400, 31)};
  for (const Case& c : cases) {
    TPageLabel label = Caption({Cp936("晨曦中的群山 Dawn"), "Mountains at dawn", Cp936("湖光山色")});
    label.Font.Height = -34;
    label.Text.Alignment = TAlignment::taCenter;
    c.set(label);
    // Comparing separate renderings also requires spray and noise to repeat exactly. Random
    // numbers carried on from one call to the next, or counted from the part's corner, would break
    // the equality.
    const QImage whole = bookview::RenderLabel(label, size);
    for (const QRect& part : parts) {
      SCOPED_TRACE(std::string(c.effects) + ", part at " + std::to_string(part.x()) + "," +
                   std::to_string(part.y()));
      const QRect shown = part.intersected(QRect(QPoint(0, 0), size));
      const QImage drawn = bookview::RenderLabelPart(label, size, part);
      // The result has the size of the clipped part, not of the requested one.
      ASSERT_EQ(drawn.size(), shown.size());
      EXPECT_EQ(drawn, whole.copy(shown));
    }
  }
  // Nothing of a part beside the label is drawn.
  EXPECT_TRUE(bookview::RenderLabelPart(Caption(), size, QRect(400, 0, 50, 50)).isNull());
}

// A stored height of 0 asks for the default size, which is what a label stores when nothing is said.
TEST(LabelDrawing, FontHeightZeroDrawsAtTheDefaultSize) {
  TPageLabel stated = Caption({"HHHH"});
  // Taken from a fresh TLabelFont instead of written as a number, so the test follows the default
  // if it changes.
  stated.Font.Height = album::TLabelFont{}.Height;
  TPageLabel zero = stated;
  zero.Font.Height = 0;
  const QRect statedInk = InkBox(Draw(stated, QSize(120, 40)), Dark);
  const QRect zeroInk = InkBox(Draw(zero, QSize(120, 40)), Dark);
  ASSERT_FALSE(statedInk.isEmpty());
  // Rules out that both labels agree merely by drawing next to nothing.
  EXPECT_GE(zeroInk.height(), 6);
  EXPECT_EQ(zeroInk, statedInk);
}

// Fills the label with extreme numbers, enumeration values without an enumerator and huge texts,
// then checks that sizes stay within 2048 pixels each way and that an image still comes out.
// INT_MIN is the hardest number, since it has no positive counterpart: negating it overflows, so a
// value has to be limited before such arithmetic.
TEST(LabelDrawing, HostileValuesAreClamped) {
  TPageLabel label = Caption({std::string(100000, 'W'), Cp936("晨曦")});
  // resize keeps the two lines already there and appends 4998 copies of the 3000-byte one.
  label.Text.Lines.resize(5000, std::string(3000, '\xB3'));  // half characters only
  label.AutoSize = true;
  label.Border = INT_MIN;
  label.Font.Height = INT_MIN;
  label.Text.RowPitch = INT_MAX;
  auto& fx = label.Text.FontEffect;
  fx.Shadow = {true, INT_MAX, INT_MIN, INT_MIN, INT_MIN, INT_MAX};
  fx.Alpha = INT_MAX;
  fx.Blur = INT_MAX;
  fx.Angle = INT_MIN;
  fx.Noise = INT_MIN;
  fx.Spray = INT_MAX;
  fx.Gradual = {true, static_cast<album::TGradualStyle>(99), 0, -1};
  label.Text.Quality = static_cast<album::TLabelQuality>(-7);
  label.Text.Alignment = static_cast<TAlignment>(INT_MAX);
  label.Text.BackGroundMode = static_cast<album::TTextBackGroundMode>(INT_MIN);
  for (int wrap = 0; wrap < 2; ++wrap) {
    label.Text.WordWrap = wrap == 1;
    const QSize fitted = bookview::LabelAutoSize(label, INT_MAX);
    EXPECT_LE(fitted.width(), 2048);
    EXPECT_LE(fitted.height(), 2048);
    EXPECT_FALSE(bookview::RenderLabel(label, fitted).isNull());
    // An oversized request is cut down to 2048 by 2048 instead of refused. A zero or negative
    // side, in contrast, gives a null image, as the next two checks show.
    EXPECT_EQ(bookview::RenderLabel(label, QSize(INT_MAX, INT_MAX)).size(), QSize(2048, 2048));
    EXPECT_TRUE(bookview::RenderLabel(label, QSize(0, 5)).isNull());
    EXPECT_TRUE(bookview::RenderLabel(label, QSize(-5, -5)).isNull());
  }
  // Height, shadow offset and angle held INT_MIN so far. They now go to the other end of the
  // range, while the remaining extreme values stay in place.
  label.Font.Height = INT_MAX;
  fx.Shadow.OffsetX = INT_MAX;
  fx.Angle = INT_MAX;
  EXPECT_FALSE(bookview::RenderLabel(label, QSize(300, 300)).isNull());
}

}  // namespace
}  // namespace labeltest
