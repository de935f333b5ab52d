/*
 * Files loads into one vector per priority and hands out the lowest-numbered vector that has work;
 * the caller then walks and erases through that pointer.
 */
#include "Main/Managers/PrefabManager/LoadingPrefabsContainer.h"

#include <algorithm>

#include "Main/Managers/PrefabManager/PrefabResult.h"

namespace game {

void LoadingPrefabsContainer::Clear() {
  for (List& list : _lists) {
    List fresh;
    fresh.reserve(kCapacity);
    // The swap gives the list its full reserve again, whatever capacity the old vector had.
    list.swap(fresh);
  }
}

size_t LoadingPrefabsContainer::Index(PrefabPriority priority) {
  const auto value = static_cast<int32_t>(priority);
  // Values outside the enum go to the nearest end: 7 lands in list 4, -1 in list 0.
  return static_cast<size_t>(std::clamp<int32_t>(value, 0, static_cast<int32_t>(kLevels) - 1));
}

void LoadingPrefabsContainer::Add(const std::shared_ptr<PrefabResult>& result) {
  if (result) At(result->Priority).push_back(result);
}

LoadingPrefabsContainer::List* LoadingPrefabsContainer::FirstNonEmpty() {
  for (List& list : _lists) {
    if (!list.empty()) return &list;
  }
  return nullptr;
}

size_t LoadingPrefabsContainer::Count() const {
  size_t count = 0;
  for (const List& list : _lists) count += list.size();
  return count;
}

}  // namespace game
