#pragma once
// The log entries written since Log::ResetForTests (the logger keeps a ring).
#include <string>
#include <vector>

#include "LogLib/Log.h"

namespace game {

inline std::vector<LogData> RecentLogs() {
  std::vector<LogData> logs = Log::Logs();
  size_t count = Log::CountLogs();
  if (count < logs.size()) logs.resize(count);
  return logs;
}

inline std::vector<std::string> RecentLogTexts() {
  std::vector<std::string> texts;
  for (const auto& entry : RecentLogs()) texts.push_back(LogData::PayloadText(entry.Data, entry.Time));
  return texts;
}

}  // namespace game
