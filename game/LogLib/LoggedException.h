#pragma once
// The exception the console logger hands to the engine console: it carries
// the formatted log line as its message and wraps the logged exception.
#include <exception>
#include <stdexcept>
#include <string>

#include "LogLib/ExceptionRecord.h"

namespace game {

class LoggedException : public std::runtime_error {
 public:
  LoggedException(const std::string& line, const std::exception& inner)
      : std::runtime_error(line), _inner(ExceptionRecord::From(inner)) {}
  const ExceptionRecord& Inner() const { return _inner; }

 private:
  ExceptionRecord _inner;
};

}  // namespace game
