#pragma once
// When the player first started the game and was last seen (profile slot
// WelcomeBackGift).
#include "Main/Managers/Data/JsonMembers.h"
#include "engine/Core/DateTime.h"

namespace game {

struct WelcomeBackGiftModel {
  engine::DateTime FirstEnterGame = engine::DateTime::MinValue();
  engine::DateTime LastEnterGame = engine::DateTime::MinValue();

  PD_JSON_FIELDS(FirstEnterGame, LastEnterGame)
};

}  // namespace game
