/*
 * Follows a mediator through its life: Mediate builds a view from a loaded prefab under a parent,
 * InternalShow and InternalHide toggle it and call the subclass hooks, and Unmediate gives the
 * view and the prefab link back. The prefab is parsed from inline JSON and its load result is
 * completed by hand, so no resource loading takes part.
 */
#include "Main/Core/Mediator/Mediator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace presentviews {

class SampleHudView : public engine::Component, public game::IHud {
 public:
  void SetIsActive(bool isActive) override { GetGameObject()->SetActive(isActive); }
  engine::GameObject* SceneObject() const override { return GetGameObject(); }
};

}  // namespace presentviews

// The template below refers to the component by this string, so the two must match for the view to
// be created.
PD_COMPONENT(presentviews::SampleHudView, "PresentSampleHudView")

namespace {

class SampleMediator : public game::Mediator<presentviews::SampleHudView> {
 public:
  int shows = 0;
  int hides = 0;

 protected:
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
};

class PresentMediator : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto prefab = engine::Template::Parse(
        "Huds/Sample", "Huds/Sample.json",
        R"({"template": 1, "root": {"name": "Sample", "components": [{"type": "PresentSampleHudView"}]}})",
        &error);
    ASSERT_NE(prefab, nullptr) << error;
    result = std::make_shared<game::PrefabResult>(nullptr, "Huds/Sample", game::PrefabPriority::Normal);
    // The asset is set before Complete, so the result is never marked successful without one.
    result->Asset = prefab;
    result->Complete(true);
    parent = engine::GameObject::Create("Layer")->GetTransform();
  }
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Mediators"};
  std::shared_ptr<game::PrefabResult> result;
  engine::Transform* parent = nullptr;
};

TEST_F(PresentMediator, ViewTypeIsTheBareClassName) {
  SampleMediator mediator;
  // The namespace is left out of the name.
  EXPECT_EQ(mediator.ViewType(), "SampleHudView");
}

TEST_F(PresentMediator, MediateShowHideAndUnmediateWithoutHide) {
  SampleMediator mediator;
  game::Mediator<>& base = mediator;
  base.Mediate(result, parent);
  ASSERT_NE(mediator.View(), nullptr);
  EXPECT_EQ(mediator.View()->GetTransform()->Parent(), parent);
  // The mediator holds one link on the result while its view exists. Unmediate drops it, and with
  // no links left the result is released.
  EXPECT_EQ(result->LinksCount(), 1);

  base.InternalShow();
  EXPECT_TRUE(mediator.View()->SceneObject()->ActiveSelf());
  EXPECT_EQ(mediator.shows, 1);
  base.InternalHide();
  EXPECT_FALSE(mediator.View()->SceneObject()->ActiveSelf());
  EXPECT_EQ(mediator.hides, 1);
  // Makes the view active again, so the inactive copy at the end is the work of Unmediate and not
  // of the earlier hide.
  base.InternalShow();

  // Saved now because View() is null after Unmediate, while the object itself is still to be
  // checked.
  engine::GameObject* copy = mediator.View()->SceneObject();
  base.Unmediate();
  EXPECT_EQ(mediator.hides, 1);  // owners hide first; Unmediate does not
  EXPECT_EQ(mediator.View(), nullptr);
  EXPECT_FALSE(result->HasLink());
  EXPECT_TRUE(result->HasReleased());
  EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(PresentMediator, ViewDestroyedWithItsParentReadsNull) {
  SampleMediator mediator;
  mediator.Mediate(result, parent);
  engine::Object::Destroy(parent->GetGameObject());
  // Destroying the parent takes the view along, and View() reads null at once, with no flush in
  // between.
  EXPECT_EQ(mediator.View(), nullptr);
  mediator.InternalShow();
  mediator.Unmediate();
  // Show still runs when the view is gone, so an override must check View() before using it.
  // Unmediate has to cope with the lost view as well.
  EXPECT_EQ(mediator.shows, 1);
}

}  // namespace
