#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "album/Property.h"

namespace album::fuzz {

// The page object model a fuzz input is read into: the first byte chooses it (image, label,
// Flash), the rest is the object stream.
std::unique_ptr<StreamObject> ModelForSelector(uint8_t selector);

// Reads a whole album as the viewer would: block index, header block, every page block and every
// object record into its model, each record also skimmed as `ebk info` reads it. Album errors are expected;
// anything else is a finding.
void ReadWholeAlbum(std::span<const uint8_t> bytes);

// Reads the bytes of one page block as the slide show gets it (the block alone, in memory): the
// page record, the sub-index and every object record into its model.
void ReadOnePageBlock(std::span<const uint8_t> bytes);

}  // namespace album::fuzz
