/*
 * Decides on entry whether to show an ad, and otherwise leaves at once. With an ad up, either the
 * watched event or the one-second tick ends the visit. All these routes meet in GoOn, which acts
 * only while this state is the current one, so a late second call does nothing.
 */
#include "Main/States/GameInterstitialState.h"

#include "Main/Managers/AnalyticManager/InterstitialAnalyticModule.h"
#include "engine/Runtime/Time.h"

namespace game {

void GameInterstitialState::Initialize() {
  _timeEnter = _dateTimeManager->Now();
  _timer->ONE_SECOND_TICK.Add({this, &GameInterstitialState::OnOneSecondTick});
  AddModule<InterstitialAnalyticModule>();
  _adsManager->INTERSTITAL_ADS_WATCHED.Add({this, &GameInterstitialState::OnInterstitialWatched});
  const std::string placement(kPlacement);
  // Both are asked: the first one also stamps the placement's cap time.
  const bool isAdsAvailable = _adsManager->IsAdsAvailable(placement);
  const bool isVideoAvailable = _adsManager->IsVideoAvailable(placement);
  if (isAdsAvailable && isVideoAvailable && engine::Time::TimeScale() <= 1.0f) {
    _adsManager->TryToShowIntersititial(placement);
    return;
  }
  GoOn();
}

void GameInterstitialState::OnOneSecondTick() {
  // Checked once a second, so the exit comes on the first tick at or past the limit: 29.6 s stays,
  // 30.6 s goes on.
  if ((_dateTimeManager->Now() - _timeEnter).TotalSeconds() >= kDuration) GoOn();
}

void GameInterstitialState::OnInterstitialWatched(std::string name) {
  if (name != kPlacement) return;
  // Leaving may free this state (it was made for this one visit).
  AdsManager* adsManager = _adsManager;
  GoOn();
  adsManager->SetCap(std::string(kPlacement));
}

void GameInterstitialState::GoOn() {
  if (_gameStateManager->Current() != this) return;
  // A local copy keeps the next state alive even if the switch frees this state and its _gameState
  // with it.
  const std::shared_ptr<GameState> next = _gameState;
  _gameStateManager->SwitchToState(next);
}

void GameInterstitialState::Dispose() {
  _timer->ONE_SECOND_TICK.Remove({this, &GameInterstitialState::OnOneSecondTick});
  _adsManager->INTERSTITAL_ADS_WATCHED.Remove({this, &GameInterstitialState::OnInterstitialWatched});
  DisposeLevelModules();
}

}  // namespace game
