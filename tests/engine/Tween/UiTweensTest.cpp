/*
 * Runs tweens on a canvas group and an image and checks that they write alpha and colour back to
 * the components, with time stepped by hand.
 */
#include "engine/Tween/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;

class UiTweensTest : public ::testing::Test {
 protected:
  void SetUp() override { Tweens::Reset(); }
  void TearDown() override { Tweens::Reset(); }
  static void Step(float dt) { Tweens::Update(engine::UpdatePhase::Normal, dt, dt); }
  engine::Scene _scene;
};

TEST_F(UiTweensTest, FadesColoursAndFills) {
  engine::GameObject* go = engine::GameObject::CreateWithRect("Card");
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* image = go->AddComponent<engine::Image>();
  group->SetAlpha(0.0f);
  image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  UiTweens::Fade(group, 1.0f, 0.5f).SetEase(Ease::Linear);
  UiTweens::ColorTo(image, {1.0f, 0.0f, 0.0f, 1.0f}, 0.5f).SetEase(Ease::Linear);
  // Starts at 0.25 s and ends at 0.75 s, so it is still running when the other two finish.
  UiTweens::FillAmount(image, 0.5f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
  // Half of 0.5 s: green has fallen from 1 to 0.5 while both alphas have risen from 0 to 0.5.
  Step(0.25f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(image->GetColor().g, 0.5f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
  EXPECT_FLOAT_EQ(image->GetColor().g, 0.0f);
  // The cast picks the overload for graphics, which fades the alpha of the image's colour and not
  // the group.
  UiTweens::Fade(static_cast<engine::Graphic*>(image), 0.0f, 0.5f).SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
  EXPECT_FALSE(UiTweens::Fade(static_cast<engine::CanvasGroup*>(nullptr), 1.0f, 1.0f).IsActive());
}

}  // namespace
