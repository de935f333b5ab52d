/*
 * Runs the flights of rewards to the dropdown slots. Show binds the view, listens for flight
 * events and lifts the view to the dropdown layer. Each event starts an action that is kept in a
 * pool while its icons fly, and its last landing removes it and hides the slots. Hide reverses the
 * setup and disposes whatever is still pooled.
 */
#include "Main/UI/Hud/Lobby/BaseDropdownHudMediator.h"

#include <algorithm>

#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/UI/GameView.h"
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudView.h"
#include "engine/Scene/Transform.h"

namespace game {

bool BaseDropdownHudMediator::IsDropdownHudByEntity(EntityType type) const {
  return View() != nullptr && View()->IsDropdownHudByEntity(type);
}

// Without a view the result is an empty slot, so callers need no view check of their own.
DropdownHudSlot BaseDropdownHudMediator::GetDropdownHudByEntity(EntityType type) const {
  return View() != nullptr ? View()->GetDropdownHudByEntity(type) : DropdownHudSlot{};
}

void BaseDropdownHudMediator::Move(MoveableBehaviour* part, bool isReverse) {
  if (DropdownHudView* view = View()) view->Move(part, isReverse);
}

void BaseDropdownHudMediator::Show() {
  _actionPool.clear();
  DropdownHudView* view = View();
  if (view == nullptr) return;
  auto model = std::make_shared<DropdownHudModel>();
  if (_storageManager != nullptr) model->CurrencyModel = _storageManager->SharedCurrencyModel();
  if (_spriteManager != nullptr) model->Icon = _spriteManager->GetCurrentCoins();
  view->SetModel(model);
  if (_effectManager != nullptr)
    _effectManager->DROP_DOWN_HUD_FLY.Add({this, &BaseDropdownHudMediator::OnDropDownHudFly});
  // The false argument keeps the local placement instead of the world position when the parent
  // changes.
  if (engine::Transform* layer = _gameView != nullptr ? _gameView->DropdownHudsLayer() : nullptr)
    view->GetTransform()->SetParent(layer, false);
}

void BaseDropdownHudMediator::Hide() {
  // Runs while the view still has its model, before the view is unbound below.
  DisposeLiveMediator();
  DropdownHudView* view = View();
  if (view != nullptr) {
    if (engine::Transform* layer = _gameView != nullptr ? _gameView->HudsLayer() : nullptr)
      view->GetTransform()->SetParent(layer, false);
    view->SetModel(nullptr);
  }
  if (_effectManager != nullptr)
    _effectManager->DROP_DOWN_HUD_FLY.Remove({this, &BaseDropdownHudMediator::OnDropDownHudFly});
  // The pool is moved to a local first, so the loop does not iterate over the member while Dispose
  // runs. Unsubscribing before Dispose keeps a release event from coming back to OnReleaseEffect.
  auto pool = std::move(_actionPool);
  _actionPool.clear();
  for (const auto& action : pool) {
    action->RELEASE_EFFECT.Remove({this, &BaseDropdownHudMediator::OnReleaseEffect});
    action->Dispose();
  }
}

void BaseDropdownHudMediator::OnDropDownHudFly(const EntityList& entities, bool isSimultaneously) {
  auto action = std::make_shared<CurrencyFlyToDropdownHud>(this, entities, isSimultaneously);
  _effectManager->FireEffectAdd(action);
  // A flight with nothing to fly (or no effects module to run it) is over.
  if (action->IsEnded() || !action->IsDid()) return;
  // Subscribed only once the action is known to be running, so the pool never receives a flight
  // that ended at its start.
  action->RELEASE_EFFECT.Add({this, &BaseDropdownHudMediator::OnReleaseEffect});
  _actionPool.push_back(action);
  DropdownHudView* view = View();
  if (_livesModel && view != nullptr)
    if (LobbyButtonLivesHudView* lives = view->LobbyButtonLivesHudView()) lives->SetModel(_livesModel);
  for (const auto& entity : entities) {
    // Slides in the slot of each entity's type; null entries are skipped.
    if (entity) Move(GetDropdownHudByEntity(entity->Id).moveable, false);
  }
}

void BaseDropdownHudMediator::OnReleaseEffect(CurrencyFlyToHudAction* action, EntityType, int count) {
  // Only the last landing matters: for three icons the counts 2 and 1 return here, and 0 goes on
  // to the cleanup.
  if (count > 0) return;
  auto found = std::find_if(_actionPool.begin(), _actionPool.end(),
                            [action](const auto& pooled) { return pooled.get() == action; });
  if (found == _actionPool.end()) return;
  // The copy keeps the action alive after the erase drops the pool's reference, since it is still
  // executing the code that raised this event.
  auto held = *found;  // the action is raising this event
  _actionPool.erase(found);
  held->RELEASE_EFFECT.Remove({this, &BaseDropdownHudMediator::OnReleaseEffect});
  DisposeLiveMediator();
  if (DropdownHudView* view = View()) view->HideAllSlots();
}

void BaseDropdownHudMediator::DisposeLiveMediator() {
  // Takes the lives model off the slot's view but keeps the pointer, so the next flight can show
  // it again.
  if (!_livesModel) return;
  if (DropdownHudView* view = View())
    if (LobbyButtonLivesHudView* lives = view->LobbyButtonLivesHudView()) lives->SetModel(nullptr);
}

}  // namespace game
