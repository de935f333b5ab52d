// The app killed around a level's end, an achievement step collect and a
// daily-task collect, once before the profile's next write and once after,
// then started again on the same folder: the counter and the gems it pays read
// both old or both new, a collect left undone can be made once, and nothing is
// paid twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AchievementsFixture.h"

namespace {

using achievementstest::AchievementsFixture;
using game::AchievementsTaskType;
using game::DataType;

// A level tracker the test drives by hand.
class HandTask : public game::BaseAchievementsTask {
 public:
  explicit HandTask(AchievementsTaskType type) { _achievementsTaskType = type; }
  void Tick() { Count(); }
};

enum class KillAt { BeforeTheWrite, AfterTheWrite };

class AchievementsKill : public AchievementsFixture {
 protected:
  // A start whose profile is on disk.
  void StartOnDisk() {
    StartAchievements();
    _data->SaveUpdate();
  }
  void KillAndRestart(KillAt at) {
    if (at == KillAt::AfterTheWrite) _data->SaveUpdate();
    achievements->Dispose();
    Kill();
    StartAchievements();
  }
  int CustomersIndex() { return achievements->GetIndex(Row(AchievementsTaskType::CustomersMainGoalTask)); }
  // The achievements popup's collect: the step moves on, then its gems land.
  void CollectStep(const game::AchievementsInfo& row) {
    ASSERT_TRUE(achievements->IsStepReached(row) && !achievements->IsStepEnded(row));
    const int gems = achievements->GetStep(row).RewardsGemsCount;
    achievements->ActivateNewLevel(row);
    store->AddEntity(game::Entity(game::EntityType::Gems, gems));
  }
  // The daily-tasks popup's collect: the task is marked, then its gems land.
  void CollectTask(int index) {
    const game::DailyAchievementsTaskInfo row = *daily->TaskInfo(*daily->Model()->Tasks[static_cast<size_t>(index)]);
    daily->CollectReward(index, row);
    store->AddEntity(game::Entity(game::EntityType::Gems, row.Reward));
  }
};

const KillAt kKills[] = {KillAt::BeforeTheWrite, KillAt::AfterTheWrite};

TEST_F(AchievementsKill, ALevelsCountsReachTheFileWithTheLevelsEndOrNotAtAllAndNeverTwice) {
  for (KillAt at : kKills) {
    SCOPED_TRACE(at == KillAt::BeforeTheWrite ? "before the write" : "after the write");
    ASSERT_TRUE(!FileText() || engine::Files::Delete(FilePath()));
    auto customers = std::make_shared<HandTask>(AchievementsTaskType::CustomersMainGoalTask);
    StartAchievements(nullptr, {customers});
    _data->SaveUpdate();
    ToLevel();
    customers->Tick();
    customers->Tick();
    ToLobby();  // the level's end
    KillAndRestart(at);
    const int kept = at == KillAt::AfterTheWrite ? 2 : 0;
    EXPECT_EQ(achievements->Data(CustomersIndex())->Progress, kept);
    // The next state changes save what was read, adding nothing.
    ToLevel();
    ToLobby();
    _data->SaveUpdate();
    achievements->Dispose();
    Kill();
    StartAchievements();
    EXPECT_EQ(achievements->Data(CustomersIndex())->Progress, kept);
    achievements->Dispose();
    Kill();
  }
}

TEST_F(AchievementsKill, AStepCollectIsPaidExactlyOnceAcrossAKill) {
  for (KillAt at : kKills) {
    SCOPED_TRACE(at == KillAt::BeforeTheWrite ? "before the write" : "after the write");
    ASSERT_TRUE(!FileText() || engine::Files::Delete(FilePath()));
    StartAchievements();
    achievements->Data(CustomersIndex())->Progress = 10;
    achievements->Save();
    _data->SaveUpdate();
    const int gems = store->Gems();
    const game::AchievementsInfo row = Row(AchievementsTaskType::CustomersMainGoalTask);
    const int reward = achievements->GetStep(row).RewardsGemsCount;
    ASSERT_GT(reward, 0);
    CollectStep(row);
    KillAndRestart(at);
    const bool collected = achievements->Data(CustomersIndex())->Level == 1;
    EXPECT_EQ(collected, at == KillAt::AfterTheWrite);
    EXPECT_EQ(store->Gems(), collected ? gems + reward : gems) << "the step and its gems together";
    if (!collected) CollectStep(Row(AchievementsTaskType::CustomersMainGoalTask));
    EXPECT_FALSE(achievements->IsStepReached(Row(AchievementsTaskType::CustomersMainGoalTask)))
        << "nothing left to collect";
    EXPECT_EQ(store->Gems(), gems + reward);
    EXPECT_EQ(achievements->Data(CustomersIndex())->Level, 1);
    achievements->Dispose();
    Kill();
  }
}

TEST_F(AchievementsKill, ATaskCollectIsPaidExactlyOnceAcrossAKill) {
  for (KillAt at : kKills) {
    SCOPED_TRACE(at == KillAt::BeforeTheWrite ? "before the write" : "after the write");
    ASSERT_TRUE(!FileText() || engine::Files::Delete(FilePath()));
    StartOnDisk();
    auto& task = *daily->Model()->Tasks[0];
    const game::DailyAchievementsTaskInfo row = *daily->TaskInfo(task);
    ASSERT_GT(row.Reward, 0);
    const int infoIndex = task.InfoIndex;
    task.Progress = row.Goal;
    daily->Save();
    _data->SaveUpdate();
    const int gems = store->Gems();
    CollectTask(0);
    KillAndRestart(at);
    const auto& restarted = *daily->Model()->Tasks[0];
    ASSERT_EQ(restarted.InfoIndex, infoIndex);
    EXPECT_EQ(restarted.RewardCollected, at == KillAt::AfterTheWrite);
    EXPECT_EQ(daily->Model()->RewardsTotalProgress, restarted.RewardCollected ? row.Reward : 0);
    EXPECT_EQ(store->Gems(), restarted.RewardCollected ? gems + row.Reward : gems)
        << "the mark, the points and the gems together";
    EXPECT_TRUE(restarted.IsGoalAchieved(row)) << "the progress stays either way";
    if (!restarted.RewardCollected) CollectTask(0);
    EXPECT_EQ(store->Gems(), gems + row.Reward);
    EXPECT_EQ(daily->Model()->RewardsTotalProgress, row.Reward);
    achievements->Dispose();
    Kill();
  }
}

}  // namespace
