#pragma once
// While the lobby is shown, keeps the "lives are full" reminder up to date:
// every change of the lives count cancels it and, while lives are missing,
// schedules it when the last missing life will have come back (a whole
// LifeRespawnTime per missing life, from now). Nothing is scheduled when the
// module starts.
//
// Injected: LivesManager, NotificationManager, GameConfig.
#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"

namespace game {

class GameConfig;
class LivesManager;
class NotificationManager;

class NotificationLivesModule : public Module<> {
 public:
  static constexpr double kSeconds = 60.0;

  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

 private:
  void OnLivesCountChanged(int count);

  LivesManager* _livesManager = nullptr;
  NotificationManager* _notificationManager = nullptr;
  GameConfig* _gameConfig = nullptr;
  bool _isSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotificationLivesModule, "Game.Managers.NotificationLivesModule")
