#pragma once
// The console lines of one kind (errors, warnings...) logged while it lives.
#include <string>
#include <vector>

#include "engine/Core/Console.h"

namespace coretest {

class LogLines {
 public:
  explicit LogLines(engine::LogType type) {
    _id = engine::Console::AddLogCallback(
        [this, type](const std::string& text, const std::string&, engine::LogType logged) {
          if (logged == type) lines.push_back(text);
        });
  }
  ~LogLines() { engine::Console::RemoveLogCallback(_id); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<std::string> lines;

 private:
  int _id = 0;
};

}  // namespace coretest
