#pragma once
// The lobby's action queue: popups, reward flights and map moves play one
// after another. Only the head runs; its completion (success or not) starts
// the next one. Each lobby visit (and the world map) makes its own queue and
// installs it for its lifetime:
//
//   _lobbyManager->AddAction(std::make_shared<FlyGiftsAction>(rewards, true));
//   _lobbyManager->AddAction(std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::LevelStartPopup, args));
//   if (_lobbyManager->IsProcessStartActions()) return;   // a map tap waits for the queue
//
// The queue locks no input: while it holds actions the map drops its taps,
// and when the wanted input state changes (the queue fills or empties, a
// window opens or the last one closes) the pressed touches are cleared so a
// finger held over the change clicks nothing.
//
// A head that is complete as soon as it started (its first step finished it)
// is taken off at once, so the queue never waits on an action that will not
// report again.
//
// Injected: ActionManager, InputManager, WindowManager, MapManager,
// SessionManager. Main thread only.
#include <deque>
#include <memory>

#include "Main/Config/LevelInfo.h"
#include "Main/Core/ActionBase.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/Inject.h"
#include "Main/Core/OneListener.h"

namespace game {

class ActionManager;
class InputManager;
class MapManager;
class SessionManager;
class WindowManager;

class LobbyManager : public virtual IInjectable, public virtual IDisposable {
 public:
  // The lobby HUD buttons slide in (true) or out.
  OneListener<bool> HUD_ACTIVE;
  // A lobby tutorial released the lobby: its actions are built now.
  OneListener<> LOBBY_ACTIONS_IS_AVAILABLE;
  // The lobby after a won level is building its win actions.
  OneListener<const LevelInfo&> LOBBY_WIN;
  // The queue moved on: the actions left, the starting head included (0: idle).
  OneListener<int> LOBBY_ACTION_ENDED;

  // False while a lobby tutorial step holds the lobby back.
  bool IsAvailableAddActions = true;
  // Set by lobby tutorial triggers during LOBBY_WIN: the win actions stop
  // after the achievement action.
  bool IsTutorialLobbyCheck = false;

  LobbyManager() = default;
  LobbyManager(const LobbyManager&) = delete;
  LobbyManager& operator=(const LobbyManager&) = delete;

  // Listens to the window service's input changes.
  void Initialize();
  // Stops listening and clears the queue; a second call is harmless.
  void Dispose() override;

  void AddAction(std::shared_ptr<ActionBase> action);
  // Drops every queued action: those already started complete once with
  // false, the others are dropped without a call; nothing is raised.
  void ClearAllActions();
  // Scrolls the map to the next level to play and opens its start popup;
  // nothing when no level is highlighted.
  void TryToOpenLevelStart(bool isImmediately);

  bool IsProcessStartActions() const { return !_actionsQueue.empty(); }
  int Count() const { return static_cast<int>(_actionsQueue.size()); }

  void FireHudActive(bool isActive) { HUD_ACTIVE.Invoke(isActive); }
  void FireLobbyActionsIsAvailable() { LOBBY_ACTIONS_IS_AVAILABLE.Invoke(); }
  void FireLobbyWin(const LevelInfo& levelInfo) { LOBBY_WIN.Invoke(levelInfo); }
  void FireLobbyActionsEnded() { LOBBY_ACTION_ENDED.Invoke(Count()); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  ActionManager* _actionManager = nullptr;
  InputManager* _inputManager = nullptr;
  WindowManager* _windowManager = nullptr;
  MapManager* _mapManager = nullptr;
  SessionManager* _sessionManager = nullptr;

 private:
  void TryActionToStart();
  void OnActionComplete(bool success);
  void UpdateInput(bool isActive);
  Callback<bool> CompleteHandler() { return {this, &LobbyManager::OnActionComplete}; }

  std::deque<std::shared_ptr<ActionBase>> _actionsQueue;
  bool _isSubscribed = false;
  bool _isStarting = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyManager, "Game.Lobby.LobbyManager")
