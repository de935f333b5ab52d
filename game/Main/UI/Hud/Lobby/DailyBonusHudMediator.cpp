/*
 * Gates the daily bonus button: the manager must exist and the level be reached.
 */
#include "Main/UI/Hud/Lobby/DailyBonusHudMediator.h"

#include "Main/Managers/DailyBonus/DailyBonusManager.h"

namespace game {

bool DailyBonusHudMediator::IsAvailable() {
  return Service<DailyBonusManager>() != nullptr && IsAtOrAboveLevel(GameParam::DailyBonusOpen);
}

}  // namespace game
