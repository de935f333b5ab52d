#pragma once
// Instant cook: food on the cookers is ready at once and drinks are made in no time.
// It acts once, when BOOSTER_SELECTED brings InstantCook, and then stops listening;
// the next level builds fresh models, so nothing undoes it.
//
// Injected: GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class GameManager;

class InstantCookModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

  // The instant cooking itself, shared with the timed twin. A kitchen without
  // cookers is skipped whole, its drink makers too.
  static void Apply(GameManager& gameManager);

 protected:
  PD_INJECT(IInjectable, &InstantCookModule::_gameManager)

  virtual void OnBoosterSelected(BoosterType booster);

  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::InstantCookModule, "Game.Restaurant.InstantCookModule")
