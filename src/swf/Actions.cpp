/*
 * Builds a list of action records in bytes_, which Action() extends for each public call and
 * Finish() closes and hands out. The operations work on the player's stack, so the order of calls
 * matters: operands are pushed before the action that pops them. Call() strings these steps
 * together for one complete method call.
 */
#include "swf/Actions.h"

#include <stdexcept>

namespace swf {

namespace {

enum ActionCode : uint8_t {
  kEndOfActions = 0x00,
  kStop = 0x07,
  kPop = 0x17,
  kGetVariable = 0x1C,
  kSetVariable = 0x1D,
  kNewObject = 0x40,
  kCallMethod = 0x52,
  kGetUrl = 0x83,
  kPush = 0x96,
};

// Push value types.
constexpr uint8_t kPushString = 0;
constexpr uint8_t kPushInteger = 7;

// Strings are stored with a closing zero byte, so a NUL inside one would end it early and shift
// whatever follows.
void PutText(std::vector<uint8_t>& out, const std::string& text) {
  if (text.find('\0') != std::string::npos) throw std::invalid_argument("action text holds a NUL");
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}

}  // namespace

// From 0x80 up, a 16-bit length goes between code and body, low byte first: 300 bytes give 2C 01.
void ActionWriter::Action(uint8_t code, const std::vector<uint8_t>& body) {
  bytes_.push_back(code);
  if (code < 0x80) return;  // actions below 0x80 carry no body
  if (body.size() > 0xFFFF) throw std::invalid_argument("an action's body is too long");
  bytes_.push_back(static_cast<uint8_t>(body.size()));
  bytes_.push_back(static_cast<uint8_t>(body.size() >> 8));
  bytes_.insert(bytes_.end(), body.begin(), body.end());
}

ActionWriter& ActionWriter::GetUrl(const std::string& url, const std::string& target) {
  std::vector<uint8_t> body;
  PutText(body, url);
  PutText(body, target);
  Action(kGetUrl, body);
  return *this;
}

ActionWriter& ActionWriter::PushString(const std::string& value) {
  std::vector<uint8_t> body{kPushString};
  PutText(body, value);
  Action(kPush, body);
  return *this;
}

// Going through uint32_t keeps the two's complement bits, written low byte first: -2 becomes FE FF
// FF FF.
ActionWriter& ActionWriter::PushInt(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  Action(kPush, {kPushInteger, static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                 static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)});
  return *this;
}

ActionWriter& ActionWriter::GetVariable() {
  Action(kGetVariable);
  return *this;
}

ActionWriter& ActionWriter::SetVariable() {
  Action(kSetVariable);
  return *this;
}

ActionWriter& ActionWriter::NewObject() {
  Action(kNewObject);
  return *this;
}

ActionWriter& ActionWriter::CallMethod() {
  Action(kCallMethod);
  return *this;
}

ActionWriter& ActionWriter::Pop() {
  Action(kPop);
  return *this;
}

ActionWriter& ActionWriter::Stop() {
  Action(kStop);
  return *this;
}

ActionWriter& ActionWriter::Call(const std::string& object, const std::string& method,
                                 const std::vector<std::string>& arguments) {
  // Arguments are popped first to last, so the last goes on the stack first.
  for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) PushString(*argument);
  PushInt(static_cast<int32_t>(arguments.size()));
  PushString(object);
  // Replaces the object's name on the stack with the object itself, which CallMethod needs below
  // the method name.
  GetVariable();
  PushString(method);
  CallMethod();
  // Drops the result, so a Call leaves the stack as deep as it found it.
  return Pop();
}

std::vector<uint8_t> ActionWriter::Finish() {
  std::vector<uint8_t> done = std::move(bytes_);
  done.push_back(kEndOfActions);
  // A moved-from vector has no promised content; clearing it lets the writer start a new list.
  bytes_.clear();
  return done;
}

}  // namespace swf
