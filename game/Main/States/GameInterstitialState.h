#pragma once
// Between a level and the next state: shows an interstitial ad when one is
// allowed and ready (and the game runs at normal speed), then goes on to the
// given state when the ad was watched, after 30 s of game-clock time at the
// latest, or at once when no ad is shown.
//
//   _gameStateManager->SwitchToState(std::make_shared<GameInterstitialState>(lobby));
//
// Injected: GameStateManager, AdsManager, Timer (ONE_SECOND_TICK),
// DateTimeManager.
#include <memory>
#include <string>
#include <string_view>

#include "Main/Core/GameStateManager.h"
#include "Main/Core/Inject.h"
#include "Main/Core/ModuleGameState.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "engine/Core/DateTime.h"

namespace game {

class GameInterstitialState : public ModuleGameState {
 public:
  static constexpr double kDuration = 30.0;
  static constexpr std::string_view kPlacement = "interstitial";

  explicit GameInterstitialState(std::shared_ptr<GameState> gameState) : _gameState(std::move(gameState)) {}

  using ModuleGameState::Initialize;
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(ModuleGameState, &GameInterstitialState::_gameStateManager, &GameInterstitialState::_adsManager,
            &GameInterstitialState::_timer, &GameInterstitialState::_dateTimeManager)

  GameStateManager* _gameStateManager = nullptr;
  AdsManager* _adsManager = nullptr;
  Timer* _timer = nullptr;
  DateTimeManager* _dateTimeManager = nullptr;

 private:
  void OnOneSecondTick();
  void OnInterstitialWatched(std::string name);
  void GoOn();

  engine::DateTime _timeEnter;
  std::shared_ptr<GameState> _gameState;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameInterstitialState, "Game.States.GameInterstitialState")
