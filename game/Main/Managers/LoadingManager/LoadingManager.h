#pragma once
// The loading service: the progress of the current loading screen, the touch
// lock while that progress is below 1 percent, the news that a loading screen
// finished, and whether this is still the first loading since the app started.
//
//   _loadingManager->SetTotalProgress(0);      // locks touches
//   _loadingManager->SetTotalProgress(40);     // unlocks them
//   _loadingManager->LOADING_COMPLETED.Add({this, &LobbyState::OnLoadingComplete});
//
// Loading code sets the total progress (0 to 100); the loading screen turns it
// into its bar, keeps CurrentProgress (0 to 1) here and calls
// FireLoadingCompleted when the bar is full. A handler added again to
// LOADING_COMPLETED moves to the end of the calling order. The service is
// installed under LoadingEvents too, which holds SLOW_INTERNET_CONNECTION.
// Injected: InputManager. Main thread only.
#include "Main/Core/Inject.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LoadingManager/LoadingEvents.h"

namespace game {

class LoadingManager : public LoadingEvents {
 public:
  OneListener<> LOADING_COMPLETED;

  // The share of the bar the loading screen shows now, 0 to 1.
  float CurrentProgress = 0.0f;

  // The target of the bar in percent, 0 to 100.
  float TotalProgress() const { return _totalProgress; }
  // Below 1 locks touches (owner LoadingManager), otherwise unlocks them.
  void SetTotalProgress(float value);

  // True from construction until SetFirstLoading: the loading screens before
  // initialisation show the first-start background.
  bool IsFirstLoading() const { return _isFirstLoading; }
  void SetFirstLoading() { _isFirstLoading = false; }

  // The input recorder hears that a loading ended, touches are unlocked, then
  // LOADING_COMPLETED is raised.
  void FireLoadingCompleted();
  void FireSlowInternetConnection();

 protected:
  PD_INJECT(LoadingEvents, &LoadingManager::_inputManager)

  InputManager* _inputManager = nullptr;

 private:
  float _totalProgress = 0.0f;
  bool _isFirstLoading = true;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LoadingManager, "Game.Managers.LoadingManager")
