#pragma once
// A small text-file recorder: when active, PersistentFolder +
// "/AnalyticLog/AnalyticLog_<sessionCount>.txt", created empty at
// construction; each AddLog appends the text and a separator line. When
// inactive it never touches the file system.
#include <string>
#include <string_view>

namespace game {

class LogRecorderUtil {
 public:
  static constexpr std::string_view kSeparator = "___________________________________________\n";

  LogRecorderUtil(bool isActive, int sessionCount);
  void AddLog(std::string_view text);
  bool IsActive() const { return _isActive; }
  const std::string& FilePath() const { return _filePath; }

 private:
  bool _isActive;
  std::string _filePath;
};

}  // namespace game
