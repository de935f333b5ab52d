#pragma once
// Base of the achievement trackers. The achievements service owns them for
// the whole run: at every game-state change it disposes them all and
// initialises the ones that count in the new state, each with the progress
// record of its achievement. A tracker only raises the record's Progress and
// then fires CHANGE_PROGRESS; saving and steps belong to the service.
//
//   class MyTask : public BaseAchievementsTask {
//     void Initialize(std::shared_ptr<AchievementsDataModel> model, RestaurantType restaurant) override {
//       BaseAchievementsTask::Initialize(std::move(model), restaurant);
//       ... subscribe ...
//     }
//   };
#include <memory>

#include "Main/Config/AchievementsTaskType.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/IInjectable.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/AchievementsManager/AchievementsDataModel.h"

namespace game {

class BaseAchievementsTask : public virtual IInjectable, public virtual IDisposable {
 public:
  OneListener<> CHANGE_PROGRESS;

  AchievementsTaskType GetAchievementsTaskType() const { return _achievementsTaskType; }
  bool IsInitialize() const { return _isInitialize; }

  // Keeps the record and the restaurant of the achievement's row.
  virtual void Initialize(std::shared_ptr<AchievementsDataModel> model, RestaurantType restaurantType);
  // Drops the record.
  void Dispose() override;

 protected:
  // One more count: Progress + 1, then CHANGE_PROGRESS.
  void Count();

  AchievementsTaskType _achievementsTaskType = AchievementsTaskType::SteakHouseSteakTask;
  std::shared_ptr<AchievementsDataModel> _model;
  RestaurantType _restaurantType = RestaurantType::None;
  bool _isInitialize = false;
};

}  // namespace game
