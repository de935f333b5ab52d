#pragma once
// Makes the rope icons of the running events that a level popup shows (one
// per event that shows a rope and has not ended; never the gems bank), each
// mediated and shown under the caller's container; the caller hides and
// unmediates them. Initialize takes the running events at that moment.
//
//   _command = std::make_shared<CreateRopeIconMediatorsCommand>();
//   _injector->Inject(_command.get());
//   _command->Initialize();
//   for (auto& icon : _command->Execute(index, container, LiveOpsViewPlacement::LevelStart, true)) ...
//
// No event's rope icon exists yet: MakeIcon makes none, so Execute yields
// nothing. Initialize(events) takes a given list (scripted events in tests;
// a subclass's MakeIcon makes their icons).
// Injected: LiveOpsManager.
#include <memory>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/LiveOpsManager/LiveOpsModel.h"
#include "Main/Managers/LiveOpsManager/LiveOpsViewPlacement.h"

namespace engine {
class Transform;
}

namespace game {

class LiveOpsManager;

class CreateRopeIconMediatorsCommand : public virtual IInjectable {
 public:
  virtual ~CreateRopeIconMediatorsCommand() = default;

  void Initialize();
  void Initialize(std::vector<LiveOpsModel> runningEvents);
  std::vector<std::shared_ptr<Mediator<>>> Execute(int targetLevelIndex, engine::Transform* container,
                                                   LiveOpsViewPlacement placement, bool isClickable);

  const std::vector<LiveOpsModel>& RunningEvents() const { return _runningEvents; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  // The shown rope icon of the event under the container; none by default.
  virtual std::shared_ptr<Mediator<>> MakeIcon(const LiveOpsModel& event, int targetLevelIndex,
                                               engine::Transform* container, LiveOpsViewPlacement placement,
                                               bool isClickable);

  LiveOpsManager* _liveOpsManager = nullptr;

 private:
  std::vector<LiveOpsModel> _runningEvents;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CreateRopeIconMediatorsCommand, "Game.LiveOps.CreateRopeIconMediatorsCommand")
