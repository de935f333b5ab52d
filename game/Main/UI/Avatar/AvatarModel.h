#pragma once
// One selectable profile picture: its sprite, its avatar name and whether it
// is the chosen one.
#include <memory>
#include <string>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"

namespace game {

class AvatarModel : public Observable {
 public:
  std::shared_ptr<AsyncSprite> Sprite;
  std::string SpriteName;
  bool IsSelected = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AvatarModel, "Game.UI.AvatarModel")
