#pragma once
// The daily-task trackers of one lobby visit or one level. From player level
// number 10 on, starting rolls the day over when the date changed, then gives
// every unfinished task of today whose tracker counts here (its track type is
// in the module's list, Both always) a fresh tracker, injected and
// initialised; a replaced task rebuilds them all. Ending disposes them and
// saves the tasks. Below level 10 the module does nothing at all.
// Injected: DailyAchievementsManager, UserManager, Injector.
#include <memory>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsBaseTask.h"

namespace game {

class DailyAchievementsManager;
class Injector;
class UserManager;

class BaseDailyAchievementsModule : public Module<> {
 public:
  BaseDailyAchievementsModule() { _trackType.push_back(DailyAchievementsTaskTrackType::Both); }

  void Initialize() override;
  void Dispose() override;

  const std::vector<std::shared_ptr<DailyAchievementsBaseTask>>& Tasks() const { return _tasks; }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DailyAchievementsManager* _dailyAchievementsManager = nullptr;
  UserManager* _userManager = nullptr;
  Injector* _injector = nullptr;
  std::vector<DailyAchievementsTaskTrackType> _trackType;

 private:
  bool IsUnlocked() const;
  void Build();
  void Release();
  void OnTaskChanged();

  std::vector<std::shared_ptr<DailyAchievementsBaseTask>> _tasks;
  bool _isSubscribed = false;
};

}  // namespace game
