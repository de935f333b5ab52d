// Headless pictures of the effects as a player sees them: the combo banner,
// the reward chest, booster icons at their seats and a goal icon on its way,
// then the world's particle bursts and the coin drop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/EffectTestSupport.h"
#include "Main/Managers/EffectManager/Effects/ChestAfterEffect.h"
#include "Main/Managers/EffectManager/Effects/CookEndEffect.h"
#include "Main/Managers/EffectManager/Effects/GetRewardChestAction.h"
#include "Main/Managers/EffectManager/Effects/ShopUpgradeEffect.h"
#include "Main/Managers/EffectManager/Effects/SmokeEffect.h"
#include "Main/Managers/EffectManager/Effects/SunClickEffect.h"
#include "Main/Managers/EffectManager/Effects/TapEffect.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/Support/FramePixels.h"
#include "engine/Core/Random.h"
#include "engine/Render/RenderSystem.h"

namespace {

using engine::Vector3;

// Draws the scene without a window and compares the mean brightness of patches with an empty
// patch. The checks thus ask whether something is lit at the expected place, not for exact pixels.
// The sample points fit about 72 pixels per world unit around the middle of the 1280 x 720 frame:
// x = 3 gives 640 + 3 * 72 = 856.
class EffectsShot : public effecttest::EffectScene {
 protected:
  void SetUp() override {
    EffectScene::SetUp();
    // The bursts scatter their particles from the engine's generator: a fixed
    // seed keeps every run's picture the same.
    engine::Random::InitState(1);
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    // Attached to the loop, the renderer draws as the tests step their frames. It has to come
    // after the base set-up, which prepares the scene.
    renderer->Attach(loop);
  }
  void TearDown() override {
    // The renderer goes first, while the loop and the scene it is attached to still stand.
    renderer.reset();
    EffectScene::TearDown();
  }
  void Save(const char* name) {
    ASSERT_TRUE(renderer->SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../" + name));
  }
  // Reads the renderer's current frame, so a test has to step frames before it samples.
  int Brightness(int x, int y, int half) const {
    return pdtest::MeanBrightness(renderer->Frame(), x, y, half);
  }

  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(EffectsShot, TheComboBannerTheChestTheBoosterIconsAndAGoalIcon) {
  // The seats differ only in height: 2.5, 1.3 and 0.1 for i = 0, 1 and 2. The third is almost at
  // mid-height, which is why its check below samples y = 360 of 720.
  for (int i = 0; i < 3; ++i)
    effects->FireBoosterFlyEffect(game::BoosterType::BurnProofer, {{0, -2, 0}, {-7, 2.5f - 1.2f * i, 0}},
                                  0.5f, 0.1f * i);
  effects->FireMainGoalEffect({{0, -3, 0}, {4, 0, 0}, {7, 4, 0}}, game::MainGoalType::Dishes, false,
                              game::MoveType::Default);
  effects->FireComboFlyEffect({-2.5f, -1, 0}, game::Arguments(4, 150, std::shared_ptr<game::AsyncSprite>()));
  auto chest = std::make_shared<game::GetRewardChestAction>(input.get());
  actions->AddAction(chest);
  // The chest's view exists as soon as the action is added, without a frame, so it can be moved
  // here. At x = 3 it stands clear of the combo banner at x = -2.5.
  FirstActive("GetRewardChestEffect")->GetTransform()->SetPosition({3, -1, 0});
  // At 0.9 s the chest is still whole; its burst comes only after about 1.6 s.
  RunUntil(Now(), 0.9f);
  Save("effects_combo_chest_boosters.png");
  // A patch low in the middle, away from the places the effects were sent to, serves as the
  // baseline for the comparisons.
  const int background = Brightness(640, 640, 40);
  EXPECT_GT(Brightness(460, 400, 40), background + 20) << "the combo banner left of the middle";
  EXPECT_GT(Brightness(856, 370, 40), background + 20) << "the chest right of the middle";
  EXPECT_GT(Brightness(138, 360, 10), background + 20) << "the third booster icon at its seat";
}

TEST_F(EffectsShot, TheWorldsBurstsAndTheCoinDrop) {
  // The six bursts stand in a row three units apart, from x = -8 to x = 7, so that a patch sampled
  // on one is not lit by its neighbour's centre.
  effects->ShowEffect<game::TapEffect>({{-8, 1.5f, 0}});
  effects->ShowEffect<game::SmokeEffect>({{-5, 1.5f, 0}});
  effects->ShowEffect<game::SunClickEffect>({{-2, 1.5f, 0}});
  effects->ShowEffect<game::CookEndEffect>({{1, 1.5f, 0}});
  effects->ShowEffect<game::ShopUpgradeEffect>({{4, 1.5f, 0}});
  effects->ShowEffect<game::ChestAfterEffect>({{7, 1.5f, 0}});
  effects->FireCoinsDropOnOrder({{0, -1.5f, 0}});
  // A quarter of a second is short enough that even the tap effect, which lasts about 0.5 s, is
  // still running for the picture.
  RunUntil(Now(), 0.25f);
  Save("effects_world_bursts.png");
  const int background = Brightness(640, 640, 40);
  EXPECT_GT(Brightness(1150, 245, 40), background + 10) << "the chest's burst at the right of the row";
  EXPECT_GT(Brightness(282, 240, 20), background + 20) << "the smoke";
  EXPECT_GT(Brightness(648, 440, 15), background + 20) << "the coins dropping below the row";
  // Six bursts and the coin drop are all still counted, so none of them ended early or failed to
  // start.
  EXPECT_EQ(effects->EffectsCount(), 7);
}

}  // namespace
