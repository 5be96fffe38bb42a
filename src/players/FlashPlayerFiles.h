#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>

namespace players {

// The folder of the Flash emulator's files: the one EBKVIEW_FLASH_PLAYER names; else
// ../share/ebkview/ruffle from the program's folder (an installed viewer); else the copy in the
// build tree. Empty when none of them holds the player's script.
std::filesystem::path FlashPlayerFolder();

// The file of the player folder that `name` stands for, when the page may load it: a plain name
// (letters, digits, '.', '-', '_'; no separators) of a script or WebAssembly module lying directly
// in the folder. Empty for anything else, so that nothing beyond the player's own files is served.
std::filesystem::path FlashPlayerFile(const std::filesystem::path& folder, const QString& name);

// The emulator's version as the 32-bit value the control reports: its numbers a.b.c placed so
// that the version text reads "a.b.c.0" (bits 16-23 a, 24-31 b, 0-7 c). 0 when there is none.
uint32_t FlashVersionOf(const std::filesystem::path& folder);

}  // namespace players
