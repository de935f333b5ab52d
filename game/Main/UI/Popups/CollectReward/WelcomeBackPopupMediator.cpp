/*
 * Opens the whole gift in one go, with each reward delayed by its place in the list, and on
 * closing collects the event that matches the window's type.
 */
#include "Main/UI/Popups/CollectReward/WelcomeBackPopupMediator.h"

#include <string>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "engine/Core/EnumNames.h"

namespace game {

void WelcomeBackPopupMediator::OnGetGift() {
  for (size_t i = 0; i < _entities.size(); ++i) {
    const auto& entity = _entities[i];
    // A null entry is skipped but keeps its time slot, as the delay comes from the index.
    if (entity) CreateContent(entity->Id, entity->Count, static_cast<float>(i) * kDelay);
  }
  // With five entries the last starts at 4 * kDelay, so the confetti follows it by kDelay + kTime.
  ShowConfettiAfter(static_cast<float>(_entities.size()) * kDelay + kTime);
}

void WelcomeBackPopupMediator::OnCLOSE_CLICKED() {
  CloseThis();
  if (_context != nullptr && _context->Contains<EventsManager>()) {
    _context->Get<EventsManager>()->CollectEvent(Type());
  } else {
    Log::Error(Channel::Window,
               "No event service: the event of " + engine::EnumName(Type()) + " stays uncollected");
  }
}

}  // namespace game
