// The self-running views of the templates: the text that types itself out,
// the zooming and hopping HUD buttons and the sliding shop decoration.
#include "Main/UI/ShowEffectWithDurationTMPView.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "Main/UI/AnimationHudView.h"
#include "Main/UI/JumpingAnimationHudView.h"
#include "Main/UI/PresentationComponents.h"
#include "Main/UI/ShopMovementView.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Text.h"

namespace {

class EffectViews : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterPresentationComponents();
    // Tweens are shared by the whole process, so they are reset before and after each test to keep
    // a running one from reaching the next.
    engine::Tweens::Reset();
    hooks = engine::Tweens::AttachToLoop(loop);
  }
  void TearDown() override { engine::Tweens::Reset(); }

  // Wraps the JSON of a root object into a whole template and instantiates it. A parse error is
  // reported and gives null, which the tests check before using the object.
  engine::GameObject* Make(const std::string& name, const std::string& root) {
    std::string error;
    auto made =
        engine::Template::Parse(name, name + ".json", "{\"template\": 1, \"root\": " + root + "}", &error);
    EXPECT_NE(made, nullptr) << error;
    return made ? made->Instantiate() : nullptr;
  }
  // Turns seconds into whole frames of 1/60 s, so 0.5 s is 30 frames. The added half rounds to the
  // nearest frame, where plain truncation could lose one to a float just below the whole number.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) loop.StepFrame(1.0 / 60.0);
  }

  engine::Scene scene{"Scene"};
  engine::Loop loop{engine::LoopClock::Virtual};
  // Declared after the loop, so the subscriptions are destroyed before the loop they belong to.
  std::array<engine::Loop::Subscription, 2> hooks;
};

TEST_F(EffectViews, ATextTypesItselfOutInItsTimeAndStopShowsItAllAtOnce) {
  engine::GameObject* object = Make("Hint", R"({"name": "Hint", "rect": {"size": [400, 80]}, "components": [
      {"type": "Text", "text": "", "fontSize": 30},
      {"type": "ShowEffectWithDurationTMPView", "_tmpText": "@.#Text", "_text": null, "_duration": 2}]})");
  ASSERT_NE(object, nullptr);
  auto* view = object->GetComponent<game::ShowEffectWithDurationTMPView>();
  auto* text = object->GetComponent<engine::Text>();
  int completes = 0;
  view->COMPLETE_ANIMATION.Add(game::Callback<>([&] { ++completes; }));
  // 20 characters over the configured 2 s make 10 a second: 5 are visible after 0.5 s and 10 after
  // 1 s, give or take one for the frame steps.
  view->SetText("Serve the soup first");  // 20 characters
  view->Play();
  Run(0.5f);
  EXPECT_NEAR(text->MaxVisibleCharacters(), 5, 1) << "10 characters a second";
  Run(0.5f);
  EXPECT_NEAR(text->MaxVisibleCharacters(), 10, 1);
  // Stopping half way reveals the whole text and reports completion immediately.
  view->Stop();
  EXPECT_EQ(text->MaxVisibleCharacters(), 20);
  EXPECT_EQ(completes, 1);
  // Runs to 2.5 s, past the natural end at 2 s, to show that the stopped animation doesn't
  // complete a second time.
  Run(1.5f);
  EXPECT_EQ(completes, 1) << "once";
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(text->MaxVisibleCharacters(), 0) << "hidden again until the next Play";
}

TEST_F(EffectViews, ButtonsStoppedMidCycleRestAtScaleOneAndTheShopDecorationSlides) {
  engine::GameObject* zoom =
      Make("Zoom", R"({"name": "Zoom", "components": [{"type": "AnimationHudView", "_container": "@Box"}],
      "children": [{"name": "Box"}]})");
  engine::GameObject* hop = Make(
      "Hop", R"({"name": "Hop", "components": [{"type": "JumpingAnimationHudView", "_container": "@Box"}],
      "children": [{"name": "Box", "transform": {"position": [0, 10, 0]}}]})");
  engine::GameObject* shop = Make(
      "Shop",
      R"({"name": "Shop", "components": [{"type": "ShopMovementView", "_movementObject": "@Deco", "_maxPositionOffset": 245}],
      "children": [{"name": "Deco"}]})");
  ASSERT_TRUE(zoom && hop && shop);
  engine::Transform* deco = shop->GetTransform()->Find("Deco");
  loop.StepFrame(1.0 / 60.0);
  // The decoration starts half of its 245 offset to the right, at 122.5. The tolerance covers the
  // distance moved in the first frame.
  EXPECT_NEAR(deco->LocalPosition().x, 122.5f, 2.0f);
  Run(1.2f);  // both buttons in the middle of their move
  engine::Transform* zoomBox = zoom->GetTransform()->Find("Box");
  engine::Transform* hopBox = hop->GetTransform()->Find("Box");
  EXPECT_GT(zoomBox->LocalScale().x, 1.0f);
  EXPECT_NE(hopBox->LocalScale().x, 1.0f);
  // Switching a button off in mid-move must restore its scale, or it would come back at whatever
  // size it had reached.
  zoom->SetActive(false);
  hop->SetActive(false);
  EXPECT_EQ(zoomBox->LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(hopBox->LocalScale(), (engine::Vector3{1, 1, 1}));
  // 1 + 72 + 105 frames have now run, about 2.97 s, so the slide is just short of its end at
  // -122.5. The six frames after this pass the 3 s mark, and the decoration is then near its start
  // again: it jumps back instead of sliding back.
  Run(1.75f);
  EXPECT_NEAR(deco->LocalPosition().x, -122.5f, 3.0f) << "to the other end in 3 s";
  Run(0.1f);
  EXPECT_GT(deco->LocalPosition().x, 100.0f) << "and back to the start";
}

}  // namespace
