#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "album/AsciiCase.h"
#include "album/HeaderBlock.h"
#include "album/Property.h"

namespace album {

class AlbumSource;

// Reads an object stream ("TPF0", class name, object name, properties, children) into an
// object that already exists: the stored class name is not checked, the object's class was
// chosen by its creator. Properties are assigned in stream order (a property stored twice ends
// with its later value); every property name must be one of the object's, with a tag that suits
// it. Child objects are read past. Then Loaded() is called.
//
// A non-empty object name must be an identifier and must not be in `takenNames`.
// Every failure raises AlbumError ("Invalid stream format" for a wrong signature) with
// `context` (e.g. "page 2, record 1") and the byte offset; the object keeps what was read.
void ReadObjectStream(std::span<const uint8_t> bytes, StreamObject& object, const NameSet& takenNames = {},
                      const std::string& context = "object stream");

// Reads the object stream of `size` bytes at `offset` straight from the album source, as
// ReadObjectStream does, but reads only a few hundred bytes of each picture: a picture's data is
// skipped, its size taken from its JPEG frame header (gfx::JpegPicture::Unread). For describing an
// album without reading it whole.
void SkimObjectStream(const AlbumSource& source, int64_t offset, int64_t size, StreamObject& object,
                      const NameSet& takenNames = {}, const std::string& context = "object stream");

// Where the data of each picture that a skim left unread lies, by the property's stored name
// ("Picture.Data"); a property stored twice keeps the place of its later value.
using SkippedPictures = std::map<std::string, ByteRange>;
// SkimObjectStream for an object stream in memory, so that the pictures' data can be taken from
// where it lies instead of being copied into the object: `skipped` receives where it lies in
// `bytes`, always inside them.
void SkimObjectStream(std::span<const uint8_t> bytes, StreamObject& object, const NameSet& takenNames,
                      const std::string& context, SkippedPictures& skipped);

// True for a letter or underscore followed by letters, digits and underscores.
bool IsIdentifier(std::string_view name);

}  // namespace album
