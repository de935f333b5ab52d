// The sprite families of the shipped data: every member of the enumerations
// that name sprites is declared in the art list and drawn as a picture (from
// the glyph art list) at its declared size and pivot.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/CustomerType.h"
#include "Main/Config/DurationObjectiveType.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/Ingredient.h"
#include "Main/Config/ItemUpgradeType.h"
#include "Main/Config/MainGoalType.h"
#include "Main/Config/RestaurantType.h"
#include "Main/Config/SecondaryGoalType.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/DailyBonus/IconType.h"
#include "Main/Managers/SpriteManager/CharacterAvatarType.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/ArtList.h"
#include "engine/Resources/Resources.h"

namespace {

// "prefix{name}suffix" for every distinct value of the enumeration but `skip`,
// by the name the value converts to.
template <class E>
void AddFamily(std::vector<std::string>& names, const std::string& prefix, const std::string& suffix,
               std::optional<E> skip) {
  // Reads the names from the enumeration's own table, so a member added to the enumeration later
  // is covered here without touching the test.
  const engine::EnumInfo& info = engine::EnumOf<E>();
  for (int64_t value : info.DistinctValues()) {
    // The value is compared as a plain number. `skip` is tested first because an empty optional
    // must not be read; with std::nullopt no member is left out.
    if (skip && value == static_cast<int64_t>(*skip)) continue;
    // The prefix brings its own separator. For EntityType::Gems and "Currency/" the result is
    // "Sprites/Currency/Gems".
    names.push_back("Sprites/" + prefix + info.ToName(value) + suffix);
  }
}

// The data folder is a process-wide setting, so it is set before the test and put back afterwards;
// otherwise later tests in the same binary would read from the shipped data too.
class ShippedSpriteFamilies : public ::testing::Test {
 protected:
  void SetUp() override { engine::Paths::SetDataFolder(PD_TEST_DATA_DIR); }
  void TearDown() override { engine::Paths::Reset(); }
};

// Works in two stages: first it gathers the resource names from enumerations, fixed lists and the
// loaded config, then it runs the same checks on each gathered name.
TEST_F(ShippedSpriteFamilies, EveryMemberIsDeclaredAndDrawnAtItsDeclaredSizeAndPivot) {
  using namespace game;
  std::vector<std::string> names;
  AddFamily<Ingredient>(names, "Food/", "", Ingredient::None);
  AddFamily<ItemUpgradeType>(names, "Tools/", "", ItemUpgradeType::None);
  AddFamily<CustomerType>(names, "Customers/", "", std::nullopt);
  AddFamily<RestaurantType>(names, "NewRestaurants/", "", RestaurantType::None);
  AddFamily<EntityType>(names, "LobbyHud/", "", EntityType::None);
  // EntityType, BoosterType and IconType all draw from the Currency folder. A name that two of
  // them share would enter the list twice, which costs a second check and nothing else.
  AddFamily<EntityType>(names, "Currency/", "", EntityType::None);
  AddFamily<BoosterType>(names, "Currency/", "", BoosterType::None);
  AddFamily<IconType>(names, "Currency/", "", std::nullopt);
  AddFamily<BoosterType>(names, "PurchaseDealBoostersSmallIcons/PurchaseDealBoosterSmallIcon_", "",
                         BoosterType::None);
  AddFamily<CharacterAvatarType>(names, "Avatars/", "", CharacterAvatarType::None);
  // The goal families have no folder of their own: the prefix ends in an underscore, so
  // MainGoalType::Likes becomes "Sprites/MainGoal_Likes".
  AddFamily<MainGoalType>(names, "MainGoal_", "", std::nullopt);
  AddFamily<SecondaryGoalType>(names, "SecondaryGoal_", "", SecondaryGoalType::None);
  AddFamily<DurationObjectiveType>(names, "DurationObjective_", "", std::nullopt);
  for (const char* name :
       {"Currency/ApplePopup", "Avatars/no-avatar-icon", "PackIcon/Null", "GlobalMapIcons/USA_GlobalMapIcon",
        "GlobalMapIcons/Town_GlobalMapIcon", "LiveOps/MonopolyProgressItemIcon", "PurchaseDeal/1",
        "PurchaseDeal/2", "World/Chef", "Tutorial/Hand"})
    names.push_back(std::string("Sprites/") + name);
  for (int n = 0; n <= 3; ++n) names.push_back("Sprites/Achievements/" + std::to_string(n));
  // Each round adds one badge and three looks of a step, so the three rounds add 12 names. The
  // empty look stands for the plain "step1".
  for (int n = 1; n <= 3; ++n) {
    names.push_back("Sprites/Jar/Badge/" + std::to_string(n));
    for (const char* look : {"", "_locked", "_completed"})
      names.push_back("Sprites/DoubleCoinsView/step" + std::to_string(n) + look);
  }
  // The sample's packs and garden-party baskets: empty, then one per stage.
  GameConfig config;
  // The packs and events read below come from these parts, so a part that fails to load ends the
  // test here instead of leaving the lists short.
  for (RemoteConfig part : ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));
  for (const auto* packs : {&config.Packs(), &config.FameBucksPacks()})
    for (const auto& pack : *packs) names.push_back("Sprites/PackIcon/" + engine::EnumName(pack->PackId));
  int gardenParties = 0;
  for (const LiveOpsInfo& event : config.OnlineLiveOps()) {
    if (event.Type != LiveOpsType::GardenParty) continue;
    ++gardenParties;
    // The empty basket has no stage of its own in the config, so it is added by hand. A stage with
    // a WinStreakLength of 3 adds "basket-3".
    names.push_back("Sprites/LiveOps/" + event.Name + "/basket-0");
    for (const auto& stage : config.GetGardenPartyInfoByEventName(event.Name))
      names.push_back("Sprites/LiveOps/" + event.Name + "/basket-" + std::to_string(stage.WinStreakLength));
  }
  // Without a garden-party event the loop above would add no baskets and the test would pass
  // without having looked at them.
  EXPECT_GT(gardenParties, 0);
  // A floor for the whole list, so that enumerations or packs that come back nearly empty can't
  // turn the checks below into a pass.
  EXPECT_GT(names.size(), 450u);

  const engine::ArtList& art = engine::Resources::Art();
  for (const std::string& name : names) {
    const engine::ArtEntry* entry = art.Find(name);
    if (!entry) {
      // Reported without stopping, so one run lists the undeclared names together. The `continue`
      // is needed because `entry` is read further down.
      ADD_FAILURE() << name << " is not declared";
      continue;
    }
    auto sprite = engine::Resources::Load<engine::Sprite>(name);
    // Fatal, unlike the checks around it, because the sprite is dereferenced from here on.
    ASSERT_NE(sprite, nullptr) << name;
    // A sprite can load and still be only a placeholder, so a non-null result doesn't prove that a
    // picture exists.
    EXPECT_FALSE(sprite->IsPlaceholder()) << name << " has no picture";
    // The declared size is cast to int to match the texture's whole pixels; the pivot below is
    // compared without any conversion.
    EXPECT_EQ(sprite->Texture()->Width(), static_cast<int>(entry->size.x)) << name;
    EXPECT_EQ(sprite->Texture()->Height(), static_cast<int>(entry->size.y)) << name;
    EXPECT_EQ(sprite->Pivot().x, entry->pivot.x) << name;
    EXPECT_EQ(sprite->Pivot().y, entry->pivot.y) << name;
    // Given back inside the loop, so the hundreds of sprites are not all held at once.
    engine::Resources::Unload(sprite);
  }
}

}  // namespace
