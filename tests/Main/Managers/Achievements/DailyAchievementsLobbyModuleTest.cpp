// The lobby's daily-task module: nothing below level 10, trackers only for
// the unfinished tasks that count in the lobby, lobby counts saved at once,
// and one rebuild when a task is replaced.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AchievementsFixture.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/DailyAchievementsManager/DailyAchievementsLobbyModule.h"
#include "Main/Managers/EffectManager/EffectManager.h"

namespace {

using achievementstest::AchievementsFixture;
using game::DailyAchievementsTaskType;
using game::DataType;
using game::EntityType;

class DailyLobbyModule : public AchievementsFixture {
 protected:
  // Both managers go into the context here, before StartModule injects the module, so that it
  // finds them.
  void SetUp() override {
    AchievementsFixture::SetUp();
    StartAchievements();
    effects = std::make_shared<game::EffectManager>();
    ads = std::make_shared<game::AdsManager>();
    _context->Install(effects, ads);
    // A: EarnCoins (its third row), D: CollectKeys (its second); B and C count in levels only.
    Put(0, 2);
    Put(3, 1);
  }
  // The module is disposed first, while the managers and the context it was injected from still
  // exist. A test may already have dropped it, hence the check.
  void TearDown() override {
    if (module) module->Dispose();
    module.reset();
    effects.reset();
    ads.reset();
    AchievementsFixture::TearDown();
  }
  // Moves a task to another row: InfoIndex first, since TaskInfo looks the row up by it, then the
  // row's type, then the category's schedule, so that task and rotation agree.
  void Put(int index, int infoIndex) {
    auto& task = *daily->Model()->Tasks[static_cast<size_t>(index)];
    task.InfoIndex = infoIndex;
    task.Type = daily->TaskInfo(task)->TaskType;
    daily->Model()->TaskSchedule[task.Category] = infoIndex;
  }
  game::DailyAchievementTaskModel& Task(int index) { return *daily->Model()->Tasks[static_cast<size_t>(index)]; }
  // Injects before Initialize, so the managers are in place by then. A second call replaces the
  // pointer without disposing the old module, so the caller disposes it first.
  void StartModule() {
    module = std::make_shared<game::DailyAchievementsLobbyModule>();
    _context->Get<game::Injector>()->Inject(module.get());
    module->Initialize();
  }
  std::vector<DailyAchievementsTaskType> Tracked() const {
    std::vector<DailyAchievementsTaskType> out;
    for (const auto& tracker : module->Tasks()) out.push_back(tracker->Model->Type);
    return out;
  }

  std::shared_ptr<game::EffectManager> effects;
  std::shared_ptr<game::AdsManager> ads;
  std::shared_ptr<game::DailyAchievementsLobbyModule> module;
};

TEST_F(DailyLobbyModule, BelowLevelTenNothingIsTrackedOrSaved) {
  AtLevel(9);
  const std::string before = Slot(DataType::DailyAchievements);
  StartModule();
  EXPECT_TRUE(module->Tasks().empty());
  store->AddCoins(EntityType::CoinsUSA, 50);
  // Disposed before the checks, so a save made on the way out would show as a changed slot too.
  module->Dispose();
  module.reset();
  EXPECT_EQ(Task(0).Progress, 0);
  EXPECT_EQ(Slot(DataType::DailyAchievements), before);
}

TEST_F(DailyLobbyModule, LobbyTrackersCountAndSaveAtOnce) {
  AtLevel(10);
  StartModule();
  // Tasks 0 and 3 of SetUp, in the model's order; 1 and 2 get no tracker here.
  EXPECT_EQ(Tracked(), (std::vector<DailyAchievementsTaskType>{DailyAchievementsTaskType::EarnCoins,
                                                               DailyAchievementsTaskType::CollectKeys}));
  store->AddCoins(EntityType::CoinsUSA, 50);
  EXPECT_EQ(Task(0).Progress, 50);
  EXPECT_NE(Slot(DataType::DailyAchievements).find("\"Progress\":50"), std::string::npos) << "saved at once";
  ASSERT_TRUE(store->SpendCoins(EntityType::CoinsUSA, 20));
  EXPECT_EQ(Task(0).Progress, 50) << "a spend counts nothing";
  // All ten events come within one lobby state, so the tracker counts the first and ignores the
  // other nine.
  for (int i = 0; i < 10; ++i) effects->FLY_TO_HUD_ENDED.Invoke(EntityType::Rewards);
  EXPECT_EQ(Task(3).Progress, 1) << "once per state";
}

TEST_F(DailyLobbyModule, AReplacedTaskRebuildsTheTrackersOnce) {
  AtLevel(10);
  StartModule();
  const auto* first = module->Tasks().front().get();
  // A copy of the row the task has now; UpdateTask moves the task on, and TaskInfo would then give
  // the next row.
  const auto row = *daily->TaskInfo(Task(3));
  ASSERT_TRUE(daily->UpdateTask(3, row));  // D moves on from CollectKeys to WatchAds
  EXPECT_EQ(Tracked(), (std::vector<DailyAchievementsTaskType>{DailyAchievementsTaskType::EarnCoins,
                                                               DailyAchievementsTaskType::WatchAds}));
  EXPECT_NE(module->Tasks().front().get(), first) << "made anew";
  // A finished task gets no tracker.
  Task(0).Progress = daily->TaskInfo(Task(0))->Goal;
  // Progress was set by hand, which raises no change, so the module is started again to choose its
  // trackers anew.
  module->Dispose();
  StartModule();
  EXPECT_EQ(Tracked(), (std::vector<DailyAchievementsTaskType>{DailyAchievementsTaskType::WatchAds}));
}

}  // namespace
