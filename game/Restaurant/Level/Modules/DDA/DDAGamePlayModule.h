#pragma once
// Turns the player's end-of-level answers on a mandatory level into rating
// changes: a win adds the band's RatingAdd (a win in the Blocked band resets
// the rating to 0), a restart or leaving a lost level subtracts its
// RatingSubtract; a continue, a declined offer, quitting a running level and
// asking for the restart popup change nothing. Every answer until the level
// goes counts, so a level continued and then won changes the rating once per
// answer.
//
// Injected: GameManager, DDAManager, UserManager.
#include "Main/Config/LevelInfo.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/DDA/DDAManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Restaurant/Managers/GameEndDecision.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

class DDAGamePlayModule : public Module<> {
 public:
  explicit DDAGamePlayModule(const LevelInfo& info) : _info(info) {}

  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(IInjectable, &DDAGamePlayModule::_gameManager, &DDAGamePlayModule::_ddaManager,
            &DDAGamePlayModule::_userManager)

 private:
  void OnGameEndDecision(GameEndDecision decision);
  void UpdateRating(GameEndDecision decision);

  const LevelInfo _info;
  GameManager* _gameManager = nullptr;
  DDAManager* _ddaManager = nullptr;
  UserManager* _userManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DDAGamePlayModule, "Game.Restaurant.DDAGamePlayModule")
