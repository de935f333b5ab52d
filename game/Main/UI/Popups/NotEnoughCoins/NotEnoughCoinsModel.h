#pragma once
// What the not-enough-coins popup shows: the gems that cover the missing
// coins, the player's coins of the current map and their sprite, and the
// texts in the player's language.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"

namespace game {

class NotEnoughCoinsModel : public Observable {
 public:
  int NeedGems = 0;
  int Coins = 0;
  std::string LocalizationTitle;
  std::string LocalizationDescription;
  std::string LocalizationUpgradeButton;
  std::shared_ptr<AsyncSprite> CoinsIcon;
};

}  // namespace game
