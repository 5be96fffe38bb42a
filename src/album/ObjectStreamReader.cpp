/*
 * Parses a "TPF0" object stream into a StreamObject whose property table decides what is accepted.
 * A property is read in two steps: ReadValue consumes the whole value by its tag, then Convert
 * checks it against the property's kind and the property's setter stores it. Byte blocks are first
 * noted only by position and length, so a picture can be copied or merely skimmed for its size.
 * The public functions differ in where the bytes come from and how pictures are taken; all of them
 * call Loaded() last, so an object whose stream fails never gets that call.
 */
#include "album/ObjectStreamReader.h"

#include <cstring>

#include "album/AlbumError.h"
#include "album/AlbumSource.h"
#include "album/ByteReader.h"
#include "album/CodePage.h"
#include "album/Limits.h"
#include "album/ValueTag.h"
#include "gfx/JpegFrame.h"

namespace album {
namespace {

// A value as stored, before it is matched with the property it is read into. Every tag is read
// into one of these, so a value of any tag can be consumed whole.
struct RawValue {
  ValueTag tag = ValueTag::Null;
  int64_t integer = 0;             // tags 2, 3, 4, 19
  std::string text;                // tags 6, 7, 12, 20 (bytes as stored)
  std::u16string wide;             // tag 18
  size_t bytesOffset = 0;          // tag 10: where its bytes start in the stream
  size_t bytesLength = 0;          // and how many there are
  std::vector<std::string> names;  // tag 11
  // std::vector may be declared with the still incomplete RawValue, which lets a list hold further
  // values of its own kind.
  std::vector<RawValue> items;     // tag 1
};

// Takes the raw byte, so a peeked byte can be tested before it is known to be a tag. Tag 19 is
// left out: child positions and order numbers are not accepted in 64 bits.
bool IsIntegerTag(uint8_t tag) {
  return tag == 2 || tag == 3 || tag == 4;
}

// How the bytes of pictures are taken: copied into the model, or skipped with only the frame
// header read.
enum class PictureBytes { Copy, Skip };

class StreamParser {
 public:
  // The parser owns its reader but only borrows `skipped`, which must outlive it; null means the
  // caller does not want the picture positions.
  StreamParser(ByteReader in, PictureBytes pictures, SkippedPictures* skipped = nullptr)
      : in_(std::move(in)), pictures_(pictures), skipped_(skipped) {}

  // The steps follow the stream's layout and must stay in this order, as each starts where the
  // last one stopped. Properties are set as they are read, so a failure midway leaves the earlier
  // ones in the object.
  void ReadInto(StreamObject& object, const NameSet& takenNames) {
    ReadSignature();
    ReadPrefix();
    in_.ReadShortString();  // the class name: the object's class was chosen by its creator
    ReadObjectName(object, takenNames);
    while (in_.PeekU8() != 0) ReadProperty(object);
    // The loop only peeked at the closing zero; it has to be consumed here, or ReadChildren would
    // take it for the end of the child list.
    in_.ReadU8();
    ReadChildren(0);
  }

 private:
  void ReadSignature() {
    // The length test comes first so that a stream of under four bytes gives this same error and
    // ReadSpan is not called.
    if (in_.Remaining() < 4 || std::memcmp(in_.ReadSpan(4).data(), "TPF0", 4) != 0) {
      throw AlbumError(in_.WhereAt(0), "Invalid stream format");
    }
  }

  // An optional byte F0..FF; with its flag 2 (child position) an integer follows.
  void ReadPrefix() {
    // Only peeked at, because without a prefix this byte is the length of the class name and must
    // be left for ReadShortString. 0x0A is left alone; 0xF2 is consumed, and since its bit 0x02 is
    // set an integer is read and dropped.
    const uint8_t first = in_.PeekU8();
    if (first < 0xF0) return;
    in_.ReadU8();
    if (first & 0x02) {
      const uint8_t tag = in_.ReadU8();
      if (!IsIntegerTag(tag))
        in_.Fail("the child position after the prefix is not an integer (tag " + std::to_string(tag) + ")");
      ReadIntegerPayload(static_cast<ValueTag>(tag));
    }
  }

  // An empty name is allowed and skips both tests. takenNames is only consulted here; adding the
  // new name to it is up to the caller.
  void ReadObjectName(StreamObject& object, const NameSet& takenNames) {
    const std::string name = in_.ReadShortString();
    if (!name.empty() && !IsIdentifier(name))
      in_.Fail("the object name \"" + name + "\" is not an identifier");
    if (!name.empty() && takenNames.contains(name))
      in_.Fail("the object name \"" + name + "\" is already taken");
    object.Name = name;
  }

  void ReadProperty(StreamObject& object) {
    // Both offsets are noted before reading, so that an error points at the start of the name or
    // value and not past it.
    const size_t nameOffset = in_.Position();
    const std::string name = in_.ReadShortString();
    const PropertyDef* def = object.Properties().Find(name);
    if (def == nullptr) {
      throw AlbumError(WhereAt(nameOffset),
                       std::string(object.ClassName()) + " has no property \"" + name + "\"");
    }
    const size_t valueOffset = in_.Position();
    // The depth starts at 0 for a property of the main object and grows with lists and collection
    // items inside the value.
    const RawValue raw = ReadValue(0);
    def->set(object, Convert(*def, raw, valueOffset));
  }

  // Child objects belong to no model: they are read past whole.
  void ReadChildren(int depth) {
    while (in_.PeekU8() != 0) {
      // The main object's children are level 1, so 16 levels pass and a child at level 17 fails.
      if (depth + 1 > kMaxStreamNesting) in_.Fail("child objects nested too deeply");
      ReadPrefix();
      in_.ReadShortString();
      in_.ReadShortString();
      // The child's level is passed on as the starting depth of its values, so nested children and
      // nested values share one bound on recursion.
      SkipProperties(depth + 1);
      ReadChildren(depth + 1);
    }
    in_.ReadU8();
  }

  void SkipProperties(int depth) {
    while (in_.PeekU8() != 0) {
      if (in_.ReadShortString().empty()) in_.Fail("empty property name");
      // The value is built and dropped: values carry no common length field, so reading by tag is
      // the only way to find where the next name starts.
      ReadValue(depth);
    }
    in_.ReadU8();
  }

  // The default branch stands for Int64. Callers must pass one of the four integer tags, since
  // another tag would consume eight bytes here.
  int64_t ReadIntegerPayload(ValueTag tag) {
    switch (tag) {
      case ValueTag::Int8:
        return in_.ReadI8();
      case ValueTag::Int16:
        return in_.ReadI16();
      case ValueTag::Int32:
        return in_.ReadI32();
      default:
        return in_.ReadI64();
    }
  }

  size_t ReadLength32(const char* what) {
    const int32_t length = in_.ReadI32();
    // Must come before the cast: -1 as a size_t would be an enormous length.
    if (length < 0) in_.Fail(std::string(what) + " has a negative length " + std::to_string(length));
    return static_cast<size_t>(length);
  }

  // Leaves the reader just past the value, including the closing zero of a list, set or
  // collection, which is what lets callers read the next name straight away.
  RawValue ReadValue(int depth) {
    if (depth > kMaxStreamNesting) in_.Fail("values nested too deeply");
    RawValue value;
    const uint8_t tag = in_.ReadU8();
    // Tested before the cast, as the switch below has no default branch. The position is already
    // past the tag, hence the minus one in the error.
    if (tag > kLastValueTag) {
      throw AlbumError(WhereAt(in_.Position() - 1), "unknown value tag " + std::to_string(tag));
    }
    value.tag = static_cast<ValueTag>(tag);
    switch (value.tag) {
      case ValueTag::Null:
      case ValueTag::False:
      case ValueTag::True:
      case ValueTag::Nil:
        break;
      case ValueTag::List:
        while (in_.PeekU8() != 0) value.items.push_back(ReadValue(depth + 1));
        in_.ReadU8();
        break;
      case ValueTag::Int8:
      case ValueTag::Int16:
      case ValueTag::Int32:
      case ValueTag::Int64:
        value.integer = ReadIntegerPayload(value.tag);
        break;
      // Only the widths of real numbers and dates matter: no property kind uses their values, and
      // a property of kind Any accepts them but drops them.
      case ValueTag::Extended:
        in_.Skip(10);
        break;
      case ValueTag::Single:
        in_.Skip(4);
        break;
      case ValueTag::Currency:
      case ValueTag::Date:
        in_.Skip(8);
        break;
      case ValueTag::String:
      case ValueTag::Ident:
        value.text = in_.ReadShortString();
        break;
      case ValueTag::LString:
      case ValueTag::Utf8String: {
        const auto span = in_.ReadSpan(ReadLength32("the text"));
        value.text.assign(reinterpret_cast<const char*>(span.data()), span.size());
        break;
      }
      case ValueTag::WString: {
        const size_t units = ReadLength32("the wide text");
        // Tested before resize, so a count of two billion in a short stream fails without
        // reserving gigabytes. Dividing the remaining bytes also avoids doubling the count: 101
        // bytes left allow at most 50 units.
        if (units > in_.Remaining() / 2)
          in_.Fail("data ends early (a wide text of " + std::to_string(units) + " units)");
        value.wide.resize(units);
        for (char16_t& unit : value.wide) unit = static_cast<char16_t>(in_.ReadU16());
        break;
      }
      case ValueTag::Binary: {
        value.bytesLength = ReadLength32("the byte block");
        value.bytesOffset = in_.Position();
        in_.Skip(value.bytesLength);  // read when the property takes it
        break;
      }
      case ValueTag::Set:
        // The empty name that ends the set takes its zero byte with it, so no further byte is read
        // as it is for a list.
        for (std::string name = in_.ReadShortString(); !name.empty(); name = in_.ReadShortString()) {
          value.names.push_back(std::move(name));
        }
        break;
      case ValueTag::Collection:
        SkipCollection(depth);
        break;
    }
    return value;
  }

  // Items: an optional order number (tag 2, 3 or 4), tag 1, the item's properties, a zero byte.
  void SkipCollection(int depth) {
    while (in_.PeekU8() != 0) {
      // The order number is optional, so the byte is peeked at: if it is already the list tag, it
      // must stay for the read below.
      if (IsIntegerTag(in_.PeekU8())) ReadIntegerPayload(static_cast<ValueTag>(in_.ReadU8()));
      const uint8_t tag = in_.ReadU8();
      if (tag != static_cast<uint8_t>(ValueTag::List))
        in_.Fail("a collection item does not start with a list tag");
      // Despite the list tag, an item holds name and value pairs, not bare values, so ReadValue
      // cannot be used for it. SkipProperties also consumes the item's closing zero.
      SkipProperties(depth + 1);
    }
    in_.ReadU8();
  }

  std::string WhereAt(size_t offset) const { return in_.WhereAt(offset); }

  // Being noreturn, it can end a branch of TextOf or Convert that has no value to return.
  [[noreturn]] void Unsuitable(const PropertyDef& def, const RawValue& raw, size_t offset) const {
    throw AlbumError(WhereAt(offset), "property \"" + def.name + "\" cannot take a value of tag " +
                                          std::to_string(static_cast<int>(raw.tag)));
  }

  // Gives all text to the model in one encoding: tags String and LString pass their bytes
  // unchanged, while UTF-8 and UTF-16 text is converted to code page 936.
  std::string TextOf(const PropertyDef& def, const RawValue& raw, size_t offset) const {
    switch (raw.tag) {
      case ValueTag::String:
      case ValueTag::LString:
        return raw.text;
      case ValueTag::Utf8String:
        return Cp936FromUtf8(raw.text);
      case ValueTag::WString:
        return Cp936FromUtf16(raw.wide);
      default:
        Unsuitable(def, raw, offset);
    }
  }

  int32_t IdentValue(const PropertyDef& def, std::string_view name, size_t offset) const {
    const auto value = FindIdentValue(def.idents, name);
    if (!value) {
      throw AlbumError(WhereAt(offset),
                       "\"" + std::string(name) + "\" is not a value of property \"" + def.name + "\"");
    }
    return *value;
  }

  PropertyValue Convert(const PropertyDef& def, const RawValue& raw, size_t offset) const {
    switch (def.kind) {
      case PropertyKind::Integer:
        // An integer property with a name table takes either form: with the colour table, the
        // identifier clRed and the number 255 give the same value.
        if (raw.tag == ValueTag::Ident && !def.idents.empty()) return IdentValue(def, raw.text, offset);
        if (raw.tag != ValueTag::Int8 && raw.tag != ValueTag::Int16 && raw.tag != ValueTag::Int32 &&
            raw.tag != ValueTag::Int64) {
          Unsuitable(def, raw, offset);
        }
        // Only an Int64 value can fail this. The width it was stored in does not matter: 255 in
        // eight bytes is accepted, 3000000000 is not.
        if (raw.integer < INT32_MIN || raw.integer > INT32_MAX) {
          throw AlbumError(WhereAt(offset),
                           std::to_string(raw.integer) + " is too large for property \"" + def.name + "\"");
        }
        return static_cast<int32_t>(raw.integer);
      case PropertyKind::Boolean:
        if (raw.tag != ValueTag::False && raw.tag != ValueTag::True) Unsuitable(def, raw, offset);
        return raw.tag == ValueTag::True;
      case PropertyKind::Enum:
        if (raw.tag != ValueTag::Ident) Unsuitable(def, raw, offset);
        return IdentValue(def, raw.text, offset);
      case PropertyKind::Set: {
        if (raw.tag != ValueTag::Set) Unsuitable(def, raw, offset);
        int32_t mask = 0;
        // An identifier's value is its bit number, not its mask: names with values 0 and 2 give 1
        // | 4 = 5. A repeated name changes nothing, and an empty set gives 0.
        for (const auto& name : raw.names) mask |= int32_t{1} << IdentValue(def, name, offset);
        return mask;
      }
      case PropertyKind::Text:
        return TextOf(def, raw, offset);
      case PropertyKind::Lines: {
        if (raw.tag != ValueTag::List) Unsuitable(def, raw, offset);
        std::vector<std::string> lines;
        // Lines are converted one by one, so a list may mix text tags; an item that is not text
        // fails with the offset of the whole list.
        for (const auto& item : raw.items) lines.push_back(TextOf(def, item, offset));
        return lines;
      }
      case PropertyKind::Picture:
        if (raw.tag != ValueTag::Binary) Unsuitable(def, raw, offset);
        return ReadPicture(def, raw);
      case PropertyKind::Bytes:
        if (raw.tag != ValueTag::Binary) Unsuitable(def, raw, offset);
        return BinaryBlock(def, raw).ReadBytes(raw.bytesLength);
      case PropertyKind::Any:
        // The value was already read past by ReadValue, so the setter gets an empty value whatever
        // the tag was.
        return std::monostate{};
    }
    Unsuitable(def, raw, offset);
  }

  // Opens a separate reader on a block that ReadValue has already skipped, so the main reader
  // keeps its place at the next property. The property's name is added to the context for error
  // messages.
  ByteReader BinaryBlock(const PropertyDef& def, const RawValue& raw) const {
    return in_.Part(raw.bytesOffset, raw.bytesLength, in_.Context() + ", property \"" + def.name + "\"");
  }

  // The byte block of a picture: the picture class name, then the class's own data. Only JPEG
  // pictures are known; any other class leaves the picture empty. Whatever the bytes say, the
  // block's own length bounds what is read.
  Picture ReadPicture(const PropertyDef& def, const RawValue& raw) const {
    // A property stored twice ends with its later value, which may hold no JPEG data.
    if (skipped_ != nullptr) skipped_->erase(def.name);
    ByteReader block = BinaryBlock(def, raw);
    // A block of no bytes is an empty picture, not an error; without this test, reading the class
    // name would start at the block's end.
    if (block.AtEnd()) return Picture();
    const std::string className = block.ReadShortString();
    if (!EqualsIgnoreCase(className, "TJPEGImage")) return Picture();
    const int32_t length = block.ReadI32();
    if (length < 0) block.Fail("the JPEG data has a negative length " + std::to_string(length));
    if (pictures_ == PictureBytes::Copy) return Picture(block.ReadBytes(static_cast<size_t>(length)));
    // Taken before SkimPicture moves the block past the data. For a block based at 1000 it is
    // 1015: one length byte, the ten letters of the class name and the four-byte length come
    // first.
    const int64_t at = block.BaseOffset() + static_cast<int64_t>(block.Position());
    Picture picture = SkimPicture(block, static_cast<size_t>(length));  // raises unless inside the block
    // Recorded only after the skim has succeeded, so the map holds no range that runs out of its
    // block.
    if (skipped_ != nullptr) (*skipped_)[def.name] = ByteRange{at, length};
    return picture;
  }

  // Only the frame header is read; a picture whose header cannot be read keeps the reason, as a
  // picture in memory raises it when its size is asked for.
  static Picture SkimPicture(ByteReader& block, size_t length) {
    ByteReader jpeg = block.Part(block.Position(), length, block.Context() + ", JPEG data");
    block.Skip(length);
    // The frame header walk reads forwards only, so one reader (one window) serves it.
    const auto read = [&jpeg](size_t offset, std::span<uint8_t> out) {
      // A request behind the current position reopens the data from its start with the same end:
      // at 600 with 400 left, the new part is again 0 to 1000. The subtraction below therefore
      // cannot wrap.
      if (offset < jpeg.Position()) jpeg = jpeg.Part(0, jpeg.Position() + jpeg.Remaining(), jpeg.Context());
      jpeg.Skip(offset - jpeg.Position());
      const auto bytes = jpeg.ReadSpan(out.size());
      std::copy(bytes.begin(), bytes.end(), out.begin());
    };
    try {
      return Picture::Unread(length, gfx::ReadJpegFrameSize(read, length));
    } catch (const gfx::JpegError& e) {
      // A damaged JPEG header thus does not stop the rest of the object from being read.
      return Picture::Unread(length, {}, e.what());
    }
  }

  ByteReader in_;
  PictureBytes pictures_;
  SkippedPictures* skipped_;
};

}  // namespace

// Accepts ASCII letters, digits and underscores, with no digit first: "Label_1" passes, "1Label"
// and the empty string do not.
bool IsIdentifier(std::string_view name) {
  auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (name.empty() || !isLetter(name[0])) return false;
  for (char c : name) {
    if (!isLetter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

void ReadObjectStream(std::span<const uint8_t> bytes, StreamObject& object, const NameSet& takenNames,
                      const std::string& context) {
  StreamParser(ByteReader(bytes, context), PictureBytes::Copy).ReadInto(object, takenNames);
  object.Loaded();
}

void SkimObjectStream(const AlbumSource& source, int64_t offset, int64_t size, StreamObject& object,
                      const NameSet& takenNames, const std::string& context) {
  // No map is passed, so the positions of pictures are not reported; the pictures keep their
  // length and frame size.
  StreamParser(ByteReader(source, offset, size, context), PictureBytes::Skip).ReadInto(object, takenNames);
  object.Loaded();
}

void SkimObjectStream(std::span<const uint8_t> bytes, StreamObject& object, const NameSet& takenNames,
                      const std::string& context, SkippedPictures& skipped) {
  // Cleared before parsing, so a map used for an earlier object keeps none of its entries, even if
  // this stream fails.
  skipped.clear();
  StreamParser(ByteReader(bytes, context), PictureBytes::Skip, &skipped).ReadInto(object, takenNames);
  object.Loaded();
}

}  // namespace album
