/*
 * Answers three questions about a style number: its display name, the style a name belongs to, and
 * the procedure that draws it. Names sit in a fixed array indexed by style minus one. Procedures
 * come from the effect families, which the first StyleProcedure call gathers into a table indexed
 * by the style itself, refusing invalid and doubly claimed numbers. Style 0 has a name but no
 * procedure, so callers must expect a null pointer for it.
 */
#include "transitions/StyleTable.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/Fault.h"
#include "transitions/Families.h"

namespace transitions {

namespace {

// Kept out of the array below, so that the array holds drawable styles only and style n stays at
// index n - 1.
constexpr std::string_view kCustomName = "Custom";

// The display names of styles 1 .. 171, as they have always been stored, spelling included.
constexpr std::array<std::string_view, kStyleCount> kStyleNames = {
    "Expand from right",
    "Expand from left",
    "Slide in from right",
    "Slide in from left",
    "Reveal from left",
    "Reveal from right",
    "Expand in from right",
    "Expand in from left",
    "Expand in to middle",
    "Expand out from middle",
    "Reveal out from middle",
    "Reveal in from sides",
    "Expand in from sides",
    "Unroll from left",
    "Unroll from right",
    "Build up from right",
    "Build up from left",
    "Expand from bottom",
    "Expand from top",
    "Slide in from bottom",
    "Slide in from top",
    "Reveal from top",
    "Reveal from bottom",
    "Expand in from bottom",
    "Expand in from top",
    "Expand in to middle (horiz)",
    "Expand out from middle (horiz)",
    "Reveal from middle (horiz)",
    "Slide in from top / bottom",
    "Expand in from top / bottom",
    "Unroll from top",
    "Unroll from bottom",
    "Expand from bottom",
    "Expand in from top",
    "Expand from bottom right",
    "Expand from top right",
    "Expand from top left",
    "Expand from bottom left",
    "Slide in from bottom right",
    "Slide in from top right",
    "Slide in from top left",
    "Slide in from bottom left",
    "Reveal from top left",
    "Reveal from bottom left",
    "Reveal from bottom right",
    "Reveal from top right",
    "Appear and Contract to top left",
    "Appear and Contract to bottom left",
    "Appear and Contract to bottom right",
    "Appear and Contract to top right",
    "Appear and Contract to middle",
    "Expand out from centre",
    "Reveal out from centre",
    "Reveal in to centre",
    "Quarters Reveal in to middle",
    "Quarters Expand to middle",
    "Quarters Slide in to middle",
    "Curved Reveal from left",
    "Curved Reveal from right",
    "Bars in from right",
    "Bars in from left",
    "Bars left then right",
    "Bars right then left",
    "Bars from both sides",
    "Uneven shred from right",
    "Uneven shred from left",
    "Uneven shred out from middle (horiz)",
    "Uneven shred in to middle (horiz)",
    "Curved Reveal from top",
    "Curved Reveal from bottom",
    "Bars from bottom",
    "Bars from top",
    "Bars top then bottom",
    "Bars bottom then top",
    "Bars from top and bottom",
    "Unven shred from bottom",
    "Uneven shred from top",
    "Uneven shred from horizon",
    "Uneven shred in to horizon",
    "Curved reveal from top left",
    "Curved reveal from top right",
    "Curved reveal from bottom left",
    "Curved reveal from bottom right",
    "Elliptic reveal out from centre",
    "Elliptic reveal in to centre",
    "Criss Cross reveal from bottom right",
    "Criss Cross reveal from top right",
    "Criss Cross reveal from bottom left",
    "Criss Cross reveal from top left",
    "Criss Cross reveal bounce from top left",
    "Criss Cross reveal bounce from bottom left",
    "Criss Cross reveal bounce from top right",
    "Criss Cross reveal bounce from bottom right",
    "Criss Cross reveal from right top and bottom",
    "Criss Cross reveal from left top and bottom",
    "Criss Cross reveal from left right and bottom",
    "Criss Cross reveal from left right and top",
    "Criss Cross reveal from top left right and bottom",
    "Criss Cross reveal from bottom left top right",
    "Uneven shred from bottom and right",
    "Uneven shred from top and right",
    "Uneven shred from bottom and left",
    "Uneven shred from top and left",
    "Uneven shred from horiz and right",
    "Uneven shred from horiz and left",
    "Uneven shred from bottom and vert middle",
    "Uneven shred from top and vert middle",
    "Uneven shred from centre",
    "Uneven shred to centre",
    "Reveal diagonal from top left",
    "Reveal diagonal from top right",
    "Reveal diagonal from bottom left",
    "Reveal diagonal from bottom right",
    "Diagonal sweep from top left bottom right anticlockwise",
    "Diagonal sweep from top left bottom right clockwise",
    "Starburst clockwise from center",
    "Triangular shred",
    "Fade",
    "Pivot from top left",
    "Pivot from bottom left",
    "Pivot from top right",
    "Pivot from bottom right",
    "Speckle appear from right",
    "Speckle appear from left",
    "Speckle appear from bottom",
    "Speckle appear from top",
    "Random squares appear",
    "Push right",
    "Push left",
    "Push and squeeze right",
    "Push and squeeze left",
    "Push down",
    "Push up",
    "Push and sqeeze down",
    "Push and sqeeze up",
    "Blind vertically",
    "Blind horizontally",
    "Uneven blind from left",
    "Uneven blind from right",
    "Uneven blind from top",
    "Uneven blind from bottom",
    "Rectangular shred",
    "Sweep clockwise",
    "Sweep anticlockwise",
    "Rectangles apear from left and disapear to right",
    "Rectangles apear from right and disapear to left",
    "Rectangles apear from up and disapear to bottom",
    "Rectangles apear from bottom and disapear to up",
    "Rotational rectangle in center",
    "Rotational star in center",
    "Spiral rectangle",
    "Circular shred",
    "Reveal V from left",
    "Reveal V from right",
    "Reveal V from top",
    "Reveal V from bottom",
    "Bow Tie Horizontal",
    "Bow Tie Vertical",
    "Diagonal Cross In",
    "Diagonal Cross Out",
    "Starburst anticlockwise from center",
    "Zigzag Horizontal",
    "Zigzag Vertical",
    "Diamond shred",
    "Reveal diamond out from centre",
    "Reveal diamond in to centre",
    "Diagonal Box Out",
    "Pixelate",
    "Dissolve",
    "Random Bars Horizontal",
    "Random Bars Vertical",
};

using Family = std::span<const StyleProc> (*)();

// Every family of effect procedures. A new family adds its declaration to Families.h and one
// line here.
std::vector<Family> AllFamilies() {
  // clang-format off
  return {
      EdgeEffects,
      MiddleEffects,
      UnrollEffects,
      BuildUpEffects,
      QuarterEffects,
      PushEffects,
      PushSqueezeEffects,
      EllipticInEffects,
      CrissCrossEffects,
      ShredCombinationEffects,
      SpeckleEffects,
      RandomSquareEffects,
      CurvedRevealEffects,
      BarsEffects,
      ShredEffects,
      DiagonalEffects,
      FadeEffect,
      PivotEffects,
      PixelateEffect,
      RandomEffects,
      BlindEffects,
      SweepEffects,
      AppearingRectangleEffects,
      TurningShapeEffects,
      CircularShredEffects,
      VRevealEffects,
      BowTieEffects,
      DiagonalCrossEffects,
      AnticlockwiseStarburstEffects,
      ZigzagEffects,
      DiamondShredEffects,
      DiamondRevealEffects,
      DiagonalBoxEffects,
  };
  // clang-format on
}

using ProcTable = std::array<EffectProc, kStyleCount + 1>;

// Builds the table by walking each family's list and storing every procedure at its style number.
// The order of the families makes no difference to the result, because a style listed twice is an
// error and not an override.
ProcTable GatherProcedures() {
  ProcTable table{};
  for (Family family : AllFamilies()) {
    for (const StyleProc& entry : family()) {
      // The style number becomes an index into the table below, so it is checked before its first
      // use. A null procedure is refused too, since null marks a slot as still free.
      if (entry.style < 1 || entry.style > kStyleCount || entry.proc == nullptr) {
        gfx::Raise<std::logic_error>("effect family lists an invalid style " + std::to_string(entry.style));
      }
      // A filled slot means that an earlier entry, of this family or another, has already claimed
      // the number.
      if (table[entry.style] != nullptr) {
        gfx::Raise<std::logic_error>("two effect families draw style " + std::to_string(entry.style));
      }
      table[entry.style] = entry.proc;
    }
  }
  // Slots that no entry filled keep the null they got from the empty braces. Slot 0 is one of
  // them, because numbers below 1 are refused above.
  return table;
}

// Folds the 26 ASCII capitals only, whatever the locale: 'Q' is 16 after 'A' and becomes 'q', 16
// after 'a'. Other bytes, including those of accented letters in UTF-8, come back unchanged.
char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares byte by byte after folding, so accented letters must match exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Besides being quick, this keeps b[i] in range below, where the loop is bounded by the length
  // of a alone.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

// The views returned refer to string literals, so they stay valid for the whole run. A number out
// of range gives a default view whose data() is null, so check for empty before passing it on as a
// C string.
std::string_view StyleName(int style) {
  if (style == 0) return kCustomName;
  if (style < 1 || style > kStyleCount) return {};
  // Style 1 reads element 0 and style 171 element 170; the range check above keeps the index
  // inside the array.
  return kStyleNames[style - 1];
}

// Searches linearly, so "fade" passes 117 names before it gives 118. Some names occur twice:
// "Expand from bottom" is both 18 and 33, "Expand in from top" both 25 and 34. The lower number
// wins, so turning a style into its name and back does not always return the same style.
std::optional<int> StyleByName(std::string_view name) {
  if (EqualIgnoringCase(name, kCustomName)) return 0;
  for (int style = 1; style <= kStyleCount; ++style) {
    if (EqualIgnoringCase(name, kStyleNames[style - 1])) return style;
  }
  return std::nullopt;
}

EffectProc StyleProcedure(int style) {
  // Gathered once, on the first call whatever its argument, and shared by later calls; C++ makes
  // this initialisation safe between threads. If gathering throws, the table stays uninitialised
  // and the next call tries again.
  static const ProcTable table = GatherProcedures();
  if (style < 1 || style > kStyleCount) return nullptr;
  // No minus one here, unlike the names: the table has one slot more than there are styles, so the
  // number is the index.
  return table[style];
}

}  // namespace transitions
