/*
 * Requests the consent information, shows the consent form if one is required, and moves on to the
 * update state once that is settled or takes too long. The consent callbacks do not switch state
 * themselves; they set a ready flag that OnPostTick polls. Initialize and Dispose bracket one
 * visit, and Dispose hands the consent outcome to the ads SDK.
 */
#include "Main/States/GameAgreementState.h"

#include <exception>
#include <string>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/States/GameUpdateState.h"
#include "engine/Ads/AdsSdk.h"
#include "engine/Consent/ConsentInformation.h"
#include "engine/Core/Clock.h"

namespace game {

// Wraps a consent callback so that it runs only during the visit that created it. Initialize makes
// a new token each time and Dispose drops it, so a late answer finds its weak pointer expired,
// even if the same state object has been entered again. The token does not keep the state alive.
template <class F>
auto GameAgreementState::Guarded(F handler) {
  std::weak_ptr<GameAgreementState*> visit = _visit;
  return [visit, handler = std::move(handler)](auto&&... args) {
    const std::shared_ptr<GameAgreementState*> state = visit.lock();
    if (!state || (*state)->_isDisposed) return;
    handler(**state, std::forward<decltype(args)>(args)...);
  };
}

int64_t GameAgreementState::Now() {
  return engine::Clock::MonotonicMilliseconds();
}

void GameAgreementState::Initialize() {
  GameLoadingState::Initialize();
  _isDisposed = false;
  _visit = std::make_shared<GameAgreementState*>(this);
  _consentForm.reset();
  _isFormLoaded = false;
  _lastUpdatedTime = Now();
  _loadingManager->SetTotalProgress(1);
  _timer->POST_TICK.Add({this, &GameAgreementState::OnPostTick});
  _isReadyToGoToNextState = false;
  engine::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  // The flags and the clock are reset before the request, so an answer delivered inside this call
  // would not be overwritten.
  engine::ConsentInformation::Update(
      parameters, Guarded([](GameAgreementState& self, std::optional<engine::ConsentError> error) {
        self.OnConsentInfoUpdated(std::move(error));
      }));
}

void GameAgreementState::OnConsentInfoUpdated(std::optional<engine::ConsentError> error) {
  // The wait restarts here, giving the form's loading a full delay of its own.
  _lastUpdatedTime = Now();
  if (error) {
    LogConsentError(*error);
    // A consent error does not hold the player back; the flow goes on.
    _isReadyToGoToNextState = true;
    return;
  }
  if (engine::ConsentInformation::IsConsentFormAvailable()) {
    engine::ConsentInformation::LoadConsentForm(
        Guarded([](GameAgreementState& self, std::shared_ptr<engine::ConsentForm> form,
                   std::optional<engine::ConsentError> loadError) {
          self.OnLoadConsentForm(std::move(form), std::move(loadError));
        }));
    return;
  }
  _isReadyToGoToNextState = true;
}

void GameAgreementState::OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> form,
                                           std::optional<engine::ConsentError> error) {
  // A loaded form switches the time-out off: the flow waits for its outcome.
  _isFormLoaded = true;
  if (error) {
    LogConsentError(*error);
    _isReadyToGoToNextState = true;
    return;
  }
  _sessionManager->IsShowedAgreement = true;
  _consentForm = std::move(form);
  if (_consentForm && engine::ConsentInformation::Status() == engine::ConsentStatus::Required) {
    _consentForm->Show(Guarded([](GameAgreementState& self, std::optional<engine::ConsentError> showError) {
      self.OnShowForm(std::move(showError));
    }));
    return;
  }
  _isReadyToGoToNextState = true;
}

void GameAgreementState::OnShowForm(std::optional<engine::ConsentError> error) {
  if (error) LogConsentError(*error);
  _isReadyToGoToNextState = true;
}

void GameAgreementState::OnPostTick() {
  // The time-out needs more than the maximum delay; an equal elapsed time still waits.
  if (_isReadyToGoToNextState || (!_isFormLoaded && Now() - _lastUpdatedTime > kMaxDelayDuration)) {
    _gameStateManager->SwitchToState<GameUpdateState>();
  }
}

void GameAgreementState::LogConsentError(const engine::ConsentError& error) {
  Log::Warning(Channel::Ads, std::to_string(error.code) + " " + error.message);
}

void GameAgreementState::Dispose() {
  GameLoadingState::Dispose();
  _isDisposed = true;
  _visit.reset();
  _timer->POST_TICK.Remove({this, &GameAgreementState::OnPostTick});
  try {
    // Only the obtained status counts as consent; Required, for example, gives false. An exception
    // here is logged, so leaving the state still completes.
    const bool userConsent = engine::ConsentInformation::Status() == engine::ConsentStatus::Obtained;
    engine::AdsSdk::SetHasUserConsent(userConsent);
    Log::Info(Channel::Ads, std::string("Agreement userConsent = ") + (userConsent ? "True" : "False"));
  } catch (const std::exception& e) {
    Log::Warning(Channel::Ads, e.what());
  }
}

}  // namespace game
