/*
 * Tests the tables that give enums and types their text names. The macros register names at file
 * scope, outside the test namespace, and the tests then look them up by value, by text or by type.
 * Plain enums and flag enums differ in how they print a value that has no name of its own.
 */
#include "engine/Core/EnumNames.h"
#include "engine/Core/TypeNames.h"

#include <gtest/gtest.h>

namespace names_test {
// Pear and Kiwi share the value 3 to test aliases. The first letter of Сherry is Cyrillic, so
// matching it without regard to case takes more than ASCII folding.
enum class Fruit { Apple = 0, Pear = 3, Kiwi = 3, Сherry = 7 };
enum class Bits { None = 0, A = 1, B = 2, C = 4 };
struct Sample {};
struct Unnamed {};
}  // namespace names_test

// The extra true on Kiwi makes it the name printed for 3; Pear can still be parsed.
PD_ENUM_NAMES(names_test::Fruit, "Test.Fruit", {"Apple", names_test::Fruit::Apple},
              {"Pear", names_test::Fruit::Pear}, {"Kiwi", names_test::Fruit::Kiwi, true},
              {"Сherry", names_test::Fruit::Сherry})
PD_FLAGS_ENUM_NAMES(names_test::Bits, "Test.Bits", {"None", names_test::Bits::None},
                    {"A", names_test::Bits::A}, {"B", names_test::Bits::B}, {"C", names_test::Bits::C})
PD_TYPE_NAME(names_test::Sample, "Game.Tests.Sample")

using namespace names_test;

TEST(EnumNames, NamesValuesAndAliases) {
  EXPECT_EQ(engine::EnumName(Fruit::Apple), "Apple");
  EXPECT_EQ(engine::EnumName(Fruit::Pear), "Kiwi");  // the canonical alias
  EXPECT_EQ(engine::EnumName(static_cast<Fruit>(42)), "42");
  // Four names are counted, but just three distinct values: 0, 3 and 7.
  EXPECT_EQ(engine::EnumCount<Fruit>(), 4u);
  EXPECT_EQ(engine::EnumOf<Fruit>().DistinctValues().size(), 3u);
  EXPECT_EQ(engine::EnumOf<Fruit>().SimpleName(), "Fruit");
  EXPECT_EQ(engine::EnumOf<Fruit>().FullName(), "Test.Fruit");
}

TEST(EnumNames, Parse) {
  struct Case {
    const char* text;
    bool ignoreCase;
    std::optional<int64_t> expected;
  };
  // Spaces around a name are ignored and a whole number is taken as the value, while "1x" is
  // refused instead of being read as 1.
  const Case cases[] = {
      {"Pear", false, 3},
      {"pear", false, std::nullopt},
      {"pear", true, 3},
      {" Kiwi ", false, 3},
      {"7", false, 7},
      {"сHERRY", true, 7},
      {"Сherry", false, 7},
      {"", true, std::nullopt},
      {"Plum", true, std::nullopt},
      {"1x", false, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::EnumOf<Fruit>().Parse(c.text, c.ignoreCase), c.expected) << c.text;
  }
  // Flag names separated by commas are combined: 1 | 4 = 5.
  EXPECT_EQ(engine::EnumOf<Bits>().Parse("A, C", false), 5);
}

TEST(EnumNames, FlagsPrintTheirBits) {
  EXPECT_EQ(engine::EnumName(static_cast<Bits>(6)), "B, C");
  EXPECT_EQ(engine::EnumName(Bits::None), "None");
  // 9 is 1 + 8, and 8 has no name. The whole value is then printed as a number, not as "A" with a
  // remainder.
  EXPECT_EQ(engine::EnumName(static_cast<Bits>(9)), "9");
}

TEST(EnumNames, TypeErasedValue) {
  engine::EnumValue v = Fruit::Сherry;
  EXPECT_EQ(v.Name(), "Сherry");
  EXPECT_FALSE(v.IsEmpty());
  // An EnumValue that holds nothing has an empty name.
  EXPECT_EQ(engine::EnumValue().Name(), "");
}

TEST(TypeNames, RegisteredAndFallback) {
  EXPECT_EQ(engine::TypeNames::FullOf<Sample>(), "Game.Tests.Sample");
  EXPECT_EQ(engine::TypeNames::SimpleOf<Sample>(), "Sample");
  // Unnamed was not registered, so its name comes from the C++ type, with "::" turned into a dot.
  EXPECT_EQ(engine::TypeNames::FullOf<Unnamed>(), "names_test.Unnamed");
  EXPECT_EQ(engine::TypeNames::SimpleOf<Unnamed>(), "Unnamed");
  ASSERT_TRUE(engine::TypeNames::FindBySimple("Sample").has_value());
  EXPECT_EQ(*engine::TypeNames::FindBySimple("Sample"), std::type_index(typeid(Sample)));
}
