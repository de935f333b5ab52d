// One-shot particle effects and the coin drop: when they end, where their
// views go back to, and the coin tint of the map.
#include "Main/Managers/EffectManager/Effects/ParticleTransformAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Main/Managers/EffectManager/EffectTestSupport.h"
#include "Main/Managers/EffectManager/Effects/AppleFlyEffect.h"
#include "Main/Managers/EffectManager/Effects/DropCoinsEffect.h"
#include "Main/Managers/EffectManager/Effects/ShopUpgradeEffect.h"
#include "Main/Managers/EffectManager/Effects/TapEffect.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Render/Material.h"
#include "engine/Resources/Resources.h"

namespace {

using effecttest::EntityType;
using engine::Vector3;

// Runs particle actions through the service and checks when they complete and where their pooled
// views end up.
class Particles : public effecttest::EffectScene {
 protected:
  // Returns the game time until completion, or -1 once the limit has passed. The callers compare
  // with a positive time, so a timeout fails them.
  float Duration(const std::shared_ptr<game::EffectAction>& action, float limit = 4.0f) {
    bool done = false;
    action->SubscribeComplete(game::Callback<bool>([&](bool) { done = true; }));
    const float start = Now();
    effects->FireEffectAdd(action);
    while (!done && Now() < start + limit) Frame();
    return done ? Now() - start : -1.0f;
  }
};

TEST_F(Particles, ABurstEndsAfterItsDurationAndLongestDelayBackUnderItsOldParent) {
  auto* holder = engine::GameObject::Create("Upgrade");
  // The holder is away from the origin and from the effect's point, so world and local positions
  // cannot be confused: a view at (1, -1) in the world is at (-1, -2) relative to this holder.
  holder->GetTransform()->SetPosition({2, 1, 0});
  auto action = std::make_shared<game::ParticleTransformAction<game::ShopUpgradeEffect>>(
      std::vector<Vector3>{{1, -1, 0}}, holder->GetTransform());
  bool done = false;
  action->SubscribeComplete(game::Callback<bool>([&](bool) { done = true; }));
  const float start = Now();
  effects->FireEffectAdd(action);
  // Looked up without stepping a frame, so the view has to be moved under the holder while the
  // request is being handled.
  engine::Transform* view = holder->GetTransform()->Find("ShopUpgradeEffect(Clone)");
  ASSERT_NE(view, nullptr) << "moved under the given parent";
  EXPECT_EQ(view->Position(), (Vector3{1, -1, 0})) << "keeping its world position";
  // The 1.5 s duration is over by now, but a particle with the longest start delay may still be
  // due, so the action must not have ended.
  RunUntil(start, 1.95f);
  EXPECT_FALSE(done);
  RunUntil(start, 2.0f + 1.0f / 60.0f);
  EXPECT_TRUE(done) << "duration 1.5 plus a start delay of up to 0.5";
  // On completion the view leaves the caller's holder for the parent it had before the move, and
  // is switched off there.
  EXPECT_EQ(view->Parent(), gameView->EffectsView()->TransformFactory());
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
}

TEST_F(Particles, ViewsWithoutParticlesEndThemselves) {
  // The apple's flight has no particle system of its own: its tweens end it.
  EXPECT_NEAR(Duration(std::make_shared<game::ParticleRectTransformAction<game::AppleFlyEffect>>(
                  std::vector<Vector3>{{0, 0, 0}, {3, 3, 0}})),
              1.95f, 1.5f / 60.0f);
  // The tolerance of 1.5 frames is 0.025 s, so this accepts 0.475 to 0.525 s.
  EXPECT_NEAR(Duration(std::make_shared<game::ParticleTransformAction<game::TapEffect>>(
                  std::vector<Vector3>{{0, 0, 0}})),
              0.5f, 1.5f / 60.0f);
}

TEST_F(Particles, TheCoinDropTakesTheMaterialOfTheMapsCoinsAndEndsByItsTimedEvent) {
  struct Case {
    EntityType coins;
    const char* material;
  };
  const Case cases[] = {{EntityType::CoinsUSA, "Materials/Effects/CoinsUSA"},
                        {EntityType::CoinsFrance, "Materials/Effects/CoinsFrance"},
                        {EntityType::CoinsItaly, "Materials/Effects/CoinsItaly"}};
  // A round ends with no effects left, so the lookups in the next one can find only that round's
  // drop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    // Set before the request, because the drop's material is checked with no frame in between and
    // so has to be chosen at the start.
    map->coins = c.coins;
    bool done = false;
    const float start = Now();
    effects->FireCoinsDropOnOrder({{1, 1, 0}});
    // The flag makes the search use the parent of the world effects instead of the UI one.
    engine::GameObject* drop = FirstActive("DropCoinsEffect", true);
    ASSERT_NE(drop, nullptr);
    auto* renderer = drop->GetComponent<engine::ParticleSystemRenderer>();
    const auto expected = engine::Resources::Load<engine::Material>(c.material);
    ASSERT_NE(expected, nullptr);
    // Compares the colours and not the material pointers, so a renderer that holds its own copy of
    // the material passes too.
    EXPECT_EQ(renderer->SharedMaterial()->MainColor(), expected->MainColor());
    // The request hands back no action, so the callback is attached through the list of running
    // effects. That is in time because the drop ends only later.
    effects->Effects()->front()->SubscribeComplete(game::Callback<bool>([&](bool) { done = true; }));
    RunUntil(start, 1.25f);
    EXPECT_TRUE(done);
    EXPECT_EQ(effects->EffectsCount(), 0);
  }
}

}  // namespace
