/*
 * Writes records to a text file per session, or does nothing when inactive. The constructor sets
 * the path that AddLog appends to; session 7 gives AnalyticLog_7.txt.
 */
#include "LogLib/LogRecorderUtil.h"

#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"

namespace game {

LogRecorderUtil::LogRecorderUtil(bool isActive, int sessionCount) : _isActive(isActive) {
  if (!_isActive) return;
  _filePath =
      engine::Paths::PersistentFolder() + "/AnalyticLog/AnalyticLog_" + std::to_string(sessionCount) + ".txt";
  engine::Files::WriteAtomic(_filePath, std::string_view(), false);
}

void LogRecorderUtil::AddLog(std::string_view text) {
  if (!_isActive) return;
  // Text and separator go out in a single append.
  std::string record(text);
  record += kSeparator;
  engine::Files::AppendText(_filePath, record);
}

}  // namespace game
