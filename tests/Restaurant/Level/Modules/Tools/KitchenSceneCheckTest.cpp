// The shipped-scene checks of the restaurant kitchens: every shipped
// restaurant scene passes them, and each rule catches its fault on a fixture
// (a shipped scene with a few edits, tests/fixtures/kitchen-check).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/UI/PresentationComponents.h"
#include "Restaurant/Level/RestaurantComponents.h"
#include "Restaurant/Support/KitchenSceneCheck.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LevelTestConfig.h"
#include "engine/Core/Console.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Files.h"
#include "engine/Core/Paths.h"
#include "engine/Events/EventComponents.h"
#include "engine/Resources/Template.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace game::test {
namespace {

using nlohmann::json;

// The node at a path of object names below the template's root; null when missing.
json* Node(json& root, const std::string& path, json** parent = nullptr) {
  // The root's own name is never compared: the first name in the path is looked up among the
  // root's children.
  json* at = &root;
  size_t start = 0;
  // The bound includes path.size() so that the last name is still read. For "Level/Table", 11
  // characters long, start goes 0, 6, 12, and 12 ends the loop.
  while (start <= path.size()) {
    // Past the last slash find gives npos, which min cuts back to the end of the path.
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    json* next = nullptr;
    // An object without "children" gets a null entry here, which iterates as empty, so a path
    // going too deep ends in the null return. Of several children with one name, the last wins.
    for (json& child : (*at)["children"])
      if (child.value("name", "") == name) next = &child;
    if (next == nullptr) return nullptr;
    // Overwritten at each level, so after a full match it holds the direct parent of the returned
    // node.
    if (parent != nullptr) *parent = at;
    at = next;
    start = end + 1;
  }
  return at;
}

// The fixture's edits applied to the scene's template text: "object" with
// "components" replaces an object's components, "set" one field of one
// component, "copy" appends a copy of an object named "name" after it,
// "move" puts an object before its sibling "before".
std::string Edited(const json& fixture) {
  const std::string file = std::string(PD_TEST_DATA_DIR) + "/" + fixture.at("scene").get<std::string>() + ".json";
  auto text = engine::Files::ReadText(file);
  EXPECT_TRUE(text) << file;
  // The failed expectation above does not leave the function, so an unread file goes on as an
  // empty object and its edits then report missing objects.
  json scene = json::parse(text.value_or("{}"));
  json& root = scene["root"];
  // Edits run in file order on the same tree, so a later path has to fit what the earlier edits
  // left.
  for (const json& edit : fixture.at("edits")) {
    json* parent = nullptr;
    // The key that is present both selects the edit and holds the path of the object it works on.
    // The edit is const, so a key is tested with contains before it is read.
    const std::string path = edit.contains("object") ? edit["object"]
                             : edit.contains("set")  ? edit["set"]
                             : edit.contains("copy") ? edit["copy"]
                                                     : edit["move"];
    json* node = Node(root, path, &parent);
    if (node == nullptr) {
      // A path that leads nowhere fails the test but lets the remaining edits run, so one run
      // names all the bad paths.
      ADD_FAILURE() << "no object " << path;
      continue;
    }
    if (edit.contains("object")) {
      (*node)["components"] = edit["components"];
    } else if (edit.contains("set")) {
      // Every component of that type on the object gets the value, and the field is created if it
      // was absent.
      for (json& component : (*node)["components"])
        if (component.value("type", "") == edit["component"]) component[edit["field"].get<std::string>()] = edit["value"];
    } else {
      json& siblings = (*parent)["children"];
      // A full copy, taken before the array changes: insert and erase shift the elements, after
      // which node may no longer point at this object.
      json moved = *node;
      size_t index = 0;
      while (siblings[index].value("name", "") != moved.value("name", "")) ++index;
      if (edit.contains("copy")) {
        moved["name"] = edit["name"];
        siblings.insert(siblings.begin() + static_cast<long>(index) + 1, moved);
      } else {
        // The object is taken out first, so the position is counted in the shortened list. Moving
        // A before C in A, B, C leaves B, C, finds C at 1 and gives B, A, C; the old index 2 would
        // put A after C.
        siblings.erase(index);
        size_t before = 0;
        while (siblings[before].value("name", "") != edit["before"]) ++before;
        siblings.insert(siblings.begin() + static_cast<long>(before), moved);
      }
    }
  }
  return scene.dump();
}

class KitchenSceneCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    config = ShippedConfig();
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::RegisterEventAndEffectComponents();
    RegisterPresentationComponents();
    RegisterRestaurantComponents();
    // Kept inactive: the copies are looked at, not run.
    holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
  }
  // The data folder and the print switch are set through static calls and outlive the test object,
  // so they are put back for the tests that follow.
  void TearDown() override {
    engine::Paths::Reset();
    engine::Console::SetPrintEnabled(true);
  }

  // A template that failed to load is reported with its error and comes back as null. The
  // expectation does not stop the caller, so each test asserts on the pointer before using it.
  engine::GameObject* Show(const std::shared_ptr<engine::Template>& tmpl, const std::string& error) {
    EXPECT_TRUE(tmpl) << error;
    return tmpl ? tmpl->Instantiate(holder->GetTransform()) : nullptr;
  }
  engine::GameObject* ShowShipped(RestaurantType kind) {
    std::string error;
    // The error is passed by reference and LoadFile fills that same string, so Show reads the
    // loader's message whichever argument is evaluated first.
    return Show(engine::Template::LoadFile(std::string(engine::EnumName(kind)), false, &error), error);
  }

  engine::Scene scene{"KitchenCheck"};
  std::unique_ptr<GameConfig> config;
  engine::GameObject* holder = nullptr;
};

TEST_F(KitchenSceneCheckTest, EveryShippedRestaurantScenePasses) {
  for (RestaurantType kind : kRestaurantKinds) {
    engine::GameObject* restaurant = ShowShipped(kind);
    ASSERT_NE(restaurant, nullptr) << engine::EnumName(kind);
    KitchenSceneCheck check(kind, *restaurant, *config);
    // Guards against an empty pass: with no dishes there would be little to find fault with.
    EXPECT_FALSE(check.Dishes.empty()) << engine::EnumName(kind);
    const auto findings = check.Run();
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // error texts. Warnings are left out by Errors and are only printed below.
    EXPECT_EQ(KitchenSceneCheck::Errors(findings), std::vector<std::string>{}) << engine::EnumName(kind);
    for (const auto& finding : findings)
      if (!finding.Error) std::cout << "warning: " << finding.Text << "\n";
    // Removed at once, so the next kitchen is not instantiated beside this one under the holder.
    engine::Object::DestroyImmediate(restaurant);
  }
}

// The potatoes with pickles and tomatoes are three uncooked ingredients: the
// bot taps their garnishes and never a plate. No level orders the dish, so
// the shipped scene only warns; a level that ordered it would fail.
TEST_F(KitchenSceneCheckTest, ThePotatoesWithPicklesWarnWhileUnorderedAndFailOnceALevelOrdersThem) {
  engine::GameObject* restaurant = ShowShipped(RestaurantType::FishChicken);
  ASSERT_NE(restaurant, nullptr);
  KitchenSceneCheck check(RestaurantType::FishChicken, *restaurant, *config);
  // The premise of the test: if a shipped level comes to order this dish, it stops here and not at
  // a confusing finding.
  ASSERT_EQ(check.OrderedDishes.count("FC_PotatoesPickles"), 0u);
  const std::string why =
      "the bot cannot serve it: no tap serves it: Level/Table/SkewersModule/PotatoesGarnish lands on "
      "Level/Table/SkewersModule/PotatoesGarnish (GarnishLogic1View) of Kitchen3";
  auto findings = check.Run();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_FALSE(findings[0].Error);
  EXPECT_NE(findings[0].Text.find("FishChicken, dish FC_PotatoesPickles (ordered by no level): " + why),
            std::string::npos)
      << findings[0].Text;

  // Only this check's set changes. The second Run reads it afresh, and the count of one shows that
  // the warning became an error and was not joined by one.
  check.OrderedDishes.insert("FC_PotatoesPickles");
  findings = check.Run();
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_TRUE(findings[0].Error);
  // rfind from position 0 matches only at the start, so the text must begin this way, without the
  // "ordered by no level" note.
  EXPECT_EQ(findings[0].Text.rfind("FishChicken, dish FC_PotatoesPickles: " + why, 0), 0u) << findings[0].Text;
}

TEST_F(KitchenSceneCheckTest, ADishWithoutItsIconFails) {
  engine::GameObject* restaurant = ShowShipped(RestaurantType::FastFood);
  ASSERT_NE(restaurant, nullptr);
  KitchenSceneCheck check(RestaurantType::FastFood, *restaurant, *config);
  // The dish exists only in this check's list. It is also marked as ordered, since an unordered
  // dish that cannot be served would only warn.
  check.Dishes.push_back(Dish("FF_SaladSauce", {Ingredient::FastFoodChicken, Ingredient::FastFoodSalad,
                                                Ingredient::FastFoodTomatoSauce}));
  check.OrderedDishes.insert("FF_SaladSauce");
  const auto errors = KitchenSceneCheck::Errors(check.Run());
  // The sauce links to the chicken, not the salad: the bot's sauce tap puts nothing on that plate.
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "FastFood: no dish icon FastFood/Dishes/FastFoodChicken_FastFoodSalad_FastFoodTomatoSauce",
                        "FastFood, dish FF_SaladSauce: the bot cannot serve it: path Level/Table/Tomatoes lands on "
                        "Level/Table/Tomatoes (GarnishLogic1View) of Kitchen1, not on a tool that puts "
                        "FastFoodTomatoSauce on the plates of Kitchen1"}));
}

class KitchenSceneFixtureTest : public KitchenSceneCheckTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KitchenSceneFixtureTest, TheFixtureFailsWithExactlyItsErrors) {
  const std::string file = std::string(PD_SOURCE_DIR) + "/tests/fixtures/kitchen-check/" + GetParam() + ".json";
  auto text = engine::Files::ReadText(file);
  ASSERT_TRUE(text) << file;
  const json fixture = json::parse(*text);
  // One name picks the scene file, the restaurant kind and the template's name, so it must be
  // spelled like the enum value.
  const std::string name = fixture.at("scene");
  const auto kind = engine::EnumParseName<RestaurantType>(name);
  ASSERT_TRUE(kind) << name;
  std::string error;
  engine::GameObject* restaurant = Show(engine::Template::Parse(name, name + ".json", Edited(fixture), &error), error);
  ASSERT_NE(restaurant, nullptr);
  const auto errors = KitchenSceneCheck::Errors(KitchenSceneCheck(*kind, *restaurant, *config).Run());
  // The whole lists are compared, so an extra error, a missing one or a different order fails.
  EXPECT_EQ(errors, fixture.at("errors").get<std::vector<std::string>>());
}

// Each value is a fixture's file name without its extension. A new fixture runs only once it is
// listed here.
INSTANTIATE_TEST_SUITE_P(Rules, KitchenSceneFixtureTest,
                         ::testing::Values("two-cooker-tools", "fastfood-potatoes-garnish", "item-without-shop-row",
                                           "pans-short-of-the-largest-amount", "stock-before-its-pans",
                                           "garnish-in-another-station", "no-drink-tool-where-the-bot-waits",
                                           "fruit-machines-nothing-starts", "side-dishes-in-other-stations",
                                           "two-machines-of-one-drink"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest does not accept dashes in a test name, so
                           // "two-cooker-tools" becomes "twocookertools". The names must still
                           // differ from one another without their dashes.
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace game::test
