/*
 * Checks the game model of a level on its own, without a running scene. Each test builds the model
 * from a coins level, the shared parameters and a set of difficulty values. Between them they pin
 * down the starting values, the getters that mix level numbers with difficulty, and which changes
 * reach an observer.
 */
#include "Restaurant/Domain/GameModel.h"

#include <gtest/gtest.h>

#include <limits>

#include "LogLib/Log.h"
#include "Restaurant/Support/ChangeCounter.h"
#include "Restaurant/Support/LevelTestConfig.h"

namespace game {
namespace {

class GameModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::ResetForTests(); }
  std::unique_ptr<GameConfig> _config = test::ConfigWithParameters();
};

TEST_F(GameModelTest, FreshModelHoldsTheLevelRowAndNeutralRules) {
  GameModel model(test::CoinsLevel(), *_config, DDAValuesModel{});
  EXPECT_EQ(model.Info.EarningsPerFullOrder, 10);
  EXPECT_EQ(model.DurationObjectiveValue, 6);
  // The default is the largest int, so a customer count cannot exceed it until a level sets a
  // lower limit.
  EXPECT_EQ(model.MaxClients, std::numeric_limits<int>::max());
  EXPECT_EQ(model.MaxClients, 2147483647);
  EXPECT_EQ(model.ImmediateShowClientsCount, 0);
  EXPECT_EQ(model.ImmediateShowOrderValue, 0);
  EXPECT_EQ(model.EndReason, GameEndReason::None);
  EXPECT_EQ(model.CoinsFactor, 1);
  EXPECT_EQ(model.CookingFactor, 1);
  EXPECT_FALSE(model.IsBurnProof);
  EXPECT_EQ(model.TemporaryBoosterFactor(), 0);
  EXPECT_EQ(model.UsedBoosters(), BoosterType::None);
  EXPECT_EQ(model.Coins(), 0);
  EXPECT_EQ(model.ComboCoins(), 0);
  EXPECT_EQ(model.MainGoalValue(), 0);
  EXPECT_FLOAT_EQ(model.ComboTimer, 7);
  EXPECT_TRUE(model.PricesMap.empty());
  EXPECT_TRUE(model.BundleName.empty());
}

TEST_F(GameModelTest, DerivedValuesAddTheDifficultyOnEveryRead) {
  const DDAValuesModel dda{1.5f, 0.25f, 4, 30};
  GameModel model(test::CoinsLevel(), *_config, dda);
  // The level row's 10 plus the difficulty's 1.5 gives 11.5.
  EXPECT_FLOAT_EQ(model.EarningPerFullOrder(), 11.5f);
  EXPECT_FLOAT_EQ(model.TimeBetweenCustomers(), 3.25f);
  EXPECT_FLOAT_EQ(model.BasicWaterWaitingTime(), 24);
  EXPECT_FLOAT_EQ(model.AdditionalObjectiveTime(), 30);
  EXPECT_EQ(model.RedTimerValue(), 4);
}

TEST_F(GameModelTest, CoinsNotifyOncePerAddButTheMainGoalAndFieldsNever) {
  GameModel model(test::CoinsLevel(), *_config, DDAValuesModel{});
  test::ChangeCounter observer(model);
  model.AddMainGoalValue(3);
  model.MaxClients = 4;
  model.SetUsedBoosters(BoosterType::DoubleCoins);
  model.SetTemporaryBoosterFactor(0.5f);
  // Four changes so far and no notification, so code that shows these values cannot rely on the
  // observer to learn of them.
  EXPECT_EQ(observer.Count, 0);
  EXPECT_EQ(model.MainGoalValue(), 3);
  model.AddCoins(5);
  // Adding nothing still notifies: 5 and 0 make two calls and a count of 2.
  model.AddCoins(0);
  EXPECT_EQ(observer.Count, 2);
  model.AddComboCoins(0);
  EXPECT_EQ(observer.Count, 3);
  EXPECT_EQ(model.Coins(), 5);
  EXPECT_EQ(model.ComboCoins(), 0);
}

}  // namespace
}  // namespace game
