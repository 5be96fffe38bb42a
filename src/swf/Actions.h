#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace swf {

// Writes the byte code of a frame's actions (the movie's own script, run when the frame shows):
// the few operations that test movies use to try what a movie may do. Each call appends one
// action; Finish() ends the list.
class ActionWriter {
 public:
  // Opens `url` in the window or level `target` ("_blank", "_self", "_level1", ...).
  ActionWriter& GetUrl(const std::string& url, const std::string& target);
  ActionWriter& PushString(const std::string& value);
  ActionWriter& PushInt(int32_t value);
  ActionWriter& GetVariable();  // pops a name, pushes its value
  ActionWriter& SetVariable();  // pops a value, then a name
  // Pops a class name, an argument count and the arguments; pushes the new object.
  ActionWriter& NewObject();
  // Pops a method name, an object, an argument count and the arguments; pushes the result.
  ActionWriter& CallMethod();
  ActionWriter& Pop();
  ActionWriter& Stop();

  // Calls `object.method(arguments...)` and drops the result; `object` names a variable or a
  // global ("System", "_root").
  ActionWriter& Call(const std::string& object, const std::string& method,
                     const std::vector<std::string>& arguments);

  std::vector<uint8_t> Finish();

 private:
  void Action(uint8_t code, const std::vector<uint8_t>& body = {});

  std::vector<uint8_t> bytes_;
};

}  // namespace swf
