/*
 * Checks the operations that act on many tweens at once: pausing, playing, completing, counting
 * and killing by a key, along with the rules for comparing keys, the fate of tweens whose target
 * is destroyed, and growing capacity. A tween is tagged with an id or a target, and the same key
 * later selects it; the bulk calls return how many tweens they acted on. The registry is shared,
 * so it is reset around each test to keep those counts exact.
 */
#include "engine/Tween/Tweens.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Scene/Object.h"
#include "engine/Tween/TweenHandle.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenId;
using engine::TweenMatch;
using engine::Tweens;
using engine::UpdatePhase;

// The smallest scene object: enough for ids and targets.
class Probe : public engine::Object {
 protected:
  // Only marks the object and frees nothing, so tests can keep probes on the stack or delete them
  // themselves.
  void RequestDestroy(bool) override { MarkDestroyed(); }
};

class TweensControlTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Reset(); }
  void TearDown() override { Tweens::Reset(); }
  static void Step(float dt) { Tweens::Update(UpdatePhase::Normal, dt, dt); }
  // Captures `v` by reference: the variable must outlive every step that moves the tween.
  static Tween Lin(float& v, float end, float duration) {
    return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
};

// A model: no scene object, tagged through its handle.
struct ModelProbe : engine::TweenHandle {
  int value = 0;
};

// Plain pointers could alias a later object once freed: they are no ids.
static_assert(!std::is_constructible_v<TweenId, int*>);
static_assert(!std::is_constructible_v<TweenId, const double*>);
// A type derived from TweenHandle is accepted because its id tells models apart even at a reused
// address, as the next test shows.
static_assert(std::is_constructible_v<TweenId, ModelProbe*>);

TEST_F(TweensControlTest, IdsCompareByIdentity) {
  Probe a, b;
  ModelProbe x, y;
  EXPECT_EQ(TweenId(&a), TweenId(&a));
  EXPECT_FALSE(TweenId(&a) == TweenId(&b));
  // Integer width does not matter, but the kind does: the number 7 and the text "7" are different
  // keys. Text compares by content.
  EXPECT_EQ(TweenId(7), TweenId(7L));
  EXPECT_FALSE(TweenId(7) == TweenId("7"));
  EXPECT_EQ(TweenId("badge"), TweenId(std::string("badge")));
  EXPECT_EQ(TweenId(&x), TweenId(&x));
  EXPECT_FALSE(TweenId(&x) == TweenId(&y));
  EXPECT_FALSE(TweenId(&x) == TweenId(&a));
  EXPECT_TRUE(TweenId(static_cast<ModelProbe*>(nullptr)).IsEmpty());
  // A freed model's id never matches a new model built at the very same address.
  alignas(ModelProbe) unsigned char storage[sizeof(ModelProbe)];
  // Placement new puts both models at one address for certain, so the comparison below fails if
  // the id rests on the address alone.
  auto* model = new (storage) ModelProbe();
  const TweenId oldModel(model);
  model->~ModelProbe();
  auto* reborn = new (storage) ModelProbe();
  ASSERT_EQ(static_cast<void*>(model), static_cast<void*>(reborn));
  EXPECT_FALSE(oldModel == TweenId(reborn));
  EXPECT_EQ(TweenId(reborn), TweenId(reborn));
  ModelProbe copy = *reborn;  // a copy is another model
  EXPECT_FALSE(TweenId(&copy) == TweenId(reborn));
  reborn->~ModelProbe();
  EXPECT_TRUE(TweenId().IsEmpty());
  EXPECT_TRUE(TweenId(static_cast<Probe*>(nullptr)).IsEmpty());
  // A destroyed object's id never matches a new object, even at the same address.
  auto* first = new Probe();
  const TweenId old(first);
  delete first;
  // The allocator may or may not hand out the same address again; the ids must differ either way.
  auto* second = new Probe();
  EXPECT_FALSE(old == TweenId(second));
  delete second;
}

TEST_F(TweensControlTest, PauseAllThenPlayByIdMovesOnlyThose) {
  Probe view;
  float level = 0.0f, popup = 0.0f, unscaled = 0.0f;
  Lin(level, 1.0f, 1.0f);
  Lin(unscaled, 1.0f, 1.0f).SetUnscaledTime(true);
  Lin(popup, 1.0f, 1.0f).SetId(&view);
  // Shares `level` with the first tween. While paused it writes nothing, so `level` follows the
  // first one alone.
  Tween createdPaused = Lin(level, 5.0f, 1.0f);
  createdPaused.Pause();
  Step(0.25f);
  // Four tweens exist, but the one already paused is not counted.
  EXPECT_EQ(Tweens::PauseAll(), 3);  // every running one, scaled or unscaled
  Step(0.25f);
  EXPECT_EQ(Tweens::Play(&view), 1);
  Step(0.25f);
  // 0.25 from before the pause and 0.25 since; the step in between added nothing.
  EXPECT_FLOAT_EQ(popup, 0.5f);
  EXPECT_FLOAT_EQ(level, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.25f);
  // `popup` is already playing, so it is not counted.
  EXPECT_EQ(Tweens::PlayAll(), 3);  // the rest, the one made paused included
  Step(0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  EXPECT_TRUE(createdPaused.IsPlaying());
}

TEST_F(TweensControlTest, KillCompleteCountByIdOrTarget) {
  Probe item, view;
  float a = 0.0f, b = 0.0f, c = 0.0f;
  int completes = 0;
  // One tween carries the item as its target and the next as its id. By default a key matches
  // either, which gives 2; TweenMatch narrows it to one of them.
  Lin(a, 1.0f, 1.0f).SetTarget(&item).OnComplete([&] { ++completes; });
  Lin(b, 1.0f, 1.0f).SetId(&item).OnComplete([&] { ++completes; });
  Lin(c, 1.0f, 1.0f).SetId(&view).SetTarget(&view);
  Step(0.5f);
  EXPECT_EQ(Tweens::Count(&item), 2);
  EXPECT_EQ(Tweens::Count(&item, false, TweenMatch::Target), 1);
  EXPECT_TRUE(Tweens::IsTweening(&view));
  std::vector<Tween> list;
  Tweens::List(&item, list, false, TweenMatch::Id);
  ASSERT_EQ(list.size(), 1u);

  // Clear the completions, then complete: the values jump, nothing is called.
  EXPECT_EQ(Tweens::ClearOnComplete(&item), 2);
  EXPECT_EQ(Tweens::Complete(&item), 2);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(list[0].IsActive());

  // Id and target are both the view, yet the tween counts once. A kill leaves the value where it
  // was, at 0.5.
  EXPECT_EQ(Tweens::Kill(&view), 1);
  EXPECT_FLOAT_EQ(c, 0.5f);
  EXPECT_FALSE(Tweens::IsTweening(&view));
  EXPECT_EQ(Tweens::Kill(TweenId()), 0);  // the empty key matches nothing
}

TEST_F(TweensControlTest, DestroyedTargetKillsItsTweensSilently) {
  auto* target = new Probe();
  float v = 0.0f;
  bool called = false;
  Tween t =
      Lin(v, 1.0f, 1.0f).SetTarget(target).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
  Step(0.25f);
  // Unlike a kill by hand, this calls neither OnKill nor OnComplete.
  engine::Object::Destroy(target);
  Step(0.25f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(v, 0.25f);
  EXPECT_FALSE(called);
  // The tween is already gone by now, so the last step runs with the target's memory freed.
  delete target;
  Step(0.25f);
}

TEST_F(TweensControlTest, CapacityGrowsWithAWarningAndDropsNothing) {
  std::vector<std::string> warnings;
  // The console setting is global, so it is saved here and put back below; printing is off to keep
  // the expected warnings out of the test output.
  const bool printing = engine::Console::PrintEnabled();
  engine::Console::SetPrintEnabled(false);
  const int cb =
      engine::Console::AddLogCallback([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
      });
  Tweens::SetCapacity(2, 1);
  EXPECT_EQ(Tweens::TweenCapacity(), 2);
  float v[5] = {};
  for (float& x : v) Lin(x, 1.0f, 1.0f);
  Tweens::CreateSequence().AppendInterval(1.0f);
  Tweens::CreateSequence().AppendInterval(1.0f);
  // The callback captures the local `warnings`, so it is removed before the checks, where a failed
  // ASSERT would leave the function early.
  engine::Console::RemoveLogCallback(cb);
  engine::Console::SetPrintEnabled(printing);
  EXPECT_EQ(Tweens::ActiveCount(), 7);
  // The third tween raises 2 to 4 and the fifth raises 4 to 8; the second sequence raises 1 to 2.
  // That makes three warnings.
  EXPECT_EQ(Tweens::TweenCapacity(), 8);
  EXPECT_EQ(Tweens::SequenceCapacity(), 2);
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("capacity raised to 4"), std::string::npos) << warnings[0];
  Step(1.0f);
  for (float x : v) EXPECT_FLOAT_EQ(x, 1.0f);
}

}  // namespace
