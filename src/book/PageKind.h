#pragma once

namespace book {

// Values of a page record's kind byte. Every value other than the two covers is an inner page;
// albums write inner pages as 2, and only kind 2 turns with the animation.
constexpr int kFrontCoverKind = 0;
constexpr int kInnerPageKind = 2;
constexpr int kBackCoverKind = 3;

enum class View { FrontCover, Spread, BackCover };

constexpr View ViewOfKind(int pageKind) {
  if (pageKind == kFrontCoverKind) return View::FrontCover;
  if (pageKind == kBackCoverKind) return View::BackCover;
  return View::Spread;
}

}  // namespace book
