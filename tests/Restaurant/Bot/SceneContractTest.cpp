// The scene contract of the play bot: the shipped templates hold, under their
// own object names, every path the bot taps. Each template is copied into a
// scene the way the game shows it ("{root}(Clone)" under the Main scene's
// "CanvasUI/WindowLayer"), and every path is resolved as the bot resolves it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Main/Map/MapPointModel.h"
#include "Main/Map/MapPointView.h"
#include "Main/UI/PresentationComponents.h"
#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotPathInput.h"
#include "Restaurant/Bot/Strategies/AIStrategy.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupView.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Events/EventComponents.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"

namespace game {
namespace {

// Instantiates the game's templates and walks the resulting object trees along the bot's
// slash-separated paths, without sending any tap. SetUp registers the component types and builds
// the canvas, and each test then makes a copy with Show, checks its paths and destroys it before
// the next copy of that place is made. Copies below an active root are checked with IsPathExists,
// while the restaurants hang under an inactive holder and are walked from their level object with
// FindPath. The map and main scene tests also read scene files as plain JSON, without loading them
// as scenes.
class SceneContractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The switch is static and outlasts the fixture, so TearDown has to turn printing on again for
    // the tests that follow in the same process.
    engine::Console::SetPrintEnabled(false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    // Templates name their components by type, so the registrations come before the first Show.
    engine::RegisterEventAndEffectComponents();
    RegisterPresentationComponents();
    RegisterRestaurantComponents();
    canvas = engine::GameObject::CreateWithRect("CanvasUI");
    // Kept inactive: the copies are looked at, not run.
    windowLayer = engine::GameObject::CreateWithRect("WindowLayer", canvas->GetTransform());
    // The layer is switched off rather than the canvas: IsPathExists accepts only an active root
    // but still finds inactive children below it.
    windowLayer->SetActive(false);
  }
  void TearDown() override { engine::Console::SetPrintEnabled(true); }

  // A template that fails to load records a failure and gives null, without ending the test, so
  // callers check the result before using it. The caller also destroys the copy.
  engine::GameObject* Show(const std::string& resourcePath, engine::GameObject* parent) {
    std::string error;
    auto tmpl = engine::Template::LoadFile(resourcePath, false, &error);
    EXPECT_TRUE(tmpl) << error;
    return tmpl ? tmpl->Instantiate(parent->GetTransform()) : nullptr;
  }
  // The paths among `paths` that do not resolve now.
  std::vector<std::string> Unresolved(const std::vector<std::string>& paths) const {
    // Paths keep their given order, and an empty result means that all of them resolve. Comparing
    // the list with an empty vector makes a failure print the missing paths themselves.
    std::vector<std::string> out;
    for (const std::string& path : paths)
      if (!input.IsPathExists(path)) out.push_back(path);
    return out;
  }

  engine::Scene scene{"Contract"};
  engine::GameObject* canvas = nullptr;
  engine::GameObject* windowLayer = nullptr;
  BotClock clock;
  // Takes the clock in its initializer, so it has to be declared after it. No InputManager source
  // is set, because the tests only look paths up and never tap.
  BotPathInput input{clock};
};

TEST_F(SceneContractTest, TheWindowsAndPopupsHoldTheButtonsTheBotTaps) {
  const std::string layer = "CanvasUI/WindowLayer/";
  // Each entry pairs a resource to load with paths relative to the window layer. The resource
  // folder does not appear in the scene: "Popups/MoreLives" is checked as
  // "CanvasUI/WindowLayer/MoreLives(Clone)/Content/Close_button".
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"Windows/Cover", {"Cover(Clone)/Content/PlayButton"}},
      {"Popups/OfflineMode", {"OfflineMode(Clone)/Content/Close_button"}},
      {"Popups/LevelStart",
       {"LevelStart(Clone)/PopupAnimator/Content/back/Buttons/Play",
        "LevelStart(Clone)/PopupAnimator/Content/back/Buttons/UpgradeHolder/Upgrade Button",
        "LevelStart(Clone)/PopupAnimator/Content/back/BoostersPanel/BoostersHolder/BoosterBurn"}},
      {"Popups/CollectReward", {"CollectReward(Clone)/CloseButton"}},
      {"Popups/NewRestaurantOpened", {"NewRestaurantOpened(Clone)/Content/Close_button"}},
      {"Popups/AchievementNotification", {"AchievementNotification(Clone)/Close_button"}},
      {"Popups/DailyAchievements", {"DailyAchievements(Clone)/Content/CloseButton"}},
      {"Windows/Shop", {"Shop(Clone)/Close", "Shop(Clone)/Background"}},
      {"Popups/ShopUpgrade", {"ShopUpgrade(Clone)/PopupContent/BuyButton"}},
      {"Popups/LevelWin", {"LevelWin(Clone)/Buttons/Continue_button"}},
      {"Popups/LevelGoalFailed",
       {"LevelGoalFailed(Clone)/PopupAnimator/Content/Close_button",
        "LevelGoalFailed(Clone)/PopupAnimator/Content/ContentParentInner/ParentForButtons/UseButton"}},
      {"Popups/LevelFailed", {"LevelFailed(Clone)/PopupAnimator/Content/Close_button"}},
      {"Popups/UnlockChestOnMap",
       {"UnlockChestOnMap(Clone)/Content/Buttons/Find/FindButton", "UnlockChestOnMap(Clone)/Content/Close_button"}},
      {"Popups/FindJob", {"FindJob(Clone)/Content/Buttons/Find/FindButton", "FindJob(Clone)/Content/Close_button"}},
      {"Popups/GameEnd",
       {"GameEnd(Clone)/Content/Buttons/Continue/ContinueButton", "GameEnd(Clone)/Content/Close_button"}},
      {"Popups/MoreLives", {"MoreLives(Clone)/Content/Close_button"}},
  };
  for (const auto& [resource, paths] : cases) {
    engine::GameObject* shown = Show(resource, windowLayer);
    ASSERT_NE(shown, nullptr) << resource;
    std::vector<std::string> full;
    for (const std::string& path : paths) full.push_back(layer + path);
    EXPECT_EQ(Unresolved(full), std::vector<std::string>{}) << resource;
    // Destroyed at once, so that each window is checked with no earlier one beside it.
    engine::Object::DestroyImmediate(shown);
  }
  // Each kind's shop items sit under "ShopUpgradeTool(Clone)" in the shop's background.
  engine::GameObject* shop = Show("Windows/Shop", windowLayer);
  engine::GameObject* background = shop->GetTransform()->Find("Background")->GetGameObject();
  for (RestaurantType kind : test::kRestaurantKinds) {
    engine::GameObject* tools = Show(engine::EnumName(kind) + "/ShopUpgradeTool", background);
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(input.IsPathExists(layer + "Shop(Clone)/Background/ShopUpgradeTool(Clone)"))
        << engine::EnumName(kind);
    // The path check is met by the container alone; this one also rejects a container without
    // items.
    EXPECT_GT(tools->GetTransform()->ChildCount(), 0u);
    // Every kind's copy has the same name, so one left behind would satisfy the path check for the
    // next kind.
    engine::Object::DestroyImmediate(tools);
  }
}

// The goal-failed popup's use button is the view's `_applyBtn`, which it shows
// only while the player owns the booster.
TEST_F(SceneContractTest, TheGoalFailedPopupsUseButtonIsItsApplyButton) {
  engine::GameObject* shown = Show("Popups/LevelGoalFailed", windowLayer);
  ASSERT_NE(shown, nullptr);
  auto* view = shown->GetComponent<LevelGoalFailedPopupView>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->ApplyButton(), nullptr);
  // FindPath starts below the object it is given, so the path leaves out "LevelGoalFailed(Clone)".
  engine::GameObject* use = BotPathInput::FindPath(
      shown, BotPathInput::SplitPath("PopupAnimator/Content/ContentParentInner/ParentForButtons/UseButton"));
  // Compares the objects themselves, so a path leading to some other button fails. An unresolved
  // path gives null and fails too, as the apply button is known to exist here.
  EXPECT_EQ(view->ApplyButton()->GetGameObject(), use);
  engine::Object::DestroyImmediate(shown);
}

// The lobby scene's "Lobby/Map" holds the map template; the map module names
// each level dot "{kind}_{number}" through its view and puts the marker's
// template under the dot's "PointTransform".
TEST_F(SceneContractTest, TheLobbyMapHoldsEveryMarkerAtTheBotsPath) {
  const auto text = engine::Files::ReadText(std::string(PD_TEST_DATA_DIR) + "/Scenes/Lobby.scene.json");
  ASSERT_TRUE(text);
  const auto lobbyScene = nlohmann::json::parse(*text);
  // These checks must stop the test, because indexing a const JSON array does not check its range.
  // They also pin the names and nesting that the hand-made "Lobby" and "Map" objects below repeat.
  ASSERT_EQ(lobbyScene["roots"].size(), 1u);
  const auto& root = lobbyScene["roots"][0];
  ASSERT_EQ(root.value("name", ""), "Lobby");
  ASSERT_EQ(root["children"].size(), 1u);
  ASSERT_EQ(root["children"][0].value("name", ""), "Map");
  ASSERT_EQ(root["components"][0].value("MapTransform", ""), "@Map");

  engine::GameObject* lobby = engine::GameObject::Create("Lobby");
  engine::GameObject* map = engine::GameObject::Create("Map", lobby->GetTransform());
  map->SetActive(false);  // looked at, not run
  // One dot name is tried per map, on the map's first dot. The second pair gives, for example,
  // "Lobby/Map/Town(Clone)/LevelDots/Seafood_16/PointTransform/Chest(Clone)".
  for (const auto& [mapName, dot] : {std::pair<std::string, std::string>{"USA", "FastFood_1"}, {"Town", "Seafood_16"}}) {
    engine::GameObject* shown = Show("Maps/" + mapName, map);
    ASSERT_NE(shown, nullptr) << mapName;
    engine::Transform* dots = shown->GetTransform()->Find("LevelDots");
    ASSERT_NE(dots, nullptr) << mapName;
    ASSERT_GT(dots->ChildCount(), 0u) << mapName;
    auto* point = dots->GetChild(0)->GetGameObject()->GetComponent<MapPointView>();
    ASSERT_NE(point, nullptr) << mapName;
    ASSERT_NE(point->PointTransform(), nullptr) << mapName;
    auto model = std::make_shared<MapPointModel>(0, 0);
    model->Name = dot;
    model->MapPointType = MapPointType::Current;
    // Nothing else in the test renames the dot, so the path below resolves only if the view passes
    // the model's name on to its object. The name is therefore filled in first.
    point->SetModel(model);
    for (const char* marker : {"Current", "Active", "Chest"}) {
      // The parent comes from the view's reference while the path spells "PointTransform", so the
      // two have to agree.
      engine::GameObject* body = Show(std::string("Maps/Points/") + marker, point->PointTransform()->GetGameObject());
      ASSERT_NE(body, nullptr) << marker;
      const std::string path = "Lobby/Map/" + mapName + "(Clone)/LevelDots/" + dot + "/PointTransform/" + marker + "(Clone)";
      EXPECT_TRUE(input.IsPathExists(path)) << path;
      engine::Object::DestroyImmediate(body);
    }
    engine::Object::DestroyImmediate(shown);
  }
  engine::Object::DestroyImmediate(lobby);
}

TEST_F(SceneContractTest, EveryRestaurantSceneHoldsEveryPathOfItsStrategy) {
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // With an inactive parent the level cannot be found as an active root, which is why the paths
  // are walked from it by hand below.
  holder->SetActive(false);
  for (RestaurantType kind : test::kRestaurantKinds) {
    const std::string name = engine::EnumName(kind);
    engine::GameObject* restaurant = Show(name, holder);
    ASSERT_NE(restaurant, nullptr) << name;
    engine::Transform* level = restaurant->GetTransform()->Find("Level");
    ASSERT_NE(level, nullptr) << name << ": the level's root is its direct child \"Level\"";

    auto strategy = AIStrategy::Create(kind);
    std::vector<std::string> paths;
    for (const auto& [ingredient, source] : strategy->GetPathesMap()) paths.push_back(source);
    // Each kitchen adds up to two raw paths, with empty ones skipped, and four numbered ones, so
    // the three kitchens add 12 to 18 paths to the ingredient sources.
    for (KitchenType kitchen : {KitchenType::Kitchen1, KitchenType::Kitchen2, KitchenType::Kitchen3}) {
      for (const std::string& format :
           {strategy->GetRawModuleName(kitchen), strategy->TryToPrepareRaw(kitchen)})
        if (!format.empty()) paths.push_back(format);
      for (int n : {1, 2}) {
        paths.push_back(AIStrategy::FormatPath(strategy->GetSpotModuleName(kitchen), n));
        paths.push_back(AIStrategy::FormatPath(strategy->GetGrillModuleName(kitchen), n));
      }
    }
    std::vector<std::string> unresolved;
    for (const std::string& path : paths) {
      // The walk starts at the level object itself, so the leading "Level" is checked and dropped:
      // "Level/Table/Salad" would be searched as "Table/Salad".
      std::deque<std::string> parts = BotPathInput::SplitPath(path);
      ASSERT_EQ(parts.front(), "Level") << path;
      parts.pop_front();
      if (BotPathInput::FindPath(level->GetGameObject(), parts) == nullptr) unresolved.push_back(path);
    }
    // Compared after the loop, so one run lists all the missing paths of a restaurant.
    EXPECT_EQ(unresolved, std::vector<std::string>{}) << name;
    engine::Object::DestroyImmediate(restaurant);
  }
}

TEST_F(SceneContractTest, TheMainSceneHasTheLayersTheBotTapsIn) {
  const auto text = engine::Files::ReadText(std::string(PD_TEST_DATA_DIR) + "/Scenes/Main.scene.json");
  ASSERT_TRUE(text);
  // This local JSON value hides the fixture's scene member.
  const auto scene = nlohmann::json::parse(*text);
  std::vector<std::string> roots, layers;
  for (const auto& root : scene["roots"]) {
    roots.push_back(root.value("name", ""));
    // Only direct children of "CanvasUI" count as layers; the same name under another root or
    // deeper down is not collected.
    if (roots.back() != "CanvasUI") continue;
    for (const auto& child : root["children"]) layers.push_back(child.value("name", ""));
  }
  // Exactly one is required, since a path names objects only by name and a second "CanvasUI" would
  // make its root ambiguous.
  EXPECT_EQ(std::count(roots.begin(), roots.end(), "CanvasUI"), 1);
  EXPECT_EQ(std::count(roots.begin(), roots.end(), "Controller"), 1);
  for (const char* layer : {"WindowLayer", "TutorialHintRestaurantLayer"})
    EXPECT_EQ(std::count(layers.begin(), layers.end(), layer), 1) << layer;
}

}  // namespace
}  // namespace game
