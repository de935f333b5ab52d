#pragma once
// Base of the loggers: the enabled channel names, the special channels, and
// the ring of the last `limit` entries, which also records every line of the
// engine console (from any thread).
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "LogLib/LogArg.h"
#include "LogLib/LogData.h"
#include "LogLib/LogEvent.h"
#include "engine/Core/Console.h"
#include "engine/Core/EnumNames.h"

namespace engine {
class Object;
}

namespace game {

class Logger {
 public:
  explicit Logger(size_t limit);
  virtual ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // Unhooks the engine console callback; a second call does nothing.
  virtual void Dispose();
  // `args` null: the list is absent.
  virtual void Info(const LogArgs* args) = 0;
  virtual void Info(engine::EnumValue channel, std::string_view message) = 0;
  virtual void Info(engine::EnumValue channel, const engine::Object* context, std::string_view message) = 0;
  virtual void NotImplementedException() = 0;
  virtual void NotImplementedException(std::string_view text) = 0;
  virtual void Warning(engine::EnumValue channel, std::string_view message) = 0;
  virtual void Warning(engine::EnumValue channel, const engine::Object* context,
                       std::string_view message) = 0;
  virtual void Exception(const std::exception& e) = 0;
  virtual void Error(engine::EnumValue channel, std::string_view message) = 0;
  virtual void Error(std::string_view message) = 0;
  virtual void Error(std::string_view message, const engine::Object* context) = 0;
  virtual void Exception(engine::EnumValue channel, const std::exception& e) = 0;

  // Rebuilds the enabled names and special channels from a channel list.
  void UpdateChannels(const std::vector<engine::EnumValue>& channels);
  bool IsChannelContains(std::span<const engine::EnumValue> channels) const;
  bool IsChannelContains(std::initializer_list<engine::EnumValue> channels) const {
    return IsChannelContains(std::span<const engine::EnumValue>(channels.begin(), channels.size()));
  }
  const std::unordered_set<std::string>& EnabledNames() const { return _enabledNames; }

  // A copy of the whole ring (Limit() entries in slot order) and the next
  // write index, each taken under the ring's lock.
  std::vector<LogData> Logs() const;
  size_t CountLogs() const;
  size_t Limit() const { return _limit; }

  engine::EnumValue ExceptionsChannel() const { return _exceptions; }
  engine::EnumValue AllChannel() const { return _all; }
  engine::EnumValue TestChannel() const { return _test; }
  engine::EnumValue LogChannel() const { return _log; }
  // The channel a console line is filed under.
  engine::EnumValue CurrentChannel() const;

  // Raised with the kind of every stored entry, after the ring's lock is
  // released, on the thread that stored it.
  LogEvent LOGGED;

 protected:
  void Store(engine::LogType type, engine::EnumValue channel, LogPayload payload);
  void SetCurrentChannel(engine::EnumValue channel);

 private:
  void OnConsoleLine(const std::string& text, const std::string& stackTrace, engine::LogType type);

  const size_t _limit;
  mutable std::mutex _ringMutex;
  std::vector<LogData> _ring;
  size_t _writeIndex = 0;
  engine::EnumValue _currentChannel;  // guarded by _ringMutex

  std::unordered_set<std::string> _enabledNames;
  engine::EnumValue _exceptions;
  engine::EnumValue _all;
  engine::EnumValue _test;
  engine::EnumValue _log;
  int _consoleCallbackId = 0;
};

}  // namespace game
