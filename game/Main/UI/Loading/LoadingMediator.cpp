/*
 * Runs one loading screen from StartLoad to the LOADING_COMPLETED event. StartLoad gives the view
 * a new model and subscribes to the timer; each tick then moves the loading manager's
 * CurrentProgress and copies the bar and tip into that model. A full bar, or a direct call, leads
 * to ImmediateStopLoading, which starts a routine that ends the screen a frame later. The injected
 * services must be in place before StartLoad, which uses them without testing for null.
 */
#include "Main/UI/Loading/LoadingMediator.h"

#include <algorithm>
#include <array>
#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/UI/Loading/LoadingView.h"
#include "engine/Math/Mathf.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Component.h"

namespace game {

namespace {

const engine::Color kSlowTipColor{1.0f, 0.0f, 0.0f, 1.0f};

// A screen's tip seed: the frame it opens on, mixed with how many screens
// came before. Headless, frames run on the virtual clock, so two runs show
// the same tips; on a device the frame varies from run to run. The level's
// seeded draws are not touched.
int32_t TipSeed() {
  static uint32_t screens = 0;
  const auto frame = static_cast<uint64_t>(engine::Time::FrameCount());
  // Adding 1 keeps frame 0 from contributing nothing, and the screen counter gives two screens
  // opened on the same frame different seeds.
  const uint64_t mixed = (frame + 1) * 0x9E3779B97F4A7C15ull ^ (++screens * 0xBF58476D1CE4E5B9ull);
  // The shift leaves 31 bits, so the cast to int32_t cannot give a negative seed.
  return static_cast<int32_t>((mixed >> 33) & 0x7fffffffu);
}

}  // namespace

LoadingMediator::LoadingMediator(bool isStopOnWindow)
    : _isStopOnWindow(isStopOnWindow), _random(TipSeed()) {}

LoadingMediator::~LoadingMediator() {
  // The completion routine and the tick handler point at this mediator.
  CancelStopLoading();
  // Both flags are false in a mediator that never started, so its services, possibly still null,
  // are not touched.
  Unsubscribe();
}

LoadingView* LoadingMediator::View() const {
  return _gameView != nullptr ? _gameView->LoadingView() : nullptr;
}

void LoadingMediator::StartLoad() {
  _gameView->SwitchToViewState(GameViewType::Loading);
  // The total must drop to 0 before ticking starts: StopLoad leaves it at 100, and the new bar
  // would head straight for full.
  _loadingManager->SetTotalProgress(0.0f);
  _model = std::make_shared<LoadingModel>();
  _model->IsFirstLoading = _loadingManager->IsFirstLoading();
  if (LoadingView* view = View()) view->SetModel(_model);
  Subscribe();
}

void LoadingMediator::StopLoad() {
  _loadingManager->SetTotalProgress(100.0f);
  // A second stop leaves a later screen's model alone.
  if (LoadingView* view = View(); view != nullptr && view->SharedModel() == _model) view->SetModel(nullptr);
  _model.reset();
  Unsubscribe();
}

void LoadingMediator::Subscribe() {
  if (_isStopOnWindow) {
    _windowManager->WINDOW_POPUP_OPEN.Add({this, &LoadingMediator::OnWindowPopupOpen});
    _windowSubscribed = true;
  }
  _timer->POST_TICK.Add({this, &LoadingMediator::OnPostTick});
  _subscribed = true;
}

// The window handler is added only with _isStopOnWindow, so it has its own flag. The flags make
// repeated calls harmless, as when StopLoad follows ImmediateStopLoading.
void LoadingMediator::Unsubscribe() {
  if (_windowSubscribed) {
    _windowSubscribed = false;
    _windowManager->WINDOW_POPUP_OPEN.Remove({this, &LoadingMediator::OnWindowPopupOpen});
  }
  if (_subscribed) {
    _subscribed = false;
    _timer->POST_TICK.Remove({this, &LoadingMediator::OnPostTick});
  }
}

void LoadingMediator::OnWindowPopupOpen(WindowPopUp popUp) {
  (void)popUp;
  _loadingManager->CurrentProgress = 0.0f;
  // StopLoad ends the ticks, so CurrentProgress stays at the 0 set above. It also drops the model,
  // which is why ImmediateStopLoading must work without one.
  StopLoad();
  _gameView->SwitchToViewState(GameViewType::LoadingWithWindow);
}

void LoadingMediator::ImmediateStopLoading() {
  // Without this, the next tick would find the bar full again and restart the completion.
  Unsubscribe();
  if (_model) {
    _model->Progress = 1.0f;
    _model->SetChanged();
  }
  // A routine still waiting from an earlier call is stopped first, so a repeated call cannot
  // complete the screen twice.
  CancelStopLoading();
  engine::Component* owner = View();
  if (owner == nullptr) {
    // A scene without its loading screen still hands over to the game.
    Log::Error(Channel::UI,
               "LoadingMediator: the scene has no loading view; the game view completes the loading");
    owner = _gameView;
  } else if (!owner->GetGameObject()->ActiveInHierarchy()) {
    // The screen gave way to the game already: there is nothing left to complete.
    Log::Warning(Channel::UI, "LoadingMediator: the loading view is hidden; nothing to complete");
    return;
  }
  _stopLoading = owner->StartRoutine(StopLoading());
  _stopLoadingOwner = owner;
}

engine::Routine LoadingMediator::StopLoading() {
  // Yielding first lets ImmediateStopLoading store the handle and owner before the lines below
  // clear them.
  co_yield engine::Wait::NextFrame();
  // Cleared before the calls below, so a listener that disposes this mediator finds no pending
  // completion and does not try to stop the routine it is running in.
  _stopLoading = {};
  _stopLoadingOwner.Reset();
  StopLoad();
  _gameView->SwitchToViewState(GameViewType::Game);
  _loadingManager->CurrentProgress = 0.0f;
  // Raised last, so listeners find the Game state and the progress already reset, and no member is
  // used after they return.
  _loadingManager->FireLoadingCompleted();
}

void LoadingMediator::CancelStopLoading() {
  if (engine::Component* owner = _stopLoadingOwner.Get()) owner->StopRoutine(_stopLoading);
  _stopLoading = {};
  _stopLoadingOwner.Reset();
}

void LoadingMediator::Dispose() {
  StopLoad();
  // StopAllRoutines below is not enough, because without a loading view the completion runs on the
  // game view.
  CancelStopLoading();
  if (LoadingView* view = View()) view->StopAllRoutines();
}

void LoadingMediator::OnPostTick() {
  // UpdateTip and UpdateSlowTip use the model unchecked and rely on this test.
  if (!_model) return;
  const float dt = static_cast<float>(_timer->DeltaTime());
  _loadingTime += dt;
  if (_loadingTime > kMaxDelay) {
    UpdateSlowTip();
  } else {
    UpdateTip();
  }

  // With CurrentProgress 0.5, dt 0.02 and a total of 80, creeping is 0.50002 and the bar moves to
  // 0.55002 at time scale 1. With a total of 30 the max picks creeping, so the bar does not run
  // backwards.
  const float creeping = _loadingManager->CurrentProgress + dt * kCreepPerSecond;
  const float target = _loadingManager->TotalProgress() / 100.0f;
  _loadingManager->CurrentProgress =
      engine::Mathf::MoveTowards(creeping, std::max(creeping, target), kFactor * engine::Time::TimeScale());
  float shown = _loadingManager->CurrentProgress;
  // Only the shown value is capped. CurrentProgress itself may creep past 1 while the total is
  // below 100, hence the clamp below.
  if (target < 1.0f) shown = std::min(shown, 0.99f);
  _model->Progress = engine::Mathf::Clamp01(shown);
  _model->SetChanged();
  if (_model->Progress >= 1.0f) ImmediateStopLoading();
}

void LoadingMediator::UpdateTip() {
  // A tip already chosen is kept; otherwise a new one would be drawn on every tick.
  if (!_model->LocalizationTip.empty()) return;
  _model->IsLocalizationInit = _localizationManager->IsInitialized();
  if (!_model->IsLocalizationInit) return;
  const std::array<const char*, 9> keys = {kLocalizationKeyTip1, kLocalizationKeyTip2, kLocalizationKeyTip3,
                                           kLocalizationKeyTip4, kLocalizationKeyTip5, kLocalizationKeyTip6,
                                           kLocalizationKeyTip7, kLocalizationKeyTip8, kLocalizationKeyTip9};
  std::array<std::string, 9> tips;
  for (size_t i = 0; i < keys.size(); ++i) tips[i] = _localizationManager->Get(keys[i]);
  _model->LocalizationTip = tips[static_cast<size_t>(_random.Next(0, static_cast<int32_t>(tips.size())))];
}

void LoadingMediator::UpdateSlowTip() {
  // The colour also marks that the event was raised. A new model starts white, so the event is
  // raised once per model and not on every tick.
  if (!(_model->Color == kSlowTipColor)) {
    _model->Color = kSlowTipColor;
    _loadingManager->FireSlowInternetConnection();
  }
  _model->IsLocalizationInit = _localizationManager->IsInitialized();
  // Asked again on each slow tick, so the text appears as soon as the localisation is ready.
  if (_model->IsLocalizationInit)
    _model->LocalizationTip = _localizationManager->Get(kLocalizationKeySlowTip);
}

}  // namespace game
