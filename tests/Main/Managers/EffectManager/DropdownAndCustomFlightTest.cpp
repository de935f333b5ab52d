// The two currency flights with their own ends: into the slots of the
// lobby's dropdown HUD (a stand-in of the HUD's slot look-up here), and
// between two given points (a chest on the map, a goal counter).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/EffectTestSupport.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToDropdownHud.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudEffect.h"
#include "Main/Managers/EffectManager/Effects/CustomCurrencyFlyToHudAction.h"
#include "Main/Managers/EffectManager/Effects/IDropdownHudSlots.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"
#include "Main/UI/MoveableBehaviour.h"

namespace {

using effecttest::EntityType;

// Slots of a dropdown HUD: each lists some kinds; the first is the fallback.
class DropdownSlots : public game::IDropdownHudSlots {
 public:
  // The kinds a slot accepts, together with the parts handed to the flight for them.
  struct Slot {
    std::vector<EntityType> kinds;
    game::DropdownHudSlot parts;
  };
  // Uses the same search as the getter below, so false here means that the getter returns the
  // fallback.
  bool IsDropdownHudByEntity(EntityType type) const override { return Find(type) != nullptr; }
  game::DropdownHudSlot GetDropdownHudByEntity(EntityType type) const override {
    ++lookUps;
    if (const Slot* slot = Find(type)) return slot->parts;
    // Without any slots the caller gets default-built parts, which is the case of a flight that
    // has nowhere to go.
    return slots.empty() ? game::DropdownHudSlot() : slots.front().parts;
  }
  std::vector<Slot> slots;
  mutable int lookUps = 0;

 private:
  // Slots are searched in order, so a kind listed twice belongs to the earlier slot. The pointer
  // leads into the vector and holds only until that is changed.
  const Slot* Find(EntityType type) const {
    for (const Slot& slot : slots)
      for (EntityType kind : slot.kinds)
        if (kind == type) return &slot;
    return nullptr;
  }
};

// Both kinds of flight are fired through the same effects object and measured at their landings:
// where an icon stands when END_MOVE is raised is compared with a target the test noted
// beforehand. The counters are subscribed in SetUp, before any flight starts.
class SpecialFlight : public effecttest::EffectScene {
 protected:
  void SetUp() override {
    EffectScene::SetUp();
    effects->FLY_TO_HUD_ENDED.Add(game::Callback<EntityType>([this](EntityType kind) { ++ended[kind]; }));
    effects->COMPLETE_FLY_CURRENCY.Add(game::Callback<>([this] { ++completes; }));
  }
  // A dropdown slot on the HUD layer: a sliding part that rests at the
  // canvas point and, inside it, the 80 x 80 rectangle the icons fly to.
  game::DropdownHudSlot MakeSlot(const std::string& name, engine::Vector2 position) {
    engine::RectTransform* root = Counter(name, position);
    auto* moveable = root->GetGameObject()->AddComponent<game::MoveableBehaviour>();
    // Fixes the side on which the slot leaves the screen, so its end position lies above its
    // resting place.
    moveable->SetOverrideDirection(game::MoveableDirection::Up);
    // A child of the sliding part, so the target travels with the slot while it moves.
    auto* target = engine::GameObject::CreateWithRect(name + "Target", root);
    target->GetRectTransform()->SetSizeDelta({80, 80});
    // Tests read the target's world position straight after this, before any frame has laid out
    // the canvas.
    engine::Canvas::ForceUpdateCanvases();
    return {moveable, target->GetRectTransform()};
  }
  // Frames until the flight ended (6 s at most); for each landing, how far
  // the nearest icon of its kind stands from the kind's target.
  template <class Target>
  std::vector<float> RunToTheEnd(game::CurrencyFlyToHudAction& action, Target target) {
    std::vector<float> misses;
    // The event tells the kind but not the icon, so the nearest icon of that kind is taken as the
    // one that landed.
    action.END_MOVE.Add(game::Callback<game::CurrencyFlyToHudAction*, EntityType>(
        [&misses, target](game::CurrencyFlyToHudAction* flight, EntityType kind) {
          const engine::Vector3 aim = target(kind);
          // If no icon of the kind is left, this huge value is recorded and the caller's limit on
          // the miss fails.
          float nearest = 1e9f;
          for (auto* icon : flight->Icons()) {
            if (icon->Type() != kind) continue;
            const engine::Vector3 p = icon->GetTransform()->Position();
            // The sum of the distances in x and y; depth is left out.
            nearest = std::min(nearest, std::abs(p.x - aim.x) + std::abs(p.y - aim.y));
          }
          misses.push_back(nearest);
        }));
    // The time limit turns a flight that never ends into a failed check instead of a test that
    // hangs.
    const float start = Now();
    while (!action.IsEnded() && Now() < start + 6.0f) Frame();
    return misses;
  }

  std::map<EntityType, int> ended;
  int completes = 0;
};

TEST_F(SpecialFlight, ADropdownFlightLandsInTheSlotOfEachKindAndTheSlotWaitsOffScreen) {
  DropdownSlots hud;
  hud.slots.push_back({{EntityType::CoinsUSA}, MakeSlot("CoinsSlot", {-300, 200})});
  hud.slots.push_back({{EntityType::Gems}, MakeSlot("GemsSlot", {300, 200})});
  // Where the targets stand once their slots are in place.
  const engine::Vector3 coinsTarget = hud.slots[0].parts.toFlyTransform->Position();
  // Both targets are noted before the flight is fired, because firing it moves the slots off
  // screen and their targets with them.
  const engine::Vector3 gemsTarget = hud.slots[1].parts.toFlyTransform->Position();
  Grant({{EntityType::CoinsUSA, 150}, {EntityType::Gems, 2}});
  auto action = std::make_shared<game::CurrencyFlyToDropdownHud>(
      &hud, Entities({{EntityType::CoinsUSA, 150}, {EntityType::Gems, 2}}), true);
  std::vector<int> remaining;
  // The last argument is the number of icons still to be released, so three icons have to report
  // 2, 1 and 0.
  action->RELEASE_EFFECT.Add(game::Callback<game::CurrencyFlyToHudAction*, EntityType, int>(
      [&remaining](game::CurrencyFlyToHudAction*, EntityType, int left) { remaining.push_back(left); }));
  effects->FireEffectAdd(action);
  // 150 coins hold one full hundred and so give a single icon.
  ASSERT_EQ(action->Icons().size(), 3u) << "one coin, two gems";
  for (const auto& slot : hud.slots) {
    EXPECT_NE(slot.parts.moveable->StartPosition(), slot.parts.moveable->EndPosition());
    // No frame has run yet: starting the flight has already put the slot at its off-screen end.
    EXPECT_EQ(slot.parts.moveable->GetTransform()->LocalPosition(), slot.parts.moveable->EndPosition())
        << "the HUD slides the slot in from off screen";
  }
  const auto misses = RunToTheEnd(*action, [&](EntityType kind) {
    return kind == EntityType::Gems ? gemsTarget : coinsTarget;
  });
  ASSERT_EQ(misses.size(), 3u);
  for (float miss : misses) EXPECT_LT(miss, 0.01f);
  EXPECT_EQ(remaining, (std::vector<int>{2, 1, 0})) << "the HUD learns when the last icon went";
  EXPECT_EQ(completes, 1);
  // Two gem icons, each announced on landing and on release.
  EXPECT_EQ(ended[EntityType::Gems], 4) << "twice per icon";
  EXPECT_FALSE(Logged("Can`t find currency place")) << "every kind had its slot";
  EXPECT_TRUE(input->IsActive());
}

TEST_F(SpecialFlight, AKindWithoutADropdownSlotIsNamedAndFliesToTheFirstSlot) {
  DropdownSlots hud;
  hud.slots.push_back({{EntityType::CoinsUSA}, MakeSlot("CoinsSlot", {-300, 200})});
  hud.slots.push_back({{EntityType::Gems}, MakeSlot("GemsSlot", {300, 200})});
  // Neither slot lists FameBucks, so the first one, meant for coins, serves as the fallback.
  const engine::Vector3 first = hud.slots[0].parts.toFlyTransform->Position();
  Grant({{EntityType::FameBucks, 3}});
  auto action =
      std::make_shared<game::CurrencyFlyToDropdownHud>(&hud, Entities({{EntityType::FameBucks, 3}}), false);
  effects->FireEffectAdd(action);
  EXPECT_TRUE(Logged("Can`t find currency place for entity FameBucks"));
  // The aim ignores the kind, as the single icon must reach the first slot whatever it carries.
  const auto misses = RunToTheEnd(*action, [first](EntityType) { return first; });
  ASSERT_EQ(misses.size(), 1u);
  EXPECT_LT(misses[0], 0.01f);
  EXPECT_EQ(completes, 1);
}

TEST_F(SpecialFlight, ADropdownFlightWithoutAnySlotStillEnds) {
  DropdownSlots hud;
  Grant({{EntityType::Gems, 1}});
  auto action = std::make_shared<game::CurrencyFlyToDropdownHud>(&hud, Entities({{EntityType::Gems, 1}}), false);
  effects->FireEffectAdd(action);
  // The aim is of no interest here, and the misses are dropped; the call just runs the frames
  // until the flight ends.
  RunToTheEnd(*action, [](EntityType) { return engine::Vector3::Zero(); });
  EXPECT_TRUE(action->IsEnded());
  EXPECT_EQ(completes, 1);
  // Even with nowhere to fly, the gem held back from the bar has to be shown at the end.
  EXPECT_EQ(store->CurrencyModel().Gems, store->Gems()) << "the bar shows the stored balance";
  EXPECT_TRUE(input->IsActive());
}

// The rewards chest's flight on the map: from the played point to the chest,
// sideways first, then into it; it raises no completion of a currency flight.
TEST_F(SpecialFlight, ACustomFlightGoesSidewaysThenIntoItsTarget) {
  const engine::Vector3 start(-4.0f, -2.0f, 0.0f);
  const engine::Vector3 end(3.0f, 1.0f, 0.0f);
  auto action = std::make_shared<game::CustomCurrencyFlyToHudAction>(
      Entities({{EntityType::Rewards, 1}}), start, end, engine::Vector3(120, 120, 120), true, true, true, true);
  effects->FireEffectAdd(action);
  ASSERT_EQ(action->Icons().size(), 1u);
  auto* icon = action->Icons().front();
  const float begin = Now();
  // Takes the icon's height at the first frame past half way. The start value of 100 fails the
  // check below if that point is never reached.
  float lowestAfterHalfWay = 100.0f;
  bool wasHalfWayAcross = false;
  std::vector<float> misses;
  action->END_MOVE.Add(game::Callback<game::CurrencyFlyToHudAction*, EntityType>(
      [&misses, icon, end](game::CurrencyFlyToHudAction*, EntityType) {
        const engine::Vector3 p = icon->GetTransform()->Position();
        misses.push_back(std::abs(p.x - end.x) + std::abs(p.y - end.y));
      }));
  while (!action->IsEnded() && Now() < begin + 6.0f) {
    Frame();
    // After the landing the path is no longer sampled, but the frames go on until the flight ends.
    if (!misses.empty()) continue;
    const engine::Vector3 p = icon->GetTransform()->Position();
    // Half way from x = -4 to x = 3 is -0.5.
    if (p.x > start.x + 0.5f * (end.x - start.x)) {
      if (!wasHalfWayAcross) lowestAfterHalfWay = p.y;
      wasHalfWayAcross = true;
    }
  }
  ASSERT_EQ(misses.size(), 1u);
  EXPECT_LT(misses[0], 0.01f);
  EXPECT_TRUE(wasHalfWayAcross);
  // The rise goes from -2 to 1, so sixty percent of it is -0.2, and the icon must still be below
  // that height.
  EXPECT_LT(lowestAfterHalfWay, start.y + 0.6f * (end.y - start.y)) << "sideways first, up at the end";
  // The icon's own two announcements are still made; only the completion is left out.
  EXPECT_EQ(ended[EntityType::Rewards], 2);
  EXPECT_EQ(completes, 0) << "a Rewards flight raises no completion of a currency flight";
  EXPECT_EQ(Count(effecttest::SoundType::CollectRewards), 1);
  EXPECT_TRUE(input->IsActive());
}

TEST_F(SpecialFlight, ACustomFlightIntoARectangleLandsOnIt) {
  Grant({{EntityType::Gems, 2}});
  // Noted before the flight is fired, as the fixed point the landings are measured against.
  const engine::Vector3 target = gemsCounter->Position();
  // This form takes a rectangle as its target instead of a point. Unlike the Rewards flight above,
  // a gem flight does announce its completion.
  auto action = std::make_shared<game::CustomCurrencyFlyToHudAction>(
      Entities({{EntityType::Gems, 2}}), engine::Vector3(0, -2, 0), gemsCounter, false, false);
  effects->FireEffectAdd(action);
  ASSERT_EQ(action->Icons().size(), 2u);
  const auto misses = RunToTheEnd(*action, [target](EntityType) { return target; });
  ASSERT_EQ(misses.size(), 2u);
  for (float miss : misses) EXPECT_LT(miss, 0.01f);
  EXPECT_EQ(completes, 1);
  // The amount held back during the flight must be back in the bar once it is over.
  EXPECT_EQ(store->CurrencyModel().Gems, store->Gems());
  EXPECT_FALSE(Logged("Can`t find currency place")) << "the target is always known";
}

}  // namespace
