// The level's effects on the fast-food kitchen: smoke and the trash sound
// where burnt food is thrown away, and a tap effect per finger with the
// common click on bare floor.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Main/Managers/EffectManager/Effects/SmokeEffect.h"
#include "Main/Managers/EffectManager/Effects/TapEffect.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Effects/RecycleModule.h"
#include "Restaurant/Level/Modules/Effects/TapEffectRestaurantModule.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/ScriptedFingers.h"
#include "Restaurant/Support/LevelEffectsHarness.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Camera.h"

namespace game::test {
namespace {

constexpr const char* kRaw = "Level/Table/RawSteakModule";
constexpr const char* kFirstPan = "Level/Table/CookerModule/Grill_1/GrillSteak/GrillSteak";

class LevelEffectsTest : public LevelEffectsHarness {
 protected:
  void StartKitchen(int levelIndex) {
    StartLevel(config.GetLevel(levelIndex), false);
    AddModule(std::make_shared<TapEffectRestaurantModule>());
    AddModule(std::make_shared<RecycleModule>());
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
      AddModule(module);
    hub->FireStartBarEnded();
  }
};

TEST_F(LevelEffectsTest, ThrowingBurntFoodAwayShowsSmokeAndPlaysTheTrashSoundOnce) {
  StartKitchen(1);
  Tap(kRaw);
  Seconds(14.2);
  ASSERT_LT(hub->GetKitchen(KitchenType::Kitchen1).Cookers.at(0)->Duration, 0);
  EXPECT_EQ(journal.Count<SmokeEffect>(), 0);
  DoubleTap(kFirstPan);
  EXPECT_TRUE(hub->GetKitchen(KitchenType::Kitchen1).Cookers.at(0)->IsEmpty());
  EXPECT_EQ(journal.Count<SmokeEffect>(), 1);
  EXPECT_EQ(audio->Count("PlaySound TrashSound"), 1);
  Seconds(1);
  EXPECT_EQ(journal.Count<SmokeEffect>(), 1);
  EXPECT_EQ(audio->Count("PlaySound TrashSound"), 1);
}

// The scripted fingers of the engine's input, on the harness's loop.
class TapEffectsTest : public LevelEffectsTest {
 protected:
  void SetUp() override {
    LevelEffectsTest::SetUp();
    fingers.Attach(loop, *context);
    script = fingers.script;
  }
  void TearDown() override {
    fingers.Detach();
    LevelEffectsTest::TearDown();
  }
  engine::Vector2 ScreenOf(const char* path) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(PointOf(path));
    return {screen.x, screen.y};
  }
  // The common click's name is spelt with two Cyrillic letters.
  int Clicks() const { return audio->Count("PlaySound " + engine::EnumName(SoundType::CommonClick)); }
  ScriptedFingers fingers;
  engine::ScriptedInputSource* script = nullptr;
};

TEST_F(TapEffectsTest, AHeldFingerShowsOneEffectTwoFingersTwoAndOnlyBareFloorClicks) {
  StartKitchen(1);
  script->Press(1, ScreenOf(kRaw));
  Frame(5);
  EXPECT_EQ(journal.Count<TapEffect>(), 1);
  EXPECT_EQ(Clicks(), 0);  // the raw chicken is tappable
  script->Press(2, {3, 3});
  Frame(3);
  EXPECT_EQ(journal.Count<TapEffect>(), 2);
  EXPECT_EQ(Clicks(), 1);
  // Lifted fingers are forgotten: the next touch shows its own effect.
  script->Release(1);
  script->Release(2);
  Frame(3);
  script->Press(3, {3, 3});
  Frame(2);
  EXPECT_EQ(journal.Count<TapEffect>(), 3);
  EXPECT_EQ(Clicks(), 2);
}

}  // namespace
}  // namespace game::test
