#pragma once
// Counts declined continue offers for the loss-triggered tutorial hints: every
// loss, and the loss by its cause (a burn on a no-burn level, else the kind
// of the main goal), in the session's counters. Nothing is saved.
//
// Injected: SessionManager, GameManager.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Restaurant/Managers/GameEndDecision.h"

namespace game {

class GameManager;
class SessionManager;

class LoseDetectorModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnGameEndDecision(GameEndDecision decision);

  SessionManager* _sessionManager = nullptr;
  GameManager* _gameManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LoseDetectorModule, "Game.Restaurant.LoseDetectorModule")
