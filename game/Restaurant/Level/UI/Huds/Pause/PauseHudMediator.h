#pragma once
// The pause HUD ("Huds/Pause"): the pause button of the level screen and
// the level's pause rule, kept while the HUD is shown. The first window that
// opens pauses a running level; a close that leaves no window open resumes
// it, which is also what starts a level once its start popups are gone. The
// button opens the pause popup (and vibrates even when it is open already);
// the app going to the background opens it only while the level runs. The
// level state shows it with the other level HUDs and hides it when the
// level ends.
//
//   _hudManager->ShowAdditional<PauseHudMediator>();
//
// Injected: GameManager, WindowManager, ApplicationEvents. Main thread only.
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Restaurant/Level/UI/Huds/Pause/PauseHudView.h"

namespace game {

class ApplicationEvents;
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
  void OnApplicationPaused(bool isPaused);
  void OnPauseClicked();

  GameManager* _gameManager = nullptr;
  WindowManager* _windowManager = nullptr;
  ApplicationEvents* _applicationEvents = nullptr;
  PauseHudView* _subscribedView = nullptr;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PauseHudMediator, "Game.Restaurant.PauseHudMediator")
