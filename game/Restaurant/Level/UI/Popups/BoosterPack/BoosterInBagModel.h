#pragma once
// One booster of the bag: its localised name, type, icon, owned count
// ("x3") and whether it is unlocked at the player's level.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class AsyncSprite;

class BoosterInBagModel : public Observable {
 public:
  std::string LocalizationTitle;
  game::BoosterType BoosterType = game::BoosterType::None;
  std::shared_ptr<AsyncSprite> Icon;
  std::string Count;
  bool IsAvailable = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterInBagModel, "Game.Restaurant.BoosterInBagModel")
