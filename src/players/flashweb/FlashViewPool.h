#pragma once

#include <QWidget>
#include <chrono>
#include <cstddef>

namespace players::flashweb {

class FlashView;

// The run's player views, kept between movies so that the engine starts and the emulator is
// compiled once per view, not once per visit. Idle views wait hidden, outside every window.
//  - WarmFlashViews() readies one idle view in the background (the engine starts, the page loads,
//    the emulator compiles): call it once the window is up when the album holds a movie;
//  - TakeFlashView(parent) hands over an idle view, moved into `parent` (a ready one first), or a
//    new one;
//  - ReturnFlashView(view) stops its movie and keeps it for the next (a view whose renderer has
//    gone is dropped). Up to kIdleFlashViews wait while the page changes, so that the movies of
//    the next page take them; once the change is over (the event loop's next round) all but
//    kWarmFlashViews go, so that memory follows what is on show while the next movie still
//    starts at once.
// Once no movie has been on show for kWarmFlashViewLifetime, the warm view goes as well: the
// engine's page holds on to what its last movie took, a few hundred MiB, and a reader who has
// left the movies behind should not pay for them. A movie after that starts a new view (the
// engine itself stays up, so that costs the page and the emulator's compile, about a second).
// The view readied by WarmFlashViews before any movie was shown stays until a movie takes it.
// The views go when the application is about to quit, before the engine's profile.
void WarmFlashViews();
FlashView* TakeFlashView(QWidget* parent);
void ReturnFlashView(FlashView* view);
// Lets the idle views go (their memory with them); the next movie starts a new one.
void DropIdleFlashViews();
int IdleFlashViewCount();
// How long the warm view outlives the last movie on show (kWarmFlashViewLifetime unless set);
// a new value applies to a countdown under way too.
void SetWarmFlashViewLifetime(std::chrono::milliseconds lifetime);

// How many idle views are kept at most while the page changes: enough for the two movies of a
// spread; and how many stay warm after it.
inline constexpr int kIdleFlashViews = 2;
inline constexpr size_t kWarmFlashViews = 1;
// Long enough for a reader who turns back a few pages, or for an album that turns by itself
// through a dozen pages and starts again, to find the movie at once.
inline constexpr std::chrono::milliseconds kWarmFlashViewLifetime{60000};

}  // namespace players::flashweb
