#pragma once

#include <QByteArray>
#include <optional>

namespace players {

// A movie that is not to loop must stop at the last frame of its main timeline, while its clips
// (timelines of their own) play on. The emulator has no switch for it, so the movie itself is
// changed: a stop action is put into its last main frame, which stops that timeline there and
// nothing else. The result is an uncompressed movie ("FWS").
//
// This is exact for movies of the older script engine (ActionScript 1 and 2), plain ("FWS") or
// zlib-compressed ("CWS"). It cannot be done (nullopt) for ActionScript 3 movies, which ignore
// frame actions of this kind, for LZMA-compressed ("ZWS") movies, or for movies whose structure
// does not read cleanly; the caller falls back to pausing the whole player after one run of the
// main timeline.
std::optional<QByteArray> MovieStoppingAtItsEnd(const QByteArray& movie);

// Whether MovieStoppingAtItsEnd can work on a movie of this signature ("FWS", "CWS"): the first
// byte suffices.
bool MovieCanStopAtItsEnd(char signature);

}  // namespace players
