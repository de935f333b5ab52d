/*
 * Checks the time that DateTimeVariables derives from a server's date text, and the parser that
 * reads such text. A virtual clock with a fixed zone offset makes the expected values exact. Both
 * fixtures set that clock up and put the real one back, because it is shared by the whole process.
 */
#include "Main/Core/DateTimeVariables.h"

#include <gtest/gtest.h>

#include "Main/Utils/DateTimeParser.h"
#include "engine/Core/Clock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using game::DateTimeVariables;

class DateTimeVariablesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::UseVirtual(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0));
    // DateTimeVariables keeps its state in statics, so a parsed time or TimeOffset left by one
    // test would leak into the next without this reset.
    DateTimeVariables::ResetForTests();
  }
  void TearDown() override {
    DateTimeVariables::ResetForTests();
    engine::Clock::UseReal();
  }
};

TEST_F(DateTimeVariablesFixture, UnparsableTextUsesLocalTimeAndTheOffset) {
  engine::Clock::AdvanceVirtual(10.0);
  DateTimeVariables::TimeOffset = TimeSpan(1, 0, 0, 0);
  // The last text has the shape of a date but an impossible day and month. It must end in the same
  // local-time fallback as text that is no date at all.
  for (const char* text : {"", "not a date", "32/13/2024"}) {
    DateTimeVariables::ParseEthernetTime(text);
    EXPECT_EQ(DateTimeVariables::Now(), engine::Clock::LocalNow() + TimeSpan(1, 0, 0, 0)) << text;
  }
}

TEST_F(DateTimeVariablesFixture, AdvancesWithTheMonotonicClock) {
  DateTimeVariables::ParseEthernetTime("Tue, 15 Nov 1994 08:12:31 GMT");
  const DateTime first = DateTimeVariables::Now();
  EXPECT_EQ(first, DateTime(1994, 11, 15, 10, 12, 31));  // local time (+2 h)
  EXPECT_EQ(first.Kind(), DateTimeKind::Local);
  engine::Clock::AdvanceVirtual(1.5);
  EXPECT_EQ(DateTimeVariables::Now() - first, TimeSpan::FromMilliseconds(1500));
}

// The parser reads GMT texts into the local time of a device at UTC-5.
class DateTimeParserTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Clock::UseVirtual(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan(-5, 0, 0));
  }
  void TearDown() override { engine::Clock::UseReal(); }
};

TEST_F(DateTimeParserTexts, EnUsForms) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  // Texts with a zone are moved to UTC-5: 13:45:10+01:00 is 12:45:10 UTC and so 07:45:10 here.
  // Texts without a zone keep their digits. Slash dates put the month first, and 12:00 AM is hour
  // 0.
  const Case cases[] = {
      {"Tue, 15 Nov 1994 08:12:31 GMT", DateTime(1994, 11, 15, 3, 12, 31)},
      {"15 Nov 1994 08:12:31 UTC", DateTime(1994, 11, 15, 3, 12, 31)},
      {"2024-02-29", DateTime(2024, 2, 29)},
      {"2024-02-29T13:45:10", DateTime(2024, 2, 29, 13, 45, 10)},
      {"2024-02-29T13:45:10.5Z", DateTime(2024, 2, 29, 8, 45, 10, 500)},
      {"2024-02-29T13:45:10+01:00", DateTime(2024, 2, 29, 7, 45, 10)},
      {"2/29/2024", DateTime(2024, 2, 29)},
      {"2/29/2024 1:05:00 PM", DateTime(2024, 2, 29, 13, 5, 0)},
      {"12/1/2023 12:00 AM", DateTime(2023, 12, 1, 0, 0, 0)},
      {"12/1/2023 20:30", DateTime(2023, 12, 1, 20, 30, 0)},
  };
  for (const auto& c : cases) {
    auto parsed = game::DateTimeParser::TryParse(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.text;
  }
  // Covers empty text, 29 February in a common year, month 13, hour 25, an unknown weekday, and a
  // good date followed by extra text.
  for (const char* bad :
       {"", "2023-02-29", "13/1/2024", "1/1/2024 25:00", "Foo, 1 Nov 1994", "2024-01-01 junk"}) {
    EXPECT_FALSE(game::DateTimeParser::TryParse(bad).has_value()) << bad;
  }
}

}  // namespace
