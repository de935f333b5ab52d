// The level view on the shipped scenes: the screen fitting on screens of
// several shapes and its revert, and what each restaurant scene holds.
#include "Restaurant/Level/LevelView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main/UI/ComponentPoolFactory.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Canvas.h"

namespace game {
namespace {

using test::LevelHarness;

struct ScreenCase {
  const char* label;
  int width;
  int height;
  float cameraSize;  // after the fitting
  float yOffset;
  float backgroundScale;
};

// One instance runs for a screen shape, with the row of expected values as its parameter.
class FittingTest : public LevelHarness, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    // The size is set before the harness's own set-up, so the screen already has its shape when
    // that set-up runs.
    screenWidth = GetParam().width;
    screenHeight = GetParam().height;
    LevelHarness::SetUp();
  }
  // A single empty customer record will do, since the fitting tests look at the scene and not at
  // the orders.
  LevelInfo FastFood() const { return Level(RestaurantType::FastFood, {test::Record({})}); }
};

// The shipped scenes are made for 16:9 at a camera size of 5: the visible
// rectangle is the screen's width (17.78) and reaches its bottom (-5) up to 1.8.
constexpr float kVisibleTop = 1.8f;
// About 1.541 world units. Half of it, 0.771, is how far the centre of a bubble stands above the
// line it rests on.
constexpr float kBubbleHeight = 170 * 0.0090672f;

// The checks follow one chain: the camera size gives the offset, the offset lowers the table, the
// customers, the background and the order places, and the background is then scaled to cover what
// is left above.
TEST_P(FittingTest, TheCameraFitsTheVisibleWidthAndTheTableAndCustomersSitOnTheScreensBottom) {
  const ScreenCase& c = GetParam();
  StartLevel(FastFood(), false);
  const float tolerance = 1e-3f;
  EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), c.cameraSize, tolerance) << c.label;
  EXPECT_NEAR(levelView->YOffset(), c.yOffset, tolerance) << c.label;
  // The default size is the one from before the fitting, so it stays 5 even where the camera now
  // stands at 6.6667 or 8.8889.
  EXPECT_FLOAT_EQ(levelView->DefaultOrthographicSize(), 5.0f) << c.label;

  // The visible rectangle's width fills the screen exactly when the camera widened.
  const engine::Bounds visible = levelView->ResolutionData.VissibleRect->GetBounds();
  // The orthographic size is half of the height, so the width is twice the size times the aspect
  // ratio: 2 x 6.6667 x 1024 / 768 = 17.78 on 4:3, and 22.22 on 20:9.
  const float screenWidthInWorld =
      2 * c.cameraSize * static_cast<float>(c.width) / static_cast<float>(c.height);
  // On the narrow screens both sides are equal up to rounding, which is why the tolerance is added
  // before comparing.
  EXPECT_GE(screenWidthInWorld + tolerance, visible.Size().x) << c.label;

  // The offset is subtracted from a local height of 0, so both parents must stay authored at y = 0
  // for this to hold. On 4:3 they end at -1.6667.
  EXPECT_NEAR(levelView->ResolutionData.TrTable->LocalPosition().y, -c.yOffset, tolerance) << c.label;
  EXPECT_NEAR(levelView->Clients->GetTransform()->LocalPosition().y, -c.yOffset, tolerance) << c.label;
  engine::Transform* background = levelView->ResolutionData.TrBackground;
  EXPECT_NEAR(background->LocalScale().x, c.backgroundScale, tolerance) << c.label;
  EXPECT_GE(background->LocalScale().x, 1.0f) << c.label;
  // The background stands on the lowered top of the rectangle and reaches the screen's top.
  const float backgroundHeight = LevelView::kBackgroundImageHeight * c.backgroundScale;
  // The position is the middle of the picture, so half of the scaled height leads down to its
  // lower edge.
  const float bottom = background->Position().y - backgroundHeight / 2;
  EXPECT_NEAR(bottom, kVisibleTop - c.yOffset, tolerance) << c.label;
  // On the square screen the lower edge is 1.8 - 3.8889 = -2.0889 and the height 10.978, which
  // ends exactly at 8.8889. On 4:3 the unscaled 9.22 already reaches 9.353, well above 6.6667.
  EXPECT_GE(bottom + backgroundHeight + tolerance, c.cameraSize) << c.label;

  // Each order place's bubble rests on the lowered top of the rectangle.
  ASSERT_EQ(levelView->OrderPlaces.size(), 4u);
  // The place is the centre of its bubble, so on 4:3 it is expected at 1.8 - 1.6667 + 0.771 =
  // 0.904.
  for (engine::RectTransform* place : levelView->OrderPlaces)
    EXPECT_NEAR(place->Position().y, kVisibleTop - c.yOffset + kBubbleHeight / 2, tolerance) << c.label;
}

TEST_P(FittingTest, TheRevertRestoresTheCameraSoTheNextLevelFitsFromTheSameSize) {
  const ScreenCase& c = GetParam();
  // The second run shows what a missing revert would do: the level would take the widened size,
  // such as 6.6667, as its default and fit from there.
  for (int run = 0; run < 2; ++run) {
    StartLevel(FastFood(), false);
    EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), c.cameraSize, 1e-3f) << c.label << " run " << run;
    EXPECT_FLOAT_EQ(levelView->DefaultOrthographicSize(), 5.0f) << c.label << " run " << run;
    EndLevel();
    // Compared without the wide tolerance, because the saved size has to come back as it was and
    // not be computed again.
    EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), 5.0f) << c.label << " run " << run;
  }
}

// The offsets are the camera sizes minus 5. The square's background must span from 1.8 - 3.8889 up
// to 8.8889, which is 2 x 8.8889 - 6.8, divided by the picture's height of 9.22, or about 1.19.
INSTANTIATE_TEST_SUITE_P(Screens, FittingTest,
                         ::testing::Values(
                             // The authored shape: the camera is kept and nothing moves.
                             ScreenCase{"16:9", 1280, 720, 5.0f, 0.0f, 1.0f},
                             // Wider: the camera is kept, the screen shows more on the sides.
                             ScreenCase{"20:9", 1600, 720, 5.0f, 0.0f, 1.0f},
                             // Narrower: wider camera (0.75 x 17.78 / 2), everything lowered.
                             ScreenCase{"4:3", 1024, 768, 6.6667f, 1.6667f, 1.0f},
                             // Square: the background grows to reach the top.
                             ScreenCase{"1:1", 800, 800, 8.8889f, 3.8889f, (2 * 8.8889f - 6.8f) / 9.22f}),
                         [](const auto& info) {
                           std::string name = info.param.label;
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so 4:3 becomes Screen4x3. A label without a colon
                           // would make the replace throw.
                           name.replace(name.find(':'), 1, "x");
                           return "Screen" + name;
                         });

class LevelSceneTest : public LevelHarness {};

// The scene is instantiated straight from its prefab, without StartLevel, so no default size has
// been saved when the revert runs.
TEST_F(LevelSceneTest, RevertingWithoutAFittingLeavesTheCameraAlone) {
  // A level left before its scene was fitted.
  auto result = prefabs->Get("FastFood", true, PrefabPriority::Normal);
  engine::GameObject* copy = result->Instantiate(nullptr);
  auto* view = copy->GetTransform()->Find("Level")->GetGameObject()->GetComponent<LevelView>();
  // A size other than the authored 5 makes any write by the revert visible.
  engine::Camera::Main()->SetOrthographicSize(7);
  view->RevertResolutionScaleFactor(gameView);
  EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), 7.0f);
  // The main camera is put back to 5 by hand, since the revert had nothing to restore.
  engine::Camera::Main()->SetOrthographicSize(5);
  result->Destroy(copy);
  result->Collect();
}

// The loop starts one restaurant after another on the same harness, and the name in the messages
// tells which scene failed.
TEST_F(LevelSceneTest, EveryRestaurantSceneHoldsItsLevelTableSeatsAndPools) {
  for (RestaurantType kind : test::kRestaurantKinds) {
    const std::string name = engine::EnumName(kind);
    StartLevel(Level(kind, {test::Record({})}), false);
    ASSERT_NE(levelView, nullptr) << name;
    EXPECT_EQ(levelView->GetGameObject()->Name(), "Level") << name;
    EXPECT_EQ(levelView->ResolutionData.TrTable->GetGameObject()->Name(), "Table") << name;
    EXPECT_EQ(levelView->ResolutionData.TrTable->Parent(), levelView->GetTransform()) << name;
    // Four seats, each with its order place under the order canvas; the
    // markers are positions, hidden once the view wakes.
    ASSERT_EQ(levelView->ClientPlaces.size(), 4u) << name;
    ASSERT_EQ(levelView->OrderPlaces.size(), 4u) << name;
    // The sizes are asserted above, so indexing up to 3 stays in range in both lists.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_FALSE(levelView->ClientPlaces[i]->GetGameObject()->ActiveSelf()) << name;
      EXPECT_FALSE(levelView->OrderPlaces[i]->GetGameObject()->ActiveSelf()) << name;
      EXPECT_TRUE(levelView->OrderPlaces[i]->IsChildOf(levelView->CanvasOrder->GetTransform())) << name;
    }
    EXPECT_EQ(levelView->CanvasOrder->GetRenderMode(), engine::RenderMode::WorldSpace) << name;
    EXPECT_EQ(levelView->CanvasOrder->WorldCamera(), gameView->UICamera()) << name;
    // Customers appear and walk out off the visible rectangle.
    const engine::Bounds visible = levelView->ResolutionData.VissibleRect->GetBounds();
    for (engine::Transform* marker :
         {levelView->LeftSide, levelView->RightSide, levelView->LeftSpawnSide, levelView->RightSpawnSide}) {
      ASSERT_NE(marker, nullptr) << name;
      // The absolute value lets one comparison serve both sides. It relies on the rectangle being
      // centred on x = 0.
      EXPECT_GT(std::abs(marker->Position().x), visible.Max().x) << name;
    }
    // 2 x 5 x 16 / 9 = 17.78, the width of a 16:9 screen at a camera size of 5.
    EXPECT_NEAR(visible.Size().x, 2 * 5.0f * 16 / 9, 1e-4f) << name;
    EXPECT_NEAR(visible.Min().y, -5.0f, 1e-4f) << name;
    ASSERT_NE(levelView->Clients, nullptr) << name;
    ASSERT_NE(levelView->Orders, nullptr) << name;
  }
}

// Each kitchen's objects stand under the names the play bot taps.
TEST_F(LevelSceneTest, TheKitchensHoldTheObjectsThePlayBotTapsByPath) {
  struct Paths {
    RestaurantType kind;
    std::vector<const char*> paths;
  };
  // The paths start below the scene root, so renaming or moving a node in a scene breaks its row
  // here and the bot's tap alike.
  const Paths table[] = {
      {RestaurantType::FastFood,
       {"Level/Table/Salad", "Level/Table/RawSteakModule", "Level/Table/SpotModule/SteakReady_1",
        "Level/Table/CookerModule/Grill_1/GrillSteak/GrillSteak",
        "Level/Table/DrinkMakerModule/GlassSupport_1/Glass1"}},
      {RestaurantType::HotdogsMeatballs,
       {"Level/Table/Hotdogs/RawBunsModule/HotdogBun",
        "Level/Table/Meatballs/MeatballsCookingModule/MeatballsPan_2", "Level/Table/Soup/SoupeModule",
        "Level/Table/Soup/SoupSpot/SoupSpot_1/SoupBowl", "Level/Table/JuiceGlassesModule/Glass_1/JuiceGlass",
        "Level/Table/Hotdogs/HotdogSpotsModule/HotdogPlate_3"}},
      {RestaurantType::Seafood,
       {"Level/Table/Shrimps/RawShrimpsModule/TapArea",
        "Level/Table/Shrimps/ShrimpsSpots/ShrimpsSpot_2/ShrimpsSpot_2/ShrimpsPlate",
        "Level/Table/Fish/FishCookingModule/FishCookingSpot_1/FishPan/Fish", "Level/Table/SoupeModule",
        "Level/Table/JuiceGlassesModule/JuiceGlass_1/JuiceGlass"}},
      {RestaurantType::Juices,
       {"Level/Table/Lemonade/LemonadeMakerModule/LemonadeMakerSpot_1/JuiceMaker",
        "Level/Table/Strawberry/StrawberryJuiceSpots/strawberry_stand_2/StrawberryJuiceSpot_2",
        "Level/Table/DragonFruit/RawDragonFruit",
        "Level/Table/Orange/RawOrangesTrayModule/RawOrangesJuiceTray",
        "Level/Table/Watermelon/WatermelonMakerModule/WatermelonMaker/WatermelonMaker"}},
      {RestaurantType::RibsWaffles,
       {"Level/Table/Ribs/PotatoesModule", "Level/Table/Waffles/WafflesCookingModule/WaffleMaker_1",
        "Level/Table/Ribs/RibsCookingModule/RibsCookingSpot_2/RibsPan_2",
        "Level/Table/JuiceMachineModule/JuiceGlasses/Glass_1/Glass"}},
      {RestaurantType::Mexican,
       {"Level/Table/Nachos/NachosCookingModule/NachosCookingSpot_1/NachosPan_1",
        "Level/Table/MozzarellaSticks/MozzarellaSpotsModule/Spot_1/Spot_1/StickPlate",
        "Level/Table/MozzarellaSticks/MozzarellaCookingModule/Cooker1/MozzarellaPan",
        "Level/Table/MexicanWraps/MexicanWrapsOvenModule/Oven",
        "Level/Table/MexicanWraps/WrapsSpotsModule/WrapsPlate/Wrap"}},
      {RestaurantType::FishChicken,
       {"Level/Table/SkewersModule/Grill", "Level/Table/SkewersModule/SkewerPlate",
        "Level/Table/FishModule/Pans/FishPan_3", "Level/Table/ChickenModule/Spots/Plate_1/ChickenPlate",
        "Level/Table/JuiceMachineModule/Spots/JuicePlate"}},
  };
  for (const Paths& kind : table) {
    StartLevel(Level(kind.kind, {test::Record({})}), false);
    for (const char* path : kind.paths) {
      engine::Transform* found = sceneRoot->GetTransform()->Find(path);
      // A missing object ends the whole test, because the following lines use the pointer. The
      // paths after it are then not checked.
      ASSERT_NE(found, nullptr) << path;
      auto* renderer = found->GetGameObject()->GetComponent<engine::SpriteRenderer>();
      ASSERT_NE(renderer, nullptr) << path;
      EXPECT_NE(renderer->GetSprite(), nullptr) << path;
      // Within the visible rectangle, where a tap can reach it.
      EXPECT_TRUE(levelView->ResolutionData.VissibleRect->GetBounds().Contains(found->Position())) << path;
    }
  }
}

// The harness's taps reach a renderer that the touch input knows.
TEST_F(LevelSceneTest, ATapAndADoubleTapOnAKitchenObjectReachItsHandlers) {
  StartLevel(Level(RestaurantType::FastFood, {test::Record({})}), false);
  auto* salad = engine::GameObject::Find("Level/Table/Salad")->GetComponent<engine::SpriteRenderer>();
  std::vector<std::string> taps;
  // The handlers capture the local list by reference, so they must be taken off the input again
  // before the test returns.
  input->Register(salad, InputManager::RendererAction([&](engine::Renderer*) { taps.push_back("tap"); }));
  input->RegisterDoubleClick(
      salad, InputManager::RendererAction([&](engine::Renderer*) { taps.push_back("double"); }));
  Tap("Level/Table/Salad");
  EXPECT_EQ(taps, (std::vector<std::string>{"tap"}));
  // The pause keeps the first tap from being paired with the next one.
  Seconds(1);
  DoubleTap("Level/Table/Salad");
  // The double tap adds one tap and one double: its first press still reaches the plain handler,
  // its second does not.
  EXPECT_EQ(taps, (std::vector<std::string>{"tap", "tap", "double"}));
  input->Unregister(salad);
  input->UnregisterDoubleClick(salad);
}

}  // namespace
}  // namespace game
