#pragma once
// What the buy-booster popup sells: the booster, how many at once for how
// many gems, its name, description and picture, and the player's gems.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"

namespace game {

class BuyBoosterModel : public Observable {
 public:
  BoosterType Type = static_cast<BoosterType>(0);
  int Count = 0;
  int Price = 0;
  std::string TitleName;
  std::string Description;
  std::shared_ptr<AsyncSprite> Sprite;
  int CountGems = 0;
};

}  // namespace game
