#pragma once
// The social-network account. Not built yet: a stand-in whose every
// operation logs that it is missing (PendingManager.h). Installed under
// ISocialAccessToken too.
#include <string>

#include "Main/Core/PendingManager.h"
#include "Main/Managers/PrefabManager/ISocialAccessToken.h"

namespace game {

class FacebookManager final : public PendingManager, public ISocialAccessToken {
 public:
  // A guest: no token.
  std::string CurrentAccessToken() const override {
    LogPending("CurrentAccessToken");
    return {};
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FacebookManager, "Game.Managers.FacebookManager")
