// The achievements service: nothing counts before the first state change, the
// day tracker outside a level (never below zero days), level counts kept in
// memory until the level is left, collecting a step, the notification after
// a win, and damaged saves.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "AchievementsFixture.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/AchievementsManager/DaysCompleteAchievementTask.h"
#include "engine/Core/Clock.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"

namespace {

using achievementstest::AchievementsFixture;
using game::AchievementsTaskType;
using game::DataType;

// A level tracker the test drives by hand.
class HandTask : public game::BaseAchievementsTask {
 public:
  explicit HandTask(AchievementsTaskType type) { _achievementsTaskType = type; }
  // Opens the base's counting step to the test. Once the tracker is initialized each call adds one
  // to the record's Progress; before that the call leaves Progress at 0.
  void Tick() { Count(); }
};

class Achievements : public AchievementsFixture {
 protected:
  // The shipped sheet with the day achievement's steps at 3, 7 and 20 days.
  static std::unique_ptr<game::GameConfig> DaySteps();
};

// The lambda rewrites rows in place by reference, only for the achievement whose tenth cell names
// the day tracker; other rows keep their shipped values.
std::unique_ptr<game::GameConfig> Achievements::DaySteps() {
  return Edited([](const std::string& range, nlohmann::json& rows) {
    // rfind with position 0 can only match at the start, so it works as a prefix test. The
    // exclamation mark belongs to the prefix: a range of a sheet called AchievementsX would not
    // pass.
    if (range.rfind("Achievements!", 0) != 0) return;
    for (auto& row : rows) {
      // The size is tested first because operator[] on a non-const json array grows the array when
      // the index is past its end; reading row[9] of a short row would add null cells to it.
      if (row.size() < 10 || row[9] != "DaysCompleteTask") continue;
      row[2] = "3";
      row[4] = "7";
      row[6] = "20";
    }
  });
}

// The day count is worked out anew at a state change, not added up: ten days give Progress 10,
// collecting the step of 3 sets it to 0, and the next ToLobby gives 10 - 3 = 7, which is just the
// second step's requirement.
TEST_F(Achievements, TheDayTrackerStartsAtTheFirstStateChangeAndCountsStepIncrements) {
  auto config = DaySteps();
  StartAchievements(config.get());
  const auto& days = Row(AchievementsTaskType::DaysCompleteTask);
  const int index = achievements->GetIndex(days);
  engine::Clock::AdvanceVirtual(10 * 24 * 3600.0 + 60.0);  // the eleventh day since the first session
  EXPECT_EQ(achievements->Data(index)->Progress, 0) << "nothing counts before the first state change";
  ToLobby();
  EXPECT_EQ(achievements->Data(index)->Level, 0);
  EXPECT_EQ(achievements->Data(index)->Progress, 10);
  ASSERT_TRUE(achievements->IsStepReached(days));
  // GetCurrentProgress caps the shown number at the step's requirement while the record keeps the
  // full 10.
  EXPECT_EQ(achievements->GetCurrentProgress(days), 3) << "shown as the requirement";
  achievements->ActivateNewLevel(days);
  EXPECT_EQ(achievements->Data(index)->Level, 1);
  EXPECT_EQ(achievements->Data(index)->Progress, 0) << "the excess is dropped";
  ToLobby();
  EXPECT_EQ(achievements->Data(index)->Progress, 7) << "ten days less the three collected";
}

TEST_F(Achievements, ADeviceClockAheadOfTheServersCountsNoNegativeDays) {
  auto config = DaySteps();
  StartAchievements(config.get());  // the first session stamped on the device's clock
  const int index = achievements->GetIndex(Row(AchievementsTaskType::DaysCompleteTask));
  // The server's time comes in, a year behind the device's.
  const engine::DateTime server = engine::Clock::UtcNow().AddDays(-365);
  char text[32];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02dT09:00:00Z", server.Year(), server.Month(), server.Day());
  // The server's time has to be in before ToLobby, since the days are counted at the state change.
  // The difference is then about -365 days, and Progress must stay at 0 instead of taking it.
  ASSERT_TRUE(game::DateTimeVariables::ParseEthernetTime(text));
  ToLobby();
  EXPECT_EQ(achievements->Data(index)->Progress, 0);
}

TEST_F(Achievements, LevelCountsStayInMemoryUntilTheLevelIsLeft) {
  auto customers = std::make_shared<HandTask>(AchievementsTaskType::CustomersMainGoalTask);
  auto days = std::make_shared<game::DaysCompleteAchievementTask>();
  StartAchievements(nullptr, {customers, days});
  const int index = achievements->GetIndex(Row(AchievementsTaskType::CustomersMainGoalTask));
  customers->Tick();
  EXPECT_EQ(achievements->Data(index)->Progress, 0) << "no tracker runs before the first change";
  ToLevel();
  EXPECT_TRUE(customers->IsInitialize());
  // Taken after ToLevel, so that anything the state change itself writes is already in the text
  // and only the two ticks can make a difference.
  const std::string before = Slot(DataType::Achievements);
  customers->Tick();
  customers->Tick();
  EXPECT_EQ(achievements->Data(index)->Progress, 2);
  EXPECT_EQ(Slot(DataType::Achievements), before) << "the level's counts are not saved yet";
  ToLobby();
  // Leaving the level is what writes the counts: the same 2 that was in memory only now turns up
  // in the slot's JSON text.
  EXPECT_NE(Slot(DataType::Achievements).find("\"Progress\":2"), std::string::npos) << Slot(DataType::Achievements);
}

TEST_F(Achievements, OnlyTheDayTrackerRunsOutsideALevel) {
  auto customers = std::make_shared<HandTask>(AchievementsTaskType::CustomersMainGoalTask);
  auto days = std::make_shared<game::DaysCompleteAchievementTask>();
  StartAchievements(nullptr, {customers, days});
  ToLobby();
  EXPECT_FALSE(customers->IsInitialize());
  EXPECT_TRUE(days->IsInitialize());
  ToLevel();
  EXPECT_TRUE(customers->IsInitialize());
  EXPECT_TRUE(days->IsInitialize());
}

TEST_F(Achievements, AWinOffersTheFirstReadyAchievementFromTheLevelAfterTheOpeningOne) {
  StartAchievements();  // AchievementsOpen is 3
  const auto& customers = Row(AchievementsTaskType::CustomersMainGoalTask);
  // Progress is set by hand, enough for the first step, so the level is the only thing that
  // decides between the two cases.
  achievements->Data(achievements->GetIndex(customers))->Progress = 10;
  struct Case {
    int level;
    bool offered;
  };
  for (const Case& c : {Case{3, false}, Case{4, true}}) {
    AtLevel(c.level);
    game::AchievementsManager::ActionList actions;
    achievements->GenerateAutoOpenWinAction(true, actions);
    ASSERT_EQ(actions.size(), c.offered ? 1u : 0u) << "level " << c.level;
    if (!c.offered) continue;
    auto* open = dynamic_cast<game::OpenWindowInSequenceAction*>(actions[0].get());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->Window(), game::WindowPopUp::AchievementNotification);
    EXPECT_EQ(open->Args().Get<std::string>(0), customers.Title);
  }
  // Every step collected: never offered again.
  auto record = achievements->Data(achievements->GetIndex(customers));
  // Level counts the collected steps, so 3 stands past the last of the three. The getters then
  // answer 0 rather than reach for a fourth step.
  record->Level = 3;
  record->Progress = 0;
  EXPECT_TRUE(achievements->IsStepEnded(customers));
  EXPECT_EQ(achievements->GetStep(customers).RequiredValue, 0);
  EXPECT_EQ(achievements->GetCurrentProgress(customers), 0);
  game::AchievementsManager::ActionList actions;
  achievements->GenerateAutoOpenWinAction(true, actions);
  EXPECT_TRUE(actions.empty());
}

TEST_F(Achievements, DamagedSavesAreMendedWithAnErrorLine) {
  struct Case {
    std::string slot;
    std::string logged;
    size_t records;
  };
  std::string fifteen = "[";
  // Each of the 15 records has Level 1, so a record filled in by the service, index 15 or 16, can
  // be told apart by its Level 0.
  for (int i = 0; i < 15; ++i) fifteen += std::string(i ? "," : "") + "{\"Level\":1,\"Progress\":2}";
  fifteen += "]";
  const Case cases[] = {
      {"{oops", "", 17},
      {fifteen, "hold 15 records for 17 achievements", 17},
      {"[{\"Level\":-2,\"Progress\":1}]", "has the level -2: read as 0", 17},
  };
  for (const Case& c : cases) {
    // The slots are written before the start because the service reads them then. Customer is
    // filled too, to show that mending one slot leaves another alone.
    WriteSlots({{DataType::Achievements, c.slot}, {DataType::Customer, "[0,6]"}});
    StartAchievements();
    if (!c.logged.empty()) {
      EXPECT_TRUE(Logged(c.logged)) << c.slot;
    }
    EXPECT_NE(achievements->Data(static_cast<int>(c.records) - 1), nullptr) << c.slot;
    EXPECT_GE(achievements->Data(0)->Level, 0);
    EXPECT_EQ(achievements->Data(16)->Level, 0) << "a padded record starts at zero";
    EXPECT_EQ(Slot(DataType::Customer), "[0,6]") << "other slots stay";
    achievements->Dispose();
    Kill();
  }
}

}  // namespace
