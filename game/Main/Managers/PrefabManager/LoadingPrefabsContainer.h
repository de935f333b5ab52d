#pragma once
// The asynchronous loads that can advance, one list per priority, walked
// High first. Each list has room for 10000 loads so adding never grows it.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "Main/Managers/PrefabManager/PrefabPriority.h"

namespace game {

class PrefabResult;

class LoadingPrefabsContainer {
 public:
  static constexpr size_t kCapacity = 10000;
  static constexpr size_t kLevels = 5;
  using List = std::vector<std::shared_ptr<PrefabResult>>;

  LoadingPrefabsContainer() { Clear(); }

  // Empties every list and makes one per priority, in ascending order.
  void Clear();
  void Add(const std::shared_ptr<PrefabResult>& result);
  List& At(PrefabPriority priority) { return _lists[Index(priority)]; }
  // The lists in priority order (High first).
  std::array<List, kLevels>& Lists() { return _lists; }
  const std::array<List, kLevels>& Lists() const { return _lists; }
  // The first non-empty list, or null.
  List* FirstNonEmpty();
  size_t Count() const;
  bool Empty() const { return Count() == 0; }

 private:
  static size_t Index(PrefabPriority priority);
  std::array<List, kLevels> _lists;
};

}  // namespace game
