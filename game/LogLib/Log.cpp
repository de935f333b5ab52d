/*
 * Keeps the process-wide logging state and forwards each logging call to the one current logger.
 * Filtering and storage belong to that logger, while the header, the time setting and the list of
 * enabled channels live here and outlast a change of logger. Loggers come back to FormatLine for
 * the finished text, so a changed header or time setting shows in lines formatted from then on.
 * Changes to the channel list reach the logger through UpdateChannels.
 */
#include "LogLib/Log.h"

#include <memory>

#include "LogLib/EngineConsoleLogger.h"
#include "LogLib/ProductionThreadLogger.h"
#include "LogLib/ThreadLogger.h"

namespace game {

namespace {

// The fields type and logger belong together: type tells which class logger points to, so whoever
// replaces one must set the other.
struct LogState {
  std::string header;
  bool useTimeFormat = false;
  std::vector<engine::EnumValue> channels;
  game::LoggerDebugType type = game::LoggerDebugType::ProductionThread;
  std::unique_ptr<Logger> logger = std::make_unique<ProductionThreadLogger>();
};

LogState& State() {
  // Created on first use and not deleted, so destructors of static objects can still log while the
  // process ends.
  static LogState* state = new LogState();  // lives for the whole process
  return *state;
}

Logger& Current() {
  return *State().logger;
}

std::string Pad2(int v) {
  std::string s = std::to_string(v);
  return v < 10 ? "0" + s : s;
}

}  // namespace

void Log::Info(const LogArgs& args) {
  // Passed as a pointer because the logger interface also takes an absent list, which the nullptr
  // overload below sends.
  Current().Info(&args);
}
void Log::Info(std::nullptr_t) {
  Current().Info(static_cast<const LogArgs*>(nullptr));
}
void Log::Info(engine::EnumValue channel, std::string_view message) {
  Current().Info(channel, message);
}
void Log::Info(engine::EnumValue channel, const engine::Object* context, std::string_view message) {
  Current().Info(channel, context, message);
}
void Log::Warning(engine::EnumValue channel, std::string_view message) {
  Current().Warning(channel, message);
}
void Log::Warning(engine::EnumValue channel, const engine::Object* context, std::string_view message) {
  Current().Warning(channel, context, message);
}
// Takes the context last, for callers that write it in that order, and reaches the same logger
// method as the overload above.
void Log::Warning(engine::EnumValue channel, std::string_view message, const engine::Object* context) {
  Current().Warning(channel, context, message);
}
void Log::Error(engine::EnumValue channel, std::string_view message) {
  Current().Error(channel, message);
}
void Log::Error(std::string_view message) {
  Current().Error(message);
}
void Log::Error(std::string_view message, const engine::Object* context) {
  Current().Error(message, context);
}
void Log::Exception(const std::exception& e) {
  Current().Exception(e);
}
void Log::Exception(engine::EnumValue channel, const std::exception& e) {
  Current().Exception(channel, e);
}
void Log::NotImplementedException() {
  Current().NotImplementedException();
}
void Log::NotImplementedException(std::string_view text) {
  Current().NotImplementedException(text);
}

bool Log::IsChannelContains(std::span<const engine::EnumValue> channels) {
  return Current().IsChannelContains(channels);
}

void Log::UpdateChannels() {
  Current().UpdateChannels(State().channels);
}

std::vector<engine::EnumValue>& Log::Channels() {
  return State().channels;
}

game::LoggerDebugType Log::LoggerDebugType() {
  return State().type;
}

void Log::SetLoggerDebugType(game::LoggerDebugType type) {
  LogState& s = State();
  // Leaving early keeps the logger with its handlers, where a rebuild would lose them.
  if (type == s.type) return;
  // The old logger is disposed before its replacement is built, and the assignment below destroys
  // it. A reference obtained from CurrentLogger must not be used after a switch.
  s.logger->Dispose();
  switch (type) {
    case game::LoggerDebugType::SandboxThread:
      s.logger = std::make_unique<ThreadLogger>(ThreadLogger::kDefaultLimit);
      break;
    case game::LoggerDebugType::EngineConsole:
      s.logger = std::make_unique<EngineConsoleLogger>(EngineConsoleLogger::kDefaultLimit);
      break;
    default:
      s.logger = std::make_unique<ProductionThreadLogger>();
      break;
  }
  // The channel list is not handed over here; UpdateChannels does that for the new logger.
  s.type = type;
}

Logger& Log::CurrentLogger() {
  return Current();
}

int Log::AddLogged(std::function<void(engine::LogType)> handler) {
  return Current().LOGGED.Add(std::move(handler));
}
void Log::RemoveLogged(int id) {
  // An id is meaningful just for the logger that gave it out, so after a switch an old id no
  // longer refers to the handler it was given for.
  Current().LOGGED.Remove(id);
}

std::vector<LogData> Log::Logs() {
  return Current().Logs();
}
size_t Log::CountLogs() {
  return Current().CountLogs();
}

std::string Log::GetLog(const LogData& entry) {
  // The entry's own time is used, not the present one, so an old entry keeps its time stamp.
  return FormatLine(entry.Channel, entry.Time, LogData::PayloadText(entry.Data, entry.Time));
}

std::string Log::GetLogWithoutTime(const LogData& entry) {
  // Built by hand because FormatLine would add the time whenever time stamps are on.
  std::string line = State().header;
  line += " <b>[";
  line += entry.Channel.Name();
  line += "]</b>: ";
  line += LogData::PayloadText(entry.Data, entry.Time);
  return line;
}

const std::string& Log::Header() {
  return State().header;
}
void Log::SetHeader(std::string header) {
  State().header = std::move(header);
}
bool Log::IsUseTimeFormat() {
  return State().useTimeFormat;
}
void Log::SetUseTimeFormat(bool on) {
  State().useTimeFormat = on;
}

std::string Log::FormatTime(engine::DateTime time) {
  std::string text = Pad2(time.Hour()) + ":" + Pad2(time.Minute()) + ":" + Pad2(time.Second());
  // Up to three digits of the fraction, truncated, trailing zeros dropped.
  const int64_t fraction =
      (time.Ticks() % engine::TimeSpan::kTicksPerSecond) / engine::TimeSpan::kTicksPerMillisecond;
  // A whole second gets no point at all: 9:05:07 reads "09:05:07".
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    // Leading zeros must be restored before trailing ones are dropped: 50 ms becomes "050" and
    // then ".05", where the bare "50" would read as half a second.
    digits.insert(0, 3 - digits.size(), '0');
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    text += '.';
    text += digits;
  }
  return text;
}

std::string Log::TimeText(engine::DateTime time) {
  // The separating space belongs to the time text, so switching time stamps off leaves no double
  // space in the line.
  if (!State().useTimeFormat) return {};
  return FormatTime(time) + " ";
}

std::string Log::FormatLine(engine::EnumValue channel, engine::DateTime time, std::string_view payload) {
  std::string line = State().header;
  // Added even when the header is empty, so such a line starts with a space.
  line += ' ';
  line += TimeText(time);
  line += "<b>[";
  line += channel.Name();
  line += "]</b>: ";
  line += payload;
  return line;
}

void Log::ResetForTests() {
  LogState& s = State();
  // Handlers added through AddLogged go with the old logger, so a test has to add its own again.
  s.logger->Dispose();
  s.logger = std::make_unique<ProductionThreadLogger>();
  s.type = game::LoggerDebugType::ProductionThread;
  s.header.clear();
  s.useTimeFormat = false;
  s.channels.clear();
}

}  // namespace game
