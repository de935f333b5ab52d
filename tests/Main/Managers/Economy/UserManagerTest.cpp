// The player's progress: its two slots, moving on, completed rows and the
// queries on the shipped level list (three main levels of fast food first).
#include "Main/Managers/UserManager/UserManager.h"

#include <gtest/gtest.h>

#include <set>

#include "EconomyFixture.h"
#include "engine/Runtime/Time.h"

namespace {

using economytest::EconomyFixture;
using game::DataType;
using game::RestaurantType;

// Progress is checked on two levels here: through the user manager's own answers, and through the
// raw text in the saved user's slots. WriteSlots before StartGame plays the part of an earlier
// session; a change made after the start reaches the slots when the manager saves.
class UserTest : public EconomyFixture {
 protected:
  // An unset slot reads as an empty string, so a missing save fails the comparison instead of
  // throwing from the optional.
  std::string Slot(DataType type) {
    return _data->CurrentUser().Datas[static_cast<size_t>(type)].value_or("");
  }
};

TEST_F(UserTest, BothSlotsAreWrittenAtEverySaveAndReadAgain) {
  StartGame();
  EXPECT_EQ(user->GetLevelIndex(), 0);
  EXPECT_EQ(user->Level(), 1);
  user->AddCompletedSubLevel(0);
  EXPECT_EQ(Slot(DataType::CompletedSublevels), "[0]");
  EXPECT_EQ(Slot(DataType::Level), "0");
  // Rows 2 and 1 are added out of order, yet the slot must list them ascending.
  user->AddCompletedSubLevel(2);
  user->AddCompletedSubLevel(1);
  // A main level spans three rows, so the index goes from 0 to 3 and Level() from 1 to 2.
  user->NextLevel();
  EXPECT_EQ(Slot(DataType::CompletedSublevels), "[0,1,2]");
  EXPECT_EQ(Slot(DataType::Level), "3");
  EXPECT_EQ(user->Level(), 2);
  EXPECT_EQ(user->LevelInfo().Index, 3);

  Stop();
  StartGame();
  user->Initialize(_config);  // the start initialises it twice
  EXPECT_EQ(user->GetLevelIndex(), 3);
  EXPECT_EQ(user->CompletedSubLevels(), (std::set<int>{0, 1, 2}));
  // Of the rows asked for, 1 and 2 are completed and 5 is not, which gives 2.
  EXPECT_EQ(user->CalculateCountCompletedSubLevels({1, 2, 5}), 2);
  EXPECT_EQ(user->LastMaxCompletedLevelNumber(), 1);
}

TEST_F(UserTest, TheLastMainLevelStaysWhereItIs) {
  StartGame();
  // LevelsCount() counts rows, so the last main level starts three rows before the end.
  const int last = _config->LevelsCount() - 3;
  user->SetLevelIndex(last);
  EXPECT_TRUE(user->IsLastLevel());
  user->NextLevel();
  EXPECT_EQ(user->GetLevelIndex(), last);
  user->SetLevelIndex(last - 3);
  EXPECT_FALSE(user->IsLastLevel());
}

TEST_F(UserTest, ADamagedLevelIndexIsTakenAsTheNearestMainLevel) {
  WriteSlots({{DataType::Level, "99999"}, {DataType::CompletedSublevels, "[0,1]"}});
  StartGame();
  EXPECT_EQ(user->GetLevelIndex(), _config->LevelsCount() - 3);
  EXPECT_TRUE(Logged("[Map]</b>: The saved level index 99999 names no level; using")) << AllLogs();
  EXPECT_EQ(Slot(DataType::Level), "99999") << "kept until the next save";
  EXPECT_EQ(user->CompletedSubLevels(), (std::set<int>{0, 1}));
}

TEST_F(UserTest, RestaurantsAndMandatoryRows) {
  StartGame();
  // Three fast food main levels of three rows take indices 0 to 8, so the next restaurant starts
  // at 9.
  EXPECT_EQ(user->GetMinLevelInfoByRestaurant(RestaurantType::HotdogsMeatballs).Index, 9);
  EXPECT_EQ(user->GetMaxLevelInfoByRestaurant(RestaurantType::FastFood).Index, 0) << "the player is there";
  EXPECT_EQ(user->GetMaxLevelInfoByRestaurant(RestaurantType::HotdogsMeatballs).Type,
            RestaurantType::HotdogsMeatballs);
  EXPECT_EQ(user->GetMaxLevelInfoByRestaurant(RestaurantType::HotdogsMeatballs).Index,
            _config->GetLastLevelForRestaurantType(RestaurantType::HotdogsMeatballs).Index);
  // Main level 1 has its key on row 1: rows 0 and 1 are needed, row 2 is not.
  EXPECT_TRUE(user->IsMandatoryLevel(0));
  EXPECT_TRUE(user->IsMandatoryLevel(1));
  EXPECT_FALSE(user->IsMandatoryLevel(2));
  EXPECT_TRUE(game::UserManager::IsSubLevel(4));
  EXPECT_FALSE(game::UserManager::IsSubLevel(6));
}

TEST_F(UserTest, NewerRowsAreForgottenUnlessTheGameRunsAccelerated) {
  WriteSlots({{DataType::CompletedSublevels, "[0,1,3,6,7]"}});
  StartGame();
  // At scale 2 the call must refuse and remove nothing. The scale is global, so it goes back to 1
  // before the call that has to work.
  engine::Time::SetTimeScale(2);
  EXPECT_FALSE(user->RemoveNewestSublevels(0));
  engine::Time::SetTimeScale(1);
  EXPECT_TRUE(user->RemoveNewestSublevels(0));
  // With index 0, rows 3, 6 and 7 lie beyond the main level and go; a further call finds nothing
  // to remove and returns false.
  EXPECT_EQ(user->CompletedSubLevels(), (std::set<int>{0, 1}));
  EXPECT_TRUE(Logged("[Map]</b>: Remove outrange sublevels 3"));
  EXPECT_FALSE(user->RemoveNewestSublevels(0));
}

}  // namespace
