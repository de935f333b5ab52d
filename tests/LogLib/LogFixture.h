/*
 * Gives a test a freshly reset logger and two views of what was logged: the console lines
 * collected by a callback in _lines, and the newest ring entry through Last. Clock, console and
 * logger are shared by the whole process, so TearDown has to undo what SetUp changed.
 */
#pragma once
// Shared set-up of the logger tests: virtual local time 14:03:07.250, console
// printing off, the console's lines captured, logging set up as the game does.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Core/Channel.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"

namespace logtest {

struct ConsoleLine {
  std::string text;
  std::string stackTrace;
  engine::LogType type;
};

class LogFixture : public ::testing::Test {
 protected:
  // 11:03:07.250 UTC plus the offset of three hours, with the trailing zero dropped.
  static constexpr const char* kStamp = "Pantrydash 14:03:07.25 ";

  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    engine::Clock::UseVirtual(engine::DateTime(2024, 5, 1, 11, 3, 7, 250, engine::DateTimeKind::Utc),
                              engine::TimeSpan(3, 0, 0));
    game::Log::ResetForTests();
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    _callbackId = engine::Console::AddLogCallback(
        [this](const std::string& text, const std::string& trace, engine::LogType type) {
          // Tests log from several threads, and the vector can't take pushes at the same time.
          std::lock_guard lock(_mutex);
          _lines.push_back({text, trace, type});
        });
  }
  void TearDown() override {
    engine::Console::RemoveLogCallback(_callbackId);
    game::Log::ResetForTests();
    engine::Clock::UseReal();
    engine::Console::SetPrintEnabled(true);
  }
  // The newest ring entry.
  static game::LogData Last() {
    const auto logs = game::Log::Logs();
    const size_t count = game::Log::CountLogs();
    // The count is the next slot to write, so the newest entry lies one before it. Adding the size
    // first keeps the unsigned value from going below zero: count 0 in a ring of 10000 gives slot
    // 9999.
    return logs[(count + logs.size() - 1) % logs.size()];
  }

  std::mutex _mutex;
  std::vector<ConsoleLine> _lines;
  int _callbackId = 0;
};

}  // namespace logtest
