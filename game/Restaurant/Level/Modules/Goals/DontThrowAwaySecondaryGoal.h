#pragma once
// The level is lost the first time anything goes into the bin.
//
// Injected: GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"

namespace engine {
class GameObject;
}

namespace game {

class GameManager;

class DontThrowAwaySecondaryGoal : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnItemRecycle(engine::GameObject* item);

  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DontThrowAwaySecondaryGoal, "Game.Restaurant.DontThrowAwaySecondaryGoal")
