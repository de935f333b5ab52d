#pragma once
// A popup as one step of a sequence (mostly the lobby queue): it collects
// the popup's pending event, opens the popup and completes once the popup
// has closed and every reward window or reward flight the store started
// while it was up has ended:
//
//   lobby->AddAction(std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::DailyBonusPopup));
//   lobby->AddAction(std::make_shared<OpenWindowInSequenceAction>(WindowPopUp::LevelStartPopup,
//                                                                 Arguments(index, subIndex)));
//
// The level start first scrolls the map to its level. A popup that sends the
// player to a map point while it is up (SHOW_CHEST_ON_MAP) drops the rest of
// the lobby queue ("Clear sequence" on Window). A popup that did not open
// (its presenter is not in the game yet, or it was open already) logs a
// warning and the step ends at once, so the queue moves on.
//
// Injected: WindowManager, InputManager, EventsManager, MapManager,
// StorageManager; the lobby queue from the context.
#include <memory>
#include <vector>

#include "Main/Core/ActionBase.h"
#include "Main/Core/Arguments.h"
#include "Main/Core/Inject.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class EventsManager;
class InputManager;
class MapManager;
class StorageManager;
class WindowManager;

class OpenWindowInSequenceAction : public ActionBase {
 public:
  explicit OpenWindowInSequenceAction(WindowPopUp windowPopUp) : _windowPopUp(windowPopUp) {}
  OpenWindowInSequenceAction(WindowPopUp windowPopUp, Arguments args)
      : _windowPopUp(windowPopUp), _args(std::move(args)), _hasArgs(true) {}

  WindowPopUp Window() const { return _windowPopUp; }
  const Arguments& Args() const { return _args; }
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  bool Do() override;

  WindowManager* _windowManager = nullptr;
  InputManager* _inputManager = nullptr;
  EventsManager* _eventsManager = nullptr;
  MapManager* _mapManager = nullptr;
  StorageManager* _storageManager = nullptr;

 private:
  void OnAddInSession(std::shared_ptr<ActionBase> action);
  void OnWindowClosed(WindowPopUp window);
  void OnGatheredComplete(bool success);
  void OnShowChestOnMap(int index, bool isOpenLevelStart, bool isImmediately, bool isIndex);
  void TryToComplete();
  void SkipSequence();
  void Unsubscribe();

  WindowPopUp _windowPopUp;
  Arguments _args;
  bool _hasArgs = false;
  bool _isCompleting = false;
  std::vector<std::shared_ptr<ActionBase>> _actions;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OpenWindowInSequenceAction, "Game.Effects.OpenWindowInSequenceAction")
