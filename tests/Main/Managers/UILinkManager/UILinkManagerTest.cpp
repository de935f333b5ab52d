/*
 * Checks the registry through which UI parts are found by key: single components, lists of
 * components, tool renderers, currency boxes and pairs of positions. The fixture loads the real
 * scene, installs the manager next to the scene's view, and records the keys and tools it
 * announces. The tests link elements made on the HUD layer, then look them up, destroy them or
 * unlink them. The main distinction is between an entry that was never linked, which throws for
 * components, lists and tools, and one whose component has been destroyed, which reads as null.
 */
#include "Main/Managers/UILinkManager/UILinkManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Main/Core/Context.h"
#include "Main/Core/Injector.h"
#include "Main/Support/MainSceneViews.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Core/Paths.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

using game::EntityType;
using game::ItemUpgradeType;
using game::UILinkKey;

// The links on the "Main" scene, whose UI root canvas is a scene root.
class PresentUILinks : public ::testing::Test {
 protected:
  // The component types are registered and the data folder is set before the scene is loaded,
  // because the scene is built from both. The resolution is fixed so that layout doesn't depend on
  // the machine.
  void SetUp() override {
    engine::Screen::SetResolution(1280, 720, false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::RegisterPresentationComponents();
    ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
    view = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    ASSERT_NE(view, nullptr);
    context = std::make_shared<game::Context>();
    links = std::make_shared<game::UILinkManager>();
    context->Install(std::make_shared<game::Injector>(*context), *view, links);
    context->ApplyInstall();
    // Both listeners are attached before a test can link anything, so `keys` and `tools` hold the
    // announcements in order, repeats included.
    links->KEY_ADDED.Add(game::Callback<UILinkKey>([this](UILinkKey key) { keys.push_back(key); }));
    links->TOOL_ADDED.Add(
        game::Callback<ItemUpgradeType>([this](ItemUpgradeType type) { tools.push_back(type); }));
    // One frame runs before the test body, so the scene is already live when the first element is
    // added.
    loop.StepFrame(1.0 / 60.0);
  }
  // Takes things down in the reverse order: the context goes while the scene it refers to still
  // exists, then the scene, then the cached resources, and last the global screen and path
  // settings.
  void TearDown() override {
    context->Dispose();
    engine::SceneLoader::UnloadAll();
    engine::Resources::ClearCache();
    engine::Screen::Reset();
    engine::Paths::Reset();
  }

  // A UI element of that size under the HUD layer.
  engine::RectTransform* Element(const std::string& name, engine::Vector2 position, engine::Vector2 size) {
    auto* object = engine::GameObject::CreateWithRect(name, view->HudsLayer());
    auto* rect = object->GetRectTransform();
    // With both anchors on the same point the size delta is the element's full size and the
    // position is an offset from the parent's centre. Anchors set apart would stretch the element
    // with its parent and spoil the numbers used below.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    // Gives the element a second component besides its RectTransform, for the tests that look
    // entries up by type.
    object->AddComponent<engine::Image>();
    return rect;
  }

  // On the virtual clock time advances by the step passed to StepFrame, not by how long the test
  // takes.
  engine::Loop loop{engine::LoopClock::Virtual};
  game::GameView* view = nullptr;
  std::shared_ptr<game::Context> context;
  std::shared_ptr<game::UILinkManager> links;
  std::vector<UILinkKey> keys;
  std::vector<ItemUpgradeType> tools;
};

TEST_F(PresentUILinks, ASecondLinkReplacesTheFirstAndAnnouncesTheKeyAgain) {
  auto* first = Element("First", {0, 0}, {10, 10});
  auto* second = Element("Second", {0, 0}, {10, 10});
  EXPECT_FALSE(links->Exists(UILinkKey::HudMenu));
  links->Link(UILinkKey::HudMenu, first);
  links->Link(UILinkKey::HudMenu, second);
  // The replacement is announced as well, so a listener that fetched the first component learns
  // that it must fetch again.
  EXPECT_EQ(keys, (std::vector<UILinkKey>{UILinkKey::HudMenu, UILinkKey::HudMenu}));
  EXPECT_TRUE(links->Exists(UILinkKey::HudMenu));
  EXPECT_EQ(links->Get<engine::RectTransform>(UILinkKey::HudMenu), second);
  links->Unlink(UILinkKey::HudMenu);
  links->Unlink(UILinkKey::HudMenu);  // a missing entry is ignored
  EXPECT_FALSE(links->Exists(UILinkKey::HudMenu));
}

TEST_F(PresentUILinks, MissingKeysAndWrongTypesFailDestroyedComponentsReadAsNothing) {
  EXPECT_THROW(links->Get<engine::Image>(UILinkKey::LevelHudView), game::KeyNotFoundError);
  // Caught by hand because the error's content matters here: it carries the type of the key and
  // spells the key's name just as the enumeration declares it.
  try {
    links->Get<engine::Image>(UILinkKey::EasyComboBytton);
  } catch (const game::KeyNotFoundError& e) {
    EXPECT_EQ(e.Key(), std::type_index(typeid(UILinkKey)));
    EXPECT_NE(std::string(e.what()).find("'EasyComboBytton'"), std::string::npos) << e.what();
  }
  auto* image = Element("Counter", {0, 0}, {10, 10})->GetGameObject()->GetComponent<engine::Image>();
  links->Link(UILinkKey::LevelHudView, image);
  // The requested type is matched against the object itself. An Image can be read as its base
  // class Graphic, but asking for a Text throws bad_cast instead of returning null.
  EXPECT_EQ(links->Get<engine::Graphic>(UILinkKey::LevelHudView), image) << "a base class of the entry";
  EXPECT_THROW(links->Get<engine::Text>(UILinkKey::LevelHudView), std::bad_cast);

  engine::Object::Destroy(image->GetGameObject());
  // Destroying the object doesn't unlink it. The key still exists and reads as null, both right
  // after Destroy and after the next frame, so callers have to test the pointer even when Exists
  // is true.
  EXPECT_TRUE(links->Exists(UILinkKey::LevelHudView));
  EXPECT_EQ(links->Get<engine::Image>(UILinkKey::LevelHudView), nullptr);
  loop.StepFrame(1.0 / 60.0);  // the object is gone
  EXPECT_EQ(links->Get<engine::Image>(UILinkKey::LevelHudView), nullptr);
}

TEST_F(PresentUILinks, ListsGrowInOrderAndAnnounceEveryAppend) {
  // A list that was never started throws, so it can't be mistaken for an empty one.
  EXPECT_THROW(links->GetList<engine::RectTransform>(UILinkKey::CookedElementsKitchen1),
               game::KeyNotFoundError);
  auto* a = Element("A", {0, 0}, {10, 10});
  auto* b = Element("B", {0, 0}, {10, 10});
  auto* c = Element("C", {0, 0}, {10, 10});
  links->LinkComponentList(UILinkKey::CookedElementsKitchen1, a);
  links->LinkComponentList(UILinkKey::CookedElementsKitchen1, b);
  links->LinkComponentList(UILinkKey::CookedElementsKitchen1, c);
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_EQ(links->GetList<engine::RectTransform>(UILinkKey::CookedElementsKitchen1),
            (std::vector<engine::RectTransform*>{a, b, c}));
  // Unlinking closes the gap while destroying does not: {a, b, c} becomes {a, c}, and then c's
  // place reads as null, giving {a, nullptr}.
  links->UnlinkComponentList(UILinkKey::CookedElementsKitchen1, b);
  links->UnlinkComponentList(UILinkKey::SpotElementsKitchen2, b);  // no list: nothing
  engine::Object::Destroy(c->GetGameObject());
  EXPECT_EQ(links->GetList<engine::RectTransform>(UILinkKey::CookedElementsKitchen1),
            (std::vector<engine::RectTransform*>{a, nullptr}))
      << "a destroyed component keeps its place as nothing";
  links->LinkComponentList(UILinkKey::SpotElementsKitchen1,
                           a->GetGameObject()->GetComponent<engine::Image>());
  // Lists check the type too: one Image among the elements is enough to make reading them as Text
  // throw.
  EXPECT_THROW(links->GetList<engine::Text>(UILinkKey::SpotElementsKitchen1), std::bad_cast);
}

// Tools are kept by ItemUpgradeType and looked up without a type argument, since the entry is a
// SpriteRenderer. Otherwise they follow the rules of components: missing throws, destroyed reads
// as null.
TEST_F(PresentUILinks, ToolsAreAnnouncedAndMissingToolsFail) {
  EXPECT_THROW(links->Get(ItemUpgradeType::SteakHouseGrill), game::KeyNotFoundError);
  auto* renderer = engine::GameObject::Create("Grill")->AddComponent<engine::SpriteRenderer>();
  links->Link(ItemUpgradeType::SteakHouseGrill, renderer);
  EXPECT_EQ(tools, (std::vector<ItemUpgradeType>{ItemUpgradeType::SteakHouseGrill}));
  EXPECT_TRUE(links->Exists(ItemUpgradeType::SteakHouseGrill));
  EXPECT_EQ(links->Get(ItemUpgradeType::SteakHouseGrill), renderer);
  engine::Object::Destroy(renderer->GetGameObject());
  EXPECT_EQ(links->Get(ItemUpgradeType::SteakHouseGrill), nullptr);
  links->Unlink(ItemUpgradeType::SteakHouseGrill);
  EXPECT_FALSE(links->Exists(ItemUpgradeType::SteakHouseGrill));
}

TEST_F(PresentUILinks, CurrencyBoxesComeBackInTheWorldSpaceOfTheCanvas) {
  engine::Canvas* canvas = view->Canvas();
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->GetTransform()->Parent(), nullptr) << "the UI root canvas is a scene root";
  // World positions are read below without another frame being stepped, so the canvas has to be
  // placed by hand first.
  engine::Canvas::ForceUpdateCanvases();  // the canvas in front of the main camera, as drawn
  // An unlinked currency doesn't throw. It gives a box of no size at the canvas's position, which
  // need not be the world's zero point.
  const engine::Bounds none = links->GetCurrencyRect(EntityType::Gems);
  EXPECT_EQ(none.extents, engine::Vector3::Zero());
  EXPECT_EQ(none.center, canvas->GetTransform()->Position()) << "a zero box at the canvas's world origin";

  engine::RectTransform* counter = Element("GemsCounter", {-400, 250}, {180, 60});
  links->LinkCurrencyRect(EntityType::Gems, *counter);
  const engine::Bounds box = links->GetCurrencyRect(EntityType::Gems);
  const engine::Vector3 world = counter->Position();
  EXPECT_NEAR(box.center.x, world.x, 1e-3f);
  EXPECT_NEAR(box.center.y, world.y, 1e-3f);
  EXPECT_NEAR(box.center.z, world.z, 1e-3f);
  // Extents are half sizes: 180 by 60 gives 90 by 30, with no depth. They are compared exactly,
  // while the centre above gets a small tolerance for rounding.
  EXPECT_EQ(box.extents, engine::Vector3(90, 30, 0));
  // Makes sure that the linked box isn't simply the fallback for a missing entry.
  EXPECT_NE(box.center, none.center);

  links->UnlinkCurrencyRect(EntityType::Gems);
  EXPECT_EQ(links->GetCurrencyRect(EntityType::Gems), none);
}

// The pair of points is optional: a currency without one gives an empty optional, neither an error
// nor two zero points.
TEST_F(PresentUILinks, StartAndEndPositionsAreReplacedAndMissingOnesAreNothing) {
  EXPECT_FALSE(links->GetCurrencyStartEndPosition(EntityType::CoinsUSA).has_value());
  links->LinkCurrencyStartEndPosition(EntityType::CoinsUSA, {1, 2, 0}, {3, 4, 0});
  // Linking again overwrites: the result holds the two new points, not four.
  links->LinkCurrencyStartEndPosition(EntityType::CoinsUSA, {5, 6, 0}, {7, 8, 0});
  EXPECT_EQ(links->GetCurrencyStartEndPosition(EntityType::CoinsUSA),
            (std::vector<engine::Vector3>{{5, 6, 0}, {7, 8, 0}}));
  links->UnlinkCurrencyStartEndPosition(EntityType::CoinsUSA);
  EXPECT_FALSE(links->GetCurrencyStartEndPosition(EntityType::CoinsUSA).has_value());
}

TEST_F(PresentUILinks, DisposeForgetsComponentsAndToolsButKeepsListsBoxesAndPositions) {
  auto* element = Element("Button", {100, 0}, {40, 40});
  engine::Canvas::ForceUpdateCanvases();
  links->Link(UILinkKey::LobbyBankHudButton, element);
  // The same element goes into the lists under another key, so the checks after Dispose can tell
  // the two stores apart.
  links->LinkComponentList(UILinkKey::HudMenu, element);
  links->Link(ItemUpgradeType::RawSteakHouse,
              engine::GameObject::Create("Raw")->AddComponent<engine::SpriteRenderer>());
  links->LinkCurrencyRect(EntityType::CoinsUSA, *element);
  links->LinkCurrencyStartEndPosition(EntityType::Life, {1, 1, 0}, {2, 2, 0});
  // Taken before Dispose, so that the comparison afterwards proves the box is still linked and
  // hasn't fallen back to the empty one.
  const engine::Bounds box = links->GetCurrencyRect(EntityType::CoinsUSA);

  links->Dispose();
  links->Dispose();  // a second call is harmless
  EXPECT_FALSE(links->Exists(UILinkKey::LobbyBankHudButton));
  EXPECT_FALSE(links->Exists(ItemUpgradeType::RawSteakHouse));
  // Users of lists, boxes and positions must unlink them on their own, because Dispose leaves
  // those three stores as they were.
  EXPECT_EQ(links->GetList<engine::RectTransform>(UILinkKey::HudMenu),
            (std::vector<engine::RectTransform*>{element}));
  EXPECT_EQ(links->GetCurrencyRect(EntityType::CoinsUSA), box);
  EXPECT_TRUE(links->GetCurrencyStartEndPosition(EntityType::Life).has_value());
}

// Pins the number behind each key, so that inserting or reordering members makes the test fail
// instead of silently shifting the keys that follow.
TEST(UILinkKeys, TheSheetNamesAndValuesOfTheKeys) {
  EXPECT_EQ(static_cast<int>(UILinkKey::LevelHudView), 0);
  EXPECT_EQ(static_cast<int>(UILinkKey::DrinkElementsKitchen3), 35);
  EXPECT_EQ(static_cast<int>(UILinkKey::MonopolyBtnRoll), 36);
  EXPECT_EQ(static_cast<int>(UILinkKey::Airplane), 64);
  EXPECT_EQ(engine::EnumName(static_cast<UILinkKey>(63)), "EasyComboBytton");
  const auto values = engine::EnumValues<UILinkKey>();
  // 65 members numbered 0 to 64 without a gap, which matches Airplane at 64.
  ASSERT_EQ(values.size(), 65u);
  for (size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(static_cast<size_t>(values[i]), i) << "numbered in order";
}

}  // namespace
