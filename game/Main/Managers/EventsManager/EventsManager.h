#pragma once
// The pending window events that the lobby queue opens. Not built yet: a stand-in whose every operation logs
// that it is missing (PendingManager.h). Installed under IWindowEvents too.
#include "Main/Core/PendingManager.h"
#include "Main/Managers/SocialRewards/IWindowEvents.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class EventsManager final : public PendingManager, public IWindowEvents {
 public:
  void AddEvent(WindowPopUp) override { LogPending("AddEvent"); }
  // None is pending.
  bool HasEvent(WindowPopUp) const override {
    LogPending("HasEvent");
    return false;
  }
  // The popup's event is done with: the queue does not show it again.
  void CollectEvent(WindowPopUp) { LogPending("CollectEvent"); }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EventsManager, "Game.Managers.EventsManager")
