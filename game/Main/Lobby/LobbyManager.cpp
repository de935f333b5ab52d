/*
 * Runs lobby actions one at a time from a queue whose head stays in place while it is in progress.
 * AddAction starts the queue only if it was empty; otherwise the new action waits.
 * TryActionToStart starts the head, and the queue advances either in its loop, when the head ended
 * while starting, or later through OnActionComplete. Initialize and Dispose pair the subscription
 * to the window manager's input event.
 */
#include "Main/Lobby/LobbyManager.h"

#include <utility>

#include "Main/Core/ActionManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"

namespace game {

void LobbyManager::CollectInjectFields(Inject& inject) const {
  inject.Fields(&LobbyManager::_actionManager, &LobbyManager::_inputManager, &LobbyManager::_windowManager,
                &LobbyManager::_mapManager, &LobbyManager::_sessionManager);
}

void LobbyManager::Initialize() {
  if (_windowManager != nullptr && !_isSubscribed) {
    _windowManager->SET_INPUT.Add({this, &LobbyManager::UpdateInput});
    _isSubscribed = true;
  }
}

void LobbyManager::Dispose() {
  if (_windowManager != nullptr && _isSubscribed) _windowManager->SET_INPUT.Remove({this, &LobbyManager::UpdateInput});
  _isSubscribed = false;
  ClearAllActions();
}

void LobbyManager::AddAction(std::shared_ptr<ActionBase> action) {
  if (!action) return;
  const bool wasEmpty = _actionsQueue.empty();
  _actionsQueue.push_back(std::move(action));
  if (wasEmpty) TryActionToStart();
}

// Touches are cleared only when the requested state differs from the input manager's current one;
// the state itself is not set here.
void LobbyManager::UpdateInput(bool isActive) {
  if (_inputManager != nullptr && isActive != _inputManager->IsActive()) _inputManager->ClearTouches();
}

void LobbyManager::TryActionToStart() {
  // Heads that finish in their first step are taken off here, one after
  // another, without recursion.
  while (true) {
    UpdateInput(_actionsQueue.empty());
    FireLobbyActionsEnded();
    if (_actionsQueue.empty()) {
      if (_sessionManager != nullptr) _sessionManager->GemsEarned = GemsEarned::None;
      return;
    }
    std::shared_ptr<ActionBase> head = _actionsQueue.front();
    _isStarting = true;
    if (_actionManager != nullptr) _actionManager->AddAction(head);
    _isStarting = false;
    if (_actionsQueue.empty() || _actionsQueue.front() != head) return;  // cleared while starting
    // The handler is added after the start, so an action that ended during AddAction has not
    // called it; the IsComplete check below catches that case and the loop moves on.
    head->SubscribeComplete(CompleteHandler());
    if (!head->IsComplete()) return;
    head->UnsubscribeComplete(CompleteHandler());
    _actionsQueue.pop_front();
  }
}

void LobbyManager::OnActionComplete(bool success) {
  (void)success;
  if (_actionsQueue.empty()) return;
  std::shared_ptr<ActionBase> head = _actionsQueue.front();
  head->UnsubscribeComplete(CompleteHandler());
  // The finished head must go before the restart, since TryActionToStart takes whatever is in
  // front as the next action to start.
  _actionsQueue.pop_front();
  TryActionToStart();
}

void LobbyManager::ClearAllActions() {
  std::deque<std::shared_ptr<ActionBase>> queue;
  // The queue is emptied and every handler removed before any action is completed, so
  // Complete(false) cannot reach OnActionComplete and start the next action. Actions whose IsDid
  // is false are dropped without a Complete call.
  queue.swap(_actionsQueue);
  for (const auto& action : queue) action->UnsubscribeComplete(CompleteHandler());
  for (const auto& action : queue) {
    if (action->IsDid()) action->Complete(false);
  }
}

void LobbyManager::TryToOpenLevelStart(bool isImmediately) {
  if (_mapManager == nullptr) return;
  // Filled by the call below and not read afterwards; a negative index means there is no map to
  // show.
  bool isFinishGroup = false;
  const int index = _mapManager->FindCurrentPurpleMapIndex(isFinishGroup);
  if (index >= 0) _mapManager->FireShowChestOnMap(index, true, isImmediately, true);
}

}  // namespace game
