// The cell rules every configuration record shares.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "ConfigTestLog.h"
#include "LogLib/Log.h"
#include "Main/Config/ConfigCells.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {
namespace {

// A case without a value marks text that must be refused with ConfigParseError, never read as 0 or
// cut short.
TEST(ConfigCells, IntegerCells) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // The bounds are those of int32_t: 2147483647 is read, and one more throws instead of wrapping.
  // Blanks around the number and a leading plus are accepted. "1,000" is refused here, although
  // ParseFloat takes the same comma.
  const Case cases[] = {{"42", 42},  {" -7 ", -7},       {"+3", 3},   {"2147483647", 2147483647},
                        {"", {}},    {"2147483648", {}}, {"1.5", {}}, {"1,000", {}},
                        {"abc", {}}, {"-", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.value) {
      EXPECT_EQ(ConfigCells::ParseInt(c.text), *c.value);
    } else {
      EXPECT_THROW(ConfigCells::ParseInt(c.text), ConfigParseError);
    }
  }
}

TEST(ConfigCells, DecimalCellsAreReadTheEnUsWay) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  // A comma is a group separator that is dropped without checking the group size, so "1,5" gives
  // 15 and not 1.5. "2,5.1.1" fails on its second point and "e5" on having no digits before the
  // exponent.
  const Case cases[] = {{"2.5", 2.5f},       {"1,5", 15.0f},   {"1,000.25", 1000.25f},
                        {" -0.75 ", -0.75f}, {"1e3", 1000.0f}, {".5", 0.5f},
                        {"3.", 3.0f},        {"", {}},         {"2,5.1.1", {}},
                        {"1.5x", {}},        {"e5", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.value) {
      EXPECT_FLOAT_EQ(ConfigCells::ParseFloat(c.text), *c.value);
    } else {
      EXPECT_THROW(ConfigCells::ParseFloat(c.text), ConfigParseError);
    }
  }
}

TEST(ConfigCells, CultureWritesNumbersTheEnUsWay) {
  const auto& culture = GameConfig::Culture();
  EXPECT_EQ(culture.Name(), "en-US");
  EXPECT_EQ(culture.Format(2.5f), "2.5");
  EXPECT_EQ(culture.Format(15.0f), "15");
  EXPECT_EQ(culture.Format(-0.25f), "-0.25");
  EXPECT_EQ(culture.Format(0.1f), "0.1");
  EXPECT_EQ(culture.Format(1e20f), "1E+20");
  EXPECT_EQ(culture.Format(0.0001f), "0.0001");
  EXPECT_EQ(culture.Format(1234567.0f), "1234567");
  // Dates are month first. "25/9/2024" therefore fails for its month 25, and "2/30/2024" because
  // February has no such day.
  auto date = culture.TryParseDate("9/25/2024");
  ASSERT_TRUE(date);
  EXPECT_EQ(culture.FormatDate(*date), "9/25/2024");
  auto withTime = culture.TryParseDate("9/25/2024 1:30 PM");
  ASSERT_TRUE(withTime);
  EXPECT_EQ(withTime->Hour(), 13);
  EXPECT_FALSE(culture.TryParseDate("25/9/2024"));
  EXPECT_FALSE(culture.TryParseDate("2/30/2024"));
}

TEST(ConfigCells, StrictEnumerationCells) {
  EXPECT_EQ(ConfigCells::ParseStrict<RestaurantType>("seafood"), RestaurantType::Seafood);
  // The strict reader also takes a member's number as text, unlike the lenient one below.
  EXPECT_EQ(ConfigCells::ParseStrict<RestaurantType>("3"), RestaurantType::Seafood);
  // A comma joins several names into one flag value, and letter case does not matter.
  EXPECT_EQ(ConfigCells::ParseStrict<BoosterType>("BurnProofer,doublecoins"),
            BoosterType::BurnProofer | BoosterType::DoubleCoins);
  EXPECT_EQ(ConfigCells::ParseStrict<BoosterType>("doublecoins"), BoosterType::DoubleCoins);
  EXPECT_THROW(ConfigCells::ParseStrict<RestaurantType>("Pizzeria"), ConfigParseError);
  EXPECT_THROW(ConfigCells::ParseStrict<RestaurantType>(""), ConfigParseError);
}

TEST(ConfigCells, LenientEnumerationCellWarnsAndGivesMemberZero) {
  // The counts below hold only if entries of earlier tests are forgotten first.
  Log::ResetForTests();
  EXPECT_EQ(ConfigCells::ParseLenient<RestaurantType>("JUICES"), RestaurantType::Juices);
  EXPECT_EQ(ConfigCells::ParseLenient<RestaurantType>("Pizzeria"), RestaurantType::None);
  EXPECT_EQ(ConfigCells::ParseLenient<RestaurantType>("4"), RestaurantType::None);  // numbers are no names
  auto logs = RecentLogs();
  // "JUICES" matches despite its case and logs nothing, while "Pizzeria" and "4" log one warning
  // each, which makes two.
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].Channel.Name(), "Config");
  EXPECT_EQ(LogData::PayloadText(logs[0].Data, logs[0].Time), "Can`t parse Pizzeria");
}

TEST(ConfigCells, FlagsAndMissingCells) {
  EXPECT_TRUE(ConfigCells::ParseFlag("true"));
  EXPECT_FALSE(ConfigCells::ParseFlag("FALSE"));
  EXPECT_THROW(ConfigCells::ParseFlag("yes"), ConfigParseError);
  ConfigRow row = {"a", "b"};
  // The row has cells 0 and 1, so index 2 is the first one missing. Cell throws there, while
  // CellOrEmpty gives empty text however far past the end it is asked.
  EXPECT_THROW(ConfigCells::Cell(row, 2), ConfigParseError);
  EXPECT_EQ(ConfigCells::CellOrEmpty(row, 5), "");
  EntityList list;
  ConfigCells::TryAddEntity(list, {"x", "Gems"}, 1);  // the row ends on the type cell
  EXPECT_TRUE(list.empty());
  // Index 1 names the type cell and the count is read from the cell after it.
  ConfigCells::TryAddEntity(list, {"x", "Gems", "5"}, 1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->Id, EntityType::Gems);
  EXPECT_EQ(list[0]->Count, 5);
}

}  // namespace
}  // namespace game
