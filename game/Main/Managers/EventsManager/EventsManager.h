#pragma once
// The auto-open popups that are due and not shown yet ("events", one per
// WindowPopUp id), kept across restarts in the profile slot WindowEvents.
// A feature that decides a popup is due adds its event; the lobby's
// generators queue an open-window action while the event is there, and the
// action collects it when the popup opens:
//
//   _eventsManager->AddEvent(WindowPopUp::DailyBonusPopup);   // "Add event DailyBonusPopup"
//   if (_eventsManager->HasEvent(WindowPopUp::DailyBonusPopup)) yield OpenWindowInSequenceAction(...);
//   _eventsManager->CollectEvent(WindowPopUp::DailyBonusPopup);
//
// Every change saves the slot at once. An unreadable slot reads as no
// events (logged; the profile service keeps a copy of the text).
// Installed under IWindowEvents too. Injected: DataManager. Main thread only.
#include <set>

#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Managers/SocialRewards/IWindowEvents.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class DataManager;

class EventsManager final : public Manager, public IWindowEvents {
 public:
  void Initialize(const GameConfig* gameConfig) override;
  // Forgets the set; nothing is saved.
  void Dispose() override;

  void AddEvent(WindowPopUp window) override;
  bool HasEvent(WindowPopUp popUp) const override { return _events.contains(popUp); }
  // Removes the event (absent is fine) and saves.
  void CollectEvent(WindowPopUp popUp);
  const std::set<WindowPopUp>& Events() const { return _events; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;

 private:
  void Save();

  std::set<WindowPopUp> _events;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EventsManager, "Game.Managers.EventsManager")
