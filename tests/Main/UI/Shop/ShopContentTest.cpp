// The shipped kitchen shop content: every configured item has exactly one
// slot in its restaurant's layout, its three pictures and its name in English
// and German; the window and popup templates carry their views under the
// root names the play bot's paths use, and those paths resolve.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/UI/Shop/ShopWindowMediator.h"
#include "Main/UI/Shop/ShopFlowFixture.h"
#include "engine/Core/Files.h"
#include "engine/Resources/Template.h"

namespace {

using game::ItemUpgradeType;
using game::RestaurantType;
using game::WindowPopUp;

// The texts of one language, by key.
std::map<std::string, std::string> Texts(const game::GameConfig& config, size_t language) {
  // A key that occurs twice keeps its last words, so the counts checked below are 1 for a present
  // key and 0 for a missing one; they do not detect duplicates. An unknown language index throws.
  std::map<std::string, std::string> texts;
  for (const auto& entry : config.Localizations().at(language).DictionaryInfo) texts[entry.Key] = entry.Words;
  return texts;
}

// An absent file gives a null value, which callers catch with is_object or a missing component. A
// file that exists but is not valid JSON throws from parse.
nlohmann::json Load(const std::string& name) {
  const auto text = engine::Files::ReadText(std::string(PD_TEST_DATA_DIR) + "/" + name + ".json");
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

// The result points into the node, so the document must outlive it. Every listed component is
// expected to have a "type".
const nlohmann::json* Component(const nlohmann::json& node, const std::string& type) {
  if (!node.contains("components")) return nullptr;
  for (const auto& c : node["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

// Works in two passes: first the layouts are read to learn which slot names which item, then every
// configured item is looked up in that result, along with its pictures and names.
TEST(ShopContent, EveryItemHasOneSlotThreePicturesAndItsNameInBothLanguages) {
  game::GameConfig config;
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  for (auto part : game::ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));
  std::map<std::string, std::map<std::string, int>> slotsOf;  // restaurant -> item -> slots naming it
  std::map<std::string, std::string> ownTypeOf;               // item -> the own type of its slot
  for (const char* restaurant : {"FastFood", "HotdogsMeatballs", "Seafood", "Juices", "RibsWaffles", "Mexican",
                                 "FishChicken"}) {
    SCOPED_TRACE(restaurant);
    const auto layout = Load(std::string(restaurant) + "/ShopUpgradeTool");
    ASSERT_TRUE(layout.is_object());
    EXPECT_EQ(layout["root"]["name"], "ShopUpgradeTool");
    EXPECT_NE(Component(layout["root"], "ShopToolsView"), nullptr);
    for (const auto& child : layout["root"]["children"]) {
      // Slots are recognised by their overrides; other children are layout decoration and are
      // skipped.
      if (!child.contains("overrides")) continue;
      const auto& values = child["overrides"][0]["values"];
      const std::string own = values["_type"];
      EXPECT_EQ(child["name"], own) << "a slot is named after its own type";
      // Counted rather than just marked, so an item named by two slots of one restaurant reaches 2
      // and fails below.
      ++slotsOf[restaurant][own];
      ownTypeOf[own] = own;
      if (values.contains("_additionalTypes"))
        for (const auto& more : values["_additionalTypes"]) {
          // A slot can serve more items than its own type. Each of them is counted like the own
          // type and remembers which slot type it belongs to, for the unlock check.
          ++slotsOf[restaurant][more.get<std::string>()];
          ownTypeOf[more.get<std::string>()] = own;
        }
    }
  }
  const std::map<std::string, std::string> languages[2] = {Texts(config, 0), Texts(config, 1)};
  std::map<std::string, int> unlockOf;
  // Filled before the main loop because an item's slot type may be configured on a later row than
  // the item itself.
  for (const game::ShopUpgradeInfo& info : config.ShopUpgrades()) unlockOf[engine::EnumName(info.ItemType)] = info.UnlockLevel;
  int items = 0;
  for (const game::ShopUpgradeInfo& info : config.ShopUpgrades()) {
    const std::string restaurant = engine::EnumName(info.RestaurantType);
    const std::string item = engine::EnumName(info.ItemType);
    SCOPED_TRACE(item);
    ++items;
    // Looking up a missing entry creates a 0, so an item without a slot fails here instead of
    // throwing. The restaurant is part of the key, so a slot in another restaurant's layout does
    // not count.
    EXPECT_EQ(slotsOf[restaurant][item], 1) << "in the Types of exactly one slot";
    // The slot's own type unlocks first, so the slot shows an unlocked model.
    EXPECT_LE(unlockOf[ownTypeOf[item]], info.UnlockLevel);
    // One picture for each of the levels 0, 1 and 2, loaded as a JSON file from the data folder.
    for (int level = 0; level < 3; ++level)
      EXPECT_TRUE(Load(game::ShopItemView::PicturePath(info.RestaurantType, info.ItemType, level)).is_object());
    for (const auto& texts : languages) EXPECT_EQ(texts.count(item + "_name"), 1u);
  }
  // Without a fixed total, an empty or shortened upgrade list would pass the loop above with
  // little or nothing checked.
  EXPECT_EQ(items, 98);
  for (const auto& [root, view] : std::map<std::string, std::string>{
           {"Windows/Shop", "ShopWindowView"},
           {"Popups/ShopUpgrade", "ShopUpgradePopupView"},
           {"Popups/NewRestaurantOpened", "NewRestaurantOpenedPopupView"}}) {
    const auto doc = Load(root);
    // The root carries the last part of the template's path: "Windows/Shop" must be named "Shop",
    // which is what the "Shop(Clone)" in the play bot's paths is built on.
    EXPECT_EQ(doc["root"]["name"], root.substr(root.find('/') + 1)) << root;
    EXPECT_NE(Component(doc["root"], view), nullptr) << root;
  }
  for (const char* key : {"well_done", "recommended", "amount", "price_shop", "time", "shop_locked_item",
                          "new_restaurant_title", "new_restaurant_gifts", "new_restaurant_minutes",
                          "new_restaurant_play", "upgrade"})
    for (const auto& texts : languages) EXPECT_EQ(texts.count(key), 1u) << key;
  // Pinned word for word because the two placeholders have to be in the text for the level numbers
  // to appear.
  EXPECT_EQ(languages[0].at("shop_locked_item"), "Unlocks at level {0}-{1}");
}

// A suite of its own, since gtest does not allow TEST and TEST_F under the same suite name.
class ShopBotPaths : public shoptest::ShopFlow {};

TEST_F(ShopBotPaths, ThePlayBotsShopPathsResolve) {
  ReachTheLobby();
  // The paths name "(Clone)" instances, so each window has to be open before its path can be
  // found.
  ASSERT_TRUE(OpenShop(game::Arguments(RestaurantType::FastFood)));
  // Find gets a leading slash to start from the scene's top; Tap takes the same path without it.
  EXPECT_NE(engine::GameObject::Find(std::string("/") + kSlots + "FastFoodFrier"), nullptr);
  EXPECT_NE(engine::GameObject::Find(std::string("/") + kShopClose), nullptr);
  ASSERT_TRUE(Tap(std::string(kSlots) + "FastFoodFrier"));
  ASSERT_TRUE(WaitForWindow(WindowPopUp::ShopUpgradePopup));
  EXPECT_NE(engine::GameObject::Find(std::string("/") + kBuy), nullptr);
  Windows()->CloseAll();
  Frames(5);
  Windows()->Open(WindowPopUp::NewRestaurantOpened);
  // Lets the popup open and settle before its close button is looked up.
  Frames(40);
  EXPECT_NE(engine::GameObject::Find("/CanvasUI/WindowLayer/NewRestaurantOpened(Clone)/Content/Close_button"), nullptr);
}

}  // namespace
