#pragma once
// The data of a production item's bubble: the item's name, its production
// time, the products in storage and their icon, the energy a production
// costs, the level that unlocks it, and the price and inventory texts.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"

namespace game {

class HintProductionModel : public Observable {
 public:
  std::string LocalizationName;
  std::string TimeToProduceText;
  int CountProductInStorage = 0;
  std::string LevelLocked;
  std::shared_ptr<AsyncSprite> SpriteProduct;
  int EnergyCountToSpent = 0;
  bool IsProductAvailable = false;
  bool IsLockedAvailable = false;
  std::string LocalizationPrice;
  std::string LocalizationInventory;
};

}  // namespace game
