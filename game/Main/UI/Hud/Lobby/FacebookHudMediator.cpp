/*
 * Ties the button's visibility to the login reward: IsAvailable finds the manager, OnShown listens
 * to it, and OnHidden stops listening and gives the view back its parent.
 */
#include "Main/UI/Hud/Lobby/FacebookHudMediator.h"

#include "Main/Managers/FacebookLoginRewardManager/FacebookLoginRewardManager.h"

namespace game {

bool FacebookHudMediator::IsAvailable() {
  // Kept for the later callbacks; OnShown uses it unchecked, so this must have succeeded first.
  _rewards = Service<FacebookLoginRewardManager>();
  return _rewards != nullptr && !_rewards->IsRewardCollected() && IsAboveLevel(GameParam::FacebookOpen);
}

void FacebookHudMediator::OnShown() {
  _rewards->REWARD_COLLECTED.Add({this, &FacebookHudMediator::OnRewardCollected});
}

void FacebookHudMediator::OnHidden() {
  if (_rewards != nullptr) _rewards->REWARD_COLLECTED.Remove({this, &FacebookHudMediator::OnRewardCollected});
  _rewards = nullptr;
  _parent.Restore();
}

void FacebookHudMediator::OnClick() {
  // A reward already collected hides the button instead of opening its popup.
  if (_rewards != nullptr && _rewards->IsRewardCollected()) {
    SetVisible(false);
    return;
  }
  LobbyWindowButtonHudMediator::OnClick();
}

void FacebookHudMediator::OnRewardCollected() {
  SetVisible(false);
}

}  // namespace game
