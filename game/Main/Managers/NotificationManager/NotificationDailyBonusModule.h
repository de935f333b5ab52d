#pragma once
// While the lobby is shown, keeps the daily-bonus reminder at the apple
// tree's next harvest: at the start and after every collect it cancels the
// reminder and, while the tree grows and its harvest is not ready yet,
// schedules it for the moment the harvest is. Without a tree in the game
// it only cancels.
//
// Injected: NotificationManager, Context (for the tree, IHarvestTimer).
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"

namespace game {

class Context;
class IHarvestTimer;
class NotificationManager;

class NotificationDailyBonusModule : public Module<> {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void UpdateNotification();

  NotificationManager* _notificationManager = nullptr;
  Context* _context = nullptr;
  IHarvestTimer* _harvest = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotificationDailyBonusModule, "Game.Managers.NotificationDailyBonusModule")
