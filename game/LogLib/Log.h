#pragma once
// The game's logging facade. Every call goes to the current logger:
//
//   game::Log::Info(game::Channel::State, "Change state " + name);
//   game::Log::Info({"Loaded {0} levels", count});   // argument list
//
// Lines read "<header> <time> <b>[<channel>]</b>: <text>", or without the time
// "<header> <b>[<channel>]</b>: <text>"; the time is "HH:mm:ss.FFF" local time.
// Channels are values of any named enumeration and are enabled by name.
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "LogLib/LogArg.h"
#include "LogLib/LogData.h"
#include "LogLib/Logger.h"
#include "LogLib/LoggerDebugType.h"
#include "engine/Core/DateTime.h"
#include "engine/Core/EnumNames.h"

namespace engine {
class Object;
}

namespace game {

class Log {
 public:
  // Argument list on the Test channel: {"format {0}", value} or {a, b, c}.
  static void Info(const LogArgs& args);
  // An absent argument list: the bare header line.
  static void Info(std::nullptr_t);
  template <class... A>
  static void InfoArgs(A&&... args) {
    Info(LogArgs{LogArg(std::forward<A>(args))...});
  }
  static void Info(engine::EnumValue channel, std::string_view message);
  static void Info(engine::EnumValue channel, const engine::Object* context, std::string_view message);
  static void Warning(engine::EnumValue channel, std::string_view message);
  static void Warning(engine::EnumValue channel, const engine::Object* context, std::string_view message);
  static void Warning(engine::EnumValue channel, std::string_view message, const engine::Object* context);
  static void Error(engine::EnumValue channel, std::string_view message);
  // Without a channel: filed under the Exceptions special channel.
  static void Error(std::string_view message);
  static void Error(std::string_view message, const engine::Object* context);
  static void Exception(const std::exception& e);
  static void Exception(engine::EnumValue channel, const std::exception& e);
  static void NotImplementedException();
  // The logger puts "NotImplementedException " in front of the text.
  static void NotImplementedException(std::string_view text);

  static bool IsChannelContains(std::span<const engine::EnumValue> channels);
  static bool IsChannelContains(std::initializer_list<engine::EnumValue> channels) {
    return IsChannelContains(std::span<const engine::EnumValue>(channels.begin(), channels.size()));
  }
  static void UpdateChannels();
  // The enabled-channel list (duplicates allowed); takes effect at the next
  // UpdateChannels.
  static std::vector<engine::EnumValue>& Channels();

  static game::LoggerDebugType LoggerDebugType();
  // Switches the logger; setting the current type keeps the same logger.
  static void SetLoggerDebugType(game::LoggerDebugType type);
  static Logger& CurrentLogger();

  // LOGGED of the current logger; handlers stay with that logger object.
  static int AddLogged(std::function<void(engine::LogType)> handler);
  static void RemoveLogged(int id);

  static std::vector<LogData> Logs();
  static size_t CountLogs();
  static std::string GetLog(const LogData& entry);
  static std::string GetLogWithoutTime(const LogData& entry);

  static const std::string& Header();
  static void SetHeader(std::string header);
  static bool IsUseTimeFormat();
  static void SetUseTimeFormat(bool on);

  // "HH:mm:ss.FFF " when time stamps are on, else "".
  static std::string TimeText(engine::DateTime time);
  // "HH:mm:ss.FFF" of a time.
  static std::string FormatTime(engine::DateTime time);
  // header + " " + TimeText(time) + "<b>[" + channel + "]</b>: " + payload.
  static std::string FormatLine(engine::EnumValue channel, engine::DateTime time, std::string_view payload);

  // Back to the state before set-up: empty header, no time stamps, no
  // channels, a fresh production logger (tests).
  static void ResetForTests();
};

}  // namespace game
