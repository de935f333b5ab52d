// The console's copy of the engine log and its date texts.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "DevTools/Console/ConsoleLogCapture.h"
#include "DevTools/Console/ConsoleTimeFormat.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Console.h"

namespace {

using game::DevTools::ConsoleLogCapture;
using game::DevTools::ConsoleTimeFormat;

// Holds the console's clock at 10:00:00 UTC with no offset, so each entry logged in these tests
// has the stamp [10:00:00] and whole texts can be compared.
class LogCaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    engine::Clock::UseVirtual(engine::DateTime(2026, 2, 1, 10, 0, 0, engine::DateTimeKind::Utc),
                              engine::TimeSpan::Zero());
  }
  void TearDown() override {
    // Runs even after a test whose capture was already ended by an error, so Stop has to bear
    // being called on a stopped capture.
    capture.Stop();
    engine::Clock::UseReal();
    engine::Console::SetPrintEnabled(true);
  }
  ConsoleLogCapture capture;
};

TEST(ConsoleTimeFormatTest, TextsOfOneMoment) {
  const engine::DateTime t(2026, 2, 1, 14, 5, 9, 500);
  // The fraction loses its trailing zeros but keeps its leading ones: 500 ms reads .5, 120 ms
  // reads .12, 7 ms reads .007, and 0 ms drops the point as well.
  EXPECT_EQ(ConsoleTimeFormat::LogStamp(t), "14:05:09.5");
  EXPECT_EQ(ConsoleTimeFormat::LogStamp(engine::DateTime(2026, 2, 1, 14, 5, 9, 0)), "14:05:09");
  EXPECT_EQ(ConsoleTimeFormat::LogStamp(engine::DateTime(2026, 2, 1, 14, 5, 9, 120)), "14:05:09.12");
  EXPECT_EQ(ConsoleTimeFormat::LogStamp(engine::DateTime(2026, 2, 1, 14, 5, 9, 7)), "14:05:09.007");
  EXPECT_EQ(ConsoleTimeFormat::FileName(t), "01-02-26_14-05-09.txt");
  EXPECT_EQ(ConsoleTimeFormat::FileHeader(t), "01/02/2026  14:05");
  // 14 becomes 02 with no AM or PM mark, unlike General below.
  EXPECT_EQ(ConsoleTimeFormat::Clock12(t), "02:05:09");
  EXPECT_EQ(ConsoleTimeFormat::Day(t), "01.02.2026");
  // The month comes first here, while FileHeader and Day put the day first. Hour 0 must read 12
  // AM, not 0.
  EXPECT_EQ(ConsoleTimeFormat::General(t), "2/1/2026 2:05:09 PM");
  EXPECT_EQ(ConsoleTimeFormat::General(engine::DateTime(2026, 2, 1, 0, 5, 9)), "2/1/2026 12:05:09 AM");
}

TEST_F(LogCaptureTest, EntriesByKindUpToTheFirstError) {
  int stops = 0;
  // The first entry is stamped with the moment passed in, 09:30:00.25, not with the clock's
  // 10:00:00.
  capture.Start(engine::DateTime(2026, 1, 1, 9, 30, 0, 250), [&stops] { ++stops; });
  engine::Console::Log("hello");
  engine::Console::Warning("careful");
  // Also a warning, yet expected below as a plain line without the Warning heading.
  engine::Console::Warning("Feature not implemented yet");
  // The error itself is still written, then it ends the capture: the two later calls leave no
  // text, and the second error doesn't run the stop handler again.
  engine::Console::Error("broken");
  engine::Console::Log("after");
  engine::Console::Error("again");
  EXPECT_EQ(capture.Text(),
            "[09:30:00.25] started\n"
            "[10:00:00] hello\n"
            "[10:00:00] \nWarning:\ncareful\n\n"
            "[10:00:00] Feature not implemented yet\n"
            "[10:00:00] \nError:\nbroken\n\n");
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(capture.IsCapturing());
}

TEST_F(LogCaptureTest, The5002ndEntryEmptiesTheTextAndStandsAlone) {
  capture.Start(engine::DateTime(), {});
  // Calls the capture directly instead of going through the console, so the loop tests the limit
  // alone.
  for (int i = 1; i <= 5001; ++i) capture.OnLog("line " + std::to_string(i), "", engine::LogType::Log);
  EXPECT_NE(capture.Text().find("line 5001"), std::string::npos);
  capture.OnLog("line 5002", "", engine::LogType::Log);
  EXPECT_EQ(capture.Text(), "[10:00:00] line 5002\n");
  // The count is 0 although one entry stands in the text, because the entry that causes the
  // emptying isn't counted.
  EXPECT_EQ(capture.Lines(), 0);
}

TEST_F(LogCaptureTest, FourThreadsLoggingWhileTheMainThreadReads) {
  capture.Start(engine::DateTime(), {});
  constexpr int kPerThread = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      // The lambda copies t, since the loop variable goes on changing while the thread runs.
      for (int i = 0; i < kPerThread; ++i) engine::Console::Log("thread " + std::to_string(t) + " entry");
    });
  }
  // The results are dropped on purpose: these reads only have to overlap with the writers. The
  // content is checked after the joins.
  for (int i = 0; i < 50; ++i) (void)capture.Text();
  for (auto& thread : threads) thread.join();
  const std::string text = capture.Text();
  // 2000 entries stay under the limit of 5001, so the text isn't emptied midway and each entry can
  // be counted.
  EXPECT_EQ(capture.Lines(), 4 * kPerThread);
  for (int t = 0; t < 4; ++t) {
    const std::string entry = "[10:00:00] thread " + std::to_string(t) + " entry\n";
    size_t count = 0;
    // The searched entry runs from stamp to line break, so one torn apart by another thread would
    // not match and the count would fall short.
    for (size_t at = text.find(entry); at != std::string::npos; at = text.find(entry, at + 1)) ++count;
    EXPECT_EQ(count, static_cast<size_t>(kPerThread));
  }
}

}  // namespace
