#pragma once

#include <QWidget>

namespace players::flashweb {

class FlashView;

// The run's player views, kept between movies so that the engine starts and the emulator is
// compiled once per view, not once per visit. Idle views wait hidden, outside every window.
//  - WarmFlashViews() readies one idle view in the background (the engine starts, the page loads,
//    the emulator compiles): call it once the window is up when the album holds a movie;
//  - TakeFlashView(parent) hands over an idle view, moved into `parent` (a ready one first), or a
//    new one;
//  - ReturnFlashView(view) stops its movie and keeps it for the next (a few at most; a view whose
//    renderer has gone is dropped).
// The views go when the application is about to quit, before the engine's profile.
void WarmFlashViews();
FlashView* TakeFlashView(QWidget* parent);
void ReturnFlashView(FlashView* view);
// Lets the idle views go (their memory with them); the next movie starts a new one.
void DropIdleFlashViews();

// How many idle views are kept at most: enough for the two movies of a spread.
inline constexpr int kIdleFlashViews = 2;

}  // namespace players::flashweb
