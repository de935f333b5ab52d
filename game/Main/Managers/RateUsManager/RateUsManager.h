#pragma once
// When to ask the player to rate the game. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/OneListener.h"
#include "Main/Core/PendingManager.h"

namespace game {

class RateUsManager final : public PendingManager {
 public:
  // The rate-us prompt's buttons: its positive answer, its negative answer
  // and its close button.
  OneListener<> LIKE_CLICK;
  OneListener<> DONT_LIKE_CLICK;
  OneListener<> CLOSE_CLICK;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RateUsManager, "Game.Managers.RateUsManager")
