#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <span>

class QPainter;

namespace bookview {

// What a Flash object shows while its movie is not playing: a framed panel with a film glyph
// and the movie's name. The window shows it until the player draws the movie's first frame;
// the headless renderer, which plays no movies, always shows it.

// The file name of the movie the control data names ("intro.swf" of "C:\movies\intro.swf");
// empty when the data is not of our layout.
QString StoredMovieName(std::span<const uint8_t> controlData);

void PaintMovieStandIn(QPainter& painter, const QRect& box, const QString& movieName);

}  // namespace bookview
