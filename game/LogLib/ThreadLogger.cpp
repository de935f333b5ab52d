/*
 * Turns each logging call into a payload and passes it to Logger::Store, without writing to the
 * engine console here. Messages are copied into strings, so an entry does not depend on the
 * caller's buffer. Calls without a channel use a special one: the test channel for argument lists
 * and NotImplementedException, the exceptions channel for errors and exceptions. Context objects
 * are ignored.
 */
#include "LogLib/ThreadLogger.h"

namespace game {

void ThreadLogger::Info(const LogArgs* args) {
  LogPayload payload;
  // A null list leaves the payload empty, which LogData::PayloadText prints as an empty text.
  if (args != nullptr) payload = *args;
  Store(engine::LogType::Log, TestChannel(), std::move(payload));
}

void ThreadLogger::Info(engine::EnumValue channel, std::string_view message) {
  Store(engine::LogType::Log, channel, std::string(message));
}

void ThreadLogger::Info(engine::EnumValue channel, const engine::Object*, std::string_view message) {
  Store(engine::LogType::Log, channel, std::string(message));
}

void ThreadLogger::NotImplementedException() {
  // Goes through the virtual text overload, so a subclass that overrides that one affects this
  // call too.
  NotImplementedException("");
}

void ThreadLogger::NotImplementedException(std::string_view text) {
  Store(engine::LogType::Exception, TestChannel(), "NotImplementedException " + std::string(text));
}

void ThreadLogger::Warning(engine::EnumValue channel, std::string_view message) {
  Store(engine::LogType::Warning, channel, std::string(message));
}

void ThreadLogger::Warning(engine::EnumValue channel, const engine::Object*, std::string_view message) {
  Store(engine::LogType::Warning, channel, std::string(message));
}

void ThreadLogger::Exception(const std::exception& e) {
  // Stores a record built from the exception, as the reference may not outlive the call.
  Store(engine::LogType::Exception, ExceptionsChannel(), ExceptionRecord::From(e));
}

void ThreadLogger::Error(engine::EnumValue channel, std::string_view message) {
  Store(engine::LogType::Error, channel, std::string(message));
}

void ThreadLogger::Error(std::string_view message) {
  Store(engine::LogType::Error, ExceptionsChannel(), std::string(message));
}

void ThreadLogger::Error(std::string_view message, const engine::Object*) {
  Store(engine::LogType::Error, ExceptionsChannel(), std::string(message));
}

void ThreadLogger::Exception(engine::EnumValue channel, const std::exception& e) {
  Store(engine::LogType::Exception, channel, ExceptionRecord::From(e));
}

}  // namespace game
