// The developer's difficulty overlay over a level: shown for mandatory
// levels with the band table and the level's values, the win's coins after a
// won level, hidden and unbound when the level goes.
#include "Main/Support/MainSceneViews.h"
#include "Restaurant/Level/Modules/DDA/DDADebugModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/DDA/DDADebugView.h"
#include "Main/Managers/DDA/DDATestSupport.h"
#include "Main/UI/GameView.h"
#include "Main/UI/PresentationComponents.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Level/Order/OrderModel.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Text.h"

namespace {

using game::GameEndReason;

// Checks the overlay module against the real main scene and a real level hub. Play boots the
// context, sets the rating and only then builds the hub with the level's difficulty values,
// because those values follow from the rating; the module is injected and initialized last. The
// tests then fire the hub's end events and read the result as text from the view's labels.
// TearDown runs the other way round: the module lets go while the hub and the view still exist,
// and the context is stopped before the scene is unloaded.
class DDADebugModuleTest : public ddatest::DDAFixture {
 protected:
  void SetUp() override {
    DDAFixture::SetUp();
    game::RegisterPresentationComponents();
    ASSERT_NE(maintest::LoadMainSceneViews(), nullptr);
    gameView = engine::GameObject::Find("/Controller")->GetComponent<game::GameView>();
    ASSERT_NE(gameView, nullptr);
    view = gameView->DDaDebugView();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    if (module) module->Dispose();
    module.reset();
    hub.reset();
    Release();
    Stop();  // the context goes before the scene it holds a view of
    engine::SceneLoader::UnloadAll();
    engine::Resources::ClearCache();
    DDAFixture::TearDown();
  }

  // Without withView the GameView stays out of the context, so the module finds no overlay
  // although the scene holds one.
  void Play(int index, bool withView = true) {
    Boot();
    if (withView) _context->Install(*gameView);
    SetRating(rating);
    level = Level(index);
    hub = std::make_shared<game::GameManager>(level, *_config, dda->GetDDAValuesModel(level));
    _context->InstallByType<game::GameManager>(hub);
    module = std::make_shared<game::DDADebugModule>(level);
    _context->Get<game::Injector>()->Inject(module.get());
    module->Initialize();
  }
  // One order of one dish served in full.
  void ServeOneOrder(int seat) {
    const game::CustomerRestaurantInfo record{1, 1, {game::DishInfo{"Burger", {game::Ingredient::Lettuce}}}};
    auto order = std::make_shared<game::OrderModel>(20.0f, record, false);
    ASSERT_TRUE(hub->Orders().Add(seat, std::make_shared<game::OrderController>(order, nullptr)));
    hub->FinishOrder(seat, 0);
  }
  // A missing child gives a readable text instead of a null access, so the comparison fails with a
  // clear message. A child that is found must carry a Text.
  std::string Label(const char* name) const {
    engine::Transform* child = view->GetTransform()->Find(name);
    return child != nullptr ? child->GetGameObject()->GetComponent<engine::Text>()->GetText() : "(no label)";
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  game::GameView* gameView = nullptr;
  game::DDADebugView* view = nullptr;
  // Play hands this to SetRating, so a test that wants another band changes it before calling
  // Play.
  int rating = 20;
  game::LevelInfo level;
  std::shared_ptr<game::GameManager> hub;
  std::shared_ptr<game::DDADebugModule> module;
};

TEST_F(DDADebugModuleTest, AMandatoryLevelShowsItsBandAndValuesAndAWinItsCoins) {
  rating = 250;
  Play(0);  // VeryHard: waiting -20 %, between 15 %, no coins
  EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->Model(), module->Model().get());
  EXPECT_EQ(Label("Difficult"),
            "Blocked: 0 / 9\nVery Easy: 10 / 29\nEasy: 30 / 49\nNormal: 50 / 69\nHard: 70 / 89\nVery Hard: "
            "90 / 100");
  // The rating of 250 is shown as 100, the top of the VeryHard band.
  EXPECT_EQ(Label("Params"),
            "Diff Group: VeryHard ((90) - (100))\nValue: 100\nWaiting Time: 23.2\nTime Bet.Cust. : 2.875\n"
            "Extra Coins: 22\n\nAdditionalObjectiveTime: 0");

  // Two orders are finished so that the coins of a win, 2 * 22 = 44, differ from the 22 shown as
  // Extra Coins.
  ServeOneOrder(0);
  ServeOneOrder(1);
  hub->FireGameEnd(GameEndReason::FailMainGoal);
  EXPECT_NE(Label("Params").find("Value: 100\n"), std::string::npos) << "only a win shows the coins";
  hub->FireGameEnd(GameEndReason::Win);
  // The win rewrites the text: the Value line is gone and the winning coins take the place of the
  // blank line.
  EXPECT_EQ(
      Label("Params"),
      "Diff Group: VeryHard ((90) - (100))\nWaiting Time: 23.2\nTime Bet.Cust. : 2.875\nExtra Coins: 22\n"
      "Winning Extra Coins: 44\nAdditionalObjectiveTime: 0");

  // Dispose has to hide the view, unbind the model and leave GAME_END, since both the view and the
  // hub outlive the module.
  module->Dispose();
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->Model(), nullptr);
  EXPECT_EQ(hub->GAME_END.Count(), 0);
  // Emptied here so that TearDown does not dispose the module a second time.
  module.reset();
}

TEST_F(DDADebugModuleTest, AnOptionalLevelLeavesTheOverlayHidden) {
  Play(2);
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  EXPECT_NE(view->Model(), nullptr) << "bound all the same";
  EXPECT_EQ(dda->Rating(), 20);
}

TEST_F(DDADebugModuleTest, ASceneWithoutTheOverlayIsLoggedAndTheLevelGoesOn) {
  Play(0, false);
  EXPECT_TRUE(Logged("No DDADebugView in the scene: the overlay is not shown")) << AllLogs();
  EXPECT_EQ(module->Model(), nullptr);
  // With no model bound, the end event must pass without touching the view.
  hub->FireGameEnd(GameEndReason::Win);
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}

}  // namespace
