// Spot values of the enumerations the configuration cells name: the values
// are stored in data, so a renumbering must fail here.
#include <gtest/gtest.h>

#include <string>

#include "Main/Config/AchievementsTaskType.h"
#include "Main/Config/DailyAchievementsTaskType.h"
#include "Main/Config/GameParam.h"
#include "Main/Config/Ingredient.h"
#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/LiveOpsType.h"
#include "Main/Config/PackId.h"
#include "Main/Config/PurchasesPlace.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Config/TriggerHintType.h"
#include "Main/Config/TriggerType.h"
#include "Main/Config/TutorialActionType.h"
#include "Main/Config/TutorialHintActionType.h"
#include "Main/Core/Entity.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/DDA/Difficulty.h"
#include "Main/Managers/DailyBonus/IconType.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {
namespace {

// EnumValue takes members of different enumerations, so one table can hold them all.
struct EnumSpot {
  engine::EnumValue value;
  const char* name;
  int64_t number;
};

TEST(ConfigEnums, NamesAndValuesMatchTheData) {
  // Zero is not the empty member everywhere: RestaurantType::None is 0, but ItemUpgradeType::None
  // and EntityType::None are -1, and ItemUpgradeType 0 is SteakHousePlates. CookiesPlate is listed
  // with the name "JuiceMachine" on purpose: several names share the number 100100, and a value
  // can report just one of them.
  const EnumSpot spots[] = {
      {RestaurantType::None, "None", 0},
      {RestaurantType::FishChicken, "FishChicken", 7},
      {Ingredient::SteakHouseTomatoesSauce, "SteakHouseTomatoesSauce", 6},
      {Ingredient::HotdogsMeatballsAppleJuice, "HotdogsMeatballsAppleJuice", 109},
      {Ingredient::HotdogsMeatballsSoup, "HotdogsMeatballsSoup", 117},
      {Ingredient::FastFoodCheeseSticks, "FastFoodCheeseSticks", 1005},
      {Ingredient::SeafoodFish, "SeafoodFish", 3000},
      {Ingredient::JuicesOrangeJuice, "JuicesOrangeJuice", 4007},
      {Ingredient::Berries, "Berries", 100009},
      {Ingredient::Juice, "Juice", 100110},
      {ItemUpgradeType::None, "None", -1},
      {ItemUpgradeType::SteakHousePlates, "SteakHousePlates", 0},
      {ItemUpgradeType::HotdogsMeatballsRawSausage, "HotdogsMeatballsRawSausage", 115},
      {ItemUpgradeType::FastFoodJuiceMaker, "FastFoodJuiceMaker", 1008},
      {ItemUpgradeType::ApplePieBerries, "ApplePieBerries", 100016},
      {ItemUpgradeType::CookiesPlate, "JuiceMachine", 100100},
      {GameParam::WalkingSpeed, "WalkingSpeed", 0},
      {GameParam::CloudServicesPolicy, "CloudServicesPolicy", 36},
      {GameParam::GPUSizeLimit, "GPUSizeLimit", 62},
      {PackId::WeekendDeal3, "WeekendDeal3", 27},
      {PurchasesPlace::WeekendDeal, "WeekendDeal", 6},
      {LiveOpsType::GardenParty, "GardenParty", 5},
      {TriggerType::AllKeyCollected, "AllKeyCollected", 16},
      {TriggerHintType::HelpHandWithBurgerRestaurant, "HelpHandWithBurgerRestaurant", 14},
      {TutorialHintActionType::WaitForPopup, "WaitForPopup", 10},
      {TutorialActionType::FoodBurntTutorial, "FoodBurntTutorial", 50},
      {TutorialActionType::HideSkipButton, "HideSkipButton", 71},
      {AchievementsTaskType::IceCreamBoosterTask, "IceCreamBoosterTask", 16},
      {DailyAchievementsTaskType::CollectApples, "CollectApples", 15},
      {EntityType::None, "None", -1},
      {EntityType::OneCustomers, "OneCustomers", 2048},
      {EntityType::MonopolyKey, "MonopolyKey", 111},
      {EntityType::TournamentCup, "TournamentCup", 204},
      {EntityType::Kylie, "Kylie", 1000},
      {EntityType::Milo, "Milo", 1010},
      {EntityType::InstantCookLimited, "InstantCookLimited", 1110},
      {EntityType::TemporaryInstantCook, "TemporaryInstantCook", 32768},
      {BoosterType::ThreeCustomer, "ThreeCustomer", 256},
      {BoosterType::TemporaryBurnProofer, "TemporaryBurnProofer", 4096},
      {IconType::IceCream, "IceCream", 5},
      {Difficulty::VeryHard, "VeryHard", 5},
  };
  for (const auto& spot : spots) {
    SCOPED_TRACE(spot.name);
    // The number and the name are checked apart, since a cell may hold either: renumbering a
    // member breaks the first check and renaming it breaks the second.
    EXPECT_EQ(spot.value.Value(), spot.number);
    EXPECT_EQ(spot.value.Name(), spot.name);
  }
}

TEST(ConfigEnums, MemberCounts) {
  // The spots above touch a few members of each enumeration, so these totals catch an added or
  // removed member that no spot covers. The last three totals fit numbering from 0 without gaps:
  // GPUSizeLimit is 62 of 63, HideSkipButton 71 of 72 and WeekendDeal3 27 of 28. Change a total
  // only together with the enumeration.
  EXPECT_EQ(engine::EnumCount<Ingredient>(), 132u);
  EXPECT_EQ(engine::EnumCount<ItemUpgradeType>(), 222u);
  EXPECT_EQ(engine::EnumCount<GameParam>(), 63u);
  EXPECT_EQ(engine::EnumCount<TutorialActionType>(), 72u);
  EXPECT_EQ(engine::EnumCount<PackId>(), 28u);
}

TEST(ConfigEnums, EveryNameOfTheSandwichTruckBlockReadsAsOneValue) {
  // These names are aliases of one value, so data written with one of them must still read. The
  // last is in lower case and is found because the second argument of EnumParse turns off case
  // matching.
  for (const char* name : {"JuiceMachine", "CandiesGarnish", "CookiesPlate", "sandwichbun"}) {
    auto value = engine::EnumParse<ItemUpgradeType>(name, true);
    // The assertion has to come before the value is dereferenced, since an unknown name gives an
    // empty result.
    ASSERT_TRUE(value) << name;
    // The comparison is on the plain number, because comparing with a member would still pass if
    // the whole block were renumbered.
    EXPECT_EQ(static_cast<int>(*value), 100100) << name;
  }
}

// An opaque enum declaration fixes the underlying type, and each declaration of the same enum must
// agree on it.
TEST(ConfigEnums, EntityTypeMatchesTheOpaqueDeclarationOfEntity) {
  Entity entity(EntityType::Gems, 5);
  EXPECT_EQ(entity.Id, EntityType::Gems);
  // This is checked while compiling, so a change of the underlying type stops the build before a
  // test can run.
  static_assert(std::is_same_v<std::underlying_type_t<EntityType>, int32_t>);
}

}  // namespace
}  // namespace game
