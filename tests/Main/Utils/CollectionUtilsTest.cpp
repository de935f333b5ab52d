/*
 * Checks the collection helpers on small literal inputs: editing a vector in place, taking its
 * tail, picking at random, making a set under a chosen equality and merging entities of one type.
 * Each test builds its own data. The random picks draw either from a generator the test passes or
 * from the shared one behind MathUtil, which is seeded first. For entities, E() builds list
 * entries and Flat() turns a list back into plain pairs that can be compared.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Main/Utils/ArrayUtils.h"
#include "Main/Utils/ExtensionMethods.h"
#include "Main/Utils/HashSetUtils.h"
#include "Main/Utils/MathUtil.h"

namespace {

using game::ArrayUtils;
using game::ExtensionMethods;

TEST(CollectionArrayUtils, GrowAndShrink) {
  std::vector<int> a{1, 2, 3};
  ArrayUtils::Add(a, 4);
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4}));
  ArrayUtils::AddRange(a, 2, std::list<int>{5, 6});
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ArrayUtils::Insert(a, 0, 0);
  // The value comes before the index, and an index equal to the size appends.
  ArrayUtils::Insert(a, 7, a.size());
  EXPECT_EQ(a, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  ArrayUtils::RemoveAt(a, a.size() - 1);
  EXPECT_EQ(a, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  ArrayUtils::RemoveAt(a, 2);
  EXPECT_EQ(a, (std::vector<int>{0, 1, 3, 4, 5, 6}));
  ArrayUtils::Remove(a, 42);
  EXPECT_EQ(a, (std::vector<int>{0, 1, 3, 4, 5, 6}));
  std::vector<int> dup{1, 2, 1};
  // Only the first match goes: 1, 2, 1 becomes 2, 1.
  ArrayUtils::Remove(dup, 1);
  EXPECT_EQ(dup, (std::vector<int>{2, 1}));
}

TEST(CollectionExtensionMethods, TakeLast) {
  const std::vector<int> five{1, 2, 3, 4, 5};
  EXPECT_EQ(ExtensionMethods::TakeLast(five, 2), (std::vector<int>{4, 5}));
  EXPECT_EQ(ExtensionMethods::TakeLast(five, 9), five);
  EXPECT_TRUE(ExtensionMethods::TakeLast(five, 0).empty());
  EXPECT_TRUE(ExtensionMethods::TakeLast(five, -1).empty());
}

TEST(CollectionExtensionMethods, GetRandom) {
  const std::vector<std::shared_ptr<int>> none;
  // An empty collection gives the element type's default: null for a pointer, 0 for an int.
  EXPECT_EQ(ExtensionMethods::GetRandom(none), nullptr);
  EXPECT_EQ(ExtensionMethods::GetRandom(std::vector<int>{}), 0);
  game::MathUtil::InitSeed(9);
  const std::list<std::string> names{"a", "b", "c"};
  bool seen[3] = {false, false, false};
  // The letter minus 'a' is the index into seen; the fixed seed makes the 300 picks repeatable.
  for (int i = 0; i < 300; ++i) seen[ExtensionMethods::GetRandom(names)[0] - 'a'] = true;
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  game::SubtractiveRandom random(4);
  for (int i = 0; i < 50; ++i) {
    const int v = ExtensionMethods::GetRandom(std::vector<int>{7, 8}, random);
    EXPECT_TRUE(v == 7 || v == 8);
  }
}

TEST(CollectionHashSetUtils, DefaultAndCustomEquality) {
  EXPECT_EQ(game::HashSetUtils::ToHashSet(std::vector<int>{1, 2, 2, 3}).size(), 3u);
  struct FirstLetterHash {
    // Strings that count as equal must hash alike, so the hash looks at the first letter too;
    // empty strings share 0.
    size_t operator()(const std::string& s) const { return s.empty() ? 0 : static_cast<size_t>(s[0]); }
  };
  struct FirstLetterEqual {
    bool operator()(const std::string& a, const std::string& b) const {
      return a.substr(0, 1) == b.substr(0, 1);
    }
  };
  auto set = game::HashSetUtils::ToHashSet(std::vector<std::string>{"apple", "avocado", "banana"},
                                           FirstLetterHash(), FirstLetterEqual());
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace

#include "Main/Utils/ListUtils.h"

namespace {

using game::Entity;
using game::EntityType;

std::shared_ptr<Entity> E(int type, int count) {
  return std::make_shared<Entity>(static_cast<EntityType>(type), count);
}

std::vector<std::pair<int, int>> Flat(const std::vector<std::shared_ptr<Entity>>& list) {
  std::vector<std::pair<int, int>> out;
  for (const auto& e : list) out.emplace_back(static_cast<int>(e->Id), e->Count);
  return out;
}

TEST(CollectionListUtils, FilterEntityListMergesRepeatedTypes) {
  const int A = 7, B = 3;
  // Type 7 adds up to 2 + 3 + 4 = 9. Its merged entry comes after the type that occurs once, and
  // the list is changed in place.
  std::vector<std::shared_ptr<Entity>> list{E(A, 2), E(B, 1), E(A, 3), E(A, 4)};
  auto& result = game::ListUtils::FilterEntityList(list);
  EXPECT_EQ(&result, &list);
  EXPECT_EQ(Flat(list), (std::vector<std::pair<int, int>>{{B, 1}, {A, 9}}));

  std::vector<std::shared_ptr<Entity>> distinct{E(1, 5), E(2, 6), E(3, 7)};
  // Comparing shared pointers compares addresses, so the entries must be the same objects, not
  // equal copies.
  const auto before = distinct;
  game::ListUtils::FilterEntityList(distinct);
  EXPECT_EQ(distinct, before);  // same entries, same order

  std::vector<std::shared_ptr<Entity>> two{E(1, 1), E(2, 2), E(1, 10), E(2, 20), E(5, 5)};
  game::ListUtils::FilterEntityList(two);
  // The single 5 comes to the front; the merged types follow in order of first appearance, with 1
  // + 10 = 11 and 2 + 20 = 22.
  EXPECT_EQ(Flat(two), (std::vector<std::pair<int, int>>{{5, 5}, {1, 11}, {2, 22}}));
}

}  // namespace
