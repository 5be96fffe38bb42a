#pragma once

#include <QByteArray>

#include "album/FlashControlData.h"

namespace players::flashweb {

// The player page: the emulator filling the page, told to load nothing but the movies it is given
// and to show no menu, splash or overlay. It plays one movie after another: the script
// ebkPlay(key, loop, quality, stopsItself) starts the movie of that key (quality from
// QualityName; stopsItself when the movie is served made to stop at its end), ebkStop()
// ends it and empties the movie's storage. The page reports through its title:
//   kReadyTitle               the emulator is compiled (it has played the warm-up movie),
//   kPlayingTitle + ":" key   that movie's first frame is drawn,
//   kFailedTitle + ":" key    that movie, or the warm-up, could not start.
QByteArray FlashPageHtml();

// The emulator's name of a quality, as a script literal ("\"high\"").
QByteArray QualityName(album::FlashQuality quality);

inline constexpr char kReadyTitle[] = "ebkflash:ready";
inline constexpr char kPlayingTitle[] = "ebkflash:playing";
inline constexpr char kFailedTitle[] = "ebkflash:failed";
// The key of the page's own warm-up movie.
inline constexpr char kWarmMovieKey[] = "warm";

}  // namespace players::flashweb
