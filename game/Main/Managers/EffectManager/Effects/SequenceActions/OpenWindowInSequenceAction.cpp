/*
 * Opens one window as a step of a sequence and holds the sequence until the window is closed and
 * the actions gathered meanwhile are complete. Actions arrive through ADD_IN_SESSION, and both
 * their ends and the window's close lead to TryToComplete. A request to show a chest on the map
 * takes the other way out: SkipSequence clears the lobby queue. _isCompleting is shared by both
 * ways, so the action finishes through just one of them.
 */
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeindex>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/MapManager/MapManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

void OpenWindowInSequenceAction::CollectInjectFields(Inject& inject) const {
  inject.Fields(&OpenWindowInSequenceAction::_windowManager, &OpenWindowInSequenceAction::_inputManager,
                &OpenWindowInSequenceAction::_eventsManager, &OpenWindowInSequenceAction::_mapManager,
                &OpenWindowInSequenceAction::_storageManager);
}

bool OpenWindowInSequenceAction::Do() {
  if (_eventsManager != nullptr) _eventsManager->CollectEvent(_windowPopUp);
  // Subscribed before Open, so actions announced while the window is opening are gathered too.
  if (_storageManager != nullptr)
    _storageManager->ADD_IN_SESSION.Add({this, &OpenWindowInSequenceAction::OnAddInSession});
  // The level start scrolls the map first; this action does not listen yet,
  // so its own scroll request does not skip it.
  if (_windowPopUp == WindowPopUp::LevelStartPopup && _mapManager != nullptr) {
    // The first argument is taken as the index to scroll to; without an int there, no scroll is
    // requested.
    if (const int* index = _args.TryGet<int>(0)) _mapManager->FireShowChestOnMap(*index, false, false, true);
  }
  if (_windowManager == nullptr) return true;
  try {
    _windowManager->Open(_windowPopUp, _args);
  } catch (const std::out_of_range&) {
    // Not registered (its module is not loaded): the same as not opened.
  }
  _windowManager->WINDOW_POPUP_CLOSE.Add({this, &OpenWindowInSequenceAction::OnWindowClosed});
  if (_inputManager != nullptr) _inputManager->UnlockTouches(typeid(OpenWindowInSequenceAction));
  if (_mapManager != nullptr)
    _mapManager->SHOW_CHEST_ON_MAP.Add({this, &OpenWindowInSequenceAction::OnShowChestOnMap});
  if (!_windowManager->IsOpen(_windowPopUp)) {
    Log::Warning(Channel::Window, std::string(engine::EnumName(_windowPopUp)) +
                                      " did not open; the sequence goes on without it");
    return true;
  }
  return false;
}

// An action announced twice is kept once, so its completion is also subscribed once.
void OpenWindowInSequenceAction::OnAddInSession(std::shared_ptr<ActionBase> action) {
  if (!action || std::find(_actions.begin(), _actions.end(), action) != _actions.end()) return;
  _actions.push_back(action);
  action->SubscribeComplete({this, &OpenWindowInSequenceAction::OnGatheredComplete});
}

void OpenWindowInSequenceAction::OnWindowClosed(WindowPopUp window) {
  if (window == _windowPopUp) TryToComplete();
}

// A gathered action that failed counts as finished just like one that succeeded, so it cannot hold
// up the sequence.
void OpenWindowInSequenceAction::OnGatheredComplete(bool success) {
  (void)success;
  TryToComplete();
}

// Runs after each possible last event, in whatever order they come. If the window closes while one
// of two gathered actions still runs, this returns, and that action's end completes the step. If
// both end first, the close does. With none gathered, the close alone is enough.
void OpenWindowInSequenceAction::TryToComplete() {
  if (_isCompleting) return;
  for (const auto& action : _actions) {
    if (!action->IsComplete()) return;
  }
  if (_windowManager != nullptr && _windowManager->IsOpen(_windowPopUp)) return;
  _isCompleting = true;
  Unsubscribe();
  Complete(true);
}

void OpenWindowInSequenceAction::OnShowChestOnMap(int, bool, bool, bool) {
  SkipSequence();
}

void OpenWindowInSequenceAction::SkipSequence() {
  if (_isCompleting) return;
  // Clearing the queue drops its hold on this action (its running head).
  const auto self = weak_from_this().lock();
  // Set before the queue is cleared, so a gathered action that ends during the clearing stops at
  // the guard in TryToComplete.
  _isCompleting = true;
  Log::Info(Channel::Window, "Clear sequence");
  Unsubscribe();
  // The lobby queue completes its running head (this one, mostly) with
  // false; anything else ends here with true.
  if (_context != nullptr && _context->Contains<LobbyManager>()) _context->Get<LobbyManager>()->ClearAllActions();
  // Clearing the queue may already have completed this action, and the check keeps it from
  // completing twice.
  if (!IsComplete()) Complete(true);
}

// Runs from TryToComplete or SkipSequence and again from Dispose, without a flag, so removing a
// handler that is already gone has to be harmless.
void OpenWindowInSequenceAction::Unsubscribe() {
  if (_mapManager != nullptr)
    _mapManager->SHOW_CHEST_ON_MAP.Remove({this, &OpenWindowInSequenceAction::OnShowChestOnMap});
  if (_storageManager != nullptr)
    _storageManager->ADD_IN_SESSION.Remove({this, &OpenWindowInSequenceAction::OnAddInSession});
  if (_windowManager != nullptr)
    _windowManager->WINDOW_POPUP_CLOSE.Remove({this, &OpenWindowInSequenceAction::OnWindowClosed});
}

void OpenWindowInSequenceAction::Dispose() {
  Unsubscribe();
  // Gathered actions are shared and can outlive this one, so their ends must no longer call back
  // into it.
  for (const auto& action : _actions) action->UnsubscribeComplete({this, &OpenWindowInSequenceAction::OnGatheredComplete});
  _actions.clear();
  ActionBase::Dispose();
}

}  // namespace game
