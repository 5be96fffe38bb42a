/*
 * Computes the window's size and position, its page panels and its turn buttons from a page's size
 * and kind, the margins and the desktop. ComputeBookLayout clamps the margins, has
 * ComputeSpreadSize fit a spread of two pages into the work area, and hands that size to LaySpread
 * or LayCover according to the view. A cover takes half the spread's width. No state is kept here:
 * the extra height of an earlier layout comes in as previousExtraHeight.
 */
#include "book/BookLayout.h"

#include <algorithm>

#include "album/Limits.h"
#include "gfx/Arith.h"

namespace book {

namespace {

using gfx::RoundHalfEven;

// The spread size W x H, Scale and ExtraHeight before the view is chosen.
struct SpreadSize {
  int width;
  int height;
  int scale;
  int extraHeight;
};

SpreadSize ComputeSpreadSize(const LayoutInput& in) {
  const int workWidth = in.workArea.Width();
  const int workHeight = in.workArea.Height();
  const double pw = in.pageWidth;
  const double ph = in.pageHeight;

  // A page without size (nothing read yet, or a broken record: also a negative side) falls back
  // to the work area.
  if (in.pageWidth <= 0 || in.pageHeight <= 0) {
    // Returning here also keeps zero sides away from the divisions below.
    return SpreadSize{workWidth - 20, workHeight - 40, 100, in.previousExtraHeight};
  }

  SpreadSize s{};
  // Width is tried first, and height limits it if the result is too tall. An 800 x 1000 page in a
  // 1920 x 1040 work area starts at 1900 x 1188, then shrinks to 1664 x 1040.
  s.width = workWidth - 20;
  s.height = RoundHalfEven(ph / pw * (s.width / 2.0));
  if (workHeight < s.height) {
    s.height = workHeight;
    s.width = RoundHalfEven(pw / ph * s.height * 2);
  }
  // Taken before any extra height is added, so the scale follows the page's own proportions: 1040
  // pixels for a page 1000 high give 104.
  s.scale = RoundHalfEven(s.height * 100.0 / ph);
  s.extraHeight = 0;
  const bool narrowScreen =
      in.screenHeight > 0 && static_cast<double>(in.screenWidth) / in.screenHeight < 1.4;
  // A 1280 x 1024 screen has the ratio 1.25. With a work height of 984 and a spread 630 high, 334
  // pixels are added and the height becomes 964.
  if (narrowScreen && workHeight - 20 > s.height) {
    s.extraHeight = workHeight - 20 - s.height;
    s.height = workHeight - 20;
  }
  return s;
}

void LayCover(const LayoutInput& in, const SpreadSize& size, BookLayout& out) {
  const int cw = size.width / 2;
  out.clientWidth = cw;
  const PageMargins& m = in.margins;
  const int h = size.height;
  const int panelWidth = RoundHalfEven(cw * (100 - m.left - m.right) / 100.0);
  const int panelHeight = RoundHalfEven(h * (100 - m.top - m.bottom) / 100.0);
  // The covers place their panel by the right and top margins scaled by Scale.
  const int panelLeft = RoundHalfEven(cw * m.right / 100.0 * size.scale / 100.0);
  const int panelTop = RoundHalfEven(h * m.top / 100.0 * size.scale / 100.0);
  out.leftPagePanel = gfx::Rect::FromSize(panelLeft, panelTop, panelWidth, panelHeight);
  out.rightPagePanel = gfx::Rect::FromSize(0, 0, 0, panelHeight);

  if (out.view == View::FrontCover) {
    out.windowLeft = in.workArea.right - cw - 20;
    out.rightTurnVisible = true;
    out.rightTurnPosition = {cw - in.turnButtonWidth, h - in.turnButtonHeight};
  } else {
    out.leftTurnVisible = true;
    out.leftTurnPosition = {10, h - in.turnButtonHeight - 10};
  }
}

void LaySpread(const LayoutInput& in, const SpreadSize& size, BookLayout& out) {
  const int cw = size.width;
  out.clientWidth = cw;
  const PageMargins& m = in.margins;
  const int h = size.height;
  const double halfWidth = cw / 2.0;
  // The work area need not start at 0 on the desktop, so its left edge is added to the centred
  // offset.
  out.windowLeft = (in.workArea.Width() - cw) / 2 + in.workArea.left;
  out.leftTurnVisible = true;
  out.rightTurnVisible = true;
  out.leftTurnPosition = {10, h - in.turnButtonHeight - 10};
  out.rightTurnPosition = {cw - in.turnButtonWidth - 10, h - in.turnButtonHeight - 10};

  const int panelWidth = RoundHalfEven(halfWidth * (100 - m.left - m.right) / 100.0);
  const int panelHeight = RoundHalfEven(h * (100 - m.top - m.bottom) / 100.0);
  const int panelLeft = RoundHalfEven(halfWidth * m.left / 100.0);
  const int panelTop = RoundHalfEven(h * m.top / 100.0);
  out.leftPagePanel = gfx::Rect::FromSize(panelLeft, panelTop, panelWidth, panelHeight);
  // Uses the left panel's offset again within the right half, so the margins are not mirrored:
  // with cw 1664 and a left margin of 5, the panels start at 42 and 874.
  out.rightPagePanel = gfx::Rect::FromSize(cw / 2 + panelLeft, panelTop, panelWidth, panelHeight);
}

}  // namespace

LayoutInput LayoutInputFor(const album::TPageRecord& page, const album::TAlbumSettings& settings,
                           const gfx::Rect& workArea, int screenWidth, int screenHeight,
                           int previousExtraHeight) {
  LayoutInput input;
  input.workArea = workArea;
  input.screenWidth = screenWidth;
  input.screenHeight = screenHeight;
  input.pageWidth = page.PageWidth;
  input.pageHeight = page.PageHeight;
  input.pageKind = page.PageKind;
  input.margins =
      PageMargins{settings.MarginTop, settings.MarginBottom, settings.MarginLeft, settings.MarginRight};
  input.previousExtraHeight = previousExtraHeight;
  return input;
}

BookLayout ComputeBookLayout(const LayoutInput& given) {
  LayoutInput input = given;
  // Works on the copy, so the caller's input keeps its margins. Negative margins remain possible
  // and make a panel larger than its page.
  for (int* margin : {&input.margins.top, &input.margins.bottom, &input.margins.left, &input.margins.right})
    *margin = std::clamp(*margin, -album::kMaxMarginPercent, album::kMaxMarginPercent);
  const SpreadSize size = ComputeSpreadSize(input);
  BookLayout out;
  out.view = ViewOfKind(input.pageKind);
  out.scale = size.scale;
  out.extraHeight = size.extraHeight;
  out.clientHeight = size.height;
  if (out.view == View::Spread) {
    LaySpread(input, size, out);
  } else {
    LayCover(input, size, out);
  }
  out.windowTop = (input.workArea.Height() - size.height) / 2 + input.workArea.top;
  return out;
}

}  // namespace book
