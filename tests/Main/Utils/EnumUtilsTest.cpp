/*
 * Checks the enum helpers against two small enums whose names are registered by macro, and against
 * an int and an enum without registered names. The expected counts, orders and parse results
 * follow from the registered lists, so a change to an enum has to be repeated in its macro and in
 * the tests.
 */
#include "Main/Utils/EnumUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace enum_utils_test {
// The values are declared out of order and one is negative, so the ascending order expected from
// GetValues, -1, 0, 1, 2, differs from the order of declaration.
enum class Kind : int { FastFood = 0, Seafood = 2, Juices = 1, Mexican = -1 };
// AB is a named union, 1 | 2 = 3, so one member spans two bits.
enum class Flag : int { None = 0, A = 1, B = 2, C = 4, AB = 3 };
enum class Unnamed : int { X };
}  // namespace enum_utils_test

PD_ENUM_NAMES(enum_utils_test::Kind, "Test.Kind", {"FastFood", enum_utils_test::Kind::FastFood},
              {"Seafood", enum_utils_test::Kind::Seafood}, {"Juices", enum_utils_test::Kind::Juices},
              {"Mexican", enum_utils_test::Kind::Mexican})
PD_FLAGS_ENUM_NAMES(enum_utils_test::Flag, "Test.Flag", {"None", enum_utils_test::Flag::None},
                    {"A", enum_utils_test::Flag::A}, {"B", enum_utils_test::Flag::B},
                    {"C", enum_utils_test::Flag::C}, {"AB", enum_utils_test::Flag::AB})

namespace {

using enum_utils_test::Flag;
using enum_utils_test::Kind;
using game::EnumUtils;

TEST(EnumUtilsCount, CountsDeclaredMembers) {
  EXPECT_EQ(EnumUtils::GetCount<Kind>(), 4u);
  EXPECT_EQ(EnumUtils::GetCount<Kind>(), 4u);  // cached
  EXPECT_EQ(EnumUtils::GetCount<Flag>(), 5u);
  // A type without registered names counts as zero instead of failing.
  EXPECT_EQ(EnumUtils::GetCount<int>(), 0u);
  EXPECT_EQ(EnumUtils::GetCount<enum_utils_test::Unnamed>(), 0u);
}

TEST(EnumUtilsValues, AscendingByValue) {
  EXPECT_EQ(EnumUtils::GetValues<Kind>(),
            (std::vector<Kind>{Kind::Mexican, Kind::FastFood, Kind::Juices, Kind::Seafood}));
}

TEST(EnumUtilsParse, NamesIgnoringCaseAndNumbers) {
  EXPECT_EQ(EnumUtils::Parse<Kind>("fastfood"), Kind::FastFood);
  EXPECT_EQ(EnumUtils::Parse<Kind>("SEAFOOD"), Kind::Seafood);
  EXPECT_EQ(EnumUtils::Parse<Kind>("2"), Kind::Seafood);
  EXPECT_EQ(EnumUtils::Parse<Kind>(1), Kind::Juices);
  EXPECT_THROW(EnumUtils::Parse<Kind>("Pizza"), std::invalid_argument);
}

TEST(EnumUtilsTryParse, NamesOnly) {
  Kind k = Kind::Seafood;
  EXPECT_TRUE(EnumUtils::TryParse("fastfood", k));
  EXPECT_EQ(k, Kind::FastFood);
  // Set to a nonzero member again, so that the 0 read below proves a failed TryParse overwrites
  // its output.
  k = Kind::Seafood;
  EXPECT_FALSE(EnumUtils::TryParse("2", k));  // although Parse accepts it
  EXPECT_EQ(static_cast<int>(k), 0);
  EXPECT_FALSE(EnumUtils::TryParse("Pizza", k));
}

TEST(EnumUtilsFlags, YieldsEveryContainedMemberIncludingZero) {
  // 5 is 4 + 1, so A and C are contained, and None is as well because 5 & 0 equals 0. AB is not: 5
  // & 3 is 1, not 3.
  EXPECT_EQ(EnumUtils::GetFlags(static_cast<Flag>(5)), (std::vector<Flag>{Flag::None, Flag::A, Flag::C}));
  EXPECT_EQ(EnumUtils::GetFlags(Flag::AB), (std::vector<Flag>{Flag::None, Flag::A, Flag::B, Flag::AB}));
  EXPECT_EQ(EnumUtils::GetFlags(Flag::None), (std::vector<Flag>{Flag::None}));
}

}  // namespace
