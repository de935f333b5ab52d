#pragma once
// The burn proofer: food on the cookers stops at 0.1 s before burning.
// It acts once, when BOOSTER_SELECTED brings BurnProofer, and then stops listening;
// the next level builds fresh models, so nothing undoes it.
//
// Injected: GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/BoosterManager/BoosterType.h"

namespace game {

class GameManager;

class BurnProoferModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

  // The burn proofing itself, shared with the timed twin: the level's flag and
  // the flag of every cooking slot there is now (slots filled later copy the
  // level's flag).
  static void Apply(GameManager& gameManager);

 protected:
  PD_INJECT(IInjectable, &BurnProoferModule::_gameManager)

  virtual void OnBoosterSelected(BoosterType booster);

  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BurnProoferModule, "Game.Restaurant.BurnProoferModule")
