// Kitchen items flying to an order: a copy of the target flies from the item
// to a placeholder at the target, and both copies go when the move ends.
#include "Main/Managers/EffectManager/FlyItemsModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Core/Injector.h"
#include "Main/Managers/EffectManager/EffectTestSupport.h"

namespace {

class FlyItems : public effecttest::EffectScene {
 protected:
  void SetUp() override {
    EffectScene::SetUp();
    module = std::make_shared<game::FlyItemsModule>(gameView->EffectsView());
    context->Get<game::Injector>()->Inject(module.get());
    module->Initialize();
    auto* holder = engine::GameObject::Create("Order");
    target = engine::GameObject::Create("Dish", holder->GetTransform());
    target->GetTransform()->SetPosition({4, 2, 0});
    item = engine::GameObject::Create("Cooker");
    item->GetTransform()->SetPosition({-3, -2, 0});
  }
  void TearDown() override {
    module->Dispose();
    EffectScene::TearDown();
  }
  // The live copies of the dish: the flying ones and the placeholders.
  int Copies() const {
    int n = 0;
    for (engine::Transform* parent :
         {gameView->EffectsView()->RectTransformFactory(), target->GetTransform()->Parent()})
      for (engine::Transform* child : parent->Children())
        if (child->GetGameObject()->Name().rfind("Dish(Clone)", 0) == 0 &&
            !child->GetGameObject()->IsDestroyed())
          ++n;
    return n;
  }

  std::shared_ptr<game::FlyItemsModule> module;
  engine::GameObject* target = nullptr;
  engine::GameObject* item = nullptr;
};

TEST_F(FlyItems, TwoFlightsToOneTargetEachMakeAndDropTheirOwnPairOfCopies) {
  effects->FlyItemOrder(item, target, 0.5f);
  RunUntil(Now(), 0.25f);
  effects->FlyItemOrder(item, target, 0.5f);
  Frame();
  EXPECT_EQ(Copies(), 4);
  EXPECT_TRUE(effects->IsProcessing(target->GetTransform()));
  RunUntil(Now(), 0.3f);
  EXPECT_EQ(Copies(), 2) << "the first pair went with its own move";
  RunUntil(Now(), 0.3f);
  EXPECT_EQ(Copies(), 0);
  EXPECT_FALSE(effects->IsProcessing(target->GetTransform()));
}

TEST_F(FlyItems, KillAllEndsEveryFlight) {
  effects->FlyItemOrder(item, target, 1.0f);
  Frame();
  effects->FireKillAllEffects();
  Frame();
  EXPECT_EQ(Copies(), 0);
  EXPECT_FALSE(effects->IsProcessing(target->GetTransform()));
}

}  // namespace
