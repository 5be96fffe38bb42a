#pragma once

#include <QByteArray>
#include <QString>

namespace players::flashweb {

struct MovieEntry;

// The page that plays one movie: the emulator filling the page, started with the movie's loop
// and quality, told to load nothing but the movie and to show no menu, splash or overlay. It
// sets the page title to kPlayingTitle once the first frame is drawn and to kFailedTitle when
// the player or the movie cannot start.
QByteArray FlashPageHtml(const QString& key, const MovieEntry& movie);

inline constexpr char kPlayingTitle[] = "ebkflash:playing";
inline constexpr char kFailedTitle[] = "ebkflash:failed";

}  // namespace players::flashweb
