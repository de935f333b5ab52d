#pragma once
// What the level's daily-task trackers share: the level's hub, taken from the
// container when the tracker starts and kept (shared) until it has
// unsubscribed. The level's module starts them after the hub was installed.
// Counts stay in memory; the module saves when the level ends.
// Injected: Context.
#include <memory>

#include "Main/Core/Inject.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"

namespace game {

class Context;
class GameManager;

class BaseLevelDailyTask : public DailyAchievementsBaseTask {
 public:
  void Initialize() override;
  void Dispose() override;

 protected:
  void CollectInjectFields(Inject& inject) const override;

  virtual void Subscribe(GameManager& gameManager) = 0;
  virtual void Unsubscribe(GameManager& gameManager) = 0;
  void Count() { CountAndSave(1, nullptr); }

  Context* _context = nullptr;
  std::shared_ptr<GameManager> _gameManager;
};

}  // namespace game
