#pragma once
// What the currency dropdown shows: the store's currency model and the
// current map's coin sprite.
#include <memory>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"

namespace game {

class DropdownHudModel : public Observable {
 public:
  std::shared_ptr<game::CurrencyModel> CurrencyModel;
  std::shared_ptr<AsyncSprite> Icon;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DropdownHudModel, "Game.UI.DropdownHudModel")
