#include "engine/Tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Runtime/Loop.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::TransformTweens;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;

// Notes the x it sees in its late update.
class LateWatcher : public engine::Component {
 public:
  void LateUpdate() override { seen.push_back(GetTransform()->LocalPosition().x); }
  std::vector<float> seen;
};

class TransformTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tweens::Reset();
    _hooks = std::make_unique<std::array<engine::Loop::Subscription, 2>>(Tweens::AttachToLoop(_loop));
    _go = GameObject::Create("Item");
  }
  void TearDown() override {
    Tweens::Reset();
    _hooks.reset();
  }
  // Frames of 1/32 s on the virtual clock.
  void Frames(int n) { _loop.StepFrames(n, 1.0 / 32.0); }
  engine::Transform* T() { return _go->GetTransform(); }

  engine::Loop _loop{engine::LoopClock::Virtual};
  engine::Scene _scene;
  std::unique_ptr<std::array<engine::Loop::Subscription, 2>> _hooks;
  GameObject* _go = nullptr;
};

TEST_F(TransformTweensTest, SequenceOnTheVirtualClock) {
  auto s = Tweens::CreateSequence();
  int called = 0;
  s.Append(TransformTweens::LocalMoveX(T(), 10.0f, 1.0f).SetEase(Ease::Linear))
      .Join(TransformTweens::Scale(T(), 2.0f, 0.5f).SetEase(Ease::Linear))
      .Insert(0.25f, TransformTweens::LocalMoveY(T(), 4.0f, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([&] { ++called; });
  Frames(16);  // 0.5 s
  EXPECT_NEAR(T()->LocalPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(T()->LocalScale().y, 2.0f, 1e-3f);
  EXPECT_NEAR(T()->LocalPosition().y, 2.0f, 1e-3f);
  Frames(24);  // 1.25 s
  EXPECT_NEAR(T()->LocalPosition().x, 10.0f, 1e-3f);
  EXPECT_EQ(called, 0);
  Frames(8);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TransformTweensTest, LateTweenMovesAfterTheLateUpdateOfItsFrame) {
  auto* watcher = _go->AddComponent<LateWatcher>();
  TransformTweens::LocalMoveX(T(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(engine::UpdatePhase::Late);
  Frames(2);
  ASSERT_EQ(watcher->seen.size(), 2u);
  EXPECT_FLOAT_EQ(watcher->seen[0], 0.0f);          // frame 1: not moved yet when the late update runs
  EXPECT_FLOAT_EQ(watcher->seen[1], 1.0f / 32.0f);  // the move of frame 1, seen in frame 2
  EXPECT_FLOAT_EQ(T()->LocalPosition().x, 2.0f / 32.0f);
}

TEST_F(TransformTweensTest, DestroyedTargetIsKilledMidFlight) {
  bool completed = false;
  Tween move = TransformTweens::Move(T(), {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { completed = true; });
  Tween shake = TransformTweens::ShakeScale(T(), 1.0f, 0.2f);
  auto seq = Tweens::CreateSequence();
  seq.Append(TransformTweens::LocalMoveY(T(), 3.0f, 1.0f));
  // The same tweens on an object that stays: they run on after the destroy.
  GameObject* other = GameObject::Create("Other");
  Tween otherMove = TransformTweens::Move(other->GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f);
  Tween otherShake = TransformTweens::ShakeScale(other->GetTransform(), 1.0f, 0.2f);
  Frames(4);
  engine::Object::Destroy(_go);
  Frames(2);  // 0.19 s of 1 s: none of them would have ended on its own
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(shake.IsActive());
  EXPECT_TRUE(otherMove.IsActive());
  EXPECT_TRUE(otherShake.IsActive());
  Frames(40);  // long after the destroyed object's memory is gone
  EXPECT_FALSE(completed);
}

TEST_F(TransformTweensTest, ShortcutsLandWhereTheyShould) {
  engine::Transform* t = T();
  t->SetLocalEulerAngles({0.0f, 0.0f, 350.0f});
  TransformTweens::LocalRotate(t, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
  Frames(16);
  EXPECT_NEAR(t->LocalEulerAngles().z, 0.0f, 1e-2f);  // the short way, through 0
  Frames(16);
  EXPECT_NEAR(t->LocalEulerAngles().z, 10.0f, 1e-2f);

  float peak = 0.0f;
  TransformTweens::LocalJump(t, {4.0f, 0.0f, 0.0f}, 2.0f, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
    peak = std::max(peak, T()->LocalPosition().y);
  });
  Frames(8);  // the top of the first hop
  EXPECT_NEAR(t->LocalPosition().y, 2.0f, 1e-3f);
  EXPECT_NEAR(t->LocalPosition().x, 1.0f, 1e-3f);
  Frames(24);
  EXPECT_NEAR(t->LocalPosition().x, 4.0f, 1e-4f);
  EXPECT_NEAR(t->LocalPosition().y, 0.0f, 1e-4f);

  // Linear path at an even speed: half the time is half the length.
  TransformTweens::LocalPath(t, {{4.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 0.0f}}, 1.0f).SetEase(Ease::Linear);
  Frames(8);  // the first point is where it stands, so 0.25 s is a quarter of the second leg
  EXPECT_NEAR(t->LocalPosition().x, 4.0f, 1e-3f);
  EXPECT_NEAR(t->LocalPosition().y, 1.0f, 1e-3f);
  Frames(24);
  EXPECT_NEAR(t->LocalPosition().y, 4.0f, 1e-3f);

  // A Catmull-Rom path goes through every point.
  std::vector<Vector3> pts = {{6.0f, 6.0f, 0.0f}, {8.0f, 4.0f, 0.0f}};
  bool passed = false;
  TransformTweens::LocalPath(t, pts, 1.0f, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 20)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { passed = passed || Vector3::Distance(T()->LocalPosition(), pts[0]) < 0.2f; });
  Frames(32);
  EXPECT_TRUE(passed);
  EXPECT_NEAR(t->LocalPosition().x, 8.0f, 1e-3f);

  // Shakes and punches come back to where they started.
  t->SetLocalScale({1.5f, 1.5f, 1.5f});
  bool moved = false;
  TransformTweens::ShakeScale(t, 0.5f, 0.1f, 10, 90.0f, true, engine::ShakeMode::Full).OnUpdate([&] {
    moved = moved || std::fabs(T()->LocalScale().x - 1.5f) > 0.01f;
  });
  TransformTweens::PunchRotation(t, {0.0f, 0.0f, 90.0f}, 0.5f, 2, 1.0f).SetEase(Ease::Linear);
  Frames(17);
  EXPECT_TRUE(moved);
  EXPECT_TRUE(Vector3::Approximately(t->LocalScale(), {1.5f, 1.5f, 1.5f}));
  EXPECT_NEAR(t->LocalEulerAngles().z, 10.0f, 1e-2f);
}

TEST_F(TransformTweensTest, RectShortcutsAndInactiveForDeadTransforms) {
  GameObject* ui = GameObject::CreateWithRect("Panel");
  engine::RectTransform* r = ui->GetRectTransform();
  r->SetSizeDelta({0.0f, 0.0f});
  TransformTweens::AnchorPosY(r, 30.0f, 0.5f).SetEase(Ease::Linear);
  TransformTweens::SizeDelta(r, {100.0f, 50.0f}, 0.5f).SetEase(Ease::Linear);
  Frames(8);
  EXPECT_NEAR(r->AnchoredPosition().y, 15.0f, 1e-3f);
  EXPECT_NEAR(r->SizeDelta().x, 50.0f, 1e-3f);
  EXPECT_NEAR(r->SizeDelta().y, 25.0f, 1e-3f);
  Frames(8);
  EXPECT_NEAR(r->SizeDelta().y, 50.0f, 1e-3f);
  EXPECT_FALSE(TransformTweens::Scale(nullptr, 1.0f, 1.0f).IsActive());
  engine::Object::Destroy(ui);
  EXPECT_FALSE(TransformTweens::AnchorPos(r, {0.0f, 0.0f}, 1.0f).IsActive());
}

}  // namespace
