/*
 * Tests how log calls are handed to registered callbacks. A message goes synchronously, on the
 * thread that logs it, to the callbacks registered at that time. The callback list is shared by
 * the whole process, so whatever a test adds must be removed by its id, above all when the
 * callback captures locals of the test.
 */
#include "engine/Core/Console.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

using engine::Console;
using engine::LogType;

namespace {

// Records each message as text, trace and type through a callback of its own, with printing off to
// keep the test output quiet.
class CoreConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Console::SetPrintEnabled(false);
    _id = Console::AddLogCallback([this](const std::string& text, const std::string& trace, LogType type) {
      // Callbacks run on the logging threads, so several may append at once.
      std::lock_guard lock(_mutex);
      _lines.emplace_back(text, trace, type);
    });
  }
  void TearDown() override {
    Console::RemoveLogCallback(_id);
    Console::SetPrintEnabled(true);
  }
  std::mutex _mutex;
  std::vector<std::tuple<std::string, std::string, LogType>> _lines;
  int _id = 0;
};

}  // namespace

TEST_F(CoreConsoleTest, EveryLevelReachesTheCallbacks) {
  Console::Log("a");
  Console::Warning("b");
  Console::Error("c");
  Console::Exception(std::runtime_error("d"));
  ASSERT_EQ(_lines.size(), 4u);
  EXPECT_EQ(_lines[0], std::make_tuple(std::string("a"), std::string(), LogType::Log));
  EXPECT_EQ(_lines[1], std::make_tuple(std::string("b"), std::string(), LogType::Warning));
  EXPECT_EQ(_lines[2], std::make_tuple(std::string("c"), std::string(), LogType::Error));
  EXPECT_EQ(std::get<0>(_lines[3]), "d");
  // For an exception the trace holds the type name, with a dot in place of "::".
  EXPECT_EQ(std::get<1>(_lines[3]), "std.runtime_error");
  EXPECT_EQ(std::get<2>(_lines[3]), LogType::Exception);
  // The numeric values are pinned too, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
  EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
}

TEST_F(CoreConsoleTest, CallbacksRunOnTheLoggingThreadAndRemovalIsFinal) {
  std::atomic<int> otherThreadCalls{0};
  const auto mainId = std::this_thread::get_id();
  const int id = Console::AddLogCallback([&](const std::string&, const std::string&, LogType) {
    if (std::this_thread::get_id() != mainId) ++otherThreadCalls;
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) Console::Log("x");
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(otherThreadCalls.load(), 800);
  Console::RemoveLogCallback(id);
  Console::Log("after");
  EXPECT_EQ(otherThreadCalls.load(), 800);
  // The fixture's own callback is still registered: 4 * 200 threaded lines plus "after" make 801.
  // Reading without the lock is fine because the threads have been joined.
  EXPECT_EQ(_lines.size(), 801u);
}

TEST_F(CoreConsoleTest, ACallbackMayRemoveItselfAndThrowingOnesAreContained) {
  int calls = 0;
  int selfId = 0;
  // The id is known only once AddLogCallback returns, so the lambda captures selfId by reference
  // and reads it at the first message.
  selfId = Console::AddLogCallback([&](const std::string&, const std::string&, LogType) {
    ++calls;
    Console::RemoveLogCallback(selfId);
  });
  const int throwing = Console::AddLogCallback(
      [](const std::string&, const std::string&, LogType) { throw std::runtime_error("listener fault"); });
  Console::Log("one");
  Console::Log("two");
  Console::RemoveLogCallback(throwing);
  EXPECT_EQ(calls, 1);
  // The fixture received both lines although another callback threw on each of them.
  EXPECT_EQ(_lines.size(), 2u);
}
