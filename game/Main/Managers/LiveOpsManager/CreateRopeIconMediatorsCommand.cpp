/*
 * Keeps a filtered copy of the running events and, on Execute, asks MakeIcon for an icon for each
 * of them except the gems bank. Initialize has to come before Execute, which otherwise walks an
 * empty list.
 */
#include "Main/Managers/LiveOpsManager/CreateRopeIconMediatorsCommand.h"

#include <utility>

#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"

namespace game {

void CreateRopeIconMediatorsCommand::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&CreateRopeIconMediatorsCommand::_liveOpsManager);
}

// Without an injected manager the list is empty, so Execute then returns no icons.
void CreateRopeIconMediatorsCommand::Initialize() {
  Initialize(_liveOpsManager != nullptr ? _liveOpsManager->GetRunningRestaurantLiveOps() : std::vector<LiveOpsModel>{});
}

// Replaces the earlier list instead of adding to it. Given Default, GemsBank and GardenParty, it
// keeps the last two, and Execute then calls MakeIcon for GardenParty alone.
void CreateRopeIconMediatorsCommand::Initialize(std::vector<LiveOpsModel> runningEvents) {
  _runningEvents.clear();
  for (LiveOpsModel& event : runningEvents)
    if (event.Type != LiveOpsType::Default) _runningEvents.push_back(std::move(event));
}

std::vector<std::shared_ptr<Mediator<>>> CreateRopeIconMediatorsCommand::Execute(int targetLevelIndex,
                                                                                 engine::Transform* container,
                                                                                 LiveOpsViewPlacement placement,
                                                                                 bool isClickable) {
  std::vector<std::shared_ptr<Mediator<>>> icons;
  for (const LiveOpsModel& event : _runningEvents) {
    if (event.Type == LiveOpsType::GemsBank) continue;
    // A null icon is left out, so callers can use the returned pointers unchecked.
    if (auto icon = MakeIcon(event, targetLevelIndex, container, placement, isClickable)) icons.push_back(icon);
  }
  return icons;
}

std::shared_ptr<Mediator<>> CreateRopeIconMediatorsCommand::MakeIcon(const LiveOpsModel&, int, engine::Transform*,
                                                                     LiveOpsViewPlacement, bool) {
  return nullptr;
}

}  // namespace game
