#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "album/Identifiers.h"
#include "gfx/JpegPicture.h"

namespace album {

// What a stored property holds; it decides which tags the reader accepts for it and which tag
// the writer uses.
enum class PropertyKind {
  Integer,  // tags 2, 3, 4, 19; with identifiers also tag 7 (colours, charsets)
  Boolean,  // tags 8, 9
  Enum,     // tag 7, an identifier of `idents`
  Set,      // tag 11, identifiers of `idents`, held as a bit mask of their values
  Text,     // tags 6, 12, 18, 20, held as 8-bit text in code page 936
  Lines,    // tag 1 holding texts
  Picture,  // tag 10: a picture class name and its data ("Picture.Data")
  Bytes,    // tag 10, opaque bytes ("ControlData")
  Any,      // any tag; the value is read and dropped
};

// How the writer stores a text that is not plain ASCII (ASCII texts are always tag 6 or 12).
enum class TextForm { Utf8, Wide };

// A picture as stored in "….Data": only JPEG pictures are known; any other class reads as empty.
using Picture = gfx::JpegPicture;

using PropertyValue = std::variant<std::monostate, int32_t, bool, std::string, std::vector<std::string>,
                                   std::vector<uint8_t>, Picture>;

class StreamObject;

// True when two values are the same (pictures by their stored bytes).
bool SamePropertyValue(const PropertyValue& a, const PropertyValue& b);

// One stored property of a class: its full dotted name ("Text.FontEffect.Shadow.Blur"), what it
// holds, how it is assigned and read back, and its stream default (a property equal to its
// default is not written; no default = always written).
struct PropertyDef {
  std::string name;
  PropertyKind kind = PropertyKind::Integer;
  std::span<const Ident> idents;  // Enum and Set members; optional names for Integer values
  // Takes the value over (a picture is moved, not copied).
  std::function<void(StreamObject&, PropertyValue&&)> set;
  std::function<PropertyValue(const StreamObject&)> get;  // empty: read, never written
  std::optional<PropertyValue> streamDefault;
  TextForm textForm = TextForm::Utf8;
};

// The stored properties of one class, in the order the writer writes them.
class PropertyTable {
 public:
  explicit PropertyTable(std::vector<PropertyDef> defs);
  // The property with this dotted name (without regard to ASCII case), or nullptr.
  const PropertyDef* Find(std::string_view name) const;
  const std::vector<PropertyDef>& Defs() const { return defs_; }

 private:
  std::vector<PropertyDef> defs_;
};

// Base of every object an object stream can be read into.
class StreamObject {
 public:
  virtual ~StreamObject() = default;
  // The class name written at the start of the object ("TPageImage").
  virtual std::string_view ClassName() const = 0;
  virtual const PropertyTable& Properties() const = 0;
  // Called once all properties are read, to settle values that depend on one another.
  virtual void Loaded() {}

  std::string Name;  // the object name read from the stream
};

// Helpers that build a PropertyDef for a field reached through `access`, a lambda such as
// `[](auto& m) -> auto& { return m.Font.Height; }` (const and non-const), usually made by Field. The field
// type is int32_t, bool, std::string, std::vector<std::string>, std::vector<uint8_t>, Picture or an
// enumeration (held as its int32_t value).
namespace detail {
template <class T>
PropertyValue ToValue(const T& field) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int32_t>(field);
  } else {
    return field;
  }
}
template <class T>
T FromValue(PropertyValue&& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(std::get<int32_t>(value));
  } else {
    return std::get<T>(std::move(value));
  }
}
}  // namespace detail

// The field reached through a chain of member pointers, as an `access` lambda:
// Field(&TPageLabel::Font, &TLabelFont::Name) reaches m.Font.Name.
template <class... Members>
auto Field(Members... members) {
  return [=](auto& m) -> auto& {
    return (m.*....*members);
  };
}

template <class Model, class Access>
PropertyDef FieldProperty(std::string name, PropertyKind kind, Access access,
                          std::optional<PropertyValue> streamDefault, std::span<const Ident> idents = {},
                          TextForm textForm = TextForm::Utf8) {
  using Field = std::remove_cvref_t<decltype(access(std::declval<Model&>()))>;
  PropertyDef def;
  def.name = std::move(name);
  def.kind = kind;
  def.idents = idents;
  def.set = [access](StreamObject& object, PropertyValue&& value) {
    access(static_cast<Model&>(object)) = detail::FromValue<Field>(std::move(value));
  };
  def.get = [access](const StreamObject& object) {
    return detail::ToValue<Field>(access(static_cast<const Model&>(object)));
  };
  def.streamDefault = std::move(streamDefault);
  def.textForm = textForm;
  return def;
}

}  // namespace album
