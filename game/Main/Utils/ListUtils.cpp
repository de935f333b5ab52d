/*
 * Collapses entries that share an Id into one entry with the summed count, working directly on the
 * caller's vector. A pass notes the first entry of each Id, takes out those whose Id repeats, then
 * joins each with the next entry of its Id. Null entries are skipped and kept.
 */
#include "Main/Utils/ListUtils.h"

#include <algorithm>

namespace game {

std::vector<std::shared_ptr<Entity>>& ListUtils::FilterEntityList(
    std::vector<std::shared_ptr<Entity>>& entities) {
  // Each pass merges one pair per repeated type, until no type repeats.
  while (true) {
    std::vector<std::shared_ptr<Entity>> firsts;  // first entry of each type, in order of appearance
    bool repeated = false;
    for (const auto& entity : entities) {
      if (!entity) continue;
      auto it =
          std::find_if(firsts.begin(), firsts.end(), [&](const auto& f) { return f->Id == entity->Id; });
      if (it == firsts.end()) {
        firsts.push_back(entity);
      } else {
        repeated = true;
      }
    }
    if (!repeated) return entities;

    std::vector<std::shared_ptr<Entity>> removedFirsts;
    for (const auto& first : firsts) {
      const auto count = std::count_if(entities.begin(), entities.end(),
                                       [&](const auto& e) { return e && e->Id == first->Id; });
      if (count < 2) continue;
      entities.erase(std::find(entities.begin(), entities.end(), first));
      removedFirsts.push_back(first);
    }
    for (const auto& first : removedFirsts) {
      // A match is certain here: at least two entries had this Id and just one was taken out.
      auto second = std::find_if(entities.begin(), entities.end(),
                                 [&](const auto& e) { return e && e->Id == first->Id; });
      // Counts 2, 3, 4 of one Id become 4, 5 after the first pass and 9 after the second.
      const int32_t sum = static_cast<int32_t>(static_cast<int64_t>(first->Count) + (*second)->Count);
      entities.erase(second);
      // Other holders of the two old pointers still see the old counts, because a new Entity is
      // built.
      entities.push_back(std::make_shared<Entity>(first->Id, sum));
    }
  }
}

}  // namespace game
