/*
 * Filters messages by channel and sends those that pass to the engine console. The public methods
 * do the filtering, then hand over to Print or PrintException, which build the line with
 * Log::FormatLine and pick the console call. Around that call both helpers set the current channel
 * and afterwards put LogChannel() back, so the setting lasts for one message.
 */
#include "LogLib/EngineConsoleLogger.h"

#include "LogLib/Log.h"
#include "LogLib/LoggedException.h"
#include "engine/Core/Clock.h"

namespace game {

void EngineConsoleLogger::Print(engine::LogType type, engine::EnumValue channel, std::string_view message,
                                const engine::Object* context) {
  // The header, time and channel are put in front here, so callers pass the bare message.
  const std::string line = Log::FormatLine(channel, engine::Clock::LocalNow(), message);
  SetCurrentChannel(channel);
  switch (type) {
    case engine::LogType::Warning:
      engine::Console::Warning(line, context);
      break;
    case engine::LogType::Error:
      engine::Console::Error(line, context);
      break;
    default:
      engine::Console::Log(line, context);
      break;
  }
  SetCurrentChannel(LogChannel());
}

// The channel prefix is built with an empty payload and already ends in a space, so two spaces
// stand before "stacktrace:".
void EngineConsoleLogger::PrintException(engine::EnumValue channel, const std::exception& e) {
  // We have no managed stack: the "stack trace" part is the message alone,
  // and the console is told the wrapped exception's type.
  const std::string line =
      Log::FormatLine(channel, engine::Clock::LocalNow(), "") + " stacktrace: " + e.what();
  const LoggedException wrapped(line, e);
  SetCurrentChannel(channel);
  engine::Console::ExceptionWithTrace(wrapped, wrapped.Inner().typeName);
  SetCurrentChannel(LogChannel());
}

void EngineConsoleLogger::Info(const LogArgs* args) {
  if (!IsChannelContains({TestChannel(), AllChannel()})) return;
  std::string text;
  // A null list is legal and prints the prefix with no text after it; it must not be dereferenced.
  if (args != nullptr) text = LogArg::FormatList(*args);
  Print(engine::LogType::Log, TestChannel(), text, nullptr);
}

void EngineConsoleLogger::Info(engine::EnumValue channel, std::string_view message) {
  Info(channel, nullptr, message);
}

void EngineConsoleLogger::Info(engine::EnumValue channel, const engine::Object* context,
                               std::string_view message) {
  if (!IsChannelContains({channel, AllChannel()})) return;
  Print(engine::LogType::Log, channel, message, context);
}

void EngineConsoleLogger::NotImplementedException() {
  NotImplementedException("");
}

void EngineConsoleLogger::NotImplementedException(std::string_view text) {
  if (!IsChannelContains({TestChannel(), AllChannel()})) return;
  // The message meets two filters: the Test and All channels here, then the Exceptions channel
  // inside Error. It has to pass both, and it is printed as an error under Exceptions, not Test.
  Error("NotImplementedException " + std::string(text));
}

void EngineConsoleLogger::Warning(engine::EnumValue channel, std::string_view message) {
  Warning(channel, nullptr, message);
}

void EngineConsoleLogger::Warning(engine::EnumValue channel, const engine::Object* context,
                                  std::string_view message) {
  if (!IsChannelContains({channel, AllChannel()})) return;
  Print(engine::LogType::Warning, channel, message, context);
}

void EngineConsoleLogger::Exception(const std::exception& e) {
  if (!IsChannelContains({ExceptionsChannel(), AllChannel()})) return;
  PrintException(ExceptionsChannel(), e);
}

void EngineConsoleLogger::Error(engine::EnumValue channel, std::string_view message) {
  // The alternative channel for errors is Exceptions, where Info and Warning name All.
  if (!IsChannelContains({channel, ExceptionsChannel()})) return;
  Print(engine::LogType::Error, channel, message, nullptr);
}

void EngineConsoleLogger::Error(std::string_view message) {
  Error(message, nullptr);
}

void EngineConsoleLogger::Error(std::string_view message, const engine::Object* context) {
  if (!IsChannelContains({ExceptionsChannel()})) return;
  Print(engine::LogType::Error, ExceptionsChannel(), message, context);
}

void EngineConsoleLogger::Exception(engine::EnumValue channel, const std::exception& e) {
  // Exceptions and All can let the message through, but it is still printed under the channel the
  // caller gave.
  if (!IsChannelContains({channel, ExceptionsChannel(), AllChannel()})) return;
  PrintException(channel, e);
}

}  // namespace game
