#pragma once
// What the level's achievement trackers share: the level's hub, taken from
// the container when the tracker starts and kept (shared) until it has
// unsubscribed, since the level leaves the container before the state change
// that disposes the trackers. Injected: Context.
#include <memory>

#include "Main/Core/Inject.h"
#include "Main/Managers/AchievementsManager/BaseAchievementsTask.h"

namespace game {

class Context;
class GameManager;

class BaseLevelAchievementTask : public BaseAchievementsTask {
 public:
  void Initialize(std::shared_ptr<AchievementsDataModel> model, RestaurantType restaurantType) override;
  // Unsubscribes from the hub it subscribed to and lets it go.
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  virtual void Subscribe(GameManager& gameManager) = 0;
  virtual void Unsubscribe(GameManager& gameManager) = 0;

  Context* _context = nullptr;
  std::shared_ptr<GameManager> _gameManager;
};

}  // namespace game
