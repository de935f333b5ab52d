// The CPU particle system: bursts and rates over a cycle, playing while
// particles live after stop-emitting, clear, start delay read-outs, looping,
// children, simulation spaces and the renderer's quads.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Particles/ParticleSystem.h"
#include "engine/Particles/ParticleSystemRenderer.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace {

// Each test starts with a stopped system that is set to run once for one second, with a single
// burst of 10 motionless particles living half a second. The loop uses a virtual clock, so frames
// take no real waiting and the counts are exact.
class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    loop = std::make_unique<engine::Loop>(engine::LoopClock::Virtual);
    scene = std::make_unique<engine::Scene>("Particles");
    go = engine::GameObject::Create("Burst");
    ps = go->AddComponent<engine::ParticleSystem>();
    ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);  // played on awake
    auto& main = ps->Main();
    main.duration = 1.0f;
    main.loop = false;
    main.startLifetime = 0.5f;
    main.startSpeed = 0.0f;
    ps->Emission().rateOverTime = 0.0f;
    ps->Emission().bursts.push_back({0.0f, 10.0f});
  }
  // Steps n frames of 0.1 seconds each, so Frames(5) is half a second of simulated time.
  void Frames(int n) { loop->StepFrames(n, 0.1); }

  std::unique_ptr<engine::Loop> loop;
  std::unique_ptr<engine::Scene> scene;
  engine::GameObject* go = nullptr;
  engine::ParticleSystem* ps = nullptr;
};

TEST_F(Particles, AfterStopEmittingItPlaysWhileParticlesLiveAndNotAfter) {
  ps->Play();
  Frames(1);
  EXPECT_EQ(ps->ParticleCount(), 10);
  ps->Stop(true, engine::ParticleStopBehavior::StopEmitting);
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_TRUE(ps->IsPlaying());
  Frames(3);  // 0.3 s of their 0.5 s
  EXPECT_TRUE(ps->IsPlaying());
  // Now 0.6 seconds after the stop, past the 0.5-second lifetime, so the last particle is gone and
  // playing ends with it.
  Frames(3);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  EXPECT_TRUE(ps->IsStopped());
}

TEST_F(Particles, ClearRemovesTheParticlesAtOnce) {
  ps->Play();
  Frames(1);
  ps->Stop(true, engine::ParticleStopBehavior::StopEmitting);
  // Emission has already stopped, so removing the particles leaves nothing to play.
  ps->Clear();
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
  ps->Play();
  Frames(1);
  ps->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, ARunOnceSystemEndsAfterItsDurationAndStartDelay) {
  // The delay is a range here, and the read-out takes its upper end: 1.5 + 0.5 = 2.0.
  ps->Main().startDelay = engine::MinMaxValue(0.0f, 0.5f);
  ps->Main().duration = 1.5f;
  EXPECT_FLOAT_EQ(ps->Duration() + ps->StartDelayMax(), 2.0f);
  // A fixed delay makes the timeline exact: emission runs from 0.3 to 1.8 seconds.
  ps->Main().startDelay = 0.3f;
  ps->Emission().rateOverTime = 10.0f;
  ps->Play();
  Frames(2);
  EXPECT_EQ(ps->ParticleCount(), 0);  // still waiting
  Frames(2);
  EXPECT_GT(ps->ParticleCount(), 0);
  Frames(15);  // 1.9 s: the delay and the duration are over
  EXPECT_FALSE(ps->IsEmitting());
  // At 2.5 seconds even a particle born at 1.8 has outlived its 0.5 seconds.
  Frames(6);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(Particles, RatesAndBurstsRepeatEachLoop) {
  ps->Main().loop = true;
  // Longer than the test runs, so no particle dies and the count is the total emitted.
  ps->Main().startLifetime = 10.0f;
  ps->Emission().rateOverTime = 5.0f;
  ps->Play();
  Frames(5);  // half a cycle: 10 from the burst, 2.5 from the rate
  // Each frame adds only half a particle, so the fraction has to be carried from frame to frame;
  // the count shows the whole ones, 2 of 2.5 here and 7 of 7.5 below.
  EXPECT_EQ(ps->ParticleCount(), 10 + 2);
  Frames(10);  // 1.5 s: the second cycle's burst, 7.5 from the rate
  EXPECT_EQ(ps->ParticleCount(), 20 + 7);
  EXPECT_TRUE(ps->IsEmitting());
}

TEST_F(Particles, PlayAndStopReachChildrenUnlessToldNot) {
  auto* child =
      engine::GameObject::Create("Child", go->GetTransform())->AddComponent<engine::ParticleSystem>();
  // The child also starts playing when it is created, so it is stopped on its own first.
  child->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
  ps->Play(false);
  EXPECT_FALSE(child->IsEmitting());
  ps->Play();
  EXPECT_TRUE(child->IsEmitting());
  ps->Stop(false);
  EXPECT_TRUE(child->IsEmitting());
  // The parent is already stopped, but the call must still reach the child.
  ps->Stop();
  EXPECT_FALSE(child->IsEmitting());
}

TEST_F(Particles, LocalParticlesFollowTheSystemWorldOnesStay) {
  ps->Main().startSpeed = 0.0f;
  ps->Main().startLifetime = 5.0f;
  // Without a shape the particles are born at the system's own position, so the centre of the
  // bounds shows where they are.
  ps->Shape().enabled = false;
  ps->Play();
  Frames(1);
  auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
  go->GetTransform()->SetPosition({4, 0, 0});
  EXPECT_NEAR(renderer->Bounds().Center().x, 4.0f, 1e-4f);
  ps->Clear();
  // Changed only after the local particles are cleared, so the new burst is born in world space
  // with the system at x = 4. Moving the system to -4 must then leave the bounds at 4.
  ps->Main().simulationSpace = engine::ParticleSimulationSpace::World;
  ps->Stop();
  ps->Play();
  Frames(1);
  go->GetTransform()->SetPosition({-4, 0, 0});
  EXPECT_NEAR(renderer->Bounds().Center().x, 4.0f, 1e-4f);
  // Each particle is drawn as a quad of four vertices.
  EXPECT_EQ(renderer->BuildMesh().CurrentVertCount(), 4 * ps->ParticleCount());
}

TEST_F(Particles, GravityColourAndSizeOverLifetime) {
  ps->Main().gravityModifier = 1.0f;
  ps->Main().startLifetime = 1.0f;
  ps->Shape().enabled = false;
  ps->SizeOverLifetime().enabled = true;
  ps->SizeOverLifetime().size = engine::ValueCurve::Linear(1.0f, 0.0f);
  ps->ColorOverLifetime().enabled = true;
  ps->ColorOverLifetime().color.keys = {{0.0f, engine::Color::White()}, {1.0f, engine::Color(1, 1, 1, 0)}};
  ps->Play();
  Frames(1);  // born this frame
  // Half of the one-second lifetime in a single step: size going from 1 to 0 and alpha from 1 to 0
  // are both at 0.5, while gravity has pulled the particle below its start.
  ps->Advance(0.5f);
  ASSERT_GT(ps->ParticleCount(), 0);
  const engine::Particle& p = ps->Particles().front();
  EXPECT_LT(p.position.y, 0.0f);
  EXPECT_NEAR(p.size, 0.5f, 1e-4f);
  EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
}

TEST_F(Particles, TheRendererDrawsItsParticles) {
  engine::Screen::SetResolution(320, 180, false);
  engine::RenderSystem renderer(nullptr);
  // Attaching to the loop makes the stepped frames draw, so Frames must come after it.
  renderer.Attach(*loop);
  auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
  cam->GetTransform()->SetPosition({0, 0, -10});
  cam->SetMain(true);
  cam->SetBackgroundColor(engine::Color::Black());
  go->AddComponent<engine::ParticleSystemRenderer>();
  ps->Main().startSize = 3.0f;
  ps->Main().startLifetime = 5.0f;
  ps->Shape().enabled = false;
  ps->Main().startColor = engine::Color::Red();
  ps->Play();
  Frames(2);
  // The middle pixel of the 320 by 180 picture. The camera looks straight at the particles over a
  // black background, so red here can only come from them.
  engine::Rgba8 centre = renderer.Frame().Get(160, 90);
  EXPECT_GT(centre.r, 150);
  EXPECT_LT(centre.g, 60);
  // The resolution is global and would otherwise carry over into later tests.
  engine::Screen::Reset();
}

}  // namespace
