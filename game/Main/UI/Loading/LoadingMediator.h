#pragma once
// The presenter of the loading screen for one loading state. It turns the
// loading service's total progress into a smoothly rising bar, shows a tip
// chosen at random, turns the tip red with the slow-connection text when
// loading takes longer than 45 seconds, and hands the screen over to the game
// when the bar is full.
//
//   _loading = std::make_shared<LoadingMediator>(true);   // stops under a window
//   _injector->Inject(_loading);
//   _loading->Initialize();                               // the screen shows, touches lock
//   ... _loadingManager->SetTotalProgress(100) ...        // the bar fills, then LOADING_COMPLETED
//   _loading->ImmediateStopLoading();                     // or at once: full, done one frame later
//   _loading->Dispose();                                  // when the state is left
//
// Per POST_TICK, with the timer's scaled delta: the bar creeps by 0.001 per
// second even without progress, follows the total progress by at most 0.05
// times the engine's time scale per tick, shows at most 0.99 while the total
// is below 100, and completes on the tick it reaches 1: one frame later the
// screen stops, the view switches to Game, CurrentProgress goes back to 0 and
// LOADING_COMPLETED is raised. Dispose cancels a pending completion.
//
// With isStopOnWindow, a window that opens during the loading stops the
// screen under it: the bar stops, CurrentProgress goes back to 0, touches
// unlock, and the view stays drawn below the windows (LoadingWithWindow)
// without LOADING_COMPLETED until the state calls ImmediateStopLoading.
//
// The tip is chosen once per screen, uniformly from the nine tips, with a
// generator of the screen's own, seeded from the frame the screen opens on
// (virtual when headless, so headless screenshots repeat; the level's seeded
// draws stay as they are),
// as soon as the localisation service (fonts included) is ready.
// Injected: WindowManager, Timer, LoadingManager, LocalizationManager,
// GameView. Main thread only.
#include <memory>

#include "Main/Core/IDisposable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Loading/LoadingModel.h"
#include "Main/Utils/SubtractiveRandom.h"
#include "engine/Runtime/Routine.h"
#include "engine/Scene/Object.h"

namespace engine {
class Component;
}

namespace game {

class LoadingView;

class LoadingMediator : public virtual IInjectable, public virtual IDisposable {
 public:
  static constexpr const char* kLocalizationKeyTip1 = "loading_screen_tip_1";
  static constexpr const char* kLocalizationKeyTip2 = "loading_screen_tip_2";
  static constexpr const char* kLocalizationKeyTip3 = "loading_screen_tip_3";
  static constexpr const char* kLocalizationKeyTip4 = "loading_screen_tip_4";
  static constexpr const char* kLocalizationKeyTip5 = "loading_screen_tip_5";
  static constexpr const char* kLocalizationKeyTip6 = "loading_screen_tip_6";
  static constexpr const char* kLocalizationKeyTip7 = "loading_screen_tip_7";
  static constexpr const char* kLocalizationKeyTip8 = "loading_screen_tip_8";
  static constexpr const char* kLocalizationKeyTip9 = "loading_screen_tip_9";
  static constexpr const char* kLocalizationKeySlowTip = "loading_screen_slow_tip";
  // The most the bar moves in one tick, at time scale 1.
  static constexpr float kFactor = 0.05f;
  // Seconds of loading after which the slow-connection tip shows.
  static constexpr float kMaxDelay = 45.0f;
  // What the bar creeps per second of game time.
  static constexpr float kCreepPerSecond = 0.001f;

  explicit LoadingMediator(bool isStopOnWindow);
  ~LoadingMediator() override;
  LoadingMediator(const LoadingMediator&) = delete;
  LoadingMediator& operator=(const LoadingMediator&) = delete;

  void Initialize() { StartLoad(); }
  // The screen in Loading, the total progress 0 (touches locked), a new
  // model on the view, ticking.
  void StartLoad();
  // The total progress 100 (touches unlocked), no model on the view, no more
  // ticks or window news.
  void StopLoad();
  // The bar full now; the screen completes one frame later (nothing when the
  // screen has given way to the game already).
  void ImmediateStopLoading();
  // StopLoad, and a pending completion is cancelled.
  void Dispose() override;

  // The current screen's model (null before StartLoad and after StopLoad).
  const std::shared_ptr<LoadingModel>& Model() const { return _model; }
  float LoadingTime() const { return _loadingTime; }
  bool IsStopOnWindow() const { return _isStopOnWindow; }

 protected:
  PD_INJECT(IInjectable, &LoadingMediator::_windowManager, &LoadingMediator::_timer,
            &LoadingMediator::_loadingManager, &LoadingMediator::_localizationManager,
            &LoadingMediator::_gameView)

  WindowManager* _windowManager = nullptr;
  Timer* _timer = nullptr;
  LoadingManager* _loadingManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  GameView* _gameView = nullptr;

 private:
  void OnPostTick();
  void OnWindowPopupOpen(WindowPopUp popUp);
  void UpdateTip();
  void UpdateSlowTip();
  void Subscribe();
  void Unsubscribe();
  LoadingView* View() const;
  engine::Routine StopLoading();
  void CancelStopLoading();

  std::shared_ptr<LoadingModel> _model;
  float _loadingTime = 0.0f;
  bool _isStopOnWindow = false;
  bool _subscribed = false;
  bool _windowSubscribed = false;
  SubtractiveRandom _random;
  // The pending completion and the component it runs on.
  engine::RoutineHandle _stopLoading;
  engine::WeakRef<engine::Component> _stopLoadingOwner;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LoadingMediator, "Game.UI.LoadingMediator")
