#pragma once
// What the like-us reward needs of the store: show entities in the reward
// window and grant them (a gift step queued on the action manager, the
// entities journalled until the fly-to-HUD delivers them). The store service
// implements it and is installed under this type; tests install a double.
#include <memory>
#include <vector>

#include "Main/Core/ActionBase.h"
#include "Main/Core/Entity.h"

namespace game {

class IRewardShower {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  virtual ~IRewardShower() = default;
  virtual void ShowEntities(const EntityList& entities, std::shared_ptr<ActionBase> flyAction,
                            bool isSimultaneously) = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IRewardShower, "Game.Managers.IRewardShower")
