#pragma once
// The date and time texts of the developer console and its log file, in the
// en-US forms the testers know: "HH:mm:ss.FFF" (trailing zeros of the
// fraction dropped, and the point when none is left), "dd-MM-yy_HH-mm-ss",
// "dd/MM/yyyy  HH:mm", "hh:mm:ss" (12-hour), "dd.MM.yyyy" and the general
// "M/d/yyyy h:mm:ss tt".
#include <string>

#include "engine/Core/DateTime.h"

namespace game::DevTools {

class ConsoleTimeFormat {
 public:
  static std::string LogStamp(const engine::DateTime& time);
  // The same appended to a text (the log capture's hot path).
  static void AppendLogStamp(std::string& out, const engine::DateTime& time);
  static std::string FileName(const engine::DateTime& time);
  static std::string FileHeader(const engine::DateTime& time);
  static std::string Clock12(const engine::DateTime& time);
  static std::string Day(const engine::DateTime& time);
  static std::string General(const engine::DateTime& time);
};

}  // namespace game::DevTools
