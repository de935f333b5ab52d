/*
 * Checks how the graphics memory of a device, compared with the configured GPUSizeLimit, decides
 * between low and full performance, and what that decision does to views and effects. The fixture
 * loads the offline config and reads the limit from it, so the test cases follow the configured
 * value. Each test sets the memory on the global engine::Device before Initialize, because the
 * decision is taken there and then kept. The Process calls then run on popup trees from MakeView
 * and on small stubs that record a flag. Device, texture, path, console and log state is shared by
 * the whole process, so the fixture sets it up and puts it back around each test.
 */
#include "Main/Managers/PerformanceManager/PerformanceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogLib/Log.h"
#include "LogLib/LoggerExtension.h"
#include "Main/Config/ConfigRanges.h"
#include "Main/Config/ConfigTestLog.h"
#include "Main/Config/GameConfig.h"
#include "Main/Core/Channel.h"
#include "Main/Managers/PerformanceManager/IShowEffects.h"
#include "Main/Managers/PerformanceManager/IShowParticles.h"
#include "Main/Managers/PerformanceManager/IWaterWaveAnimator.h"
#include "engine/Core/Console.h"
#include "engine/Core/Paths.h"
#include "engine/Device/Device.h"
#include "engine/Net/NetTestSupport.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Render/TextureQuality.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Skeleton/SkeletonGraphic.h"

namespace performancemanagertest {

using game::PerformanceManager;

class TestView : public engine::Component {};
// AddComponent needs the Component base; the interface alone marks the object as a water wave,
// since nothing has to be implemented for it.
class TestWave : public engine::Component, public game::IWaterWaveAnimator {};

class TestFlyEffect : public game::IShowParticles {
 public:
  bool IsShowParticles() const override { return _show; }
  void SetIsShowParticles(bool show) override { _show = show; }

 private:
  // Starts on, so a false seen on a low device can only come from the manager.
  bool _show = true;
};

class TestRewardView : public game::IShowEffects {
 public:
  bool IsShowEffects() const override { return _show; }
  void SetIsShowEffects(bool show) override { _show = show; }

 private:
  bool _show = true;
};

class PerformanceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::Log::ResetForTests();
    engine::Console::SetPrintEnabled(false);
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    engine::Device::Reset();
    engine::TextureQuality::SetMipmapLimit(0);
    // A fatal failure here leaves SetUp at once, and gtest then skips the test body but still runs
    // TearDown, so no test works on a half-loaded config.
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(_config.LoadOffline(part));
    _limit = static_cast<int>(_config.GetValue(game::GameParam::GPUSizeLimit));
  }
  void TearDown() override {
    game::Log::ResetForTests();
    engine::TextureQuality::SetMipmapLimit(0);
    engine::Device::Reset();
    engine::Paths::Reset();
    engine::Console::SetPrintEnabled(true);
  }

  // A popup view with a skeletal graphic, a particle system and a water wave
  // each under an inactive branch too.
  struct View {
    TestView* view = nullptr;
    std::vector<engine::SkeletonGraphic*> graphics;
    std::vector<engine::ParticleSystem*> particles;
    std::vector<TestWave*> waves;
  };
  // Each vector gets two entries, first the one under the root, then the one under Hidden. A
  // Process call passes the tests only if it also reaches objects in the inactive branch. The
  // pointers are plain ones that nothing here deletes.
  View MakeView() {
    View v;
    auto* root = engine::GameObject::CreateWithRect("Popup");
    v.view = root->AddComponent<TestView>();
    auto* hidden = engine::GameObject::CreateWithRect("Hidden", root->GetTransform());
    // Only Hidden itself is switched off. The objects below it keep their own ActiveSelf true, so
    // a later false shows that the manager reached that very object.
    hidden->SetActive(false);
    for (engine::GameObject* parent : {root, hidden}) {
      auto* chef = engine::GameObject::CreateWithRect("Chef", parent->GetTransform());
      v.graphics.push_back(chef->AddComponent<engine::SkeletonGraphic>());
      auto* confetti = engine::GameObject::Create("Confetti", parent->GetTransform());
      v.particles.push_back(confetti->AddComponent<engine::ParticleSystem>());
      auto* water = engine::GameObject::Create("Water", parent->GetTransform());
      v.waves.push_back(water->AddComponent<TestWave>());
    }
    return v;
  }

  game::GameConfig _config;
  // The highest memory size that still counts as low, read from the config in SetUp.
  int _limit = 0;
  engine::Scene _scene{"PerformanceTest"};
};

TEST_F(PerformanceManagerTest, LowWhenGraphicsMemoryIsAtMostTheLimit) {
  // With a limit of 0, the case one below it would be a negative memory size.
  ASSERT_GT(_limit, 0);
  struct Case {
    int memory;
    bool low;
  };
  // The limit itself belongs to the low side: if it were 2000, then 2000 and 1999 would be low and
  // 2001 full.
  const Case cases[] = {{_limit, true}, {_limit - 1, true}, {_limit + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memory);
    // SetUp runs once for all three cases, so the log and the mipmap limit are reset again for
    // each.
    game::Log::ResetForTests();
    game::LoggerExtension::Init<game::Channel>(game::LoggerDebugType::EngineConsole);
    pdtest::ConsoleCapture console;
    engine::TextureQuality::SetMipmapLimit(0);
    engine::Device::SetGraphicsMemorySize(c.memory);
    PerformanceManager manager;
    std::vector<bool> raised;
    // Subscribed before Initialize because the event is raised inside that call. Collecting the
    // values in a list checks their number as well as the result.
    manager.INITIALIZED.Add(
        game::Callback<bool>::Keyed(this, "init", [&](bool low) { raised.push_back(low); }));
    manager.Initialize(&_config);
    EXPECT_EQ(manager.IsLowPerformance(), c.low);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(raised, std::vector<bool>{c.low});
    EXPECT_EQ(engine::TextureQuality::MipmapLimit(), c.low ? 1 : 0) << "textures at half size when low";
    EXPECT_NE(console.All().find("[Core]</b>: GPU " + std::to_string(c.memory) + "\n"), std::string::npos)
        << console.All();
    // Moves the memory to the other side of the limit, so a second decision would give the
    // opposite answer and a second event.
    engine::Device::SetGraphicsMemorySize(c.low ? c.memory + 100000 : 1);
    manager.Initialize(&_config);
    EXPECT_EQ(manager.IsLowPerformance(), c.low) << "decided once";
    EXPECT_EQ(raised.size(), 1u);
  }
}

TEST_F(PerformanceManagerTest, StrippersSwitchOffDecorationOnALowDevice) {
  engine::Device::SetGraphicsMemorySize(_limit);
  PerformanceManager manager;
  manager.Initialize(&_config);
  ASSERT_TRUE(manager.IsLowPerformance());

  // Every call gets a fresh view, since what one call switches off would stay off and blur the
  // next check. Level start disables only the graphic component, while the cover screen
  // deactivates its whole GameObject.
  View start = MakeView();
  manager.ProcessLevelStart(*start.view);
  for (auto* graphic : start.graphics) EXPECT_FALSE(graphic->Enabled());
  for (auto* particles : start.particles) EXPECT_TRUE(particles->GetGameObject()->ActiveSelf());

  View win = MakeView();
  manager.ProcessLevelWin(*win.view);
  for (auto* particles : win.particles) EXPECT_FALSE(particles->GetGameObject()->ActiveSelf());
  for (auto* graphic : win.graphics) EXPECT_TRUE(graphic->Enabled());

  View cover = MakeView();
  manager.ProcessCoverScreen(*cover.view);
  for (auto* graphic : cover.graphics) EXPECT_FALSE(graphic->GetGameObject()->ActiveSelf());

  View map = MakeView();
  manager.ProcessMap(*map.view);
  for (auto* wave : map.waves) EXPECT_FALSE(wave->GetGameObject()->ActiveSelf());
  for (auto* graphic : map.graphics) EXPECT_TRUE(graphic->GetGameObject()->ActiveSelf());

  TestFlyEffect effect;
  manager.ProcessFlyEffect(effect);
  EXPECT_FALSE(effect.IsShowParticles());
  TestRewardView reward;
  manager.ProcessCollectReward(reward);
  EXPECT_FALSE(reward.IsShowEffects());
}

TEST_F(PerformanceManagerTest, StrippersLeaveAFullDeviceAlone) {
  engine::Device::SetGraphicsMemorySize(_limit + 1);
  PerformanceManager manager;
  manager.Initialize(&_config);
  ASSERT_FALSE(manager.IsLowPerformance());
  // One view can go through all four calls here, because none of them may change it.
  View view = MakeView();
  manager.ProcessLevelStart(*view.view);
  manager.ProcessLevelWin(*view.view);
  manager.ProcessCoverScreen(*view.view);
  manager.ProcessGlobalMap(*view.view);
  for (auto* graphic : view.graphics)
    EXPECT_TRUE(graphic->Enabled() && graphic->GetGameObject()->ActiveSelf());
  for (auto* particles : view.particles) EXPECT_TRUE(particles->GetGameObject()->ActiveSelf());
  for (auto* wave : view.waves) EXPECT_TRUE(wave->GetGameObject()->ActiveSelf());
  TestFlyEffect effect;
  // Starts off, so the true below proves that the manager writes the flag on a full device too,
  // not only when it switches particles off.
  effect.SetIsShowParticles(false);
  manager.ProcessFlyEffect(effect);
  EXPECT_TRUE(effect.IsShowParticles()) << "always set";
  TestRewardView reward;
  manager.ProcessCollectReward(reward);
  EXPECT_TRUE(reward.IsShowEffects());
}

TEST_F(PerformanceManagerTest, MissingLimitCountsAsFullPerformance) {
  game::GameConfig empty;
  // A size of 1 is low against any positive limit, so the full result can only come from the limit
  // being absent.
  engine::Device::SetGraphicsMemorySize(1);
  PerformanceManager manager;
  manager.Initialize(&empty);
  EXPECT_FALSE(manager.IsLowPerformance());
  EXPECT_EQ(engine::TextureQuality::MipmapLimit(), 0);
}

}  // namespace performancemanagertest
