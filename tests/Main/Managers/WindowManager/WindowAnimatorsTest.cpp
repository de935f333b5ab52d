// The window animators on a bare view: the variants' timing, their ends
// inside DoScale, and the close button and input listeners of the view base.
#include "Main/UI/Windows/WindowPopupAnimator.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Main/UI/MoveableBehaviour.h"
#include "Main/UI/Windows/BaseWindowView.h"
#include "Main/UI/Windows/DraftWindowPopupAnimator.h"
#include "Main/UI/Windows/PopupWithoutFadeAnimator.h"
#include "Main/UI/Windows/Samples/SampleWindowInput.h"
#include "Main/UI/Windows/WindowAnimator.h"
#include "engine/Core/Console.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"

namespace {

using engine::Vector3;
using game::SampleWindowInput;

enum class Kind { Default, Window, WithoutFade, Draft };

// A window view built in code: a close button, one sliding widget, and the
// animator of the chosen kind.
class ProbeView : public game::BaseWindowView<SampleWindowInput> {
 public:
  Kind kind = Kind::Default;
  // With withWidget false, _moveableObjects stays empty, so WidgetAtRest, which takes the front
  // element, must not be called on such a view.
  void Build(bool withWidget) {
    auto* close = engine::GameObject::Create("Close", GetTransform());
    _btnClose = close->AddComponent<engine::Button>();
    if (withWidget) {
      auto* widget = engine::GameObject::Create("Widget", GetTransform());
      _moveableObjects.push_back(widget->AddComponent<game::MoveableBehaviour>());
    }
    other = engine::GameObject::Create("Other", GetTransform())->AddComponent<engine::Button>();
  }
  // The argument travels as a std::any holding a std::string, so a handler has to any_cast to
  // exactly that type.
  void Listen(engine::Button* button, std::string arg) {
    AddListener(button, SampleWindowInput::OkInput, arg);
  }
  void Unlisten(engine::Button* button) { RemoveListener(button); }
  engine::Button* other = nullptr;

 protected:
  // kind is read when this runs, so it has to be set before the view asks for its animator.
  // Default leaves the switch and takes the animator of the view base.
  std::unique_ptr<game::WindowPopupAnimator> CreateAnimator() override {
    switch (kind) {
      case Kind::Window:
        return std::make_unique<game::WindowAnimator>(this, this, _moveableObjects);
      case Kind::WithoutFade:
        return std::make_unique<game::PopupWithoutFadeAnimator>(this, this, _moveableObjects);
      case Kind::Draft:
        return std::make_unique<game::DraftWindowPopupAnimator>(this, this, _moveableObjects);
      case Kind::Default:
        break;
    }
    return BaseWindowView::CreateAnimator();
  }
};

class WindowAnimatorSuite : public ::testing::Test {
 protected:
  // The time scale is global to the process. It is reset on both sides of a test so that a value
  // such as 10 or 2 can't leak into the next one.
  void SetUp() override {
    engine::Time::SetTimeScale(1.0f);
    Frame();
  }
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  // The completion callback of every view made here feeds the same counter. Tests that make
  // several views therefore compare against a remembered count, not against a fixed number.
  ProbeView* Make(Kind kind, bool withWidget = true) {
    auto* object = engine::GameObject::Create("Window");
    auto* view = object->AddComponent<ProbeView>();
    view->kind = kind;
    view->Build(withWidget);
    view->SetIsActive(false);  // switched on again with its buttons in place
    view->SetIsActive(true);
    view->AddScaleAnimationCompleted(game::Callback<>([this] { ++completions; }));
    return view;
  }
  void Frame(int count = 1) {
    // The step is in unscaled seconds, so at time scale 2 one frame moves Now() by 2/60.
    for (int i = 0; i < count; ++i) loop.StepFrame(1.0 / 60.0);
  }
  static float Now() { return engine::Time::GameTime(); }
  static float Scale(const ProbeView* view) { return view->GetTransform()->LocalScale().x; }
  static bool WidgetAtRest(const ProbeView* view) {
    const game::MoveableBehaviour* widget = view->MoveableObjects().front();
    return widget->GetTransform()->LocalPosition() == widget->StartPosition();
  }
  void Show(ProbeView* view) { view->DoScale(Vector3::One() * 0.8f, Vector3::One()); }
  void Hide(ProbeView* view) { view->DoScale(Vector3::One(), Vector3::One() * 0.9f); }
  // Frames until the next scale animation end; the time it took.
  float UntilComplete() {
    // The cap of 600 frames is ten seconds at time scale 1. If no end arrives, the loop still
    // stops and the long time returned fails the caller's check.
    const float start = Now();
    const int before = completions;
    for (int i = 0; i < 600 && completions == before; ++i) Frame();
    return Now() - start;
  }

  // Members are destroyed in reverse order, so the scene goes away while the loop still exists.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Animators"};
  int completions = 0;
};

TEST_F(WindowAnimatorSuite, AboveTimeScale1TheDefaultShowEndsInsideDoScale) {
  engine::Time::SetTimeScale(10.0f);
  ProbeView* view = Make(Kind::Default);
  Show(view);
  // No frame has run since Show, so the end must have been reported from within the call.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(view->IsAnimating());
  EXPECT_FLOAT_EQ(Scale(view), 1.0f);
  EXPECT_TRUE(WidgetAtRest(view));
}

TEST_F(WindowAnimatorSuite, TheDefaultShowWithoutWidgetsEndsItsRoutinesWithTheScale) {
  ProbeView* view = Make(Kind::Default, false);
  Show(view);
  EXPECT_TRUE(view->IsAnimating());
  // An end is only noticed on a frame boundary, hence a tolerance of one frame plus a little for
  // rounding.
  EXPECT_NEAR(UntilComplete(), 0.3f, 1.0f / 60.0f + 1e-3f);
  EXPECT_EQ(view->RunningRoutineCount(), 0u);
}

TEST_F(WindowAnimatorSuite, TheWindowAnimatorOvershootsHardAndNeverBlocksTheCloseButton) {
  int closes = 0;
  for (Kind kind : {Kind::Window, Kind::WithoutFade}) {
    ProbeView* view = Make(kind);
    view->AddCloseClicked(game::Callback<>([&] { ++closes; }));
    Show(view);
    // The scale has only started, yet the view doesn't count as animating. That is what lets the
    // press below through in the middle of the show.
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FLOAT_EQ(Scale(view), 0.8f);
    EXPECT_FALSE(WidgetAtRest(view));
    view->CloseButton()->Press();
    float highest = 0.0f;
    const float start = Now();
    const int before = completions;
    while (completions == before) {
      Frame();
      highest = std::max(highest, Scale(view));
    }
    EXPECT_NEAR(Now() - start, 0.3f, 1.0f / 60.0f + 1e-3f);
    // The show travels 0.2, from 0.8 to 1. A peak above 1.12 is a swing of over 60 percent of that
    // distance, while a usual back ease with its 10 percent would peak near 1.02.
    EXPECT_GT(highest, 1.12f) << "four times the usual overshoot";
    EXPECT_FLOAT_EQ(Scale(view), 1.0f);
    EXPECT_FALSE(WidgetAtRest(view)) << "the widgets slide in after the scale";
    // Twenty frames are a third of a second, enough for the slide that outlasts the scale.
    Frame(20);
    EXPECT_TRUE(WidgetAtRest(view));
    EXPECT_FLOAT_EQ(view->GetGameObject()->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f) << "no fade";

    Hide(view);
    float lowest = 2.0f;
    highest = 0.0f;
    const int hidden = completions;
    while (completions == hidden) {
      Frame();
      lowest = std::min(lowest, Scale(view));
      highest = std::max(highest, Scale(view));
    }
    EXPECT_GT(highest, 1.0f) << "InBack first swings away from the target";
    EXPECT_FLOAT_EQ(Scale(view), 0.9f);
    engine::Object::Destroy(view->GetGameObject());
  }
  // One press was made per kind, and both came during the show.
  EXPECT_EQ(closes, 2);
}

TEST_F(WindowAnimatorSuite, ASwitchedOffViewEndsItsAnimationInsideDoScale) {
  for (Kind kind : {Kind::Default, Kind::Window, Kind::Draft}) {
    ProbeView* view = Make(kind);
    view->SetIsActive(false);
    // The show was never started here, and the count carries over from the kinds before, so only
    // the difference says something about this Hide.
    const int before = completions;
    Hide(view);
    EXPECT_EQ(completions, before + 1);
    EXPECT_FALSE(view->IsAnimating());
  }
}

TEST_F(WindowAnimatorSuite, TheDraftAnimatorKeepsTheScaleAndSlidesTheWidgetsOverAFixedTime) {
  engine::Time::SetTimeScale(2.0f);
  ProbeView* view = Make(Kind::Draft);
  Show(view);
  EXPECT_TRUE(view->IsAnimating());
  // Show asks for a start at 0.8, but this animator ignores it and the view stays at full size.
  EXPECT_FLOAT_EQ(Scale(view), 1.0f);
  EXPECT_EQ(completions, 0);
  Frame();
  // The end comes one frame after the call, while the widgets go on sliding in a routine of their
  // own.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(view->IsAnimating());
  // The clock starts after the first frame, so the slide measures about 2/60 short of its 1.5
  // seconds, which the tolerance of 0.05 covers.
  const float start = Now();
  while (view->RunningRoutineCount() > 0 && Now() < start + 5.0f) Frame();
  EXPECT_TRUE(WidgetAtRest(view));
  EXPECT_NEAR(Now() - start, 1.5f, 0.05f) << "scaled seconds, not shortened by the time scale";
  Hide(view);
  EXPECT_EQ(completions, 1);
  Frame();
  EXPECT_EQ(completions, 2);
}

TEST_F(WindowAnimatorSuite, ListenedButtonsReportTheirInputUntilRemovedOrSwitchedOff) {
  ProbeView* view = Make(Kind::Default);
  std::vector<std::string> heard;
  view->INPUT_RECEIVED.Add(game::Callback<SampleWindowInput, const std::any&>(
      [&](SampleWindowInput, const std::any& arg) { heard.push_back(std::any_cast<std::string>(arg)); }));
  view->Listen(view->other, "a");
  view->Listen(view->other, "b");
  view->other->Press();
  EXPECT_EQ(heard, std::vector<std::string>({"a", "b"}));
  // A single removal takes both listeners off the button, not just the last one added.
  view->Unlisten(view->other);
  view->other->Press();
  EXPECT_EQ(heard.size(), 2u);
  view->Listen(view->other, "c");
  view->SetIsActive(false);
  view->SetIsActive(true);
  view->other->Press();
  EXPECT_EQ(heard.size(), 2u) << "switching the view off drops its listeners";
  int closes = 0;
  view->AddCloseClicked(game::Callback<>([&] { ++closes; }));
  view->CloseButton()->Press();
  EXPECT_EQ(closes, 1) << "the close button is bound again";
}

}  // namespace
