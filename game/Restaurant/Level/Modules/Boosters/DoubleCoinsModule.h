#pragma once
// Double coins: every coin the level pays counts twice.
// It acts once, when BOOSTER_SELECTED brings DoubleCoins, and then stops listening;
// the next level builds fresh models, so nothing undoes it.
//
// Injected: GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class GameManager;

class DoubleCoinsModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(IInjectable, &DoubleCoinsModule::_gameManager)

  virtual void OnBoosterSelected(BoosterType booster);

  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DoubleCoinsModule, "Game.Restaurant.DoubleCoinsModule")
