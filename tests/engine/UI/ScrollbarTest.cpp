/*
 * Checks a scrollbar's value rules and the way value, size and direction become the anchors of its
 * handle. A value is clamped to 0..1 and then snapped when there are at least two steps; listeners
 * hear of it only if the stored result changes. The handle shows that state purely through its
 * anchors, so the cases read anchors and need no frame or layout pass. Recorded events let them
 * tell a silent change from a reported one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Scrollbar.h"

namespace {

using engine::Scrollbar;
using engine::SliderDirection;

class UiScrollbar : public ::testing::Test {
 protected:
  // The handle sits in a sliding area below the bar, so its anchors are fractions of that area.
  // The listener is added last and records only what happens afterwards.
  void SetUp() override {
    auto* go = engine::GameObject::CreateWithRect("Scrollbar");
    go->GetRectTransform()->SetSizeDelta({20, 300});
    auto* area = engine::GameObject::CreateWithRect("Sliding Area", go->GetTransform());
    handle = engine::GameObject::CreateWithRect("Handle", area->GetTransform())->GetRectTransform();
    bar = go->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    bar->OnValueChanged().AddListener([this](float v) { events.push_back(v); });
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"UiScrollbar"};
  Scrollbar* bar = nullptr;
  engine::RectTransform* handle = nullptr;
  std::vector<float> events;
};

TEST_F(UiScrollbar, ValueClampsAndSnapsToSteps) {
  struct Case {
    int steps;
    float set, expected;
  };
  const Case cases[] = {
      {0, 0.37f, 0.37f}, {0, 1.4f, 1.0f},   {0, -0.2f, 0.0f},  {1, 0.37f, 0.37f},  // one step: no snapping
      {2, 0.4f, 0.0f},   {2, 0.6f, 1.0f},   {5, 0.37f, 0.25f}, {5, 0.38f, 0.5f},
      {5, 0.9f, 1.0f},   {11, 0.33f, 0.3f},
  };
  for (const Case& c : cases) {
    // Snapping is switched off first, so that 0.5 is stored as it is and the rows share one
    // starting value.
    bar->SetNumberOfSteps(0);
    bar->SetValueWithoutNotify(0.5f);
    bar->SetNumberOfSteps(c.steps);
    // N steps give N - 1 intervals. With 5 steps, 0.37 * 4 = 1.48 rounds to 1 and gives 0.25,
    // while 0.38 * 4 = 1.52 rounds to 2 and gives 0.5.
    bar->SetValue(c.set);
    EXPECT_NEAR(bar->Value(), c.expected, 1e-5) << c.steps << " steps, set " << c.set;
  }
}

TEST_F(UiScrollbar, ChangingTheStepsResnapsTheValueAndReportsIt) {
  bar->SetValue(0.3f);
  events.clear();
  // Three steps allow 0, 0.5 and 1. The stored 0.3 is nearest to 0.5, so changing the steps alone
  // moves the value and raises one event.
  bar->SetNumberOfSteps(3);
  EXPECT_NEAR(bar->Value(), 0.5f, 1e-6);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events[0], 0.5f, 1e-6);
  bar->SetValue(0.55f);  // snaps to the same step: no event
  bar->SetValueWithoutNotify(1.0f);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(bar->Value(), 1.0f);
}

TEST_F(UiScrollbar, HandleSpansItsSizeAlongTheDirection) {
  struct Case {
    SliderDirection direction;
    float value, size;
    int axis;
    float start;
  };
  const Case cases[] = {
      {SliderDirection::LeftToRight, 0.0f, 0.2f, 0, 0.0f},
      {SliderDirection::LeftToRight, 1.0f, 0.2f, 0, 0.8f},
      {SliderDirection::LeftToRight, 0.5f, 0.5f, 0, 0.25f},
      {SliderDirection::RightToLeft, 0.0f, 0.2f, 0, 0.8f},
      {SliderDirection::RightToLeft, 1.0f, 0.2f, 0, 0.0f},
      {SliderDirection::BottomToTop, 0.25f, 0.2f, 1, 0.2f},
      {SliderDirection::TopToBottom, 0.0f, 0.3f, 1, 0.7f},
      {SliderDirection::TopToBottom, 1.0f, 1.0f, 1, 0.0f},
  };
  for (const Case& c : cases) {
    // A full-rect handle is restored before each row; otherwise a change of axis would inherit
    // anchors from the row before.
    handle->SetAnchorMin({0, 0});
    handle->SetAnchorMax({1, 1});
    bar->SetDirection(c.direction);
    bar->SetSize(c.size);
    bar->SetValueWithoutNotify(c.value);
    float lo = c.axis == 0 ? handle->AnchorMin().x : handle->AnchorMin().y;
    float hi = c.axis == 0 ? handle->AnchorMax().x : handle->AnchorMax().y;
    float acrossLo = c.axis == 0 ? handle->AnchorMin().y : handle->AnchorMin().x;
    float acrossHi = c.axis == 0 ? handle->AnchorMax().y : handle->AnchorMax().x;
    // The handle can travel 1 - size, so it starts at value * (1 - size): 0.25 * 0.8 = 0.2.
    // Reversed directions use 1 - value instead: top to bottom at value 0 and size 0.3 starts at
    // 0.7.
    EXPECT_NEAR(lo, c.start, 1e-5) << static_cast<int>(c.direction) << " v" << c.value;
    EXPECT_NEAR(hi, c.start + c.size, 1e-5) << static_cast<int>(c.direction) << " v" << c.value;
    // The bar must leave the other axis stretched over the full area.
    EXPECT_EQ(acrossLo, 0.0f);
    EXPECT_EQ(acrossHi, 1.0f);
  }
}

TEST_F(UiScrollbar, SizeIsClampedToTheUnitRange) {
  bar->SetSize(1.7f);
  EXPECT_EQ(bar->Size(), 1.0f);
  bar->SetSize(-0.5f);
  EXPECT_EQ(bar->Size(), 0.0f);
  bar->SetValueWithoutNotify(1.0f);
  // With size 0 the handle shrinks to a point, and at value 1 both anchors meet at the far end.
  EXPECT_NEAR(handle->AnchorMin().x, 1.0f, 1e-6);
  EXPECT_NEAR(handle->AnchorMax().x, 1.0f, 1e-6);
}

}  // namespace
