/*
 * Checks how a HUD follows its model: setting one applies it and draws it, and a later change
 * draws it again. The test HUD writes each hook call into a journal shared by the whole file, and
 * the tests compare that journal with the expected order. They also ask the model for its
 * observers, so a subscription left behind shows up even when nothing is drawn.
 */
#include "Main/UI/BaseHudWithModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

// Outlives the single test, so the fixture has to empty it before each one.
std::vector<std::string> journal;

class CountModel : public game::Observable {
 public:
  int count = 0;
};

class CountHud : public game::BaseHudWithModel<CountModel> {
 protected:
  void OnComponentEnabled() override { journal.push_back("enabled"); }
  void OnComponentDisabled() override { journal.push_back("disabled"); }
  // Runs while the HUD may still hold its former model. The extra mark would appear if that model
  // were still observed, and since no expected journal contains it, unsubscribing has to come
  // before this hook.
  void OnApplyModel(CountModel* model) override {
    journal.push_back(std::string("apply ") + (model ? std::to_string(model->count) : "none") +
                      (Model() && Model()->HasObserver(this) ? " (old observed)" : ""));
  }
  void OnModelChanged(CountModel* model) override { journal.push_back("draw " + std::to_string(model->count)); }
};

class PresentHudModel : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    hud = engine::GameObject::Create("Hud")->AddComponent<CountHud>();
    // Creating the HUD already calls hooks. Clearing again keeps those entries out of the tests'
    // expected journals.
    journal.clear();
  }
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Huds"};
  CountHud* hud = nullptr;
};

// Setting the same model again is not skipped: it is applied and drawn once more, but the observer
// count stays at 1, so one change draws once.
TEST_F(PresentHudModel, AModelSetTwiceRedrawsTwice) {
  auto model = std::make_shared<CountModel>();
  model->count = 4;
  hud->SetModel(model);
  hud->SetModel(model);
  EXPECT_EQ(journal, (std::vector<std::string>{"apply 4", "draw 4", "apply 4", "draw 4"}));
  EXPECT_EQ(model->ObserverCount(), 1) << "re-subscribed, not added twice";
  journal.clear();
  model->count = 5;
  model->SetChanged();
  EXPECT_EQ(journal, std::vector<std::string>{"draw 5"});
}

TEST_F(PresentHudModel, NoModelStopsObservingAndLeavesTheViewAsItIs) {
  auto first = std::make_shared<CountModel>();
  auto second = std::make_shared<CountModel>();
  second->count = 2;
  hud->SetModel(first);
  hud->SetModel(second);
  EXPECT_FALSE(first->HasObserver(hud));
  journal.clear();
  hud->SetModel(nullptr);
  // Without a model the apply hook still runs, but nothing is drawn.
  EXPECT_EQ(journal, std::vector<std::string>{"apply none"});
  EXPECT_EQ(second->ObserverCount(), 0);
  // A change of the dropped model must add no entry, so the journal keeps its single line.
  second->SetChanged();
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(PresentHudModel, IsActiveSwitchesTheSceneObjectAndReachesTheHooks) {
  game::IHud& view = *hud;
  EXPECT_EQ(view.SceneObject(), hud->GetGameObject());
  view.SetIsActive(false);
  view.SetIsActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"disabled", "enabled"}));
  EXPECT_TRUE(hud->GetGameObject()->ActiveSelf());
}

TEST_F(PresentHudModel, ADestroyedHudLetsGoOfItsModel) {
  auto model = std::make_shared<CountModel>();
  hud->SetModel(model);
  engine::Object::DestroyImmediate(hud->GetGameObject());
  // Destruction ends both ties: the subscription is gone, and the use count of 1 is the test's own
  // pointer.
  EXPECT_EQ(model->ObserverCount(), 0);
  EXPECT_EQ(model.use_count(), 1);
}

}  // namespace
