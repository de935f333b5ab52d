#pragma once
// The achievements button: shown from the level after AchievementsOpen,
// opens the achievements popup; its badge shows, whenever input returns,
// while some achievement has a step reached and not ended.
//
// Injected: AchievementsManager (looked up; and the base's services).
#include "Main/UI/Hud/Lobby/LobbyButtonAchievementsHudView.h"
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"

namespace game {

class AchievementsManager;

class LobbyButtonAchievementsHudMediator : public LobbyWindowButtonHudMediator<LobbyButtonAchievementsHudView> {
 protected:
  WindowPopUp Window() const override { return WindowPopUp::AchievementsPopUp; }
  bool IsAvailable() override;
  void OnHidden() override { _manager = nullptr; }
  void DoActive(bool isActiveInput) override;

 private:
  AchievementsManager* _manager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonAchievementsHudMediator, "Game.UI.LobbyButtonAchievementsHudMediator")
