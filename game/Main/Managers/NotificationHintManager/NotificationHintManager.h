#pragma once
// In-game notification banners. Not built yet: a stand-in whose every operation logs that it
// is missing (PendingManager.h).
#include "Main/Core/PendingManager.h"

namespace game {

class NotificationHintManager final : public PendingManager {};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotificationHintManager, "Game.Managers.NotificationHintManager")
