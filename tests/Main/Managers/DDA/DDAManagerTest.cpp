// The difficulty service: the rating in its slot, the band lookup with its
// clamping, the additions of a level and the rating changes, over a band
// table and additions rows of the test's own.
#include "Main/Managers/DDA/DDAManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Main/Managers/DDA/DDATestSupport.h"
#include "Main/Utils/StringUtil.h"

namespace {

using ddatest::DDAFixture;
using game::DataType;
using game::Difficulty;
using game::RestaurantType;
using Lines = std::vector<std::string>;

// Boot is left to each test, because slots have to be written before the start that reads them.
class DDAManagerTest : public DDAFixture {};

TEST_F(DDAManagerTest, TheRatingComesFromItsSlotAndAnUnreadableSlotReadsZeroLeavingTheOthers) {
  WriteSlots({{DataType::DynamicDifficultyAdjustment, "37"}});
  Boot();
  EXPECT_EQ(dda->Rating(), 37);
  EXPECT_EQ(game::DDARating::Value, 37) << "the console reads the same value";

  // The first run is ended before its profile is rewritten, so that the next Boot starts from the
  // new slots.
  Stop();
  WriteSlots({{DataType::DynamicDifficultyAdjustment, "abc"}, {DataType::Level, "3"}});
  Boot();
  // This must be a copy: ResetRating changes the live profile, and a reference would compare the
  // slots with themselves.
  const auto before = _data->CurrentUser().Datas;
  EXPECT_EQ(dda->Rating(), 0);
  EXPECT_EQ(RatingSlot(), "abc") << "kept until the next change";
  EXPECT_TRUE(Logged("The unreadable slot DynamicDifficultyAdjustment (48) was kept as")) << AllLogs();
  dda->ResetRating();
  EXPECT_EQ(RatingSlot(), "0");
  const auto& after = _data->CurrentUser().Datas;
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    if (i != static_cast<size_t>(DataType::DynamicDifficultyAdjustment)) {
      EXPECT_EQ(after[i], before[i]) << "slot " << i;
    }
  }
  EXPECT_EQ(user->GetLevelIndex(), 3);
}

TEST_F(DDAManagerTest, TheBandOfTheRatingClampedToTheTable) {
  struct Case {
    RestaurantType type;
    int levelGroup;
    int rating;
    Difficulty band;
    int ratingAfter;
  };
  // A rating in a gap belongs to the next band up: in group 2, Easy ends at 39 and Normal starts
  // at 50, so 45 is Normal. Without a matching row every limit is 0, so 45 is clamped to 0 and
  // reads as Blocked.
  const std::vector<Case> cases = {
      {RestaurantType::FastFood, 1, -5, Difficulty::Blocked, 0},
      {RestaurantType::FastFood, 1, 9, Difficulty::Blocked, 9},
      {RestaurantType::FastFood, 1, 10, Difficulty::VeryEasy, 10},
      {RestaurantType::FastFood, 1, 49, Difficulty::Easy, 49},
      {RestaurantType::FastFood, 1, 75, Difficulty::Hard, 75},
      {RestaurantType::FastFood, 1, 100, Difficulty::VeryHard, 100},
      {RestaurantType::FastFood, 1, 250, Difficulty::VeryHard, 100},
      {RestaurantType::FastFood, 2, 45, Difficulty::Normal, 45},  // in the gap 40..49
      {RestaurantType::FastFood, 2, 35, Difficulty::Easy, 35},
      {RestaurantType::FastFood, 3, 45, Difficulty::Blocked, 0},          // no row for the group
      {RestaurantType::HotdogsMeatballs, 1, 45, Difficulty::Blocked, 0},  // no band table at all
      {RestaurantType::HotdogsMeatballs, 1, -45, Difficulty::Blocked, 0},
  };
  WriteSlots({{DataType::DynamicDifficultyAdjustment, "12"}});
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type) + " group " + std::to_string(c.levelGroup) + " rating " +
                 std::to_string(c.rating));
    // Sets only the value in memory; the slot keeps the 12 it was started with, which the check
    // after the loop relies on.
    SetRating(c.rating);
    EXPECT_EQ(dda->GetCurrentRatingGroup(Level(0, c.type, c.levelGroup)), c.band);
    EXPECT_EQ(dda->Rating(), c.ratingAfter);
  }
  EXPECT_EQ(RatingSlot(), "12") << "a clamp alone saves nothing";
  EXPECT_EQ(dda->GetRatingInfo(Level(0, RestaurantType::FastFood, 2)).MaxEasyRating, 39);
  // A lookup without a matching row returns a row of zeros and does not fail.
  EXPECT_EQ(dda->GetRatingInfo(Level(0, RestaurantType::Seafood, 1)).MaxVeryHardRating, 0);
}

TEST_F(DDAManagerTest, ARatingAboveTheTopIsSavedAsTheTopWithTheNextChange) {
  WriteSlots({{DataType::DynamicDifficultyAdjustment, "150"}});
  Boot();
  // Reading the rating does not clamp it; the band lookup below does, since only the level tells
  // which table applies.
  EXPECT_EQ(dda->Rating(), 150);
  const game::LevelInfo level = Level(0);
  EXPECT_EQ(dda->GetCurrentRatingGroup(level), Difficulty::VeryHard);
  EXPECT_EQ(dda->Rating(), 100);
  EXPECT_EQ(RatingSlot(), "150");
  ClearLines();
  dda->SubtractRating(level);
  EXPECT_EQ(RatingSlot(), "85") << "the top, less the VeryHard row's 15";
  EXPECT_EQ(DDALines(), (Lines{"Current rating: 85"}));

  // The change itself clamps first when nothing asked for the band before.
  SetRating(1000);
  // 1000 is first clamped to 100, then the VeryHard row adds 5. The sum is not clamped again, so
  // 105 is stored until the next lookup.
  dda->AddRating(level);
  EXPECT_EQ(RatingSlot(), "105");
}

TEST_F(DDAManagerTest, TheAdditionsOfAMandatoryLevelAreLoggedEachWithItsValue) {
  Boot();
  game::LevelInfo level = Level(0);
  level.DelayTime = 10;
  level.WaitingFailTime = 29;
  SetRating(20);  // VeryEasy: waiting 20 %, between 25 %, 10 coins, 10 s
  ClearLines();
  // The percentages apply to the level's own times: 25 % of the delay 10 is 2.5, and 20 % of the
  // waiting time 29 is 5.8. Coins and objective seconds are taken from the row as they are.
  const game::DDAValuesModel values = dda->GetDDAValuesModel(level);
  EXPECT_EQ(values.ExtraCoins, 10.0f);
  EXPECT_EQ(values.BetweenCustomers, 2.5f);
  EXPECT_EQ(values.WaitingFail, 20.0f * 29.0f / 100.0f);
  EXPECT_EQ(values.AdditionalObjectiveTime, 10.0f);
  EXPECT_EQ(DDALines(), (Lines{"Extra coins add: 10", "Between customers add: 2.5", "Waiting fail add: 5.8",
                               "Additional Time of Objective Time: 10"}));

  // Single precision, the product first: 15 % of 1.7 s is 0.255, not 0.25500003.
  SetRating(95);  // VeryHard: waiting -20 %, between 15 %
  level.DelayTime = 1.7f;
  ClearLines();
  const game::DDAValuesModel hard = dda->GetDDAValuesModel(level);
  EXPECT_EQ(game::StringUtil::FormatFloat(hard.BetweenCustomers), "0.255");
  EXPECT_EQ(DDALines().at(1), "Between customers add: 0.255");
  // A negative percentage shortens the wait: -20 % of 29 is -5.8.
  EXPECT_EQ(hard.WaitingFail, -5.8f);
  EXPECT_EQ(hard.ExtraCoins, 0.0f);
}

TEST_F(DDAManagerTest, LevelsWithoutAdditions) {
  WriteSlots({{DataType::DynamicDifficultyAdjustment, "150"}});
  Boot();
  // An optional level: zeros, nothing logged, the rating left as it is.
  ClearLines();
  const game::DDAValuesModel optional = dda->GetDDAValuesModel(Level(2));
  EXPECT_EQ(optional.ExtraCoins + optional.BetweenCustomers + optional.WaitingFail +
                optional.AdditionalObjectiveTime,
            0.0f);
  EXPECT_TRUE(DDALines().empty());
  EXPECT_EQ(dda->Rating(), 150);

  // A restaurant without a band table: the Blocked row of its additions.
  const game::DDAValuesModel hotdogs = dda->GetDDAValuesModel(Level(0, RestaurantType::HotdogsMeatballs));
  // With no bands the rating 150 is clamped to 0, which selects the Blocked row and its 50 coins.
  EXPECT_EQ(hotdogs.ExtraCoins, 50.0f);
  EXPECT_EQ(dda->Rating(), 0);

  // A restaurant without any rows, and a goal without rows: zeros, still logged.
  SetRating(20);
  ClearLines();
  const game::DDAValuesModel seafood = dda->GetDDAValuesModel(Level(0, RestaurantType::Seafood));
  EXPECT_EQ(seafood.ExtraCoins + seafood.BetweenCustomers + seafood.WaitingFail, 0.0f);
  EXPECT_EQ(DDALines(), (Lines{"Extra coins add: 0", "Between customers add: 0", "Waiting fail add: 0",
                               "Additional Time of Objective Time: 0"}));
  game::LevelInfo likes = Level(0);
  likes.MainGoal = game::MainGoalType::Likes;
  EXPECT_EQ(dda->GetDDAValuesModel(likes).ExtraCoins, 0.0f);
  // Seafood has no band table either, yet the rating was not clamped to 0 as it was for
  // HotdogsMeatballs, which does have an additions row.
  EXPECT_EQ(dda->Rating(), 20);
}

TEST_F(DDAManagerTest, EveryChangeIsSavedAndTheLevelChangesAreLogged) {
  Boot();
  const game::LevelInfo level = Level(0);
  SetRating(20);
  ClearLines();
  dda->AddRating(level);  // VeryEasy adds 10
  EXPECT_EQ(RatingSlot(), "30");
  // The band is looked up anew for each change: 20 is VeryEasy and gains 10, but the resulting 30
  // is already Easy, whose row takes 5.
  dda->SubtractRating(level);  // Easy subtracts 5
  EXPECT_EQ(RatingSlot(), "25");
  dda->AddRating(Level(0, RestaurantType::Seafood));  // no row: by 0, still logged and saved
  dda->ResetRating();
  EXPECT_EQ(RatingSlot(), "0");
  dda->PreviousRatingValue();
  // The single steps are not held to the band table, so the rating goes below 0 here; two steps
  // forward then give 1.
  EXPECT_EQ(RatingSlot(), "-1");
  dda->NextRatingValue();
  dda->NextRatingValue();
  EXPECT_EQ(RatingSlot(), "1");
  EXPECT_EQ(DDALines(),
            (Lines{"Current rating: 30", "Current rating: 25", "Current rating: 25", "Current rating: 0"}))
      << "the console's steps log nothing";

  Frames(200);  // the profile is written after its save delay
  Stop();
  Boot();
  EXPECT_EQ(dda->Rating(), 1);
}

TEST_F(DDAManagerTest, TheRatingStopsAtTheEndsOfItsRange) {
  // At either limit of int a step leaves the rating where it is, because going one further would
  // overflow.
  WriteSlots({{DataType::DynamicDifficultyAdjustment, std::to_string(std::numeric_limits<int>::max())}});
  Boot();
  dda->NextRatingValue();
  EXPECT_EQ(dda->Rating(), std::numeric_limits<int>::max());
  SetRating(std::numeric_limits<int>::min());
  dda->PreviousRatingValue();
  EXPECT_EQ(dda->Rating(), std::numeric_limits<int>::min());
}

}  // namespace
