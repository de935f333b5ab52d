#pragma once
// The daily tasks button: shown from the level after DailyTasksOpen, opens
// the daily tasks popup; its badge shows while a reached task waits for its
// prize (at Show and whenever input returns). Its button is the tutorials'
// LobbyAchievementsHudButton.
//
// Injected: DailyAchievementsManager (looked up; and the base's services).
#include "Main/UI/Hud/Lobby/LobbyButtonDailyAchievementsHudView.h"
#include "Main/UI/Hud/Lobby/LobbyWindowButtonHudMediator.h"

namespace game {

class DailyAchievementsManager;

class LobbyButtonDailyAchievementsHudMediator
    : public LobbyWindowButtonHudMediator<LobbyButtonDailyAchievementsHudView> {
 protected:
  WindowPopUp Window() const override { return WindowPopUp::DailyAchievementsPopup; }
  bool IsAvailable() override;
  void OnShown() override;
  void OnHidden() override;
  void DoActive(bool isActiveInput) override;

 private:
  void UpdateBadge();

  DailyAchievementsManager* _manager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonDailyAchievementsHudMediator, "Game.UI.LobbyButtonDailyAchievementsHudMediator")
