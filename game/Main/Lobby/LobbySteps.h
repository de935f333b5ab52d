#pragma once
// The lobby's queued steps (the gift window, a window of the lobby
// sequence). Not built yet: a stand-in whose every operation logs that it is
// missing (PendingService.h) and makes no step, so a sequence asking for one
// ends there. Installed under ILobbySteps.
#include <memory>

#include "Main/Core/PendingService.h"
#include "Main/Managers/SocialRewards/ILobbySteps.h"

namespace game {

class LobbySteps final : public PendingService, public ILobbySteps {
 public:
  std::shared_ptr<ActionBase> OpenGiftWindow(WindowPopUp, const EntityList&, bool) override {
    LogPending("OpenGiftWindow");
    return nullptr;
  }
  std::shared_ptr<ActionBase> OpenWindowInSequence(WindowPopUp) override {
    LogPending("OpenWindowInSequence");
    return nullptr;
  }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbySteps, "Game.Lobby.LobbySteps")
