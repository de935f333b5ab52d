#pragma once
// One timed booster of the show-up list: its icon and its duration text.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"

namespace game {

class AsyncSprite;

class TemporaryBoosterShowUpElementModel : public Observable {
 public:
  std::string Text;
  std::shared_ptr<AsyncSprite> Icon;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TemporaryBoosterShowUpElementModel, "Game.Restaurant.TemporaryBoosterShowUpElementModel")
