/*
 * Checks how a slider keeps its value within a range, reports changes and places its fill and
 * handle. A value is clamped, rounded if whole numbers are on, and then stored; the normalized
 * value is its position between minimum and maximum. Changing the range applies the same rules to
 * the value already stored. Fill and handle follow the normalized value through their anchors,
 * even when a value is set silently, so the visuals can be checked without a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Slider.h"

namespace {

using engine::Slider;
using engine::SliderDirection;
using engine::Vector2;

class UiSlider : public ::testing::Test {
 protected:
  // Fill and handle have separate parent areas, so their anchors are fractions of different rects.
  // The listener comes last and therefore records nothing from the wiring.
  void SetUp() override {
    auto* go = engine::GameObject::CreateWithRect("Slider");
    go->GetRectTransform()->SetSizeDelta({200, 20});
    auto* area = engine::GameObject::CreateWithRect("Fill Area", go->GetTransform());
    fill = engine::GameObject::CreateWithRect("Fill", area->GetTransform())->GetRectTransform();
    auto* handleArea = engine::GameObject::CreateWithRect("Handle Area", go->GetTransform());
    handle = engine::GameObject::CreateWithRect("Handle", handleArea->GetTransform())->GetRectTransform();
    slider = go->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->OnValueChanged().AddListener([this](float v) { events.push_back(v); });
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"UiSlider"};
  Slider* slider = nullptr;
  engine::RectTransform* fill = nullptr;
  engine::RectTransform* handle = nullptr;
  std::vector<float> events;
};

TEST_F(UiSlider, ValueIsClampedAndRoundedForWholeNumbers) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected, normalized;
  };
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f, 1.0f},
      {0, 1, false, -3.0f, 0.0f, 0.0f},   {10, 20, false, 12.5f, 12.5f, 0.25f},
      {10, 20, true, 12.4f, 12.0f, 0.2f}, {10, 20, true, 12.6f, 13.0f, 0.3f},
      {10, 20, true, 25.0f, 20.0f, 1.0f}, {20, 10, false, 12.5f, 12.5f, 0.75f},  // reversed range
      {20, 10, false, 5.0f, 10.0f, 1.0f}, {5, 5, false, 7.0f, 5.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // The slider is shared by the rows, so rounding is turned off and the range opened wide before
    // the value returns to 0. No limit from the previous row can then affect the next one.
    slider->SetWholeNumbers(false);
    slider->SetMinValue(-1000);
    slider->SetMaxValue(1000);
    slider->SetValueWithoutNotify(0);
    // Between these two calls the range is only half set, and the stored value may be moved by
    // either. That does no harm, because the value under test is set afterwards.
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    // The normalized value is (value - min) / (max - min), which also works for a reversed range:
    // (12.5 - 20) / (10 - 20) = 0.75. For the range 5..5 the divisor would be 0, and the expected
    // result is 0.
    EXPECT_NEAR(slider->NormalizedValue(), c.normalized, 1e-5) << c.min << ".." << c.max << " set " << c.set;
  }
}

TEST_F(UiSlider, EventsOnlyForRealChangesAndNotWithoutNotify) {
  slider->SetValue(0.5f);
  // Setting the same value again adds no entry to the record.
  slider->SetValue(0.5f);
  // This moves the value without an event, which is why 0.75 is missing from the expected list.
  slider->SetValueWithoutNotify(0.75f);
  slider->SetValue(7.0f);  // clamps to 1
  slider->SetValue(1.5f);  // still 1: no event
  EXPECT_EQ(events, (std::vector<float>{0.5f, 1.0f}));
  // Narrowing the range moves the value in and reports it.
  slider->SetMaxValue(0.5f);
  // The value was 1, above the new maximum, so it drops to 0.5 and the listener hears of it
  // although no value was set directly.
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_EQ(events.back(), 0.5f);
}

TEST_F(UiSlider, NormalizedValueMapsOntoTheRange) {
  slider->SetMinValue(-10);
  slider->SetMaxValue(30);
  // The range is 40 wide, so 0.75 maps to -10 + 0.75 * 40 = 20.
  slider->SetNormalizedValue(0.75f);
  EXPECT_FLOAT_EQ(slider->Value(), 20.0f);
  slider->SetWholeNumbers(true);
  slider->SetNormalizedValue(0.51f);  // 10.4 -> 10
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);
}

TEST_F(UiSlider, FillAndHandleAnchorsFollowTheDirection) {
  struct Case {
    SliderDirection direction;
    int axis;
    float fillMin, fillMax, handle;
  };
  const Case cases[] = {
      {SliderDirection::LeftToRight, 0, 0.0f, 0.3f, 0.3f},
      {SliderDirection::RightToLeft, 0, 0.7f, 1.0f, 0.7f},
      {SliderDirection::BottomToTop, 1, 0.0f, 0.3f, 0.3f},
      {SliderDirection::TopToBottom, 1, 0.7f, 1.0f, 0.7f},
  };
  // With the default range of 0 to 1, the normalized value is 0.3 too. Reversed directions measure
  // from the other end, which gives 0.7.
  slider->SetValue(0.3f);
  for (const Case& c : cases) {
    // Start from a full-rect fill so the untouched axis is visible.
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    handle->SetAnchorMin({0, 0});
    handle->SetAnchorMax({1, 1});
    slider->SetDirection(c.direction);
    // These helpers pick the coordinate along the slide axis and the one across it, so the same
    // checks serve horizontal and vertical rows.
    auto along = [&](Vector2 v) { return c.axis == 0 ? v.x : v.y; };
    auto across = [&](Vector2 v) { return c.axis == 0 ? v.y : v.x; };
    // The fill spans from the starting end to the value: 0 to 0.3, or 0.7 to 1 when reversed. The
    // handle has both anchors on the value itself, so it marks a point and not a span.
    EXPECT_NEAR(along(fill->AnchorMin()), c.fillMin, 1e-5) << static_cast<int>(c.direction);
    EXPECT_NEAR(along(fill->AnchorMax()), c.fillMax, 1e-5) << static_cast<int>(c.direction);
    EXPECT_NEAR(along(handle->AnchorMin()), c.handle, 1e-5) << static_cast<int>(c.direction);
    EXPECT_NEAR(along(handle->AnchorMax()), c.handle, 1e-5) << static_cast<int>(c.direction);
    // The slider must set anchors only along its own axis; across it, the fill keeps the full span
    // restored above.
    EXPECT_EQ(across(fill->AnchorMin()), 0.0f);
    EXPECT_EQ(across(fill->AnchorMax()), 1.0f);
  }
  // The visuals follow a value set later too.
  slider->SetDirection(SliderDirection::LeftToRight);
  // Setting the value silently holds back the event but not the redraw of fill and handle.
  slider->SetValueWithoutNotify(1.0f);
  EXPECT_NEAR(fill->AnchorMax().x, 1.0f, 1e-5);
  EXPECT_NEAR(handle->AnchorMin().x, 1.0f, 1e-5);
}

}  // namespace
