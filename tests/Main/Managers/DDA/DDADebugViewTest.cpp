// The developer's difficulty overlay in the Main scene: hidden, found by the
// GameView, and its two labels drawn from the model.
#include "Main/Managers/DDA/DDADebugView.h"
#include "Main/Support/MainSceneViews.h"

#include <gtest/gtest.h>

#include <memory>

#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Core/Paths.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Text.h"

namespace {

using game::DDADebugModel;
using game::Difficulty;

// Loads the Main scene anew for each test and reaches the overlay through the GameView's own
// reference. The scene owns the view, so the pointer is good only until TearDown unloads it.
class DDADebugViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    game::RegisterPresentationComponents();
    ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
    auto* gameView = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    ASSERT_NE(gameView, nullptr);
    view = gameView->DDaDebugView();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    engine::SceneLoader::UnloadAll();
    engine::Resources::ClearCache();
  }
  engine::Text* Text(const char* name) const {
    engine::Transform* child = view->GetTransform()->Find(name);
    return child != nullptr ? child->GetGameObject()->GetComponent<engine::Text>() : nullptr;
  }
  // A missing label yields a text that matches no expectation, so the test fails with a readable
  // difference and no null access.
  std::string Label(const char* name) const {
    engine::Text* text = Text(name);
    return text != nullptr ? text->GetText() : "(no label)";
  }
  static std::shared_ptr<DDADebugModel> Model() {
    auto model = std::make_shared<DDADebugModel>();
    // After the restaurant and level group 1 come the lowest and highest rating of each band in
    // turn, from Blocked 0 to 9 up to VeryHard 90 to 100.
    const game::DDARatingInfo row{
        game::RestaurantType::FastFood, 1, 0, 9, 10, 29, 30, 49, 50, 69, 70, 89, 90, 100};
    model->SetLimits(row);
    model->DiffGroup = Difficulty::VeryEasy;
    model->Value = "20";
    model->WaitingTime = 34.8f;
    model->TimeCustomer = 5;
    model->ExtraCoins = 32;
    model->AdditionalObjectiveTime = 10;
    return model;
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  game::DDADebugView* view = nullptr;
};

TEST_F(DDADebugViewTest, TheSceneHoldsItHiddenWithItsTwoRichTextLabels) {
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->GetTransform()->Parent()->GetGameObject()->Name(), "CanvasUI");
  for (const char* name : {"Difficult", "Params"}) {
    ASSERT_NE(Text(name), nullptr) << name;
    EXPECT_TRUE(Text(name)->RichTextEnabled()) << name;
  }
}

TEST_F(DDADebugViewTest, TheLabelsShowTheBandTableTheBandAndTheLevelValues) {
  auto model = Model();
  // Setting the model draws both labels at once; no SetChanged call or frame is needed first.
  view->SetModel(model);
  EXPECT_EQ(Label("Difficult"),
            "Blocked: 0 / 9\nVery Easy: 10 / 29\nEasy: 30 / 49\nNormal: 50 / 69\nHard: 70 / 89\nVery Hard: "
            "90 / 100");
  // The blank line is the place of WinningExtraCoins, which the model leaves unset here.
  EXPECT_EQ(Label("Params"),
            "Diff Group: VeryEasy ((10) - (29))\nValue: 20\nWaiting Time: 34.8\nTime Bet.Cust. : 5\n"
            "Extra Coins: 32\n\nAdditionalObjectiveTime: 10");

  // An empty Value loses its whole line, unlike an empty WinningExtraCoins, which leaves a blank
  // one. Edits to the model are expected in the labels after SetChanged.
  model->Value.clear();
  model->WinningExtraCoins = "96";
  model->SetChanged();
  EXPECT_EQ(Label("Params"),
            "Diff Group: VeryEasy ((10) - (29))\nWaiting Time: 34.8\nTime Bet.Cust. : 5\nExtra Coins: 32\n"
            "Winning Extra Coins: 96\nAdditionalObjectiveTime: 10");

  // 9 lies outside the bands, so the number is printed in place of a name and the limits read 0
  // and 0. The 25 characters compared are exactly that first line.
  model->DiffGroup = static_cast<Difficulty>(9);
  model->SetChanged();
  EXPECT_EQ(Label("Params").substr(0, 25), "Diff Group: 9 ((0) - (0))");
}

}  // namespace
