// The level's effects on the fast-food kitchen: smoke and the trash sound
// where burnt food is thrown away, and a tap effect per finger with the
// common click on bare floor.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/ParticleTransformAction.h"
#include "Main/Managers/EffectManager/Effects/SmokeEffect.h"
#include "Main/Managers/EffectManager/Effects/TapEffect.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Effects/RecycleModule.h"
#include "Restaurant/Level/Modules/Effects/TapEffectRestaurantModule.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/LevelHarness.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/Camera.h"

namespace game::test {
namespace {

constexpr const char* kRaw = "Level/Table/RawSteakModule";
constexpr const char* kFirstPan = "Level/Table/CookerModule/Grill_1/GrillSteak/GrillSteak";

struct EffectJournal {
  void OnAdded(std::shared_ptr<EffectAction> action) { actions.push_back(std::move(action)); }
  template <class T>
  int Count() const {
    int count = 0;
    for (const auto& action : actions)
      count += dynamic_cast<ParticleTransformAction<T>*>(action.get()) != nullptr ? 1 : 0;
    return count;
  }
  int Smokes() const { return Count<SmokeEffect>(); }
  int Taps() const { return Count<TapEffect>(); }
  std::vector<std::shared_ptr<EffectAction>> actions;
};

class LevelEffectsTest : public LevelHarness {
 protected:
  void SetUp() override {
    LevelHarness::SetUp();
    effects = std::make_shared<EffectManager>();
    context->Install(std::make_shared<SessionManager>(), std::make_shared<UILinkManager>(), effects);
    context->Get<Injector>()->Inject(context->Get<UILinkManager>());
    effects->EFFECT_ADDED.Add({&journal, &EffectJournal::OnAdded});
  }
  void TearDown() override {
    effects->EFFECT_ADDED.Remove({&journal, &EffectJournal::OnAdded});
    LevelHarness::TearDown();
  }
  void StartKitchen(int levelIndex) {
    StartLevel(config.GetLevel(levelIndex), false);
    AddModule(std::make_shared<TapEffectRestaurantModule>());
    AddModule(std::make_shared<RecycleModule>());
    for (const auto& module : ToolModuleTable::CreateModules(*levelView->GetGameObject(), *hub))
      AddModule(module);
    hub->FireStartBarEnded();
  }

  std::shared_ptr<EffectManager> effects;
  EffectJournal journal;
};

TEST_F(LevelEffectsTest, ThrowingBurntFoodAwayShowsSmokeAndPlaysTheTrashSoundOnce) {
  StartKitchen(1);
  Tap(kRaw);
  Seconds(14.2);
  ASSERT_LT(hub->GetKitchen(KitchenType::Kitchen1).Cookers.at(0)->Duration, 0);
  EXPECT_EQ(journal.Smokes(), 0);
  DoubleTap(kFirstPan);
  EXPECT_TRUE(hub->GetKitchen(KitchenType::Kitchen1).Cookers.at(0)->IsEmpty());
  EXPECT_EQ(journal.Smokes(), 1);
  EXPECT_EQ(audio->Count("PlaySound TrashSound"), 1);
  Seconds(1);
  EXPECT_EQ(journal.Smokes(), 1);
  EXPECT_EQ(audio->Count("PlaySound TrashSound"), 1);
}

// The scripted fingers of the engine's input, on the harness's loop.
class TapEffectsTest : public LevelEffectsTest {
 protected:
  void SetUp() override {
    LevelEffectsTest::SetUp();
    engine::Input::Reset();
    engine::Input::Attach(loop);
    script = &engine::Input::UseScripted();
    // A touch service made once the scene's event system is there, so that
    // it reads the scripted fingers.
    context->UninstallByType<InputManager>();
    fingers = std::make_shared<InputManager>();
    context->Install(fingers);
    context->Get<Injector>()->Inject(fingers.get());
    fingers->Initialize();
  }
  void TearDown() override {
    engine::Input::Detach();
    engine::Input::Reset();
    LevelEffectsTest::TearDown();
  }
  engine::Vector2 ScreenOf(const char* path) {
    const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(PointOf(path));
    return {screen.x, screen.y};
  }
  // The common click's name is spelt with two Cyrillic letters.
  int Clicks() const { return audio->Count("PlaySound " + engine::EnumName(SoundType::CommonClick)); }
  engine::ScriptedInputSource* script = nullptr;
  std::shared_ptr<InputManager> fingers;
};

TEST_F(TapEffectsTest, AHeldFingerShowsOneEffectTwoFingersTwoAndOnlyBareFloorClicks) {
  StartKitchen(1);
  script->Press(1, ScreenOf(kRaw));
  Frame(5);
  EXPECT_EQ(journal.Taps(), 1);
  EXPECT_EQ(Clicks(), 0);  // the raw chicken is tappable
  script->Press(2, {3, 3});
  Frame(3);
  EXPECT_EQ(journal.Taps(), 2);
  EXPECT_EQ(Clicks(), 1);
  // Lifted fingers are forgotten: the next touch shows its own effect.
  script->Release(1);
  script->Release(2);
  Frame(3);
  script->Press(3, {3, 3});
  Frame(2);
  EXPECT_EQ(journal.Taps(), 3);
  EXPECT_EQ(Clicks(), 2);
}

}  // namespace
}  // namespace game::test
