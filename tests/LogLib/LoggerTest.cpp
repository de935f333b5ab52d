/*
 * Checks the loggers behind Log: the ring that holds the entries, what survives a change of logger
 * type, and what each type stores. Entries come from calls on Log or from the engine console,
 * which a logger listens to until Dispose. CountLogs is the slot to be written next, so it falls
 * back to 0 when the ring wraps. A newly chosen type starts without channels, and UpdateChannels
 * supplies them.
 */
#include "LogLib/Logger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <thread>

#include "LogFixture.h"
#include "LogLib/EngineConsoleLogger.h"
#include "LogLib/ProductionThreadLogger.h"
#include "LogLib/ThreadLogger.h"

using game::Channel;
using game::Log;
using game::LoggerDebugType;
using logtest::LogFixture;

namespace {

class LogLibRing : public LogFixture {};

}  // namespace

TEST_F(LogLibRing, EightThreadsLoseNoLineAndTheRingKeepsTheLast10000) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 2000;
  // Atomic because the handler is called for lines logged from eight threads at once.
  std::atomic<int> logged{0};
  Log::AddLogged([&](engine::LogType) { ++logged; });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i) engine::Console::Log(std::to_string(t) + ":" + std::to_string(i));
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(logged.load(), kThreads * kPerThread);
  EXPECT_EQ(_lines.size(), static_cast<size_t>(kThreads * kPerThread));
  // The write position, not a total: 16000 lines in 10000 slots leave it at 6000.
  EXPECT_EQ(Log::CountLogs(), static_cast<size_t>(kThreads * kPerThread % 10000));

  const auto logs = Log::Logs();
  ASSERT_EQ(logs.size(), 10000u);
  // One set of line numbers per thread; an insert that reports false reveals an entry stored
  // twice.
  std::set<int> perThread[kThreads];
  for (const auto& entry : logs) {
    const auto& text = std::get<std::string>(entry.Data);
    const size_t colon = text.find(':');
    ASSERT_NE(colon, std::string::npos);
    const int t = std::stoi(text.substr(0, colon));
    ASSERT_TRUE(perThread[t].insert(std::stoi(text.substr(colon + 1))).second) << "duplicate " << text;
  }
  // Each thread's surviving lines are its newest ones, without gaps.
  size_t total = 0;
  for (const auto& lines : perThread) {
    total += lines.size();
    // A thread that finished early may have no line left, since the other seven log 14000 lines,
    // more than the ring holds.
    if (lines.empty()) continue;
    EXPECT_EQ(*lines.rbegin(), kPerThread - 1);
    EXPECT_EQ(static_cast<size_t>(*lines.rbegin() - *lines.begin() + 1), lines.size());
  }
  EXPECT_EQ(total, 10000u);
}

TEST_F(LogLibRing, TheLineAfterTheLimitOverwritesEntryZero) {
  // Exactly fills the ring, so the position is back at 0 although no entry has been overwritten
  // yet.
  for (int i = 0; i < 10000; ++i) Log::Info(Channel::Core, std::to_string(i));
  EXPECT_EQ(Log::CountLogs(), 0u);
  Log::Info(Channel::Core, "newest");
  EXPECT_EQ(Log::CountLogs(), 1u);
  const auto logs = Log::Logs();
  EXPECT_EQ(std::get<std::string>(logs[0].Data), std::string(kStamp) + "<b>[Core]</b>: newest");
  // Slot 1 still holds the second line of the first round, so only one entry was replaced.
  EXPECT_EQ(std::get<std::string>(logs[1].Data), std::string(kStamp) + "<b>[Core]</b>: 1");
}

TEST_F(LogLibRing, SwitchingToTheSameTypeKeepsHandlersAndAnotherDropsThem) {
  int calls = 0;
  Log::AddLogged([&](engine::LogType) { ++calls; });
  // Kept as an address, to show that the second Init goes on with the same logger object instead
  // of building another.
  game::Logger* before = &Log::CurrentLogger();
  game::LoggerExtension::Init<Channel>(LoggerDebugType::EngineConsole);  // a reload
  EXPECT_EQ(&Log::CurrentLogger(), before);
  Log::Info(Channel::Core, "kept");
  EXPECT_EQ(calls, 1);

  // Another type brings a new logger: the handler added above is gone, and the channel list is
  // empty.
  Log::SetLoggerDebugType(LoggerDebugType::SandboxThread);
  EXPECT_EQ(Log::LoggerDebugType(), LoggerDebugType::SandboxThread);
  EXPECT_TRUE(Log::CurrentLogger().EnabledNames().empty());
  EXPECT_TRUE(Log::CurrentLogger().TestChannel().IsEmpty());
  Log::Info(Channel::Core, "dropped");
  engine::Console::Log("also not seen by the old handler");
  EXPECT_EQ(calls, 1);
  // The new logger has no channels yet stores both the call and the console line, so storing here
  // doesn't depend on enabled channels.
  EXPECT_EQ(Log::CountLogs(), 2u);  // the new logger stores both
}

TEST_F(LogLibRing, ThreadLoggerStoresEveryCallUnfiltered) {
  Log::SetLoggerDebugType(LoggerDebugType::SandboxThread);
  // The new logger has no test channel until this call, and the cases that fall back to Test need
  // one.
  Log::UpdateChannels();
  const auto test = engine::EnumValue(Channel::Test);
  struct Case {
    void (*call)();
    engine::LogType type;
    engine::EnumValue channel;
    std::string text;
  };
  // The texts are stored bare, without header, time or channel name, and Audio and Storage are
  // kept too. Error and Exception without a channel keep an empty one, while
  // NotImplementedException and argument lists are filed under Test.
  const Case cases[] = {
      {[] { Log::Info(Channel::Audio, "a"); }, engine::LogType::Log, Channel::Audio, "a"},
      {[] { Log::Warning(Channel::Storage, "w"); }, engine::LogType::Warning, Channel::Storage, "w"},
      {[] { Log::Error(Channel::Core, "e"); }, engine::LogType::Error, Channel::Core, "e"},
      {[] { Log::Error("plain"); }, engine::LogType::Error, {}, "plain"},
      {[] { Log::Exception(std::runtime_error("x")); },
       engine::LogType::Exception,
       {},
       "std.runtime_error: x"},
      {[] { Log::Exception(Channel::Parse, std::runtime_error("y")); }, engine::LogType::Exception,
       Channel::Parse, "std.runtime_error: y"},
      {[] { Log::NotImplementedException("soon"); }, engine::LogType::Exception, test,
       "NotImplementedException soon"},
      {[] {
         Log::Info({"n={0}", 3});
       },
       engine::LogType::Log, test, "n=3"},
      {[] { Log::Info(engine::EnumValue(), "none"); }, engine::LogType::Log, {}, "none"},
  };
  for (const auto& c : cases) {
    c.call();
    const game::LogData entry = Last();
    EXPECT_EQ(entry.LogType, c.type) << c.text;
    EXPECT_EQ(entry.Channel, c.channel) << c.text;
    // Turns either kind of payload into text; for the list case this is where n={0} becomes n=3.
    EXPECT_EQ(game::LogData::PayloadText(entry.Data, entry.Time), c.text);
  }
  Log::Info({1, 2});
  // The list isn't formatted when it is logged, so a reader of Data must expect a list as well as
  // a string.
  EXPECT_TRUE(std::holds_alternative<game::LogArgs>(Last().Data));  // kept as the list itself
}

TEST_F(LogLibRing, ProductionLoggerKeepsOnlyWarningsErrorsAndExceptions) {
  Log::SetLoggerDebugType(LoggerDebugType::ProductionThread);
  Log::UpdateChannels();
  // This type's ring has 1000 slots, against the 10000 of the console logger.
  EXPECT_EQ(Log::Logs().size(), 1000u);
  Log::Info(Channel::Core, "no");
  Log::Info({"no"});
  // Not stored here, although the thread logger in the test above files the same call as an
  // exception.
  Log::NotImplementedException("no");
  EXPECT_EQ(Log::CountLogs(), 0u);
  Log::Warning(Channel::Core, "w");
  Log::Error(Channel::Core, "e");
  // Kept even without a channel.
  Log::Exception(std::runtime_error("x"));
  EXPECT_EQ(Log::CountLogs(), 3u);
  EXPECT_EQ(Log::Logs()[2].LogType, engine::LogType::Exception);
}

TEST(LogLibLogger, DisposeUnhooksTheConsoleAndSpecialChannelsAreByName) {
  // This test doesn't use the fixture, so it has to switch printing off and back on itself.
  engine::Console::SetPrintEnabled(false);
  // Listens to the console from its construction on, with no further set-up.
  game::ThreadLogger logger(5);
  engine::Console::Log("seen");
  EXPECT_EQ(logger.CountLogs(), 1u);
  logger.Dispose();
  // A second Dispose has to be harmless.
  logger.Dispose();
  engine::Console::Log("not seen");
  EXPECT_EQ(logger.CountLogs(), 1u);

  // The special channels are looked up by name in the enumeration the given values belong to: Test
  // is found though only Core was passed, and names without a match stay empty. The duplicate and
  // the empty value do no harm.
  logger.UpdateChannels({Channel::Core, Channel::Core, engine::EnumValue()});
  EXPECT_EQ(logger.TestChannel(), engine::EnumValue(Channel::Test));
  EXPECT_EQ(logger.LogChannel().Value(), 5);
  EXPECT_TRUE(logger.ExceptionsChannel().IsEmpty());
  EXPECT_TRUE(logger.AllChannel().IsEmpty());
  EXPECT_EQ(logger.CurrentChannel(), logger.LogChannel());
  // The empty value in the query is passed over, and Core alone makes it true.
  EXPECT_TRUE(logger.IsChannelContains({engine::EnumValue(), Channel::Core}));
  EXPECT_FALSE(logger.IsChannelContains({Channel::Map}));
  // An empty list takes back the special channels too, not just the enabled names.
  logger.UpdateChannels({});
  EXPECT_TRUE(logger.LogChannel().IsEmpty());
  EXPECT_FALSE(logger.IsChannelContains({Channel::Core}));
  engine::Console::SetPrintEnabled(true);
}
