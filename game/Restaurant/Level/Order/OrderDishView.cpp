/*
 * Fills a dish icon's images with upgrade sprites from the pool and keeps their handles retained
 * until Dispose, so each ApplySprites call should be paired with a Dispose before the icon is
 * reused.
 */
#include "Restaurant/Level/Order/OrderDishView.h"

#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "Restaurant/Level/DishesPoolFactory.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/UI/Image.h"

namespace game {

void OrderDishView::ApplySprites(DishesPoolFactory& pool) {
  for (const OrderDishData& data : _upgradeDatas) {
    std::shared_ptr<PrefabResult> result = pool.GetUpgradedSprite(data.Type);
    // Without a result the image keeps what it already shows.
    if (!result) continue;
    result->RetainAsset();
    _prefabResults.push_back(result);
    if (data.Item != nullptr) data.Item->SetSprite(std::dynamic_pointer_cast<engine::Sprite>(result->Asset));
  }
}

void OrderDishView::Dispose() {
  // The images let go of their sprites before the assets are released, so none still shows a
  // sprite whose asset was given back.
  for (const OrderDishData& data : _upgradeDatas)
    if (data.Item != nullptr) data.Item->SetSprite(nullptr);
  for (const auto& result : _prefabResults) result->ReleaseAsset();
  _prefabResults.clear();
}

void OrderDishView::DeclareFields(engine::FieldList& f) {
  f.Add("_upgradeDatas", &OrderDishView::_upgradeDatas);
}

}  // namespace game

PD_COMPONENT(game::OrderDishView, "OrderDishView")
