/*
 * Declares a logger that writes accepted messages to the engine console as they arrive. The
 * overrides decide whether a channel may print, and the two private helpers do the printing.
 */
#pragma once
// Prints the lines of the enabled channels to the engine console.
#include "LogLib/Logger.h"

namespace game {

class EngineConsoleLogger : public Logger {
 public:
  // Also passed explicitly by Log::SetLoggerDebugType when it switches to this logger.
  static constexpr size_t kDefaultLimit = 10000;
  // The limit is handed to the Logger base, and this class does not use it itself.
  explicit EngineConsoleLogger(size_t limit = kDefaultLimit) : Logger(limit) {}

  void Info(const LogArgs* args) override;
  void Info(engine::EnumValue channel, std::string_view message) override;
  void Info(engine::EnumValue channel, const engine::Object* context, std::string_view message) override;
  void NotImplementedException() override;
  void NotImplementedException(std::string_view text) override;
  void Warning(engine::EnumValue channel, std::string_view message) override;
  void Warning(engine::EnumValue channel, const engine::Object* context, std::string_view message) override;
  void Exception(const std::exception& e) override;
  void Error(engine::EnumValue channel, std::string_view message) override;
  void Error(std::string_view message) override;
  void Error(std::string_view message, const engine::Object* context) override;
  void Exception(engine::EnumValue channel, const std::exception& e) override;

 private:
  // Does no channel test: a caller must have asked IsChannelContains first, or lines of disabled
  // channels would appear.
  void Print(engine::LogType type, engine::EnumValue channel, std::string_view message,
             const engine::Object* context);
  void PrintException(engine::EnumValue channel, const std::exception& e);
};

}  // namespace game
