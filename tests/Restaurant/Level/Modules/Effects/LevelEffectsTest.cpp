// The level's effects on the fast-food kitchen: smoke and the trash sound
// where burnt food is thrown away.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/ParticleTransformAction.h"
#include "Main/Managers/EffectManager/Effects/SmokeEffect.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/BaseCookerModel.h"
#include "Restaurant/Level/Modules/Effects/RecycleModule.h"
#include "Restaurant/Level/Modules/Tools/ToolModuleTable.h"
#include "Restaurant/Support/LevelHarness.h"

namespace game::test {
namespace {

constexpr const char* kRaw = "Level/Table/RawSteakModule";
constexpr const char* kFirstPan = "Level/Table/CookerModule/Grill_1/GrillSteak/GrillSteak";

struct EffectJournal {
  void OnAdded(std::shared_ptr<EffectAction> action) { actions.push_back(std::move(action)); }
  int Smokes() const {
    int count = 0;
    for (const auto& action : actions)
      count += dynamic_cast<ParticleTransformAction<SmokeEffect>*>(action.get()) != nullptr ? 1 : 0;
    return count;
  }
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

}  // namespace
}  // namespace game::test
