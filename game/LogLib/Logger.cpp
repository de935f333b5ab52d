/*
 * Keeps log entries in a fixed-size ring that both Store and the engine console callback fill. One
 * mutex covers the slots, the write index and the current channel, and LOGGED is raised once it is
 * released. UpdateChannels derives the special channels and the enabled names from one list; until
 * it runs they are empty.
 */
#include "LogLib/Logger.h"

#include "engine/Core/Clock.h"

namespace game {

namespace {

// Special channels, looked up by name in the first enabled channel's enumeration.
engine::EnumValue Lookup(const engine::EnumInfo* info, std::string_view name) {
  // No enumeration or an unknown name gives an empty channel, not an error.
  if (info == nullptr) return {};
  auto value = info->ParseName(name, false);
  if (!value) return {};
  return engine::EnumValue(info, *value);
}

}  // namespace

// A limit of 0 becomes 1, so the ring has a slot to write to. The callback is registered in the
// body, when all members exist.
Logger::Logger(size_t limit) : _limit(limit == 0 ? 1 : limit), _ring(_limit) {
  _consoleCallbackId = engine::Console::AddLogCallback(
      [this](const std::string& text, const std::string& stackTrace, engine::LogType type) {
        OnConsoleLine(text, stackTrace, type);
      });
}

Logger::~Logger() {
  // The qualified call names this class's version, which is the one a base destructor can run.
  Logger::Dispose();
}

void Logger::Dispose() {
  if (_consoleCallbackId == 0) return;
  engine::Console::RemoveLogCallback(_consoleCallbackId);
  _consoleCallbackId = 0;
}

void Logger::UpdateChannels(const std::vector<engine::EnumValue>& channels) {
  _exceptions = {};
  _all = {};
  _test = {};
  _log = {};
  if (!channels.empty()) {
    // The special names are looked up in the first channel's enumeration alone.
    const engine::EnumInfo* info = channels.front().Info();
    _exceptions = Lookup(info, "Exceptions");
    _all = Lookup(info, "All");
    _test = Lookup(info, "Test");
    _log = Lookup(info, "Log");
  }
  SetCurrentChannel(_log);
  _enabledNames.clear();
  for (const auto& channel : channels) {
    if (!channel.IsEmpty()) _enabledNames.insert(channel.Name());
  }
}

bool Logger::IsChannelContains(std::span<const engine::EnumValue> channels) const {
  for (const auto& channel : channels) {
    if (channel.IsEmpty()) continue;
    if (_enabledNames.count(channel.Name()) != 0) return true;
  }
  return false;
}

std::vector<LogData> Logger::Logs() const {
  std::lock_guard lock(_ringMutex);
  return _ring;
}

size_t Logger::CountLogs() const {
  std::lock_guard lock(_ringMutex);
  // This is a slot position, not a total: with a limit of 3, four stores leave it at 1.
  return _writeIndex;
}

engine::EnumValue Logger::CurrentChannel() const {
  std::lock_guard lock(_ringMutex);
  return _currentChannel;
}

void Logger::SetCurrentChannel(engine::EnumValue channel) {
  std::lock_guard lock(_ringMutex);
  _currentChannel = channel;
}

void Logger::Store(engine::LogType type, engine::EnumValue channel, LogPayload payload) {
  const engine::DateTime now = engine::Clock::LocalNow();
  {
    std::lock_guard lock(_ringMutex);
    LogData& entry = _ring[_writeIndex];
    entry.LogType = type;
    entry.Channel = channel;
    entry.Time = now;
    entry.Data = std::move(payload);
    // The index wraps at the limit, so the next store overwrites the oldest entry.
    if (++_writeIndex >= _limit) _writeIndex = 0;
  }
  // Raised after the lock's scope ends, so a handler can call Logs() without deadlock.
  LOGGED.Invoke(type);
}

void Logger::OnConsoleLine(const std::string& text, const std::string& stackTrace, engine::LogType type) {
  std::string stored = text;
  // Errors and exceptions get the stack trace on the following lines; other kinds are stored as
  // the bare text.
  if (type == engine::LogType::Error || type == engine::LogType::Exception) {
    stored += '\n';
    stored += stackTrace;
  }
  const engine::DateTime now = engine::Clock::LocalNow();
  {
    std::lock_guard lock(_ringMutex);
    LogData& entry = _ring[_writeIndex];
    entry.LogType = type;
    entry.Channel = _currentChannel;
    entry.Time = now;
    entry.Data = std::move(stored);
    if (++_writeIndex >= _limit) _writeIndex = 0;
  }
  LOGGED.Invoke(type);
}

}  // namespace game
