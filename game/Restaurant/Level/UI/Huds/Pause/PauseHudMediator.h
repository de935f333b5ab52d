#pragma once
// The level's pause rule, kept by the pause HUD while it is shown: the level
// is paused while any window is open. The first window that opens pauses it
// (when it runs); a close that leaves no window open resumes it, which is
// also what starts a level once its start popups are gone. The level state
// shows it with the other level HUDs and hides it when the level ends.
//
//   _hudManager->ShowAdditional<PauseHudMediator>();    // "Huds/Pause"
//
// The pause button and the pause popup on the application going to the
// background come with the level screen.
// Injected: GameManager, WindowManager. Main thread only.
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudView.h"

namespace game {

class GameManager;
class WindowManager;

class PauseHudMediator : public Mediator<PauseHudView> {
 protected:
  void CollectInjectFields(Inject& inject) const override;

  void Show() override;
  void Hide() override;

 private:
  void OnWindowPopupOpen(WindowPopUp window);
  void OnWindowPopupClosed(WindowPopUp window);

  GameManager* _gameManager = nullptr;
  WindowManager* _windowManager = nullptr;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PauseHudMediator, "Game.Restaurant.PauseHudMediator")
