// A headless picture of the UI chef template and the three main goal icons,
// which come out of the shipped goal-icon bundle (build/<dir>/present_chef_goals.png).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/PrefabManager/PresentationFixture.h"
#include "Main/Support/FramePixels.h"
#include "Main/Support/ScreenCanvas.h"
#include "Main/UI/PresentationComponents.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/RectTransform.h"
#include "engine/UI/Image.h"

namespace {

// Adds a renderer to the prefab fixture. It has no window, and it draws as the fixture's loop
// runs.
class PresentChefScreenshot : public presenttest::PresentationFixture {
 protected:
  void SetUp() override {
    // The size is fixed before anything else is set up, because the pixel rectangles checked in
    // the test hold only for a 640 by 360 picture.
    engine::Screen::SetResolution(640, 360, false);
    PresentationFixture::SetUp();
    game::RegisterPresentationComponents();
    Apply();
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(loop);
  }
  void TearDown() override {
    // The renderer is attached to the base fixture's loop, so it goes before the base is torn
    // down.
    renderer.reset();
    PresentationFixture::TearDown();
    engine::Screen::Reset();
  }
  int Drawn(int left, int top, int right, int bottom) const {
    return pdtest::CountDrawn(renderer->Frame(), left, top, right, bottom);
  }
  std::unique_ptr<engine::RenderSystem> renderer;
};

TEST_F(PresentChefScreenshot, TheUIChefAndTheBundledGoalIconsAreDrawn) {
  engine::Transform* screen = pdtest::CreateScreenCanvas();

  auto chef = prefabs->Get("Chef/ChefUI", true, game::PrefabPriority::Normal);
  // The chef is asked for with true as the second argument and must be ready at once; the icons
  // pass false and are waited for.
  ASSERT_TRUE(chef->IsCompleted);
  engine::GameObject* chefCopy = chef->Instantiate(screen);
  ASSERT_NE(chefCopy, nullptr);
  // From the screen's centre (320, 180) this puts the chef at x = 140, the middle of the columns
  // 80 to 200 counted below.
  chefCopy->GetRectTransform()->SetAnchoredPosition({-180, -120});

  std::vector<std::shared_ptr<game::PrefabResult>> icons;
  const char* names[] = {"Sprites/MainGoal_Coins", "Sprites/MainGoal_Dishes", "Sprites/MainGoal_Likes"};
  for (const char* name : names)
    icons.push_back(prefabs->Get(name, false, game::PrefabPriority::BelowNormal));
  // Waits on the last icon only, for at most 30 frames; the loop below then asserts that each one
  // completed.
  for (int frame = 0; frame < 30 && icons.back()->IsLoading; ++frame) Frame();
  for (size_t i = 0; i < icons.size(); ++i) {
    ASSERT_TRUE(icons[i]->IsCompleted) << names[i];
    icons[i]->RetainAsset();
    auto* go = engine::GameObject::CreateWithRect(names[i], screen);
    go->GetRectTransform()->SetSizeDelta({96, 96});
    go->GetRectTransform()->SetAnchoredPosition({40.0f + 110.0f * static_cast<float>(i), 40});
    go->AddComponent<engine::Image>()->SetSprite(std::dynamic_pointer_cast<engine::Sprite>(icons[i]->Asset));
  }
  // The images were added after the last frame, so one more is needed before they are in the
  // picture.
  Frame();
  const std::string shot = std::string(PD_TEST_DATA_DIR) + "/../present_chef_goals.png";
  ASSERT_TRUE(renderer->SaveScreenshot(shot));
  EXPECT_GT(Drawn(80, 170, 200, 300), 2000) << "the chef";
  // The first icon is centred at x = 320 + 40 = 360 and is 96 wide, so its left edge is 312; rows
  // 92 to 188 are the icons' full height.
  EXPECT_GT(Drawn(312, 92, 568, 188), 10000) << "the goal icons";
  EXPECT_TRUE(Logged("Loaded bundle goalicons_standalonewindows"));
}

}  // namespace
