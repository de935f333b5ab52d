// The daily tasks: the rotation per category across days and replacements,
// the day rolling over at a start and while the game runs, rewards and the
// gift (never paid twice across a kill), the replacement of open tasks only,
// the popup opening after a win, and damaged saves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AchievementsFixture.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"

namespace {

using achievementstest::AchievementsFixture;
using game::DailyAchievementsTaskCategory;
using game::DataType;

// In seconds, the unit AdvanceVirtual takes: 86400.
constexpr double kDay = 24 * 3600.0;

class DailyTasks : public AchievementsFixture {
 protected:
  std::vector<int> Indexes() {
    std::vector<int> out;
    for (const auto& task : daily->Model()->Tasks) out.push_back(task->InfoIndex);
    return out;
  }
  // The app closed now and started again `days` later on the same profile.
  void RestartAfter(double days) {
    // The profile is written first, because what is still unsaved would be lost at Kill. The clock
    // moves between Kill and the new start, so the new day is noticed while starting and not by a
    // running manager.
    _data->SaveUpdate();
    achievements->Dispose();
    Kill();
    engine::Clock::AdvanceVirtual(days * kDay);
    StartAchievements();
  }
  game::DailyAchievementTaskModel& Task(int index) { return *daily->Model()->Tasks[static_cast<size_t>(index)]; }
  const game::DailyAchievementsTaskInfo& Info(int index) { return *daily->TaskInfo(Task(index)); }
};

TEST_F(DailyTasks, EachCategoryHandsOutItsRowsInRotationAcrossDays) {
  StartAchievements();
  EXPECT_EQ(Indexes(), (std::vector<int>{0, 0, 0, 0}));
  daily->Model()->RewardsTotalProgress = 2;
  daily->Save();
  RestartAfter(1);
  EXPECT_EQ(Indexes(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(daily->Model()->RewardsTotalProgress, 2) << "gift points stay across days";
  std::vector<int> a = {Indexes()[0]};
  // Task A has been at row 1 since the first restart; two more days give 2 and then 0, the wrap
  // after three rows.
  for (int day = 0; day < 2; ++day) {
    RestartAfter(1);
    a.push_back(Indexes()[0]);
  }
  EXPECT_EQ(a, (std::vector<int>{1, 2, 0})) << "A has three rows";
  // 0.01 day is 864 seconds, a little over 14 minutes, so the date stays the same.
  RestartAfter(0.01);
  EXPECT_EQ(Indexes()[0], 0) << "the same day keeps its tasks";
}

TEST_F(DailyTasks, MidnightWhileRunningChangesNothingUntilAModuleAsks) {
  StartAchievements();
  EXPECT_FALSE(daily->AdjustTaskAccordingCurrentDate()) << "the first call only remembers the date";
  events->AddEvent(game::WindowPopUp::DailyAchievementsPopup);
  int changed = 0;
  // Counts the raises: four tasks change together, yet listeners hear one event.
  daily->TASKS_CHANGED.Add(game::Callback<>::Keyed(this, "changed", [&changed] { ++changed; }));
  engine::Clock::AdvanceVirtual(kDay);
  EXPECT_EQ(Indexes(), (std::vector<int>{0, 0, 0, 0})) << "nothing changes on its own";
  // The remembered date differs from the clock's here, so the tasks move on; the call remembers
  // the new date, which is why the one at the end answers false.
  EXPECT_TRUE(daily->AdjustTaskAccordingCurrentDate());
  EXPECT_EQ(Indexes(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(events->HasEvent(game::WindowPopUp::DailyAchievementsPopup)) << "a pending opening is withdrawn";
  EXPECT_FALSE(daily->AdjustTaskAccordingCurrentDate());
}

TEST_F(DailyTasks, OnlyAnOpenTaskIsReplacedAndTheRotationGoesOn) {
  StartAchievements();
  Task(0).Progress = 5;
  ASSERT_TRUE(daily->UpdateTask(0, Info(0)));
  EXPECT_EQ(Task(0).InfoIndex, 1);
  EXPECT_EQ(Task(0).Progress, 0) << "a fresh task";
  // A task that reached its goal stays to be collected.
  Task(3).Progress = Info(3).Goal;
  // Refused at exactly the goal: replacing the task would throw away a reward already earned. The
  // row stays 0 and a log line tells why.
  EXPECT_FALSE(daily->UpdateTask(3, Info(3)));
  EXPECT_TRUE(Logged("is finished and stays to be collected"));
  EXPECT_EQ(Task(3).InfoIndex, 0);
  RestartAfter(1);
  // The replacement moved A from row 0 to 1, so the rollover gives 2; counting from the day's
  // first row would give 1 again.
  EXPECT_EQ(Indexes()[0], 2) << "the next day goes on from the replacement";
}

TEST_F(DailyTasks, TheGiftIsTakenFromThePointsBeforeItIsGranted) {
  StartAchievements();
  // GiftNumber runs on past the number of prizes and is wrapped: 4 mod 3 = 1, so the prize at
  // index 1.
  daily->Model()->GiftNumber = 4;  // the second of three prizes
  Task(0).Progress = Info(0).Goal;
  // Collecting this one task brings enough points to complete the stages, so the gift is ready
  // right after.
  daily->CollectReward(0, Info(0));
  EXPECT_TRUE(Task(0).RewardCollected);
  ASSERT_TRUE(daily->IsStagesComplete());
  const game::EntityList prize = daily->GetPrize();
  ASSERT_EQ(prize.size(), 1u);
  EXPECT_EQ(prize[0]->Id, _config->DailyAchievements().GiftsPrizes[1][0]->Id);
  // Points and number change in the saved slot together with the grant. No SaveUpdate follows in
  // this test, so what the file holds was written by CollectGift itself.
  daily->CollectGift();
  EXPECT_EQ(daily->Model()->RewardsTotalProgress, 0);
  EXPECT_EQ(daily->Model()->GiftNumber, 5);
  // Killed at once: the journalled gift and the spent points are on disk together.
  const auto saved = FileSlot(DataType::DailyAchievements);
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("\"RewardsTotalProgress\":0"), std::string::npos) << *saved;
  EXPECT_NE(saved->find("\"GiftNumber\":5"), std::string::npos) << *saved;
  achievements->Dispose();
  Kill();
  StartAchievements();
  EXPECT_FALSE(daily->IsStagesComplete()) << "the gift cannot be collected a second time";
}

TEST_F(DailyTasks, AWinOpensThePopupOnceForAFinishedTaskOrTheUnlockLevel) {
  StartAchievements();  // DailyTasksOpen is 4
  auto generate = [this](bool changed) {
    game::DailyAchievementsManager::ActionList actions;
    daily->GenerateAutoOpenWinActions(changed, actions);
    return actions.size();
  };
  AtLevel(2);
  EXPECT_EQ(generate(true), 0u);
  AtLevel(3);
  EXPECT_EQ(generate(true), 1u) << "the win that reaches the level before DailyTasksOpen, nothing finished";
  // Without this the pending opening would be offered again, as the last call of the test shows.
  events->CollectEvent(game::WindowPopUp::DailyAchievementsPopup);
  EXPECT_EQ(generate(false), 0u);
  AtLevel(12);
  Task(0).Progress = Info(0).Goal;
  Task(1).Progress = Info(1).Goal;
  EXPECT_EQ(generate(false), 1u) << "two finished tasks, one opening";
  EXPECT_EQ(generate(false), 1u) << "still pending until the popup opens";
}

TEST_F(DailyTasks, DamagedSavesAreMendedWithAnErrorLine) {
  StartAchievements();
  // Row 9 does not exist in A. The schedule still stands at 0, so the mending hands out row 1.
  Task(0).InfoIndex = 9;
  daily->Model()->TaskSchedule.erase(DailyAchievementsTaskCategory::B);
  daily->Save();
  // The damage must reach the file before Kill, or the new start would read the sound save.
  _data->SaveUpdate();
  achievements->Dispose();
  Kill();
  StartAchievements();
  EXPECT_TRUE(Logged("has no row: replaced by the category's next task"));
  EXPECT_TRUE(Logged("no schedule for B"));
  EXPECT_EQ(Task(0).InfoIndex, 1) << "A's next task";
  EXPECT_EQ(Task(0).Category, DailyAchievementsTaskCategory::A);
  EXPECT_EQ(daily->Model()->TaskSchedule.at(DailyAchievementsTaskCategory::B), -1);
}

}  // namespace
