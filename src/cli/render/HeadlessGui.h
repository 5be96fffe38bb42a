#pragma once

namespace cli {

// Drawing text and pictures needs Qt's GUI application: the commands that draw start one on the
// offscreen platform, so they run the same with or without a display (a file manager starts the
// thumbnailer in the background, tests and servers have no display).
void StartHeadlessGui();

}  // namespace cli
