/*
 * Checks both outputs of the static logger: the line printed to the console, read from _lines, and
 * the entry stored in the ring, read with Last. Calls made through Log carry header, time and
 * channel in their text. Text sent straight to the engine console also reaches the ring, but
 * without that prefix. Tables of cases cover channel filtering, argument lists and time stamps.
 */
#include "LogLib/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "LogFixture.h"
#include "Main/Core/Channel.h"

using game::Channel;
using game::Log;
using game::LogArgs;
using logtest::LogFixture;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class LogLibConsoleLines : public LogFixture {};

}  // namespace

TEST_F(LogLibConsoleLines, PrintedLinesMatchTheirTextsExactly) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas capture nothing.
    void (*call)();
    std::string expected;  // empty: nothing printed
    engine::LogType type;
  };
  const std::string s = kStamp;
  // The first six cases use enabled channels and print one line each. The rest name Audio or
  // Storage, which the set-up leaves off, or have no channel, and print nothing; their type is not
  // compared.
  const Case cases[] = {
      {"info on State", [] { Log::Info(Channel::State, "Change state Lobby"); },
       s + "<b>[State]</b>: Change state Lobby", engine::LogType::Log},
      {"info with context", [] { Log::Info(Channel::Window, nullptr, "open"); }, s + "<b>[Window]</b>: open",
       engine::LogType::Log},
      {"warning on Core", [] { Log::Warning(Channel::Core, "careful"); }, s + "<b>[Core]</b>: careful",
       engine::LogType::Warning},
      {"warning, context last", [] { Log::Warning(Channel::Map, "m", nullptr); }, s + "<b>[Map]</b>: m",
       engine::LogType::Warning},
      {"error on Config", [] { Log::Error(Channel::Config, "bad cell"); }, s + "<b>[Config]</b>: bad cell",
       engine::LogType::Error},
      {"exception on Config", [] { Log::Exception(Channel::Config, std::runtime_error("boom")); },
       s + "<b>[Config]</b>:  stacktrace: boom", engine::LogType::Exception},
      {"info on Audio", [] { Log::Info(Channel::Audio, "x"); }, "", engine::LogType::Log},
      {"warning on Storage", [] { Log::Warning(Channel::Storage, "x"); }, "", engine::LogType::Log},
      {"error without channel", [] { Log::Error("x"); }, "", engine::LogType::Log},
      {"error without channel, context", [] { Log::Error("x", nullptr); }, "", engine::LogType::Log},
      {"exception without channel", [] { Log::Exception(std::logic_error("x")); }, "", engine::LogType::Log},
      {"not implemented", [] { Log::NotImplementedException("feature"); }, "", engine::LogType::Log},
      {"not implemented, no text", [] { Log::NotImplementedException(); }, "", engine::LogType::Log},
      {"empty channel", [] { Log::Info(engine::EnumValue(), "x"); }, "", engine::LogType::Log},
  };
  for (const auto& c : cases) {
    _lines.clear();
    c.call();
    if (c.expected.empty()) {
      EXPECT_TRUE(_lines.empty()) << c.name;
      continue;
    }
    // Must stop the test on failure, because the next lines read element 0.
    ASSERT_EQ(_lines.size(), 1u) << c.name;
    EXPECT_EQ(_lines[0].text, c.expected) << c.name;
    EXPECT_EQ(_lines[0].type, c.type) << c.name;
  }
}

TEST_F(LogLibConsoleLines, ExceptionLineNamesTheWrappedType) {
  Log::Exception(Channel::Config, std::out_of_range("index 3"));
  ASSERT_EQ(_lines.size(), 1u);
  // The exception is only constructed, not thrown; the trace text here is its type name, with a
  // dot in place of the colons.
  EXPECT_EQ(_lines[0].stackTrace, "std.out_of_range");
  // Stored in the ring with its stack trace after a line break.
  EXPECT_EQ(std::get<std::string>(Last().Data),
            std::string(kStamp) + "<b>[Config]</b>:  stacktrace: index 3\nstd.out_of_range");
  EXPECT_EQ(Last().Channel, engine::EnumValue(Channel::Config));
}

TEST_F(LogLibConsoleLines, ArgumentListsFollowTheFormatRules) {
  struct Case {
    LogArgs args;
    std::string text;
  };
  // A first text with a brace is the format for the rest. If it can't be filled, it comes back
  // unchanged: {1} with one argument, or D2 with 1.5. Without a brace the items are joined by
  // commas, and a null leaves an empty place. D3 pads 7 to 007; a width of 4 puts ab to the right,
  // -4 to the left.
  const Case cases[] = {
      {{"Loaded {0} levels", 5}, "Loaded 5 levels"},
      {{1, 2, 3}, "1,2,3"},
      {{"bad { brace", 1}, "bad { brace"},
      {{"only {0}"}, "only {0}"},
      {{}, ""},
      {{"{1}", 1}, "{1}"},
      {{"{0:D3}|{1,4}|{1,-4}|", 7, "ab"}, "007|  ab|ab  |"},
      {{"a {{b}} {0}", 1.5}, "a {b} 1.5"},
      {{"{0:F2} {1:N0}", 3.14159, 1234567}, "3.14 1,234,567"},
      {{"{0:D2}", 1.5}, "{0:D2}"},
      {{true, nullptr, 'c', Channel::Map, 0.1f, -2.5}, "True,,c,Map,0.1,-2.5"},
      {{"no brace", "x"}, "no brace,x"},
  };
  for (const auto& c : cases) {
    _lines.clear();
    // No channel is given, so the line is filed under Test.
    Log::Info(c.args);
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_EQ(_lines[0].text, std::string(kStamp) + "<b>[Test]</b>: " + c.text);
  }
  _lines.clear();
  // A null still prints a line, with nothing after the prefix.
  Log::Info(nullptr);
  ASSERT_EQ(_lines.size(), 1u);
  EXPECT_EQ(_lines[0].text, std::string(kStamp) + "<b>[Test]</b>: ");
  _lines.clear();
  // Takes the format and its values as separate arguments and follows the same rules.
  Log::InfoArgs("{0}-{1}", 4, "x");
  ASSERT_EQ(_lines.size(), 1u);
  EXPECT_EQ(_lines[0].text, std::string(kStamp) + "<b>[Test]</b>: 4-x");
}

TEST(LogLibFormat, TimeDropsTrailingZerosAndThePoint) {
  struct Case {
    // Ticks of 100 nanoseconds: 10,000 make a millisecond, so 70,000 is 7 ms and reads .007.
    int64_t extraTicks;
    const char* text;
  };
  const Case cases[] = {
      {2'500'000, "14:03:07.25"}, {0, "14:03:07"},
      {70'000, "14:03:07.007"},   {1'000'000, "14:03:07.1"},
      {2'509'999, "14:03:07.25"}, {9'999'999, "14:03:07.999"},
  };
  const engine::DateTime base(2024, 5, 1, 14, 3, 7, engine::DateTimeKind::Local);
  // Digits below a millisecond are cut, not rounded: 9,999,999 ticks read .999 and don't carry
  // into second 8.
  for (const auto& c : cases) EXPECT_EQ(Log::FormatTime(base.AddTicks(c.extraTicks)), c.text);
  EXPECT_EQ(Log::FormatTime(engine::DateTime(2024, 5, 1, 0, 0, 0)), "00:00:00");
}

TEST_F(LogLibConsoleLines, StoredEntriesFormatWithAndWithoutTime) {
  Log::Info(Channel::State, "hello");
  const game::LogData entry = Last();
  EXPECT_EQ(entry.LogType, engine::LogType::Log);
  EXPECT_EQ(entry.Channel, engine::EnumValue(Channel::State));
  // The entry holds local time, 14 o'clock, not the 11 o'clock UTC that the clock was set to.
  EXPECT_EQ(entry.Time, engine::DateTime(2024, 5, 1, 14, 3, 7, 250));
  const std::string line = std::string(kStamp) + "<b>[State]</b>: hello";
  EXPECT_EQ(std::get<std::string>(entry.Data), line);
  // The stored text is already the full printed line, and GetLog and GetLogWithoutTime put their
  // own prefix before it, so header and channel appear twice.
  EXPECT_EQ(Log::GetLogWithoutTime(entry), "Pantrydash <b>[State]</b>: " + line);
  EXPECT_EQ(Log::GetLog(entry), std::string(kStamp) + "<b>[State]</b>: " + line);

  const game::LogData empty{engine::LogType::Log, {}, entry.Time, std::string("x")};
  // An empty channel leaves its brackets in place, with no name between them.
  EXPECT_EQ(Log::GetLog(empty), std::string(kStamp) + "<b>[]</b>: x");
  EXPECT_EQ(Log::GetLogWithoutTime(empty), "Pantrydash <b>[]</b>: x");
  Log::SetUseTimeFormat(false);
  // With the time switched off, GetLog gives the same text as GetLogWithoutTime.
  EXPECT_EQ(Log::GetLog(empty), "Pantrydash <b>[]</b>: x");
}

TEST_F(LogLibConsoleLines, ConsoleLinesAreFiledUnderTheLogChannelAndErrorsKeepTheirTrace) {
  // Bypasses Log: the logger picks the line up from the console and stores it without header or
  // stamp.
  engine::Console::Warning("engine warning");
  game::LogData entry = Last();
  EXPECT_EQ(entry.LogType, engine::LogType::Warning);
  EXPECT_EQ(entry.Channel.Name(), "Log");
  EXPECT_EQ(std::get<std::string>(entry.Data), "engine warning");

  engine::Console::Error("engine error");
  // Errors are stored as text, line break and trace. The trace is empty here, so only the break
  // remains; a warning gets none.
  EXPECT_EQ(std::get<std::string>(Last().Data), "engine error\n");
  engine::Console::Exception(std::invalid_argument("bad"));
  entry = Last();
  EXPECT_EQ(entry.LogType, engine::LogType::Exception);
  EXPECT_EQ(std::get<std::string>(entry.Data), "bad\nstd.invalid_argument");
}
