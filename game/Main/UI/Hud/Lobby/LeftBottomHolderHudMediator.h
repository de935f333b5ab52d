#pragma once
// The bottom-left row: shows the social-login reward button and, while a
// weekend deal runs (not asked while live-ops is a stand-in), the weekend
// deal button, both under the row's layout. Hiding the row hides them.
//
// Injected: HudManager; LiveOpsManager (looked up; and the base's services).
#include "Main/UI/Hud/Lobby/BaseLobbyHudMediator.h"
#include "Main/UI/Hud/Lobby/LeftBottomHolderHudView.h"

namespace game {

class HudManager;

class LeftBottomHolderHudMediator : public BaseLobbyHudMediator<LeftBottomHolderHudView> {
 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  HudManager* _hudManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LeftBottomHolderHudMediator, "Game.UI.LeftBottomHolderHudMediator")
