/*
 * Checks the JSON text of the data slots in both directions: the exact form that is written, what
 * the reader accepts, and what it refuses with an error. Small records declare their members
 * through macros or a member function, and the tests pass them through SlotJson, or pass single
 * dates and durations through JsonText. The exact text matters because saved data has to be read
 * back later, so many tests compare whole strings. The fixture fixes the clock and its time zone,
 * on which local dates depend.
 */
#include "Main/Managers/Data/SlotJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Main/Managers/Data/JsonText.h"
#include "engine/Core/Clock.h"
#include "engine/Core/EnumNames.h"

namespace slotjsontest {

// The values have gaps, so a test can tell a number from a position: Pear is the second member but
// is written as 3.
enum class Fruit : int32_t { Apple = 0, Pear = 3, Plum = 7 };

// Both defaults can be recognized, so a member missing from the text shows up as 0 or "none" after
// reading.
struct Inner {
  int Count = 0;
  std::string Label = "none";
  PD_JSON_FIELDS(Count, Label)
};

// The order in PD_JSON_FIELDS is the order in the written text, so moving a name there changes the
// expected string below.
struct Record {
  std::unordered_set<std::string> Tags;
  std::map<Fruit, Inner> ByFruit;
  engine::DateTime When;
  engine::TimeSpan Left;
  std::set<int32_t> Ids;
  std::vector<Fruit> Seen;
  std::optional<std::string> Note;
  bool Flag = false;
  float Ratio = 0.0f;
  PD_JSON_FIELDS(Tags, ByFruit, When, Left, Ids, Seen, Note, Flag, Ratio)
};

// A record with a computed property, written but never read.
struct WithProperty {
  int Start = 0;
  int Length = 0;
  int End() const { return Start + Length; }
  // Self is a template parameter, so one member list can bind to a const record for writing and to
  // a mutable one for reading.
  template <class Self, class V>
  static void PdJsonMembers(Self& self, V& v) {
    v.Field("Start", self.Start);
    v.Field("Length", self.Length);
    v.ReadOnly("End", [&] { return self.End(); });
  }
};

// Declares nothing about JSON itself; its members are listed from outside by PD_JSON_RECORD.
struct External {
  int A = 1;
  std::string B;
};

}  // namespace slotjsontest

// These names are the keys when the enum indexes a map, and the reader also takes them in place of
// numbers. Both macros stand outside the namespace, hence the full type names.
PD_ENUM_NAMES(slotjsontest::Fruit, "Test.Fruit", {"Apple", slotjsontest::Fruit::Apple},
              {"Pear", slotjsontest::Fruit::Pear}, {"Plum", slotjsontest::Fruit::Plum})
PD_JSON_RECORD(slotjsontest::External, A, B)

namespace slotjsontest {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using game::JsonText;
using game::SlotJson;
using game::SlotJsonError;

class SlotJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock stands at 11:00 UTC with an offset of three hours, so local time is 14:00 and
    // local dates end in +03:00 on whatever machine runs the tests.
    engine::Clock::UseVirtual(DateTime(2024, 5, 1, 11, 0, 0, DateTimeKind::Utc), TimeSpan(3, 0, 0));
  }
  void TearDown() override { engine::Clock::UseReal(); }
};

TEST_F(SlotJsonTest, RecordRoundTripsInItsWrittenForm) {
  Record record;
  record.Tags = {"tutorial_2", "tutorial_1"};
  record.ByFruit[Fruit::Plum] = {5, "five"};
  record.ByFruit[Fruit::Apple] = {1, "one"};
  // A tick is 100 nanoseconds, so 2,500,000 ticks are a quarter of a second; a date drops the
  // trailing zeros and shows ".25".
  record.When = DateTime(2024, 5, 1, 14, 3, 7, DateTimeKind::Local).AddTicks(2'500'000);
  record.Left = TimeSpan(1, 2, 3, 4) + TimeSpan(5);
  record.Ids = {3, 1, 2};
  record.Seen = {Fruit::Pear, Fruit::Apple};
  record.Flag = true;
  record.Ratio = 0.1f;

  const std::string text = SlotJson::Serialize(record);
  // A set of texts becomes an object with each text as both key and value. An enum is written by
  // name as a map key but by number in a list, so Pear and Apple give [3,0]. The unset optional is
  // written as null.
  EXPECT_EQ(text, R"({"Tags":{"tutorial_1":"tutorial_1","tutorial_2":"tutorial_2"},)"
                  R"("ByFruit":{"Apple":{"Count":1,"Label":"one"},"Plum":{"Count":5,"Label":"five"}},)"
                  R"("When":"2024-05-01T14:03:07.25+03:00","Left":"1.02:03:04.0000005","Ids":[1,2,3],)"
                  R"("Seen":[3,0],"Note":null,"Flag":true,"Ratio":0.1})");

  const Record back = SlotJson::Deserialize<Record>(text);
  EXPECT_EQ(back.Tags, record.Tags);
  ASSERT_EQ(back.ByFruit.size(), 2u);
  EXPECT_EQ(back.ByFruit.at(Fruit::Plum).Label, "five");
  EXPECT_EQ(back.When, record.When);
  EXPECT_EQ(back.When.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back.Left, record.Left);
  EXPECT_EQ(back.Ids, record.Ids);
  EXPECT_EQ(back.Seen, record.Seen);
  EXPECT_FALSE(back.Note.has_value());
  EXPECT_TRUE(back.Flag);
  EXPECT_EQ(back.Ratio, 0.1f);
  // Writing the result again also covers what was not compared one by one, such as the Apple
  // entry.
  EXPECT_EQ(SlotJson::Serialize(back), text);
}

TEST_F(SlotJsonTest, DurationsHaveTheirWrittenForm) {
  // A duration's fraction is either absent or seven digits long, so 1500 ms ends in ".5000000",
  // unlike a date. Days appear only when they are not zero, followed by a dot.
  const struct {
    TimeSpan value;
    const char* text;
  } cases[] = {
      {TimeSpan::Zero(), "00:00:00"},
      {TimeSpan(0, 0, 5), "00:00:05"},
      {TimeSpan::FromMilliseconds(1500), "00:00:01.5000000"},
      {TimeSpan(1, 2, 0, 0), "1.02:00:00"},
      {TimeSpan(123, 23, 59, 59), "123.23:59:59"},
      {-TimeSpan(0, 0, 5), "-00:00:05"},
      {-(TimeSpan(2, 3, 4, 5) + TimeSpan(1)), "-2.03:04:05.0000001"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonText::TimeSpanText(c.value), c.text);
    // The lowest value lies one tick further from zero than the highest, 808 against 807 in the
    // last digits; here just its written form is checked.
    if (c.value != TimeSpan::MinValue()) {
      auto parsed = JsonText::ParseTimeSpan(c.text);
      ASSERT_TRUE(parsed.has_value()) << c.text;
      EXPECT_EQ(*parsed, c.value) << c.text;
    }
  }
  // Looser forms the reader takes, and forms it refuses.
  EXPECT_EQ(JsonText::ParseTimeSpan("1:2:3"), TimeSpan(1, 2, 3));
  // A lone number counts days, two parts are hours and minutes, and three are hours, minutes and
  // seconds.
  EXPECT_EQ(JsonText::ParseTimeSpan("3"), TimeSpan(3, 0, 0, 0));
  EXPECT_EQ(JsonText::ParseTimeSpan(" 10:30 "), TimeSpan(10, 30, 0));
  // Refused are parts at their limit (24 hours, 60 minutes, 60 seconds), days without a time after
  // the dot, eight fraction digits, and trailing text.
  for (const char* bad :
       {"", "24:00:00", "00:60:00", "00:00:60", "1.2", "abc", "00:00:00.12345678", "1:2:3x"}) {
    EXPECT_FALSE(JsonText::ParseTimeSpan(bad).has_value()) << bad;
  }
}

TEST_F(SlotJsonTest, DatesCarryTheirKind) {
  // The suffix carries the kind: "Z" for Utc, an offset for Local, and nothing for a value built
  // without a kind.
  const struct {
    DateTime value;
    const char* text;
  } cases[] = {
      {DateTime::MinValue(), "0001-01-01T00:00:00"},
      {DateTime(2024, 12, 31, 23, 59, 59, DateTimeKind::Utc), "2024-12-31T23:59:59Z"},
      {DateTime(2024, 5, 1, 14, 3, 7, DateTimeKind::Local).AddTicks(1), "2024-05-01T14:03:07.0000001+03:00"},
      {DateTime(2024, 5, 1, 14, 3, 7, 120), "2024-05-01T14:03:07.12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonText::DateTimeText(c.value), c.text);
    auto parsed = JsonText::ParseDateTime(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.value) << c.text;
    // Equality does not look at the kind (below, a Local value equals one built without a kind),
    // so it needs its own check.
    EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
  }
  // Another offset becomes this device's local time.
  auto other = JsonText::ParseDateTime("2024-05-01T10:00:00-02:00");
  ASSERT_TRUE(other.has_value());
  // 10:00 at -02:00 is 12:00 UTC, and the fixture's three hours make it 15:00.
  EXPECT_EQ(*other, DateTime(2024, 5, 1, 15, 0, 0));
  EXPECT_EQ(other->Kind(), DateTimeKind::Local);
  for (const char* bad : {"2024-02-30T00:00:00", "2024-05-01T25:00:00", "2024-05-01X", "05/01/2024", ""}) {
    EXPECT_FALSE(JsonText::ParseDateTime(bad).has_value()) << bad;
  }
}

TEST_F(SlotJsonTest, StringsAreEscapedAndKeptAsUtf8) {
  const std::string name = "Jo \"the\" \\chef\\ Ёжик 料理 \xF0\x9F\x8D\x95";
  EXPECT_EQ(SlotJson::Serialize(name), "\"Jo \\\"the\\\" \\\\chef\\\\ Ёжик 料理 \xF0\x9F\x8D\x95\"");
  EXPECT_EQ(SlotJson::Deserialize<std::string>(SlotJson::Serialize(name)), name);
  EXPECT_EQ(SlotJson::Serialize(std::string("a\nb\t\x01\x1f\b\f\r")), R"("a\nb\t\u0001\u001f\b\f\r")");
  // These bytes are U+2028 and U+0085, which are escaped although other text beyond ASCII is kept
  // as it is.
  EXPECT_EQ(SlotJson::Serialize(std::string("\xE2\x80\xA8|\xC2\x85")), R"("\u2028|\u0085")");
  // A byte that is no UTF-8 would make the whole text unreadable later.
  const std::string broken = SlotJson::Serialize(std::string("ok\xFF\xC3"));
  // The stray 0xFF and the lone lead byte 0xC3 are each replaced by U+FFFD, the three bytes EF BF
  // BD.
  EXPECT_EQ(broken, "\"ok\xEF\xBF\xBD\xEF\xBF\xBD\"");
  EXPECT_NO_THROW(SlotJson::Parse(broken));
}

TEST_F(SlotJsonTest, NumbersLikeTheOriginalRuntime) {
  const struct {
    double value;
    const char* text;
  } doubles[] = {{1.0, "1.0"},       {0.1, "0.1"},    {-2.5, "-2.5"},
                 {1e20, "1E+20"},    {1e-7, "1E-07"}, {123456.75, "123456.75"},
                 {0.0001, "0.0001"}, {0.0, "0.0"},    {1e14, "100000000000000.0"}};
  for (const auto& c : doubles) EXPECT_EQ(SlotJson::Serialize(c.value), c.text);
  // A float is written with its own shortest digits; widened to double first, it would show as
  // 3.29999995...
  EXPECT_EQ(SlotJson::Serialize(3.3f), "3.3");
  EXPECT_EQ(SlotJson::Serialize(1e7f), "1E+07");
  // JSON has no literal for NaN or infinity, so they travel as quoted strings.
  EXPECT_EQ(SlotJson::Serialize(std::numeric_limits<double>::quiet_NaN()), "\"NaN\"");
  EXPECT_TRUE(std::isnan(SlotJson::Deserialize<double>("\"NaN\"")));
  EXPECT_EQ(SlotJson::Deserialize<double>("\"-Infinity\""), -std::numeric_limits<double>::infinity());
  // The magnitude is 2^53 + 1, which a double cannot hold, so the digits survive only if integers
  // are never passed through one.
  EXPECT_EQ(SlotJson::Serialize(int64_t{-9007199254740993}), "-9007199254740993");
  // A fraction of zero still fits an int; 3.5 does not, nor does 3000000000, which is above
  // 2147483647.
  EXPECT_EQ(SlotJson::Deserialize<int>("3.0"), 3);
  EXPECT_THROW(SlotJson::Deserialize<int>("3.5"), SlotJsonError);
  EXPECT_THROW(SlotJson::Deserialize<int>("3000000000"), SlotJsonError);
  EXPECT_THROW(SlotJson::Deserialize<int>("null"), SlotJsonError);
}

TEST_F(SlotJsonTest, ReadingIsLenientAboutMembersOnly) {
  // Unknown members ignored, missing ones at their defaults, letter case
  // ignored when there is no exact match.
  auto inner = SlotJson::Deserialize<Inner>(R"({"count":4,"Extra":[1,{"x":2}]})");
  EXPECT_EQ(inner.Count, 4);
  EXPECT_EQ(inner.Label, "none");
  // A set of texts may also come as an array; an enum as a member name; a
  // nested null gives a fresh value.
  auto record = SlotJson::Deserialize<Record>(
      R"({"Tags":["a","b","a"],"Seen":["Plum",3],"ByFruit":{"Pear":null},"Note":"n"})");
  EXPECT_EQ(record.Tags, (std::unordered_set<std::string>{"a", "b"}));
  EXPECT_EQ(record.Seen, (std::vector<Fruit>{Fruit::Plum, Fruit::Pear}));
  EXPECT_EQ(record.ByFruit.at(Fruit::Pear).Label, "none");
  EXPECT_EQ(record.Note, "n");

  // What does not fit the record fails.
  for (const char* bad :
       {R"({"Count":"many"})", R"({"Count":1)", R"([1,2])", "", "nul", R"({"Count":true})"}) {
    EXPECT_THROW(SlotJson::Deserialize<Inner>(bad), SlotJsonError) << bad;
  }
  EXPECT_THROW(SlotJson::Deserialize<Record>(R"({"ByFruit":{"Banana":{}}})"), SlotJsonError);
  EXPECT_THROW(SlotJson::Deserialize<Record>(R"({"When":"yesterday"})"), SlotJsonError);
  // The text "2" is not converted to a number, even though its digits would fit.
  EXPECT_THROW(SlotJson::Deserialize<Record>(R"({"Ids":[1,"2"]})"), SlotJsonError);
}

TEST_F(SlotJsonTest, ASlotNestedTooDeeplyIsUnreadableNotACrash) {
  // A mistyped member is quoted (written out recursively) in the error.
  std::string deep = R"({"Count": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
  try {
    game::SlotJson::Deserialize<slotjsontest::Inner>(deep);
    ADD_FAILURE() << "a slot nested 200000 levels deep was read";
  } catch (const game::SlotJsonError& e) {
    // The message must be the one about depth: an array in place of Count is also a type error,
    // but the limit of 256 has to stop the reading first.
    EXPECT_STREQ(e.what(), "Unreadable JSON: nested deeper than 256 levels");
  }
}

TEST_F(SlotJsonTest, NullAtTheTopTellsAMissingRecord) {
  bool isNull = false;
  // The flag tells a stored null from an object that happens to hold the defaults; the returned
  // record looks the same in both cases.
  auto inner = SlotJson::Deserialize<Inner>("null", isNull);
  EXPECT_TRUE(isNull);
  EXPECT_EQ(inner.Label, "none");
  auto list = SlotJson::Deserialize<std::vector<int>>("null", isNull);
  EXPECT_TRUE(isNull);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(SlotJson::Serialize(nullptr), "null");
}

TEST_F(SlotJsonTest, PropertiesAndExternalDeclarations) {
  WithProperty p{2, 3};
  EXPECT_EQ(SlotJson::Serialize(p), R"({"Start":2,"Length":3,"End":5})");
  auto back = SlotJson::Deserialize<WithProperty>(R"({"Start":7,"End":100})");
  EXPECT_EQ(back.Start, 7);
  // The 100 in the text is ignored: End is computed as Start 7 plus the default Length 0.
  EXPECT_EQ(back.End(), 7);
  EXPECT_EQ(SlotJson::Serialize(std::vector<External>{{2, "x"}}), R"([{"A":2,"B":"x"}])");
  EXPECT_EQ(SlotJson::Deserialize<External>(R"({"B":"y"})").A, 1);
}

TEST_F(SlotJsonTest, HashContainersAreWrittenInOneOrder) {
  std::unordered_set<int32_t> a;
  std::unordered_set<int32_t> b;
  // 7919 shares no factor with 1000, so the 100 values are distinct (0, 919, 838 and so on). Both
  // sets hold the same numbers, inserted in opposite order and with different bucket counts, so
  // hash order must not reach the text.
  for (int i = 0; i < 100; ++i) a.insert(i * 7919 % 1000);
  for (int i = 99; i >= 0; --i) b.insert(i * 7919 % 1000);
  b.rehash(1024);
  EXPECT_EQ(SlotJson::Serialize(a), SlotJson::Serialize(b));
  std::unordered_map<std::string, int> m{{"b", 2}, {"a", 1}};
  EXPECT_EQ(SlotJson::Serialize(m), R"({"a":1,"b":2})");
  // JSON keys are always strings, so integer keys are parsed from the quoted text, sign included.
  EXPECT_EQ((SlotJson::Deserialize<std::map<int, int>>(R"({"5":1,"-2":3})")),
            (std::map<int, int>{{5, 1}, {-2, 3}}));
}

}  // namespace slotjsontest
