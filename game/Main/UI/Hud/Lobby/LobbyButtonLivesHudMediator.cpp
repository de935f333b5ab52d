/*
 * Connects the lives manager's events to the shared button model: handlers update a field where
 * needed and then call Changed, which flags the model for its view. Show subscribes and Hide
 * mirrors it under the _isShown guard, so the handlers are removed only after they were added. The
 * model is held just between the two, which is why the handlers that write to it test it first.
 */
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudMediator.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Timer.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Image.h"

namespace game {

void LobbyButtonLivesHudMediator::CollectInjectFields(Inject& inject) const {
  BaseLobbyHudMediator::CollectInjectFields(inject);
  inject.Fields(&LobbyButtonLivesHudMediator::_livesManager, &LobbyButtonLivesHudMediator::_gameConfig,
                &LobbyButtonLivesHudMediator::_timer);
}

void LobbyButtonLivesHudMediator::Show() {
  BaseLobbyHudMediator::Show();
  LobbyButtonLivesHudView* view = View();
  // Returning before _isShown is set leaves Hide nothing to undo.
  if (view == nullptr || _livesManager == nullptr) return;
  _isShown = true;
  _model = _livesManager->SharedLivesHudModel();
  view->SetModel(_model);
  _livesManager->TIME_TO_RESPAWN_CHANGED.Add({this, &LobbyButtonLivesHudMediator::OnLifeRespawnTimeChange});
  _livesManager->LIVES_COUNT_CHANGED.Add({this, &LobbyButtonLivesHudMediator::OnLivesCountChanged});
  _livesManager->UNLIMITED_RESPAWN_TIME_CHANGED.Add(
      {this, &LobbyButtonLivesHudMediator::OnUnlimitedRespawnTimeChanged});
  _livesManager->UNLIMITED_DURATION_LEFT_CHANGED.Add(
      {this, &LobbyButtonLivesHudMediator::OnUnlimitedDurationLeftChanged});
  // Two handlers share this event: this one reacts to UnlimitedLives, OnFlyEnded to Life.
  _effectManager->FLY_TO_HUD_ENDED.Add({this, &LobbyButtonLivesHudMediator::OnLobbyHudScale});
  view->CLICKED.Add({this, &LobbyButtonLivesHudMediator::OnClicked});
  // Runs after the lives handlers are added, so events raised by this first refresh reach the
  // model without waiting for the first tick.
  _livesManager->UpdateData();
  _timer->ONE_SECOND_TICK.Add({this, &LobbyButtonLivesHudMediator::OnSecond});
  _effectManager->FLY_TO_HUD_ENDED.Add({this, &LobbyButtonLivesHudMediator::OnFlyEnded});
  if (engine::Image* icon = view->InfiniteIcon()) {
    _uiLinkManager->LinkCurrencyRect(EntityType::Life, *icon);
    _uiLinkManager->LinkCurrencyRect(EntityType::UnlimitedLives, *icon);
  }
}

void LobbyButtonLivesHudMediator::Hide() {
  BaseLobbyHudMediator::Hide();
  if (!_isShown) return;
  _isShown = false;
  _livesManager->TIME_TO_RESPAWN_CHANGED.Remove({this, &LobbyButtonLivesHudMediator::OnLifeRespawnTimeChange});
  _livesManager->LIVES_COUNT_CHANGED.Remove({this, &LobbyButtonLivesHudMediator::OnLivesCountChanged});
  _livesManager->UNLIMITED_RESPAWN_TIME_CHANGED.Remove(
      {this, &LobbyButtonLivesHudMediator::OnUnlimitedRespawnTimeChanged});
  _livesManager->UNLIMITED_DURATION_LEFT_CHANGED.Remove(
      {this, &LobbyButtonLivesHudMediator::OnUnlimitedDurationLeftChanged});
  _effectManager->FLY_TO_HUD_ENDED.Remove({this, &LobbyButtonLivesHudMediator::OnLobbyHudScale});
  _effectManager->FLY_TO_HUD_ENDED.Remove({this, &LobbyButtonLivesHudMediator::OnFlyEnded});
  _timer->ONE_SECOND_TICK.Remove({this, &LobbyButtonLivesHudMediator::OnSecond});
  _uiLinkManager->UnlinkCurrencyRect(EntityType::Life);
  _uiLinkManager->UnlinkCurrencyRect(EntityType::UnlimitedLives);
  if (LobbyButtonLivesHudView* view = View()) {
    view->CLICKED.Remove({this, &LobbyButtonLivesHudMediator::OnClicked});
    // Detaches the view before the reference below is dropped, so it stops drawing a model this
    // mediator has let go.
    view->SetModel(nullptr);
  }
  _model.reset();
}

void LobbyButtonLivesHudMediator::Changed() {
  if (_model) _model->SetChanged();
}

void LobbyButtonLivesHudMediator::OnLifeRespawnTimeChange(engine::TimeSpan duration) {
  // RespawnTime serves both timers. While unlimited lives run it holds their remaining duration,
  // written by OnUnlimitedDurationLeftChanged, so the regeneration time must not overwrite it.
  if (!_model || _livesManager->IsUnlimitedActive()) return;
  _model->RespawnTime = duration;
  Changed();
}

void LobbyButtonLivesHudMediator::OnLivesCountChanged(int) {
  // The count argument is ignored: this only signals the change, and the view reads LivesCount
  // from the model.
  Changed();
}

void LobbyButtonLivesHudMediator::OnUnlimitedRespawnTimeChanged(engine::TimeSpan) {
  if (!_model) return;
  // The flag comes from the manager's current state, not from the time passed in.
  _model->UnlimitedEnabled = _livesManager->IsUnlimitedActive();
  Changed();
}

void LobbyButtonLivesHudMediator::OnUnlimitedDurationLeftChanged(engine::TimeSpan duration) {
  if (!_model) return;
  _model->RespawnTime = duration;
  Changed();
}

void LobbyButtonLivesHudMediator::OnFlyEnded(EntityType type) {
  if (type != EntityType::Life) return;
  if (LobbyButtonLivesHudView* view = View()) view->DoTabScalingAnimation();
  Changed();
}

void LobbyButtonLivesHudMediator::OnLobbyHudScale(EntityType type) {
  if (type != EntityType::UnlimitedLives) return;
  if (LobbyButtonLivesHudView* view = View())
    if (engine::Transform* transform = view->GetCurrencyTransform(0)) _effectManager->ScaleElement(transform);
}

void LobbyButtonLivesHudMediator::OnClicked() {
  OnButtonClicked(WindowPopUp::MoreLives);
}

void LobbyButtonLivesHudMediator::OnSecond() {
  _livesManager->UpdateData();
}

}  // namespace game
