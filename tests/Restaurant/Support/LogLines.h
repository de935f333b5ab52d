#pragma once
// The log lines written since Log::ResetForTests (the logger keeps a ring).
#include <string>
#include <vector>

#include "LogLib/Log.h"

namespace game::test {

inline std::vector<std::string> LogLines() {
  std::vector<LogData> logs = Log::Logs();
  const size_t count = Log::CountLogs();
  if (count < logs.size()) logs.resize(count);
  std::vector<std::string> lines;
  for (const auto& entry : logs) lines.push_back(LogData::PayloadText(entry.Data, entry.Time));
  return lines;
}

// How many lines hold the text.
inline int CountLogged(const std::string& text) {
  int count = 0;
  for (const auto& line : LogLines()) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace game::test
