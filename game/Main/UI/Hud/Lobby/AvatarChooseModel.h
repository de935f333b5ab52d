#pragma once
// What the lobby profile button shows: the player's picture and the number
// of the current level.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/UI/Avatar/AvatarModel.h"

namespace game {

class AvatarChooseModel : public Observable {
 public:
  std::string CurrentIndex;
  std::shared_ptr<game::AvatarModel> AvatarModel = std::make_shared<game::AvatarModel>();
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AvatarChooseModel, "Game.UI.AvatarChooseModel")
