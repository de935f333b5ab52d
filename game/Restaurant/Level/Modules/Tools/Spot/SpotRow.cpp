/*
 * Builds and tears down the plate row that SpotModule and SpotPizzaModule share, keeping models,
 * sprites, dish groups and start positions on one index.
 */
#include "Restaurant/Level/Modules/Tools/Spot/SpotRow.h"

#include <algorithm>
#include <memory>

#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Domain/SpotModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/ToolObjects.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace game {

int SpotRow::Create(Kitchen& kitchen, const engine::Component& tool, KitchenType station, ItemUpgradeType item,
                    const std::vector<engine::SpriteRenderer*>& plates,
                    const std::vector<engine::GameObject*>& dishes, RestaurantType restaurant,
                    const ShopManager& shop, IObserver* observer, std::vector<engine::Vector3>& startPositions) {
  // Without a shop row the amount is 0, so no model is made and every plate is hidden below.
  int amount = ToolShop::HasRow(shop, item, restaurant, tool) ? shop.GetAmount(item, restaurant) : 0;
  // Each model needs both a sprite and a dish group: a shop amount of 4 with 3 plates and 5 groups
  // gives 3.
  amount = std::min(amount, static_cast<int>(std::min(plates.size(), dishes.size())));
  kitchen.Spots.assign(amount, nullptr);
  startPositions.assign(amount, engine::Vector3());
  for (int i = 0; i < amount; ++i) {
    kitchen.Spots[i] = std::make_shared<SpotModel>(station);
    // Recorded before the observer is attached, so a change report always finds its start
    // position.
    startPositions[i] = dishes[i]->GetTransform()->LocalPosition();
    kitchen.Spots[i]->AddObserver(observer);
  }
  for (size_t i = 0; i < plates.size(); ++i)
    ToolObjects::SetActive(plates[i]->GetGameObject(), static_cast<int>(i) < amount);
  return amount;
}

// Callers unregister input first, since they count plates by Spots. The observer is removed
// because a shared model may outlive the row.
void SpotRow::Clear(Kitchen& kitchen, const std::vector<engine::SpriteRenderer*>& plates,
                    const std::vector<engine::GameObject*>& dishes, IObserver* observer) {
  for (size_t i = 0; i < kitchen.Spots.size(); ++i) {
    LevelTweens::Kill(*dishes[i]->GetTransform());
    LevelTweens::Kill(*plates[i]);
    kitchen.Spots[i]->RemoveObserver(observer);
  }
  kitchen.Spots.clear();
}

}  // namespace game
