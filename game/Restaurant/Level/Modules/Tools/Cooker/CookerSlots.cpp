/*
 * Builds and tears down a row of cooking slots in which pan, timer and slot belong together by
 * index alone. Create calls Prepare for the amount and the times, fills the kitchen's list, then
 * calls Bind to hand each slot to its timer. Clear goes the other way and needs the slots still in
 * the list.
 */
#include "Restaurant/Level/Modules/Tools/Cooker/CookerSlots.h"

#include <algorithm>

#include "Main/Config/GameConfig.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/Cooker/CookerTimerView.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"

namespace game {

int CookerSlots::Prepare(const engine::Component& tool, ItemUpgradeType item,
                         const std::vector<engine::SpriteRenderer*>& pans,
                         const std::vector<CookerTimerView*>& timers, const GameModel& model,
                         const ShopManager& shop, const GameConfig& config, Times& times) {
  const RestaurantType restaurant = model.Info.Type;
  const bool listed = ToolShop::HasRow(shop, item, restaurant, tool);
  // Capped by the pans on the scene: a shop amount of 4 with 3 pans gives 3. Without a shop row it
  // is 0, which hides the whole row.
  const int amount = std::min(listed ? shop.GetAmount(item, restaurant) : 0, static_cast<int>(pans.size()));
  for (size_t i = 0; i < pans.size(); ++i) {
    const bool working = static_cast<int>(i) < amount;
    ToolObjects::SetActive(pans[i]->GetGameObject(), working);
    if (i < timers.size() && timers[i] != nullptr) ToolObjects::SetActive(timers[i]->GetGameObject(), working);
  }
  // Only the cooking time is scaled: an item time of 10 with a factor of 0.5 gives 5, while the
  // two times below stay as configured.
  times.Fried = (listed ? shop.GetTime(item, restaurant) : 0.0f) * static_cast<float>(model.CookingFactor);
  times.Burnt = static_cast<float>(model.RedTimerValue());
  times.Fire = config.GetValue(GameParam::FireTimerTime);
  return amount;
}

void CookerSlots::Bind(Kitchen& kitchen, const std::vector<CookerTimerView*>& timers) {
  for (size_t i = 0; i < kitchen.Cookers.size() && i < timers.size(); ++i)
    if (timers[i] != nullptr) timers[i]->SetModel(kitchen.Cookers[i]);
}

void CookerSlots::Clear(Kitchen& kitchen, const std::vector<engine::SpriteRenderer*>& pans,
                        const std::vector<CookerTimerView*>& timers) {
  // Bounded by the slot count, so the list must not be emptied before this loop has run.
  for (size_t i = 0; i < kitchen.Cookers.size() && i < pans.size(); ++i) {
    LevelTweens::Kill(*pans[i]);
    if (i < timers.size() && timers[i] != nullptr) {
      timers[i]->SetModel(nullptr);
      ToolObjects::SetActive(timers[i]->GetGameObject(), false);
    }
  }
  kitchen.Cookers.clear();
}

}  // namespace game
