// The effects module and the effect service: what runs and what is cleared
// (state changes, kill-all, no module), the reward chest run outside the
// module, and the direct tween recipes.
#include "Main/Managers/EffectManager/EffectsModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Main/Managers/EffectManager/EffectTestSupport.h"
#include "Main/Managers/EffectManager/Effects/BoosterFlyAction.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudAction.h"
#include "Main/Managers/EffectManager/Effects/GetRewardChestAction.h"
#include "Main/Managers/EffectManager/Effects/GetRewardChestEffect.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace {

using effecttest::EntityType;
using effecttest::SoundType;
using engine::Vector3;

// Adds to the shared scene a counter of the service's COMPLETE_FLY_CURRENCY signal, so a test can
// show that the signal stayed silent after a flight was cut short.
class EffectsRun : public effecttest::EffectScene {
 protected:
  void SetUp() override {
    // The base set-up has to run first: it creates the effect service that the next line
    // subscribes to.
    EffectScene::SetUp();
    effects->COMPLETE_FLY_CURRENCY.Add(game::Callback<>([this] { ++completes; }));
  }
  std::vector<Vector3> BoosterPath() const { return {{0, 0, 0}, {-3, 1, 0}, {-5, 3, 0}}; }

  int completes = 0;
};

// Ending the state must stop running flights silently: their views go back, input is unlocked, and
// neither the action's own completion nor the service's signal is raised, even later.
TEST_F(EffectsRun, AStateChangeEndsAFlightAndTheBoosterIconsWithoutAnyCompletion) {
  Grant({{EntityType::CoinsUSA, 400}, {EntityType::Gems, 5}});
  // The bars are set to the full grant first, so the 0 coins read half a second later can come
  // only from the flight holding its amount back.
  store->CurrencyModel().UpdateCurrency(400, 5, 0);
  auto flight = std::make_shared<game::CurrencyFlyToHudAction>(
      Entities({{EntityType::CoinsUSA, 400}, {EntityType::Gems, 5}}), false);
  int actionCompletes = 0;
  flight->SubscribeComplete(game::Callback<bool>([&](bool) { ++actionCompletes; }));
  effects->FireEffectAdd(flight);
  for (int i = 0; i < 3; ++i)
    effects->FireBoosterFlyEffect(game::BoosterType::BurnProofer, BoosterPath(), 1.0f, 0.1f * i);
  RunUntil(Now(), 0.5f);
  // The service counts actions, not views: one currency flight plus three booster requests make 4,
  // while that single flight has nine icons on screen.
  EXPECT_EQ(effects->EffectsCount(), 4);
  EXPECT_EQ(ActiveEffects("CurrencyFlyToHudEffect"), 9);
  EXPECT_EQ(ActiveEffects("BoosterFlyEffect"), 3);
  EXPECT_EQ(store->CurrencyModel().Coins, 0) << "held back";
  EXPECT_FALSE(input->IsActive());

  // No frame is stepped between the switch and the checks below, so the clearing has to happen
  // inside the switch itself.
  states->SwitchToState<effecttest::QuietState>();
  EXPECT_EQ(effects->EffectsCount(), 0);
  EXPECT_EQ(ActiveEffects("CurrencyFlyToHudEffect"), 0) << "back in the pool, inactive";
  EXPECT_EQ(ActiveEffects("BoosterFlyEffect"), 0);
  EXPECT_TRUE(input->IsActive());
  // Three more seconds give a leftover tween or timer step time to fire; without this wait the
  // zero counts below would prove little.
  RunUntil(Now(), 3.0f);
  EXPECT_EQ(actionCompletes, 0);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(store->CurrencyModel().Coins, 0) << "the cleared flight leaves the bars as they stand";
  EXPECT_EQ(store->CurrencyModel().Gems, 0);
}

TEST_F(EffectsRun, KillAllClearsAndRequestsWithoutAModuleAreDropped) {
  // A service that has not met a module has no running effects to count, and asking must still
  // give 0.
  game::EffectManager fresh;
  EXPECT_EQ(fresh.EffectsCount(), 0) << "before any module";
  effects->FireBoosterFlyEffect(game::BoosterType::EasyCombo, BoosterPath(), 1.0f, 0.0f);
  effects->FireBoosterFlyEffect(game::BoosterType::DoubleCoins, BoosterPath(), 1.0f, 0.0f);
  EXPECT_EQ(effects->EffectsCount(), 2) << "side by side, no queue";
  // The count is read with no frame in between, so the kill has to empty the list and deactivate
  // the views at once. The module itself stays in place until the state changes.
  effects->FireKillAllEffects();
  EXPECT_EQ(effects->EffectsCount(), 0);
  EXPECT_EQ(ActiveEffects("BoosterFlyEffect"), 0);

  states->SwitchToState<effecttest::QuietState>();
  // The effects module went with its state, so this request has no one to run it. The frame after
  // it gives a wrongly queued request the chance to show up.
  effects->FireBoosterFlyEffect(game::BoosterType::EasyCombo, BoosterPath(), 1.0f, 0.0f);
  Frame();
  EXPECT_EQ(effects->EffectsCount(), 0);
  EXPECT_EQ(ActiveEffects("BoosterFlyEffect"), 0) << "nobody ran it";
}

// Unlike the currency flight, a chest cut short by a state change still completes with success.
// Whoever waits on it as a child action goes on, and the input lock it took when it was made is
// released.
TEST_F(EffectsRun, AChestRunAsAChildActionEndsOnAStateChangeWithItsBurst) {
  auto chest = std::make_shared<game::GetRewardChestAction>(input.get());
  EXPECT_FALSE(input->IsActive()) << "locked from the moment it is made";
  int results = 0;
  // Success adds 1 and failure adds 100, so a total of 1 means exactly one successful completion:
  // two successes would give 2 and one failure 100.
  chest->SubscribeComplete(game::Callback<bool>([&](bool success) { results += success ? 1 : 100; }));
  // The map's chest sequence owns it as a child; nobody else keeps it.
  auto sequence = std::make_shared<game::ActionBase>();
  sequence->AddAction(chest);
  chest.reset();
  bool sequenceDone = false;
  sequence->SubscribeComplete(game::Callback<bool>([&](bool) { sequenceDone = true; }));
  actions->AddAction(sequence);
  // With both local pointers dropped, the chest lives only as long as the action tree keeps the
  // sequence, which is the ownership this test needs.
  sequence.reset();
  // Half a second is well before the natural burst, which the next test places between 1.55 and
  // 1.65 s, so the explosion counted below comes from the state change.
  RunUntil(Now(), 0.5f);
  EXPECT_EQ(ActiveEffects("GetRewardChestEffect"), 1);
  states->SwitchToState<effecttest::QuietState>();
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(sequenceDone);
  EXPECT_EQ(Count(SoundType::ChestExplosion), 1);
  EXPECT_TRUE(input->IsActive());
  EXPECT_EQ(ActiveEffects("GetRewardChestEffect"), 0);
}

TEST_F(EffectsRun, TheChestBurstsAfterItsDropShakeAndSquash) {
  auto chest = std::make_shared<game::GetRewardChestAction>(input.get());
  bool done = false;
  chest->SubscribeComplete(game::Callback<bool>([&](bool) { done = true; }));
  // Both waits are measured from this one moment, taken before the action starts. The second
  // RunUntil therefore adds only the remaining 0.1 s, about six frames, and brackets the burst
  // between 1.55 and 1.65 s.
  const float start = Now();
  actions->AddAction(chest);
  RunUntil(start, 1.55f);
  EXPECT_FALSE(done);
  RunUntil(start, 1.65f);
  EXPECT_TRUE(done);
  EXPECT_EQ(Count(SoundType::ChestExplosion), 1);
  EXPECT_TRUE(input->IsActive());
}

// Runs the service's tween helpers directly on plain objects, with no effect action or pooled view
// involved.
class Recipes : public effecttest::EffectScene {
 protected:
  engine::Transform* Item() {
    auto* object = engine::GameObject::Create("Item");
    return object->GetTransform();
  }
};

TEST_F(Recipes, KillJumpsToTheEndValuesWithoutAnyCallback) {
  engine::Transform* item = Item();
  int callbacks = 0;
  engine::TransformTweens::Scale(item, 2.0f, 1.0f).OnComplete([&] { ++callbacks; });
  // This tween carries the item as its id and the scale tween above does not, so one Kill call has
  // to reach both.
  engine::TransformTweens::LocalMove(item, {3, 0, 0}, 1.0f).SetId(item).OnComplete([&] { ++callbacks; });
  // Five frames are about 0.08 s of the one-second tweens, so the end values checked next can come
  // only from the jump.
  Frame(5);
  effects->Kill(item);
  EXPECT_EQ(item->LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(item->LocalPosition(), (Vector3{3, 0, 0}));
  // Eighty frames are about 1.33 s, longer than either tween, so one that survived the kill would
  // have called back by now.
  Frame(80);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(effects->IsProcessing(item));
  // The processing mark can be set by hand: no tween is left on the item here, yet IsProcessing
  // follows AddProcess and RemoveProcess.
  effects->AddProcess(item);
  EXPECT_TRUE(effects->IsProcessing(item));
  effects->RemoveProcess(item);
  EXPECT_FALSE(effects->IsProcessing(item));
}

TEST_F(Recipes, DrinksPulseInHalfSecondLoopsAndOrdersSettleAtTheirScale) {
  engine::Transform* drink = Item();
  effects->MakeDrink(drink, 1.2f);
  std::vector<engine::Tween> tweens;
  // The lookup goes by id, so the pulse has to be tagged with the transform it scales.
  engine::Tweens::List(drink, tweens, false, engine::TweenMatch::Id);
  ASSERT_EQ(tweens.size(), 1u);
  EXPECT_EQ(tweens[0].Loops(), 3);
  // This is the length of a single loop: the 1.2 passed in comes back as 3 loops of 0.4 s.
  EXPECT_NEAR(tweens[0].Duration(false), 0.4f, 1e-5f);

  engine::Transform* order = Item();
  effects->ShowOrder(order, 0.8f, 0.6f);
  EXPECT_TRUE(effects->IsProcessing(order));
  RunUntil(Now(), 0.4f);
  // The two factors end up on x and y, while z settles at 0 and not at 1.
  EXPECT_EQ(order->LocalScale(), (Vector3{0.8f, 0.6f, 0.0f}));

  engine::Transform* badge = Item();
  effects->SelectItem(badge);
  // Taken after SelectItem, so a scale it sets at once is already included and a difference later
  // can come only from ScaleElement.
  const Vector3 before = badge->LocalScale();
  effects->ScaleElement(badge);  // already tweening: nothing
  std::vector<engine::Tween> selected;
  engine::Tweens::List(badge, selected, false, engine::TweenMatch::Id);
  EXPECT_EQ(selected.size(), 1u);
  EXPECT_EQ(badge->LocalScale(), before);
}

}  // namespace
