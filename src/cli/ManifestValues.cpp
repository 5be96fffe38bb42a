/*
 * Converts album values to JSON and back, in pairs of functions that mirror each other: texts,
 * settings, page kinds and the properties of a page object. On the way out, PropertiesToJson walks
 * an object's property table, drops values equal to the stream default and hands the rest to
 * ValueToJson, which chooses a form by property kind. On the way in, PropertyFromJson finds the
 * definition by key, checks and converts the value by the same kinds, and calls the setter last.
 * Picture and byte data go through the ManifestFiles callbacks, so the JSON carries what those
 * return. Refused input raises ManifestError with the path of the entry, which callers extend as
 * they descend.
 */
#include "cli/ManifestValues.h"

#include <cstdio>

#include "album/CodePage.h"
#include "album/Identifiers.h"
#include "album/Limits.h"
#include "album/PageImage.h"
#include "cli/AlbumParts.h"
#include "transitions/StyleTable.h"

namespace cli {
namespace {

using album::PropertyDef;
using album::PropertyKind;

// Gives two lowercase digits per byte, so FromHex can reverse it exactly. Iterating as unsigned
// char matters: a byte such as 0xB0 held in a signed char would be negative, and c >> 4 would
// index before the digit table.
std::string Hex(std::string_view bytes) {
  static const char* const kDigits = "0123456789abcdef";
  std::string text;
  for (unsigned char c : bytes) {
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  }
  return text;
}

// Returns 0 to 15 for a digit of either case, or -1, which callers must test before using the
// result.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes pairs of digits, high half first: "b0" gives 11 * 16 + 0 = 176. An empty string gives no
// bytes. The length check comes first because the loop reads hex[i + 1] without a bound check of
// its own.
std::string FromHex(const std::string& hex, const std::string& field) {
  std::string bytes;
  if (hex.size() % 2 != 0) throw ManifestError(field, "an odd number of hexadecimal digits");
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
    if (high < 0 || low < 0) throw ManifestError(field, "\"" + hex + "\" is not hexadecimal digits");
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

// Joins the identifiers for error messages, in table order; an empty table gives an empty string.
std::string Names(std::span<const album::Ident> idents) {
  std::string text;
  for (const auto& ident : idents) text += (text.empty() ? "" : ", ") + std::string(ident.name);
  return text;
}

// Colours have no kind of their own: a property counts as one when its identifier table is the
// very array ColourIdents() returns. The test compares addresses, so a copy of that table with
// equal contents would not be recognised.
bool IsColour(const PropertyDef& def) {
  return !def.idents.empty() && def.idents.data() == album::ColourIdents().data();
}

// The name a picture property has in a manifest: its stored name without ".Data".
std::string ManifestKey(const PropertyDef& def) {
  constexpr std::string_view kData = ".Data";
  if (def.kind == PropertyKind::Picture && def.name.ends_with(kData))
    return def.name.substr(0, def.name.size() - kData.size());
  return def.name;
}

// Tries three forms in order: an identifier, then "#RRGGBB" for colours, then the bare number. A
// colour outside 0 to 0xFFFFFF that has no identifier, such as a negative one, stays a number,
// because six digits could not hold it.
Json IntegerToJson(const PropertyDef& def, int32_t value) {
  if (auto name = album::FindIdentName(def.idents, value)) return std::string(*name);
  if (IsColour(def) && value >= 0 && value <= 0xFFFFFF) {
    // Room for '#', six digits and the terminating zero. Red sits in the lowest byte, so the bytes
    // are printed from low to high: 0x123456 becomes "#563412".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF,
                  (value >> 16) & 0xFF);
    return std::string(text);
  }
  return value;
}

Json ValueToJson(const PropertyDef& def, const album::PropertyValue& value, const ManifestFiles& files) {
  switch (def.kind) {
    case PropertyKind::Integer:
      return IntegerToJson(def, std::get<int32_t>(value));
    case PropertyKind::Boolean:
      return std::get<bool>(value);
    case PropertyKind::Enum:
      return IntegerToJson(def, std::get<int32_t>(value));
    // The value is a bit mask in which an identifier's value is its bit number. With identifiers
    // at 0 and 2, a mask of 5 lists both, in table order rather than in any stored order. The
    // range test keeps the shift within the 32 bits of the mask.
    case PropertyKind::Set: {
      Json names = Json::array();
      for (const auto& ident : def.idents)
        if (ident.value >= 0 && ident.value < 32 && (std::get<int32_t>(value) & (int32_t{1} << ident.value)))
          names.push_back(std::string(ident.name));
      return names;
    }
    case PropertyKind::Text:
      return TextToJson(std::get<std::string>(value));
    case PropertyKind::Lines: {
      Json lines = Json::array();
      for (const auto& line : std::get<std::vector<std::string>>(value)) lines.push_back(TextToJson(line));
      return lines;
    }
    case PropertyKind::Picture: {
      const auto& picture = std::get<album::Picture>(value);
      // Emptiness is settled first, so neither save callback is asked to store an empty picture;
      // null is what PropertyFromJson turns back into one.
      if (picture.IsEmpty()) return nullptr;
      // An unread picture has no bytes to pass on here, so the callback gets the full stored name,
      // with ".Data", to find them by.
      if (picture.IsUnread()) return files.SaveUnread(ManifestKey(def), def.name);
      return files.Save(ManifestKey(def), picture.Compressed());
    }
    case PropertyKind::Bytes:
      return files.Save(def.name, std::get<std::vector<uint8_t>>(value));
    case PropertyKind::Any:
      break;
  }
  return nullptr;
}

// Reached once the colour identifiers have been tried, hence the wording of the error.
int32_t ColourFromText(const std::string& text, const std::string& field) {
  if (text.size() == 7 && text[0] == '#') {
    // The length test above leaves exactly six digits, so FromHex either raises an error or
    // returns three bytes, and the indexes 0 to 2 below exist.
    const std::string bytes = FromHex(text.substr(1), field);
    return album::RgbColour(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                            static_cast<uint8_t>(bytes[2]));
  }
  throw ManifestError(field, "\"" + text + "\" is neither a colour name nor #RRGGBB");
}

// Accepts a number for every integer property, and a string where it can be resolved: first as an
// identifier of the property, then as a transition style or a colour. The last two errors differ
// so that the user sees the permitted names when there are some.
int32_t IntegerValueFromJson(const PropertyDef& def, const album::StreamObject& object, const Json& value,
                             const std::string& field) {
  // The property name alone does not decide: a "Style" on an object that is not a TPageImage is
  // treated as an ordinary integer.
  const bool isStyle = def.name == "Style" && dynamic_cast<const album::TPageImage*>(&object) != nullptr;
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (auto named = album::FindIdentValue(def.idents, text)) return *named;
    if (isStyle) {
      if (auto style = transitions::StyleByName(text)) return *style;
      throw ManifestError(field, "no transition style is named \"" + text + "\" (see `ebk styles`)");
    }
    if (IsColour(def)) return ColourFromText(text, field);
    if (!def.idents.empty())
      throw ManifestError(field, "\"" + text + "\" is not a number nor one of " + Names(def.idents));
    throw ManifestError(field, "expected a number, got \"" + text + "\"");
  }
  // Style numbers are held to the range up to kMaxStyle, while other integers may take any 32-bit
  // value.
  if (isStyle) return IntegerFromJson(value, field, 0, album::kMaxStyle);
  return IntegerFromJson(value, field);
}

// Looks up a manifest key, undoing the shortening done by ManifestKey. The result may be null, and
// it points into the object's property table.
const PropertyDef* FindDef(const album::StreamObject& object, const std::string& key) {
  const auto& table = object.Properties();
  const PropertyDef* def = table.Find(key);
  // A property stored under exactly this name wins unless it is a picture, so a plain property is
  // not hidden by a picture called key + ".Data".
  if (def != nullptr && def->kind != PropertyKind::Picture) return def;
  const PropertyDef* picture = table.Find(key + ".Data");
  if (picture != nullptr && picture->kind == PropertyKind::Picture) return picture;
  // Either nothing was found, or the key was already a picture's full stored name: "Picture.Data"
  // finds no "Picture.Data.Data" and so is accepted as it stands.
  return def;
}

}  // namespace

// Decides by converting there and back: plain text is used only when the original bytes return
// unchanged. Otherwise the bytes themselves are kept as hexadecimal, which lets extracting and
// packing preserve them.
Json TextToJson(const std::string& cp936) {
  const std::string utf8 = album::Utf8FromCp936(cp936);
  if (album::Cp936FromUtf8(utf8) == cp936) return utf8;
  return Json{{"cp936", Hex(cp936)}};
}

std::string TextFromJson(const Json& value, const std::string& field) {
  // Only an object with this single string member counts as raw bytes; any other object falls
  // through to the "expected a text" error. The decoded bytes are returned as they are, without a
  // code page check.
  if (value.is_object() && value.size() == 1 && value.contains("cp936") && value["cp936"].is_string())
    return FromHex(value["cp936"].get<std::string>(), field + ".cp936");
  if (!value.is_string()) throw ManifestError(field, "expected a text, got " + value.dump());
  const std::string utf8 = value.get<std::string>();
  const std::string cp936 = album::Cp936FromUtf8(utf8);
  // The conversion is checked by reversing it, so a character that was replaced or dropped raises
  // an error instead of changing the text silently.
  if (album::Utf8FromCp936(cp936) != utf8)
    throw ManifestError(field,
                        "\"" + utf8 + "\" holds characters that the album's code page (936) cannot store");
  return cp936;
}

// The cast at the end loses nothing only because of the range check, so callers must pass bounds
// that lie within int32_t. A number written with a fraction, such as 5.0, is refused even when it
// is whole.
int32_t IntegerFromJson(const Json& value, const std::string& field, int64_t low, int64_t high) {
  if (!value.is_number_integer()) throw ManifestError(field, "expected a whole number, got " + value.dump());
  // The library also reports unsigned numbers as integers. They are recognised first because
  // reading one above INT64_MAX as int64_t could make it look negative.
  const bool negative = value.is_number_unsigned() ? false : value.get<int64_t>() < 0;
  // Larger unsigned numbers are clamped to INT64_MAX, which is still above any 32-bit bound. So
  // 18446744073709551615 is refused rather than wrapping to -1, though the message then shows the
  // clamped number.
  const int64_t number = negative
                             ? value.get<int64_t>()
                             : static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX));
  if (number < low || number > high)
    throw ManifestError(
        field, std::to_string(number) + " is outside " + std::to_string(low) + " .. " + std::to_string(high));
  return static_cast<int32_t>(number);
}

// The reserved fields are written too, so that they survive a round trip. Both reserved lists are
// positional: their order must match the indexes SettingsFromJson reads.
Json SettingsToJson(const album::TAlbumSettings& s) {
  return Json{
      {"AutoTurn", s.AutoTurn},
      {"SlideInterval", s.SlideInterval},
      {"MarginTop", s.MarginTop},
      {"MarginBottom", s.MarginBottom},
      {"MarginLeft", s.MarginLeft},
      {"MarginRight", s.MarginRight},
      {"PageNumberPosition", s.PageNumberPosition},
      {"ShowPageTotal", s.ShowPageTotal},
      {"reserved", {s.Reserved0, s.Reserved4, s.Reserved8, s.Reserved12, s.Reserved14}},
      {"reservedTexts",
       {TextToJson(album::ShortText(s.ReservedText20)), TextToJson(album::ShortText(s.ReservedText292))}}};
}

album::TAlbumSettings SettingsFromJson(const Json& json, const std::string& field) {
  if (!json.is_object()) throw ManifestError(field, "expected an object of settings");
  album::TAlbumSettings s;
  // Keys may come in any order, and the path of each is built up front for the error messages.
  for (const auto& [key, value] : json.items()) {
    const std::string at = field + "." + key;
    if (key == "AutoTurn") {
      // The bounds are checked before narrowing; without them 256 would become 0.
      s.AutoTurn = static_cast<uint8_t>(IntegerFromJson(value, at, 0, 255));
    } else if (key == "SlideInterval") {
      s.SlideInterval = IntegerFromJson(value, at);
    } else if (key == "MarginTop") {
      s.MarginTop = IntegerFromJson(value, at);
    } else if (key == "MarginBottom") {
      s.MarginBottom = IntegerFromJson(value, at);
    } else if (key == "MarginLeft") {
      s.MarginLeft = IntegerFromJson(value, at);
    } else if (key == "MarginRight") {
      s.MarginRight = IntegerFromJson(value, at);
    } else if (key == "PageNumberPosition") {
      s.PageNumberPosition = IntegerFromJson(value, at);
    } else if (key == "ShowPageTotal") {
      s.ShowPageTotal = IntegerFromJson(value, at);
    } else if (key == "reserved") {
      // The exact length is required because the entries are known only by position, and the
      // indexes below rely on it.
      if (!value.is_array() || value.size() != 5)
        throw ManifestError(at, "expected five numbers (the reserved values at offsets 0, 4, 8, 12 and 14)");
      s.Reserved0 = IntegerFromJson(value[0], at + "[0]");
      s.Reserved4 = IntegerFromJson(value[1], at + "[1]");
      s.Reserved8 = IntegerFromJson(value[2], at + "[2]");
      s.Reserved12 = static_cast<uint8_t>(IntegerFromJson(value[3], at + "[3]", 0, 255));
      s.Reserved14 = static_cast<uint16_t>(IntegerFromJson(value[4], at + "[4]", 0, 65535));
    } else if (key == "reservedTexts") {
      if (!value.is_array() || value.size() != 2) throw ManifestError(at, "expected two texts");
      for (int i = 0; i < 2; ++i) {
        // The text is converted before it is measured, so the limit counts code page bytes, not
        // characters: 128 characters of two bytes each make 256 and are refused.
        const std::string text = TextFromJson(value[i], at + "[" + std::to_string(i) + "]");
        if (text.size() > 255) throw ManifestError(at, "a reserved text holds at most 255 bytes");
        (i == 0 ? s.ReservedText20 : s.ReservedText292) = album::MakeShortText(text);
      }
    } else {
      // Unknown keys are refused so that a misspelt setting is reported instead of leaving its
      // default in place unnoticed.
      throw ManifestError(at,
                          "unknown setting (known: AutoTurn, SlideInterval, MarginTop, MarginBottom, "
                          "MarginLeft, MarginRight, PageNumberPosition, ShowPageTotal, reserved, "
                          "reservedTexts)");
    }
  }
  return s;
}

// A property without a stream default is written whatever its value. Writing pictures and byte
// blocks calls the file callbacks, so this does more than fill in the entry.
void PropertiesToJson(const album::StreamObject& object, Json& entry, const ManifestFiles& files) {
  for (const PropertyDef& def : object.Properties().Defs()) {
    if (!def.get || def.kind == PropertyKind::Any) continue;
    const album::PropertyValue value = def.get(object);
    // A new object already holds the stream default, so only the other values need saying.
    if (def.streamDefault && album::SamePropertyValue(value, *def.streamDefault)) continue;
    entry[ManifestKey(def)] = ValueToJson(def, value, files);
  }
}

// Converts the value completely before touching the object, so an entry that fails conversion
// leaves the property as it was.
void PropertyFromJson(album::StreamObject& object, const std::string& key, const Json& value,
                      const std::string& field, const ManifestFiles& files) {
  const PropertyDef* def = FindDef(object, key);
  // A property without a setter is reported like one that does not exist.
  if (def == nullptr || !def->set)
    throw ManifestError(field, std::string(object.ClassName()) + " has no property \"" + key + "\"");
  album::PropertyValue converted;
  switch (def->kind) {
    case PropertyKind::Integer:
      converted = IntegerValueFromJson(*def, object, value, field);
      break;
    case PropertyKind::Boolean:
      if (!value.is_boolean()) throw ManifestError(field, "expected true or false, got " + value.dump());
      converted = value.get<bool>();
      break;
    case PropertyKind::Enum: {
      // The type is tested first because get<std::string> on another type would raise the
      // library's own exception, which does not name the field.
      const auto named =
          value.is_string() ? album::FindIdentValue(def->idents, value.get<std::string>()) : std::nullopt;
      if (!named) throw ManifestError(field, value.dump() + " is not one of " + Names(def->idents));
      converted = *named;
      break;
    }
    case PropertyKind::Set: {
      if (!value.is_array()) throw ManifestError(field, "expected a list of " + Names(def->idents));
      int32_t mask = 0;
      for (size_t i = 0; i < value.size(); ++i) {
        const auto named = value[i].is_string()
                               ? album::FindIdentValue(def->idents, value[i].get<std::string>())
                               : std::nullopt;
        if (!named)
          throw ManifestError(field + "[" + std::to_string(i) + "]",
                              value[i].dump() + " is not one of " + Names(def->idents));
        // Combining with "or" makes the order of the names irrelevant and a repeated name
        // harmless. Names with values 0 and 2 give 1 | 4 = 5, and an empty list gives 0.
        mask |= int32_t{1} << *named;
      }
      converted = mask;
      break;
    }
    case PropertyKind::Text:
      converted = TextFromJson(value, field);
      break;
    case PropertyKind::Lines: {
      std::vector<std::string> lines;
      if (!value.is_array()) throw ManifestError(field, "expected a list of lines");
      for (size_t i = 0; i < value.size(); ++i)
        lines.push_back(TextFromJson(value[i], field + "[" + std::to_string(i) + "]"));
      converted = std::move(lines);
      break;
    }
    case PropertyKind::Picture:
      converted = value.is_null() ? album::Picture() : files.LoadPicture(value, field, def->name);
      break;
    case PropertyKind::Bytes:
      // Null stands for an empty block. The false tells the callback that the file is not a
      // picture, so its bytes are wanted as they are.
      converted = value.is_null() ? std::vector<uint8_t>() : files.Load(value, field, false);
      break;
    case PropertyKind::Any:
      return;
  }
  def->set(object, std::move(converted));
}

// Kinds without a name keep their number, so PageKindFromJson can restore them.
Json PageKindToJson(uint8_t kind) {
  if (kind == album::kFrontCoverKind || kind == album::kInnerPageKind || kind == album::kBackCoverKind)
    return PageKindName(kind);
  return kind;
}

// Names must match PageKindName exactly. A number from 0 to 255 is also accepted, including the
// numbers of the named kinds.
uint8_t PageKindFromJson(const Json& value, const std::string& field) {
  if (value.is_string()) {
    for (uint8_t kind : {album::kFrontCoverKind, album::kInnerPageKind, album::kBackCoverKind})
      if (value.get<std::string>() == PageKindName(kind)) return kind;
    throw ManifestError(field, value.dump() + " is not \"front cover\", \"inner page\" or \"back cover\"");
  }
  return static_cast<uint8_t>(IntegerFromJson(value, field, 0, 255));
}

}  // namespace cli
