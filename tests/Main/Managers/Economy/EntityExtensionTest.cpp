// The conversions and tests on entity kinds.
#include "Main/Managers/StorageManager/EntityExtension.h"

#include <gtest/gtest.h>

namespace {

using game::AchievementsTaskType;
using game::BoosterType;
using game::EntityExtension;
using game::EntityType;

// Each row is run through all four tests, so a kind accepted by the wrong group fails as surely as
// one missed by its own. Gems, Rewards and BurnProoferLimited belong to none of the four, so the
// groups don't cover every kind. The edge values are 0, which passes as a booster because
// BoosterType has a None, and 3, which is refused because it joins two flags.
TEST(EntityExtension, KindTests) {
  struct Case {
    EntityType type;
    bool booster, coins, special, customer;
  };
  const Case cases[] = {
      {EntityType::BurnProofer, true, false, false, false},
      {EntityType::OneCustomers, true, false, false, false},
      {EntityType::TemporaryInstantCook, true, false, false, false},
      {static_cast<EntityType>(0), true, false, false, false},   // BoosterType None
      {static_cast<EntityType>(3), false, false, false, false},  // two flags at once
      {EntityType::Gems, false, false, false, false},
      {EntityType::CoinsUSA, false, true, false, false},
      {EntityType::CoinsFrance, false, true, false, false},
      {EntityType::CoinsItaly, false, true, false, false},
      {EntityType::Key, false, false, true, false},
      {EntityType::NoAds, false, false, true, false},
      {EntityType::Rewards, false, false, false, false},
      {EntityType::Kylie, false, false, false, true},
      {EntityType::Milo, false, false, false, true},
      {EntityType::BurnProoferLimited, false, false, false, false},
  };
  for (const Case& c : cases) {
    // The kind's number is put in the trace, since all rows share the same four expectations and a
    // failure would not tell which row it came from.
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(EntityExtension::IsEntityEqualBooster(c.type), c.booster);
    EXPECT_EQ(EntityExtension::IsEntityEqualCoins(c.type), c.coins);
    EXPECT_EQ(EntityExtension::IsEntityEqualSpecialEntity(c.type), c.special);
    EXPECT_EQ(EntityExtension::IsCustomer(c.type), c.customer);
  }
}

// Pairs whose names differ are the ones to watch here, because matching by name would miss them.
TEST(EntityExtension, Conversions) {
  EXPECT_EQ(EntityExtension::ToBooster(EntityType::ThreeCustomers), BoosterType::ThreeCustomer);
  EXPECT_EQ(EntityExtension::ToEntity(BoosterType::TemporaryEasyCombo), EntityType::TemporaryEasyCombo);
  EXPECT_EQ(EntityExtension::ToEntity(game::CustomerType::Eva2), EntityType::Eva2);
  EXPECT_TRUE(EntityExtension::IsBuyInGame(BoosterType::HelpingHand));
  EXPECT_FALSE(EntityExtension::IsBuyInGame(BoosterType::Apple));
  // HelpingHand can be bought in a game yet has no achievement task, so the two tests must not be
  // merged.
  EXPECT_FALSE(EntityExtension::IsBoosterToAchievementsTaskType(BoosterType::HelpingHand));
  EXPECT_TRUE(EntityExtension::IsBoosterToAchievementsTaskType(BoosterType::OneCustomer));
  EXPECT_FALSE(EntityExtension::IsBoosterToAchievementsTaskType(BoosterType::TemporaryBurnProofer));
  EXPECT_EQ(EntityExtension::ToAchievementsTaskType(BoosterType::Apple),
            AchievementsTaskType::AppleBoosterTask);
  EXPECT_EQ(EntityExtension::ToAchievementsTaskType(BoosterType::ThreeCustomer),
            AchievementsTaskType::Customers3BoosterTask);
  // The ten seconds booster counts towards the second chance task.
  EXPECT_EQ(EntityExtension::ToAchievementsTaskType(BoosterType::TenSeconds),
            AchievementsTaskType::SecondChanceBoosterTask);
  // The digit in the parameter is not the combo size: ComboDishes3 goes to the X5 task and
  // ComboDishes1 to the X3 task.
  EXPECT_EQ(EntityExtension::ToAchievementsTaskType(game::GameParam::ComboDishes3),
            AchievementsTaskType::CompleteX5ComboTask);
  EXPECT_EQ(EntityExtension::ToAchievementsTaskType(game::GameParam::ComboDishes1),
            AchievementsTaskType::CompleteX3ComboTask);
}

}  // namespace
