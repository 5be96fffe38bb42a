#pragma once

#include <QString>

namespace players {

// How the windows draw the web views that play Flash movies.
//  - OpenGl: every window composites with OpenGL from its creation, so that adding a web view
//    never makes Qt destroy and recreate the window to switch it over (which lost the window's
//    id and focus, showed it black and could crash the viewer).
//  - Software: the web views draw into images that the windows paint like any widget; chosen
//    where OpenGL is missing or is only a software rasteriser, which would be slower than this
//    and, on some X servers, not work at all.
enum class FlashRendering { OpenGl, Software };

// Decides once for the run, after the QApplication is made and before any window exists:
// EBKVIEW_RENDERING=software or =opengl when set, otherwise a probe of OpenGL (a context that
// cannot be made current, or a renderer such as llvmpipe, gives Software). Sets the toolkit's
// switches for the choice and returns it. Does nothing in a build without the web engine.
FlashRendering ChooseFlashRendering();

// The choice made (Software before ChooseFlashRendering ran).
FlashRendering CurrentFlashRendering();

// Whether an OpenGL renderer name is a software rasteriser ("llvmpipe (LLVM 15.0.6, 256 bits)").
bool IsSoftwareRasteriser(const QString& renderer);

}  // namespace players
