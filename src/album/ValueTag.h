#pragma once

#include <cstdint>

namespace album {

// The tag byte in front of every value of an object stream.
enum class ValueTag : uint8_t {
  Null = 0,
  List = 1,  // values until a zero byte
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,  // 10-byte float
  String = 6,    // length byte + bytes
  Ident = 7,     // length byte + bytes
  False = 8,
  True = 9,
  Binary = 10,   // 4-byte length + bytes
  Set = 11,      // short strings until an empty one
  LString = 12,  // 4-byte length + bytes
  Nil = 13,
  Collection = 14,  // items until a zero byte
  Single = 15,      // 4-byte float
  Currency = 16,    // 8 bytes
  Date = 17,        // 8-byte float
  WString = 18,     // 4-byte count of UTF-16 units + 2 bytes each
  Int64 = 19,
  Utf8String = 20,  // 4-byte length + bytes
};

inline constexpr uint8_t kLastValueTag = 20;

}  // namespace album
