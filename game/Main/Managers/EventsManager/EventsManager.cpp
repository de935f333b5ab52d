/*
 * Mirrors a set of pending popup ids to one data slot. Initialize fills the set from the slot, and
 * adding or collecting an event changes the set first and then writes it whole.
 */
#include "Main/Managers/EventsManager/EventsManager.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

void EventsManager::CollectInjectFields(Inject& inject) const {
  Manager::CollectInjectFields(inject);
  inject.Fields(&EventsManager::_dataManager);
}

void EventsManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  _events.clear();
  // With no data manager the events live in memory only, as Save then does nothing.
  if (_dataManager == nullptr) return;
  bool isExists = false;
  _events = _dataManager->Load<std::set<WindowPopUp>>(DataType::WindowEvents, isExists);
  if (!isExists) {
    _events.clear();
    // A kept copy tells an unreadable slot from one that has no data, so only the former logs an
    // error.
    if (const auto copy = _dataManager->UnreadableSlotCopy(DataType::WindowEvents)) {
      Log::Error(Channel::Core, "The pending popup events could not be read" +
                                    (copy->empty() ? std::string() : "; its text was kept as " + *copy) +
                                    "; no popup event is pending");
    }
  }
}

void EventsManager::Dispose() {
  _events.clear();
}

void EventsManager::AddEvent(WindowPopUp window) {
  // Adding an id twice leaves one entry, though it is logged and saved again.
  _events.insert(window);
  Log::Info(Channel::LiveOps, "Add event " + std::string(engine::EnumName(window)));
  Save();
}

void EventsManager::CollectEvent(WindowPopUp popUp) {
  _events.erase(popUp);
  Save();
}

void EventsManager::Save() {
  if (_dataManager != nullptr) _dataManager->Save(DataType::WindowEvents, _events);
}

}  // namespace game
