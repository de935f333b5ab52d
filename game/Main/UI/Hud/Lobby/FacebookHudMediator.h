#pragma once
// The social-login reward button of the bottom-left row: shown from the
// level after FacebookOpen while the reward is not collected; hidden when it
// is (REWARD_COLLECTED, or found so at a tap); a tap opens the reward popup.
//
// Injected: FacebookLoginRewardManager (looked up; and the base's services).
#include "Main/UI/Hud/Lobby/FacebookHudView.h"
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"
#include "Main/UI/Hud/Lobby/ParentKeeper.h"

namespace game {

class FacebookLoginRewardManager;

class FacebookHudMediator : public LobbyWindowButtonHudMediator<FacebookHudView> {
 public:
  void SetParent(engine::Transform* parent) { _parent.SetParent(View(), parent); }

 protected:
  WindowPopUp Window() const override { return WindowPopUp::FacebookLoginRewardPopup; }
  bool IsAvailable() override;
  void OnShown() override;
  void OnHidden() override;
  void OnClick() override;

 private:
  void OnRewardCollected();

  FacebookLoginRewardManager* _rewards = nullptr;
  ParentKeeper _parent;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FacebookHudMediator, "Game.UI.FacebookHudMediator")
