#pragma once
// What a log entry keeps of a logged exception: its type and message.
#include <exception>
#include <string>

namespace game {

struct ExceptionRecord {
  std::string typeName;
  std::string message;

  static ExceptionRecord From(const std::exception& e);
  // "TypeName: message".
  std::string ToString() const;
  bool operator==(const ExceptionRecord&) const = default;
};

}  // namespace game
