#pragma once
// The kitchen shop window's model: one item model per configured item of the
// restaurant, in configuration order, the inventory's shared currency model
// and the current map's coin picture.
#include <memory>
#include <vector>

#include "Main/Config/RestaurantType.h"
#include "Main/Core/Observable.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"
#include "Main/UI/Shop/ShopItemModel.h"

namespace game {

class AsyncSprite;

class ShopModel : public Observable {
 public:
  std::vector<std::shared_ptr<ShopItemModel>> Items;
  std::shared_ptr<game::CurrencyModel> CurrencyModel;
  game::RestaurantType RestaurantType = game::RestaurantType::None;
  std::shared_ptr<AsyncSprite> CoinsIcon;

  // The item model of that type, or null.
  ShopItemModel* Find(ItemUpgradeType type) const {
    for (const auto& item : Items)
      if (item->ItemType() == type) return item.get();
    return nullptr;
  }
};

}  // namespace game
