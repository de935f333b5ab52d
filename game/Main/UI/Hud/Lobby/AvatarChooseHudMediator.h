#pragma once
// The lobby profile button: shown from the level after ProfileOpen, with
// the player's picture (refreshed when the player's info changes) and the
// current level's number; a tap opens the avatar popup. Its button is the
// tutorials' LobbyProfileHudButton.
//
// Injected: PlayerProfileManager (looked up; and the base's services).
#include <memory>

#include "Main/UI/Hud/Lobby/AvatarChooseHudView.h"
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"

namespace game {

class PlayerProfileManager;

class AvatarChooseHudMediator : public LobbyWindowButtonHudMediator<AvatarChooseHudView> {
 public:
  const AvatarChooseModel* Model() const { return _model.get(); }

 protected:
  WindowPopUp Window() const override { return WindowPopUp::AvatarPopUp; }
  bool IsAvailable() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void OnChangePlayerInfo();

  PlayerProfileManager* _profile = nullptr;
  std::shared_ptr<AvatarChooseModel> _model;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AvatarChooseHudMediator, "Game.UI.AvatarChooseHudMediator")
