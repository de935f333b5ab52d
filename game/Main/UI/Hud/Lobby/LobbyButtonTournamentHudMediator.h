#pragma once
// The tournament button: shown while the player takes part, opens the
// tournament popup; the fly target of tournament cups. Its badge shows while
// prizes wait, recomputed at Show and at every input change.
//
// Injected: TournamentManager (looked up; and the base's services).
#include "Main/UI/Hud/Lobby/LobbyButtonTournamentHudView.h"
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"

namespace game {

class TournamentManager;

class LobbyButtonTournamentHudMediator : public LobbyWindowButtonHudMediator<LobbyButtonTournamentHudView> {
 protected:
  WindowPopUp Window() const override { return WindowPopUp::TournamentPopup; }
  bool IsAvailable() override;
  void OnShown() override;
  void OnHidden() override;
  void DoActive(bool isActiveInput) override;

 private:
  void UpdateBadge();

  TournamentManager* _tournament = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonTournamentHudMediator, "Game.UI.LobbyButtonTournamentHudMediator")
