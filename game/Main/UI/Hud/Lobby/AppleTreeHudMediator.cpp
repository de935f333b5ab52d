/*
 * Drives the apple tree button from the tree's remaining time and the stored apples. IsAvailable
 * looks up the tree that the later steps use, OnShown creates the model and recomputes it every
 * second, and OnHidden undoes this. Each recomputation goes through the shared model to the view
 * and also sets the badge.
 */
#include "Main/UI/Hud/Lobby/AppleTreeHudMediator.h"

#include "Main/Core/Timer.h"
#include "Main/Managers/AppleTreeManager/AppleTreeManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Utils/DateUtils.h"
#include "engine/UI/Button.h"

namespace game {

void AppleTreeHudMediator::CollectInjectFields(Inject& inject) const {
  LobbyWindowButtonHudMediator::CollectInjectFields(inject);
  inject.Fields(&AppleTreeHudMediator::_storageManager,
            &AppleTreeHudMediator::_localizationManager, &AppleTreeHudMediator::_timer);
}

bool AppleTreeHudMediator::IsAvailable() {
  // The link precedes the availability test, so it is made even when the answer is no; that is why
  // Hide removes it, not OnHidden.
  if (engine::Button* button = View()->ButtonView()) _uiLinkManager->Link(UILinkKey::LobbyAppleHudButton, button);
  _tree = Service<AppleTreeManager>();
  return _tree != nullptr && _tree->IsAvailable();
}

void AppleTreeHudMediator::OnShown() {
  _model = std::make_shared<AppleTreeHudModel>();
  View()->SetModel(_model);
  UpdateModel();
  _timer->ONE_SECOND_TICK.Add({this, &AppleTreeHudMediator::UpdateModel});
}

void AppleTreeHudMediator::Hide() {
  LobbyWindowButtonHudMediator::Hide();
  _uiLinkManager->Unlink(UILinkKey::LobbyAppleHudButton);
}

void AppleTreeHudMediator::OnHidden() {
  _timer->ONE_SECOND_TICK.Remove({this, &AppleTreeHudMediator::UpdateModel});
  if (AppleTreeHudView* view = View()) view->SetModel(nullptr);
  _model.reset();
  _tree = nullptr;
}

void AppleTreeHudMediator::DoActive(bool isActiveInput) {
  if (isActiveInput && IsShown()) UpdateModel();
}

void AppleTreeHudMediator::UpdateModel() {
  // Model and tree exist only between OnShown and OnHidden.
  if (!_model || _tree == nullptr) return;
  const engine::TimeSpan left = _tree->TimeToReady();
  // With time left and a previous capacity of 5, 3 apples show the countdown, while 5 apples show
  // the "get" text and the badge.
  const bool isCountdown = left > engine::TimeSpan::Zero() && _storageManager->Apples() < _tree->PrevCapacity();
  _model->Time = isCountdown ? DateUtils::TimeToHM(left) : _localizationManager->Get(kLocalizationGet);
  _model->IsNotCentredText = isCountdown;
  _model->SetChanged();
  SetBadge(!isCountdown);
}

}  // namespace game
