#pragma once
// Easy combo: the combo window grows to four seconds.
// It acts once, when BOOSTER_SELECTED brings EasyCombo, and then stops listening;
// the next level builds fresh models, so nothing undoes it.
//
// Injected: GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class GameManager;

class EasyComboModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

  static constexpr float kComboTimer = 4.0f;

 protected:
  PD_INJECT(IInjectable, &EasyComboModule::_gameManager)

  virtual void OnBoosterSelected(BoosterType booster);

  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EasyComboModule, "Game.Restaurant.EasyComboModule")
