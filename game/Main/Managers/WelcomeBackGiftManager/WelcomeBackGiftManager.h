#pragma once
// The gift for a player who comes back after a while. At start-up it
// measures the hours since the player was last seen and records the popup
// event of the highest gift tier reached (WelcomeBackGifts rows, read from
// the last): WelcomeBackPopup1 for row 0, WelcomeBackPopup2 for any later
// row. The first lobby of the run then shows the pending popup with its
// gift: row 0's for WelcomeBackPopup1, row 1's for WelcomeBackPopup2.
//
//   ActionSequence steps = _welcomeBack->GenerateAutoOpenActions();   // first lobby of a run
//   if (_welcomeBack->GetTotalHours() >= 1.0) _welcomeBack->SetTime(); // the lobby module
//
// The gift is granted once: the step collects the popup's event, moves the
// last sighting to now and journals the gift in one profile write, the popup's close grants it, and
// a game ended with the popup open grants it from the journal at the next
// start without showing it again. The times live in slot WelcomeBackGift;
// an unreadable slot is logged and both times start now. Times are the
// game clock. Injected: DataManager, EventsManager, StorageManager,
// ICoinsConverter. Main thread only.
#include "Main/Core/ActionSequence.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftModel.h"

namespace game {

class DataManager;
class EventsManager;
class ICoinsConverter;
class StorageManager;

class WelcomeBackGiftManager : public Manager {
 public:
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  engine::DateTime FirstEnterGame() const { return _model.FirstEnterGame; }
  engine::DateTime LastEnterGame() const { return _model.LastEnterGame; }
  // Hours from the last sighting to now.
  double GetTotalHours() const;
  // The player is seen now.
  void SetTime();
  ActionSequence GenerateAutoOpenActions();
  void Save();

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  EventsManager* _eventsManager = nullptr;
  StorageManager* _storageManager = nullptr;
  ICoinsConverter* _coinsConverter = nullptr;

 private:
  const GameConfig* _gameConfig = nullptr;
  WelcomeBackGiftModel _model;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::WelcomeBackGiftManager, "Game.Managers.WelcomeBackGiftManager")
