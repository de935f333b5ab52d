#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "Main/Core/Entity.h"

#include "Main/Utils/MathUtil.h"
#include "Main/Utils/SubtractiveRandom.h"

namespace game {

class ListUtils {
 public:
  // Shuffles in place with a generator seeded afresh from MathUtil::Seed, so
  // within one level every list of the same length gets the same order.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    SubtractiveRandom random(MathUtil::Seed());
    Shuffle(list, random);
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, SubtractiveRandom& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = random.Next(n);
      --n;
      using std::swap;
      swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }

  // Merges entries of the same type into one new entry with the summed
  // count; merged entries move to the end in order of their type's first
  // appearance, the others keep their order. Changes and returns the list.
  static std::vector<std::shared_ptr<Entity>>& FilterEntityList(
      std::vector<std::shared_ptr<Entity>>& entities);
};

}  // namespace game
