#pragma once
// The first state of the game flow: the consent to personalised ads. It asks
// the consent service to update its information, loads and shows a consent
// form when the service has one and the player's consent is required, and
// moves on to the update check once that is settled, or 2000 ms after the
// last answer of the service while no form is loaded (the service may never
// answer). Once a form is loaded it waits for the form's outcome, however
// long the player takes. Leaving, it hands the consent status to the ads
// service.
//
// The time-out runs on the engine's 64-bit monotonic clock, so it neither
// wraps at a high uptime nor needs a marker value for "form loaded".
//
// Injected: GameStateManager, LoadingManager, Timer (POST_TICK),
// SessionManager (IsShowedAgreement).
#include <cstdint>
#include <memory>
#include <optional>

#include "Main/Core/GameStateManager.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/LoadingManager/LoadingManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/States/GameLoadingState.h"
#include "engine/Consent/ConsentError.h"
#include "engine/Consent/ConsentForm.h"

namespace game {

class GameAgreementState : public GameLoadingState {
 public:
  static constexpr int64_t kMaxDelayDuration = 2000;

  using GameLoadingState::Initialize;
  void Initialize() override;
  void Dispose() override;

 protected:
  PD_INJECT(GameLoadingState, &GameAgreementState::_gameStateManager, &GameAgreementState::_loadingManager,
            &GameAgreementState::_timer, &GameAgreementState::_sessionManager)

  GameStateManager* _gameStateManager = nullptr;
  LoadingManager* _loadingManager = nullptr;
  Timer* _timer = nullptr;
  SessionManager* _sessionManager = nullptr;

 private:
  void OnConsentInfoUpdated(std::optional<engine::ConsentError> error);
  void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                         std::optional<engine::ConsentError> error);
  void OnShowForm(std::optional<engine::ConsentError> error);
  void OnPostTick();
  static void LogConsentError(const engine::ConsentError& error);
  static int64_t Now();
  // A callback of the consent service that stays harmless after this visit
  // ended, also when the state itself is gone.
  template <class F>
  auto Guarded(F handler);

  std::shared_ptr<engine::ConsentForm> _consentForm;
  bool _isReadyToGoToNextState = false;
  // Milliseconds of the monotonic clock at the last answer (or the start).
  int64_t _lastUpdatedTime = 0;
  bool _isFormLoaded = false;
  bool _isDisposed = false;
  // One per visit; the service's callbacks hold it weakly.
  std::shared_ptr<GameAgreementState*> _visit;
};

}  // namespace game

#include "Main/Core/StateFactoryRegistry.h"
#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GameAgreementState, "Game.States.GameAgreementState")
PD_REGISTER_STATE(game::GameAgreementState)
