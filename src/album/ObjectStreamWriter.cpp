/*
 * Serialises an object into one growing byte buffer. WriteObject walks the object's property table
 * in order and hands each value to WriteValue, which picks the encoding from the property's kind
 * and calls one of the tagged writers; those put a tag byte first and the payload after it, low
 * byte first for numbers. Nothing already written is patched later, so lengths must be known
 * before their data. Calls made directly on the class are not checked for order: the caller must
 * close what it opens with EndList.
 */
#include "album/ObjectStreamWriter.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "album/CodePage.h"

namespace album {

void ObjectStreamWriter::WriteSignature() {
  WriteRawBytes(std::span(reinterpret_cast<const uint8_t*>("TPF0"), 4));
}

void ObjectStreamWriter::WriteShortString(std::string_view text) {
  // Checked before the cast to one byte: a length of 256 would wrap to 0, which is also the byte
  // that ends lists and sets.
  if (text.size() > 255) throw std::length_error("a short string holds at most 255 bytes");
  WriteRawU8(static_cast<uint8_t>(text.size()));
  WriteRawBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ObjectStreamWriter::WriteTag(ValueTag tag) {
  WriteRawU8(static_cast<uint8_t>(tag));
}
void ObjectStreamWriter::WriteRawU8(uint8_t value) {
  bytes_.push_back(value);
}
void ObjectStreamWriter::WriteRawI16(int16_t value) {
  // Low byte first, through the unsigned type so that negative values keep their two's complement
  // bytes: -2 becomes FE FF.
  for (int i = 0; i < 2; ++i) WriteRawU8(static_cast<uint8_t>(static_cast<uint16_t>(value) >> (8 * i)));
}
void ObjectStreamWriter::WriteRawI32(int32_t value) {
  for (int i = 0; i < 4; ++i) WriteRawU8(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
}
void ObjectStreamWriter::WriteRawI64(int64_t value) {
  for (int i = 0; i < 8; ++i) WriteRawU8(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
}
void ObjectStreamWriter::WriteRawBytes(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ObjectStreamWriter::WriteInteger(int32_t value) {
  // The ranges are signed: 127 takes one byte, while 200 needs the Int16 form and is stored as C8
  // 00.
  if (value >= INT8_MIN && value <= INT8_MAX) {
    WriteTag(ValueTag::Int8);
    WriteRawU8(static_cast<uint8_t>(value));
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    WriteTag(ValueTag::Int16);
    WriteRawI16(static_cast<int16_t>(value));
  } else {
    WriteTag(ValueTag::Int32);
    WriteRawI32(value);
  }
}

void ObjectStreamWriter::WriteInt64(int64_t value) {
  WriteTag(ValueTag::Int64);
  WriteRawI64(value);
}

void ObjectStreamWriter::WriteBoolean(bool value) {
  // The tag itself carries the value; no payload follows.
  WriteTag(value ? ValueTag::True : ValueTag::False);
}

void ObjectStreamWriter::WriteIdent(std::string_view name) {
  WriteTag(ValueTag::Ident);
  WriteShortString(name);
}

void ObjectStreamWriter::WriteString(std::string_view bytes) {
  if (bytes.size() > 255) return WriteLongString(bytes);
  WriteTag(ValueTag::String);
  WriteShortString(bytes);
}

void ObjectStreamWriter::WriteLongString(std::string_view bytes) {
  WriteTag(ValueTag::LString);
  WriteRawI32(static_cast<int32_t>(bytes.size()));
  WriteRawBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void ObjectStreamWriter::WriteUtf8String(std::string_view utf8) {
  WriteTag(ValueTag::Utf8String);
  WriteRawI32(static_cast<int32_t>(utf8.size()));
  WriteRawBytes(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
}

void ObjectStreamWriter::WriteWideString(std::u16string_view utf16) {
  WriteTag(ValueTag::WString);
  // The count is in UTF-16 units, not bytes: three units are written as 3 followed by six bytes.
  WriteRawI32(static_cast<int32_t>(utf16.size()));
  for (char16_t unit : utf16) WriteRawI16(static_cast<int16_t>(unit));
}

void ObjectStreamWriter::WriteText(std::string_view cp936, TextForm form) {
  // ASCII text takes the 8-bit form whatever `form` says.
  if (IsAscii(cp936)) return WriteString(cp936);
  // Bytes that are not valid code page 936 would not survive the conversion: they are stored
  // as they are, in the 8-bit form, so that a text read from an album is written back unchanged.
  if (Cp936FromUtf8(Utf8FromCp936(cp936)) != cp936) return WriteString(cp936);
  if (form == TextForm::Wide) return WriteWideString(Utf16FromCp936(cp936));
  WriteUtf8String(Utf8FromCp936(cp936));
}

void ObjectStreamWriter::WriteBinary(std::span<const uint8_t> bytes) {
  WriteTag(ValueTag::Binary);
  WriteRawI32(static_cast<int32_t>(bytes.size()));
  WriteRawBytes(bytes);
}

void ObjectStreamWriter::WriteSet(std::span<const std::string_view> names) {
  WriteTag(ValueTag::Set);
  // Names stand one after another without tags or a count. An empty name would write the same zero
  // byte that ends the set, so names must not be empty.
  for (auto name : names) WriteShortString(name);
  WriteRawU8(0);
}

void ObjectStreamWriter::WriteExtended(std::span<const uint8_t, 10> bytes) {
  WriteTag(ValueTag::Extended);
  WriteRawBytes(bytes);
}

void ObjectStreamWriter::WriteSingle(float value) {
  WriteTag(ValueTag::Single);
  // The float's bit pattern is stored, not its value converted to an integer.
  WriteRawI32(std::bit_cast<int32_t>(value));
}

void ObjectStreamWriter::WriteCurrency(int64_t tenThousandths) {
  WriteTag(ValueTag::Currency);
  WriteRawI64(tenThousandths);
}

void ObjectStreamWriter::WriteDate(double value) {
  WriteTag(ValueTag::Date);
  WriteRawI64(std::bit_cast<int64_t>(value));
}

void ObjectStreamWriter::WritePicture(const Picture& picture, std::string_view property) {
  // Written in place rather than built as a block first: the data is most of an album's bytes.
  constexpr std::string_view kJpegClass = "TJPEGImage";
  WriteTag(ValueTag::Binary);
  if (picture.IsEmpty()) {
    // The block is one byte long: the zero length byte of the empty class name.
    WriteRawI32(1);
    WriteShortString("");
    return;
  }
  const size_t size = picture.StoredBytes();
  // Keeps the outer block length within int32_t. The parts around the data take 1 + 10 + 4 = 15
  // bytes, so the largest picture is INT32_MAX - 15 bytes.
  if (size > static_cast<size_t>(INT32_MAX) - 1 - kJpegClass.size() - 4)
    throw std::length_error("a picture of " + std::to_string(size) +
                            " bytes does not fit in an object stream");
  // The outer length covers the class name, the inner length and the data: for a picture of 1000
  // bytes it is 1015, and the inner length is 1000.
  WriteRawI32(static_cast<int32_t>(1 + kJpegClass.size() + 4 + size));
  WriteShortString(kJpegClass);
  WriteRawI32(static_cast<int32_t>(size));
  if (picture.IsUnread()) {
    // Both lengths above already count the absent data, so filling the gap needs no change to
    // them. `at` is an offset in the shortened buffer: with several gaps, each insertion moves the
    // later places by its size.
    gaps_.push_back(PictureGap{std::string(property), bytes_.size(), size});
    return;
  }
  WriteRawBytes(picture.Compressed());
}

// The value must hold the type that belongs to def.kind, otherwise std::get throws.
void ObjectStreamWriter::WriteValue(const PropertyDef& def, const PropertyValue& value) {
  switch (def.kind) {
    case PropertyKind::Integer: {
      const int32_t number = std::get<int32_t>(value);
      // A number that has a name in the table is stored by that name, any other as a plain
      // integer.
      if (auto name = FindIdentName(def.idents, number)) return WriteIdent(*name);
      return WriteInteger(number);
    }
    case PropertyKind::Boolean:
      return WriteBoolean(std::get<bool>(value));
    case PropertyKind::Enum: {
      const auto name = FindIdentName(def.idents, std::get<int32_t>(value));
      if (!name) throw std::logic_error("property " + def.name + " holds a value that has no name");
      return WriteIdent(*name);
    }
    case PropertyKind::Set: {
      const int32_t mask = std::get<int32_t>(value);
      std::vector<std::string_view> names;
      for (const Ident& ident : def.idents) {
        // An ident's value is a bit number: mask 5 selects the idents with values 0 and 2. The
        // range test comes first because shifting by 32 or more is undefined. Names follow the
        // table's order, not the bits'.
        if (ident.value >= 0 && ident.value < 32 && (mask & (int32_t{1} << ident.value)))
          names.push_back(ident.name);
      }
      return WriteSet(names);
    }
    case PropertyKind::Text:
      return WriteText(std::get<std::string>(value), def.textForm);
    case PropertyKind::Lines:
      BeginList();
      // The tag is chosen line by line, so one list may mix 8-bit and Unicode strings.
      for (const auto& line : std::get<std::vector<std::string>>(value)) WriteText(line, def.textForm);
      return EndList();
    case PropertyKind::Picture:
      return WritePicture(std::get<Picture>(value), def.name);
    case PropertyKind::Bytes:
      return WriteBinary(std::get<std::vector<uint8_t>>(value));
    case PropertyKind::Any:
      // Writes no value at all, which is why WriteObject skips this kind before it writes the
      // property name.
      return;
  }
}

void ObjectStreamWriter::WriteObject(const StreamObject& object) {
  WriteSignature();
  WriteShortString(object.ClassName());
  WriteShortString(object.Name);
  for (const PropertyDef& def : object.Properties().Defs()) {
    if (!def.get || def.kind == PropertyKind::Any) continue;
    const PropertyValue value = def.get(object);
    // Only a property with a stream default can be left out; one without is written whatever its
    // value.
    if (def.streamDefault && SamePropertyValue(value, *def.streamDefault)) continue;
    WritePropertyName(def.name);
    WriteValue(def, value);
  }
  // A zero where the next property name's length would stand ends the properties. The second zero
  // ends an empty list of children.
  EndList();  // properties
  EndList();  // children
}

std::vector<uint8_t> WriteObjectStream(const StreamObject& object) {
  ObjectStreamWriter writer;
  writer.WriteObject(object);
  // With a gap, the stream would declare more picture bytes than it contains.
  if (!writer.Gaps().empty()) throw gfx::JpegError("the picture's data was not read");
  return writer.Take();
}

std::vector<uint8_t> WriteObjectStream(const StreamObject& object, std::vector<PictureGap>& gaps) {
  ObjectStreamWriter writer;
  writer.WriteObject(object);
  // Entries already in `gaps` stay, and the new offsets count from the start of this stream alone.
  gaps.insert(gaps.end(), writer.Gaps().begin(), writer.Gaps().end());
  return writer.Take();
}

}  // namespace album
