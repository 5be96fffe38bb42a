#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "album/Property.h"
#include "album/ValueTag.h"

namespace album {

// Where a stream leaves room for the data of a picture that was not read into memory
// (gfx::JpegPicture::Unread): `size` bytes belong in front of byte `at` of the written bytes.
// `property` is the picture's stored property name ("Picture.Data").
struct PictureGap {
  std::string property;
  size_t at = 0;
  size_t size = 0;
};

// Writes object streams. The low-level calls write any tag as it stands, so that tests can build
// unusual streams; WriteObject writes a whole object from its property table.
class ObjectStreamWriter {
 public:
  // Writes "TPF0".
  void WriteSignature();
  // A length byte and the bytes (at most 255).
  void WriteShortString(std::string_view text);
  void WriteTag(ValueTag tag);
  void WriteRawU8(uint8_t value);
  void WriteRawI16(int16_t value);
  void WriteRawI32(int32_t value);
  void WriteRawI64(int64_t value);
  void WriteRawBytes(std::span<const uint8_t> bytes);

  // Property name (a short string); the value follows.
  void WritePropertyName(std::string_view name) { WriteShortString(name); }
  // An integer with the smallest of the tags 2, 3, 4.
  void WriteInteger(int32_t value);
  void WriteInt64(int64_t value);                   // tag 19
  void WriteBoolean(bool value);                    // tag 8 or 9
  void WriteIdent(std::string_view name);           // tag 7
  void WriteString(std::string_view bytes);         // tag 6 (up to 255 bytes) or 12
  void WriteLongString(std::string_view bytes);     // tag 12
  void WriteUtf8String(std::string_view utf8);      // tag 20
  void WriteWideString(std::u16string_view utf16);  // tag 18
  // A code-page-936 text: tag 6/12 when ASCII (or when the bytes are not valid code page 936),
  // else UTF-8 (20) or UTF-16 (18) per `form`.
  void WriteText(std::string_view cp936, TextForm form);
  void WriteBinary(std::span<const uint8_t> bytes);           // tag 10
  void WriteSet(std::span<const std::string_view> names);     // tag 11
  void WriteExtended(std::span<const uint8_t, 10> bytes);     // tag 5
  void WriteSingle(float value);                              // tag 15
  void WriteCurrency(int64_t tenThousandths);                 // tag 16
  void WriteDate(double value);                               // tag 17
  void BeginList() { WriteTag(ValueTag::List); }              // values follow, then EndList
  void BeginCollection() { WriteTag(ValueTag::Collection); }  // items: BeginList, properties, EndList
  void EndList() { WriteRawU8(0); }  // ends a list, set, collection, properties or children
  // The byte block of "Picture.Data" (tag 10 included): class name, then for a JPEG its length
  // and bytes; an empty picture writes an empty class name. The data of an unread picture is
  // left out and its place noted in Gaps(), under `property`.
  void WritePicture(const Picture& picture, std::string_view property = {});

  // Writes the whole stream of `object`: signature, class name, object name, every property of
  // its table whose value differs from the stream default (or has none), the two end bytes.
  void WriteObject(const StreamObject& object);

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }
  const std::vector<PictureGap>& Gaps() const { return gaps_; }

 private:
  void WriteValue(const PropertyDef& def, const PropertyValue& value);
  std::vector<uint8_t> bytes_;
  std::vector<PictureGap> gaps_;
};

// The object stream of `object`, written as above. Raises gfx::JpegError for a picture whose
// data was not read.
std::vector<uint8_t> WriteObjectStream(const StreamObject& object);
// The same with the data of unread pictures left out: their places are added to `gaps`, for the
// caller to fill from where the data lies.
std::vector<uint8_t> WriteObjectStream(const StreamObject& object, std::vector<PictureGap>& gaps);

}  // namespace album
