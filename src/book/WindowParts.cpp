/*
 * Keeps two fixed tables of reserved names and hands them out as spans. The arrays last as long as
 * the program, so the spans stay valid, and their length follows the initialisers.
 */
#include "book/WindowParts.h"

namespace book {

namespace {

constexpr std::string_view kWindowPartNames[] = {
    "frmMain",    "pnlPage",     "imgPage", "lblLeft",  "lblRight", "imgLTurn", "imgRTurn",   "imgWave",
    "btnPreview", "btnWave",     "btnMin",  "btnClose", "btnMenu",  "chkAuto",  "lblAuto",    "pnlTurnPage",
    "Timer1",     "popProperty", "imgMenu", "memInfo",  "Label1",   "Label2",   "Timer_play", "N13",
    "N15",        "N18",         "N19",     "N39",      "mnuPre",   "mnuNext",  "N40",        "N41",
    "mnuAuto",    "N1",          "mnuWave", "N38"};

// Kept apart from the book window's table: Timer1 and N1 are in both, the others in one.
constexpr std::string_view kSlideShowPartNames[] = {"frmPreview", "imgGround", "Timer1", "PopupMenu1", "N1"};

}  // namespace

std::span<const std::string_view> WindowPartNames() {
  return kWindowPartNames;
}

std::span<const std::string_view> SlideShowPartNames() {
  return kSlideShowPartNames;
}

}  // namespace book
