#pragma once
// The level is lost the first time a customer leaves unserved while the
// duration objective still runs; once it is used up a lost customer is let go.
//
// Injected: GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class GameManager;

class DontLoseOrderSecondaryGoal : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnOrderComplete(int orderIndex, OrderCompleteReason reason);

  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DontLoseOrderSecondaryGoal, "Game.Restaurant.DontLoseOrderSecondaryGoal")
