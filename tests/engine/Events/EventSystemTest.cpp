// The UI event system on a rendered template driven by scripted input:
// clicks, presses released elsewhere, drags past the threshold, quick taps
// (down and up in one frame), a resized window, world objects with 2D
// colliders, raycast filters, canvas groups, switched-off raycasters and the
// whole system switched off, and scripted taps by path.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Console.h"
#include "engine/Events/EventComponents.h"
#include "engine/Events/EventInput.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/GraphicRaycaster.h"
#include "engine/Events/IBeginDragHandler.h"
#include "engine/Events/IDragHandler.h"
#include "engine/Events/IDropHandler.h"
#include "engine/Events/IEndDragHandler.h"
#include "engine/Events/IPointerClickHandler.h"
#include "engine/Events/IPointerDownHandler.h"
#include "engine/Events/IPointerEnterHandler.h"
#include "engine/Events/IPointerExitHandler.h"
#include "engine/Events/IRaycastFilter.h"
#include "engine/Events/Physics2DRaycaster.h"
#include "engine/Events/StandaloneInputModule.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Input/TapScript.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Platform/Platform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"

namespace eventstest {

// Counts what reaches it.
class DragProbe : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IDropHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerClickHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
  void OnDrag(engine::PointerEventData& e) override {
    ++drags;
    moved += e.delta;
  }
  void OnEndDrag(engine::PointerEventData&) override { ++ends; }
  void OnDrop(engine::PointerEventData&) override { ++drops; }
  void OnPointerDown(engine::PointerEventData&) override { ++downs; }
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
  void Reset() {
    begins = drags = ends = drops = downs = clicks = 0;
    moved = {};
  }
  int begins = 0, drags = 0, ends = 0, drops = 0, downs = 0, clicks = 0;
  engine::Vector2 moved;
};

// Takes rays everywhere except inside a screen rectangle (the tutorial
// mask's hole works the same way).
class HoleFilter : public engine::Component, public engine::IRaycastFilter {
 public:
  bool IsRaycastLocationValid(engine::Vector2 p, engine::Camera*) override {
    bool inHole = p.x >= hole.x && p.x < hole.x + hole.width && p.y >= hole.y && p.y < hole.y + hole.height;
    return !inHole;
  }
  engine::Rect hole;
};

class HoverProbe : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
 public:
  void OnPointerEnter(engine::PointerEventData&) override { ++enters; }
  void OnPointerExit(engine::PointerEventData&) override { ++exits; }
  int enters = 0, exits = 0;
};

// A replaying input: one touch per frame from a list (what the recorder does).
class ReplayInput : public engine::EventInput {
 public:
  int TouchCount() override { return frame < static_cast<int>(touches.size()) && has[frame] ? 1 : 0; }
  engine::Touch GetTouch(int) override { return touches[frame]; }
  std::vector<engine::Touch> touches;
  std::vector<bool> has;
  int frame = 0;
};

// The game's own module drives the press step with synthetic touches.
class BotModule : public engine::StandaloneInputModule {
 public:
  void ClickAt(float x, float y) {
    engine::Touch t;
    t.fingerId = 0;
    t.position = {x, y};
    t.phase = engine::TouchPhase::Began;
    bool pressed = false, released = false;
    engine::PointerEventData* data = GetTouchPointerEventData(t, pressed, released);
    ProcessTouchPress(data, true, true);
  }
};

PD_COMPONENT(eventstest::DragProbe, "TestDragProbe")
PD_COMPONENT(eventstest::HoleFilter, "TestHoleFilter")
PD_COMPONENT(eventstest::HoverProbe, "TestHoverProbe")

// An overlay canvas (1280 x 720 pixels, origin at the centre) with two
// buttons side by side, a draggable strip holding a third button, and a
// full-screen blocker (inactive until a test shows it).
constexpr const char* kTemplate = R"({"template": 1,
 "root": {"name": "Screen", "rect": {"size": [1280, 720]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
   {"name": "BtnA", "rect": {"position": [-200, 0], "size": [200, 100]},
    "components": [{"type": "Image", "color": "#3070D0FF"}, {"type": "Button"}, {"type": "TestHoverProbe"}]},
   {"name": "BtnB", "rect": {"position": [200, 0], "size": [200, 100]},
    "components": [{"type": "Image", "color": "#D07030FF"}, {"type": "Button"}]},
   {"name": "Strip", "rect": {"position": [0, -250], "size": [600, 150]},
    "components": [{"type": "Image", "color": "#30A050FF"}, {"type": "TestDragProbe"}],
    "children": [
     {"name": "BtnC", "rect": {"size": [120, 80]},
      "components": [{"type": "Image", "color": "#F0F0F0FF"}, {"type": "Button"}]}]},
   {"name": "Blocker", "active": false, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "components": [{"type": "Image", "color": "#00000078"}, {"type": "TestHoleFilter"}]}]}})";

class EventSystemScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    engine::RegisterEventAndEffectComponents();
    engine::Screen::SetResolution(1280, 720, false);
    loop = std::make_unique<engine::Loop>(engine::LoopClock::Virtual);
    scene = std::make_unique<engine::Scene>("EventsTest");
    renderer = std::make_unique<engine::RenderSystem>(nullptr);
    renderer->Attach(*loop);
    engine::Input::Reset();
    engine::Input::Attach(*loop);
    script = &engine::Input::UseScripted();

    auto* es = engine::GameObject::Create("EventSystem");
    eventSystem = es->AddComponent<engine::EventSystem>();
    es->AddComponent<engine::StandaloneInputModule>();

    std::string error;
    auto t = engine::Template::Parse("Tests/Screen", "Tests/Screen.json", kTemplate, &error);
    ASSERT_TRUE(t) << error;
    screen = t->Instantiate();
    ASSERT_NE(screen, nullptr);
    btnA = Find<engine::Button>("BtnA");
    btnB = Find<engine::Button>("BtnB");
    btnC = Find<engine::Button>("Strip/BtnC");
    strip = Find<DragProbe>("Strip");
    btnA->OnClick().AddListener([this] { ++clicksA; });
    btnB->OnClick().AddListener([this] { ++clicksB; });
    btnC->OnClick().AddListener([this] { ++clicksC; });
    Frame();
  }
  void TearDown() override {
    engine::Input::Detach();
    engine::Input::Reset();
    scene.reset();
    renderer.reset();
    loop.reset();
    engine::Screen::Reset();
    engine::Console::SetPrintEnabled(true);
  }
  template <class T>
  T* Find(const std::string& path) {
    engine::Transform* t = screen->GetTransform()->Find(path);
    return t != nullptr ? t->GetGameObject()->GetComponent<T>() : nullptr;
  }
  void Frame(int n = 1) { loop->StepFrames(n, 1.0 / 60.0); }
  // Screen pixels of a point given from the screen's centre.
  static engine::Vector2 At(float x, float y) { return {640 + x, 360 + y}; }

  std::unique_ptr<engine::Loop> loop;
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<engine::RenderSystem> renderer;
  engine::ScriptedInputSource* script = nullptr;
  engine::EventSystem* eventSystem = nullptr;
  engine::GameObject* screen = nullptr;
  engine::Button *btnA = nullptr, *btnB = nullptr, *btnC = nullptr;
  DragProbe* strip = nullptr;
  int clicksA = 0, clicksB = 0, clicksC = 0;
};

TEST_F(EventSystemScreen, PressAndReleaseOnAButtonClicksItOnce) {
  script->Press(0, At(-200, 10));
  Frame();
  EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject(engine::Touch::kMouseFingerId));
  Frame();
  script->Release(0);
  Frame(3);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
  // The rendered frame shows the button where it was tapped.
  engine::Rgba8 px = renderer->Frame().Get(440, 360);
  EXPECT_EQ(px.b > px.r, true);
}

TEST_F(EventSystemScreen, APressReleasedOverAnotherButtonClicksNeither) {
  script->Press(0, At(-200, 0));
  Frame();
  script->Move(0, At(-195, 0));  // within the drag threshold
  Frame();
  script->Move(0, At(200, 0));
  Frame();
  script->Release(0);
  Frame(2);
  EXPECT_EQ(clicksA, 0);
  EXPECT_EQ(clicksB, 0);
}

TEST_F(EventSystemScreen, AMovePastTheDragThresholdDragsInsteadOfClicking) {
  struct Case {
    float move;
    bool drags;
  };
  for (Case c : {Case{5.0f, false}, Case{40.0f, true}}) {
    SCOPED_TRACE(c.move);
    clicksC = 0;
    strip->Reset();
    script->Press(0, At(0, -250));
    Frame();
    script->Move(0, At(c.move, -250));
    Frame();
    script->Release(0);
    Frame(2);
    EXPECT_EQ(clicksC, c.drags ? 0 : 1);
    EXPECT_EQ(strip->begins, c.drags ? 1 : 0);
    EXPECT_EQ(strip->ends, c.drags ? 1 : 0);
    EXPECT_EQ(strip->drags, c.drags ? 1 : 0);
    EXPECT_EQ(strip->clicks, 0);  // the strip's own click handler sits under the button
    if (c.drags) {
      EXPECT_EQ(strip->moved, engine::Vector2(c.move, 0));
      EXPECT_EQ(strip->drops, 1);  // released over the strip (its button is no drop target)
    }
  }
}

// Quick taps: a press and release that reach the app within one frame
// click like a held one.
struct QuickTapCase {
  const char* name;
  bool mouse;
  int framesHeld;  // 0: down and up in one frame
  bool twoFingers;
};

class EventSystemQuickTaps : public EventSystemScreen, public ::testing::WithParamInterface<QuickTapCase> {};

TEST_P(EventSystemQuickTaps, EveryTapClicksItsButtonOnce) {
  const QuickTapCase& c = GetParam();
  if (c.mouse) {
    script->MouseDown(At(-200, 0));
  } else {
    script->Press(0, At(-200, 0));
    if (c.twoFingers) script->Press(1, At(200, 0));
  }
  if (c.framesHeld > 0) Frame(c.framesHeld);
  if (c.mouse) {
    script->MouseUp(At(-200, 0));
  } else {
    script->Release(0);
    if (c.twoFingers) script->Release(1);
  }
  Frame(3);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, c.twoFingers ? 1 : 0);
  EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));
}

INSTANTIATE_TEST_SUITE_P(Taps, EventSystemQuickTaps,
                         ::testing::Values(QuickTapCase{"FingerInOneFrame", false, 0, false},
                                           QuickTapCase{"FingerOverTwoFrames", false, 1, false},
                                           QuickTapCase{"TwoFingersInOneFrame", false, 0, true},
                                           QuickTapCase{"MouseInOneFrame", true, 0, false},
                                           QuickTapCase{"MouseOverTwoFrames", true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch the module first sees already ended (read between two of its
// frames) is a click too; one first seen cancelled does nothing.
TEST_F(EventSystemScreen, ATouchFirstSeenEndedClicksAndOneFirstSeenCancelledDoesNot) {
  auto* input = eventSystem->GetGameObject()->AddComponent<ReplayInput>();
  engine::Touch ended;
  ended.fingerId = 0;
  ended.position = At(-200, 0);
  ended.phase = engine::TouchPhase::Ended;
  engine::Touch cancelled = ended;
  cancelled.phase = engine::TouchPhase::Canceled;
  input->touches = {ended, ended, cancelled, cancelled};
  input->has = {true, false, true, false};
  eventSystem->GetGameObject()->GetComponent<engine::StandaloneInputModule>()->SetInputOverride(input);
  Frame();
  EXPECT_EQ(clicksA, 1);
  for (int i = 1; i < 4; ++i) {
    input->frame = i;
    Frame();
  }
  EXPECT_EQ(clicksA, 1);
}

TEST_F(EventSystemScreen, PointerEnterAndExitFollowTheFinger) {
  auto* hover = Find<HoverProbe>("BtnA");
  script->Press(0, At(-200, 0));
  Frame();
  EXPECT_EQ(hover->enters, 1);
  script->Move(0, At(200, 0));
  Frame();
  EXPECT_EQ(hover->exits, 1);
  script->Move(0, At(-190, 0));
  Frame();
  EXPECT_EQ(hover->enters, 2);
  script->Release(0);
  Frame();
  EXPECT_EQ(hover->exits, 2);
}

TEST_F(EventSystemScreen, AFilteredBlockerLetsTapsThroughOnlyInsideItsHole) {
  auto* blocker = screen->GetTransform()->Find("Blocker")->GetGameObject();
  blocker->GetComponent<HoleFilter>()->hole = {340, 310, 200, 100};  // over BtnA
  blocker->SetActive(true);
  for (engine::Vector2 p : {At(-200, 0), At(200, 0)}) {
    script->Press(0, p);
    Frame();
    script->Release(0);
    Frame(2);
  }
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 0);
  // A canvas group that does not block raycasts lets everything through.
  blocker->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  script->Press(0, At(200, 0));
  Frame();
  script->Release(0);
  Frame(2);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(EventSystemScreen, AClickThatSwitchesTheEventSystemOffEndsSafelyAndLaterTapsWork) {
  // A button that changes the screen (a loading screen takes the taps) while its click runs.
  btnA->OnClick().AddListener([this] { eventSystem->SetEnabled(false); }, btnA);
  script->Press(0, At(-200, 0));
  Frame();
  script->Release(0);
  Frame(2);
  EXPECT_EQ(clicksA, 1);
  btnA->OnClick().RemoveAllListeners();
  eventSystem->SetEnabled(true);
  script->Press(0, At(200, 0));
  Frame();
  script->Release(0);
  Frame(2);
  EXPECT_EQ(clicksB, 1);
}

TEST_F(EventSystemScreen, ASwitchedOffRaycasterOrEventSystemIgnoresTaps) {
  auto* raycaster = screen->GetComponent<engine::GraphicRaycaster>();
  raycaster->SetEnabled(false);
  script->Press(0, At(-200, 0));
  Frame();
  script->Release(0);
  Frame(2);
  EXPECT_EQ(clicksA, 0);
  raycaster->SetEnabled(true);
  eventSystem->SetEnabled(false);
  EXPECT_EQ(engine::EventSystem::Current(), nullptr);
  script->Press(0, At(-200, 0));
  Frame();
  script->Release(0);
  Frame(2);
  EXPECT_EQ(clicksA, 0);
  eventSystem->SetEnabled(true);
  script->Press(0, At(-200, 0));
  Frame();
  script->Release(0);
  Frame(2);
  EXPECT_EQ(clicksA, 1);
}

// A button shrunk to nothing (a slot before its pop-in) covers no screen:
// it takes no tap, anywhere, and what lies beneath gets it.
TEST_F(EventSystemScreen, AButtonScaledToNothingTakesNoTap) {
  const engine::Vector3 flat[] = {{0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {0, 0, 0}};
  for (const engine::Vector3& scale : flat) {
    SCOPED_TRACE(testing::Message() << "scale " << scale.x << " " << scale.y << " " << scale.z);
    btnC->GetTransform()->SetLocalScale(scale);
    clicksC = 0;
    strip->Reset();
    for (engine::Vector2 at : {At(250, -250), At(0, -250)}) {
      script->Press(0, at);
      Frame();
      script->Release(0);
      Frame(2);
    }
    EXPECT_EQ(clicksC, 0);
    EXPECT_EQ(strip->downs, 2);
  }
  btnC->GetTransform()->SetLocalScale({1, 1, 1});
  script->Press(0, At(0, -250));
  Frame();
  script->Release(0);
  Frame(2);
  EXPECT_EQ(clicksC, 1);
}

TEST_F(EventSystemScreen, ADragOverAWorldObjectWithABoxColliderReachesItsDragHandlers) {
  auto* camObject = engine::GameObject::Create("Camera");
  camObject->GetTransform()->SetPosition({0, 0, -10});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->SetMain(true);
  camObject->AddComponent<engine::Physics2DRaycaster>();
  auto* map = engine::GameObject::Create("Map");
  map->GetTransform()->SetPosition({0, 3.5f, 0});
  map->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1.5f});
  auto* probe = map->AddComponent<DragProbe>();
  Frame();
  // World (0, 3.5) is 3.5 * 72 pixels above the centre (orthographic size 5 over 360 pixels).
  script->Press(0, At(0, 252));
  Frame();
  EXPECT_EQ(probe->downs, 1);
  for (int i = 1; i <= 3; ++i) {
    script->Move(0, At(-20.0f * i, 252));
    Frame();
  }
  script->Release(0);
  Frame();
  EXPECT_EQ(probe->begins, 1);
  EXPECT_EQ(probe->drags, 3);
  EXPECT_EQ(probe->moved, engine::Vector2(-60, 0));
  EXPECT_EQ(probe->ends, 1);
  EXPECT_EQ(probe->clicks, 0);
  EXPECT_EQ(clicksA + clicksB + clicksC, 0);
}

TEST_F(EventSystemScreen, APressedButtonBecomesTheSelectionAndEmptySpaceClearsIt) {
  script->Press(0, At(-200, 0));
  Frame();
  EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), btnA->GetGameObject());
  script->Release(0);
  Frame(2);
  script->Press(0, At(500, 300));  // nothing there
  Frame();
  EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), nullptr);
  script->Release(0);
  Frame();
}

TEST_F(EventSystemScreen, AnInputOverrideFeedsTheModule) {
  auto* module = eventSystem->GetGameObject()->GetComponent<engine::StandaloneInputModule>();
  auto* replay = eventSystem->GetGameObject()->AddComponent<ReplayInput>();
  engine::Touch t;
  t.position = At(200, 0);
  t.phase = engine::TouchPhase::Began;
  replay->touches = {t, t, t};
  replay->touches[1].phase = engine::TouchPhase::Stationary;
  replay->touches[2].phase = engine::TouchPhase::Ended;
  replay->has = {true, true, true};
  module->SetInputOverride(replay);
  script->Press(0, At(-200, 0));  // the real input is not read while overridden
  for (int i = 0; i < 3; ++i) {
    Frame();
    ++replay->frame;
  }
  replay->has.push_back(false);
  replay->touches.push_back(t);
  Frame();
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
}

TEST_F(EventSystemScreen, ASubclassCanRunTheTouchPressStepItself) {
  auto* go = eventSystem->GetGameObject();
  go->GetComponent<engine::StandaloneInputModule>()->SetEnabled(false);
  auto* bot = go->AddComponent<BotModule>();
  bot->ClickAt(440, 360);
  EXPECT_EQ(clicksA, 1);
  EXPECT_TRUE(bot->IsActiveAndEnabled());
}

TEST_F(EventSystemScreen, AScriptedTapByPathClicksLikeAFingerAndABlockerStopsIt) {
  std::vector<std::string> errors;
  const int id =
      engine::Console::AddLogCallback([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(text);
      });
  auto* blocker = screen->GetTransform()->Find("Blocker")->GetGameObject();
  engine::TapScript taps(*loop, {{"Screen(Clone)/BtnA", 0.1},
                                 {"Screen(Clone)/BtnB", 0.2},
                                 {"Screen(Clone)/NoSuchButton", 0.3},
                                 {"Screen(Clone)/BtnA", 0.4}});
  Frame(6);  // to 0.1 s: the finger goes down, and up at the next frame
  EXPECT_EQ(clicksA, 0);
  Frame(2);
  EXPECT_EQ(clicksA, 1);
  blocker->SetActive(true);  // a dimmer over the screen
  Frame(12);
  EXPECT_EQ(clicksB, 0) << "the blocker takes the tap";
  blocker->SetActive(false);
  Frame(12);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Tap at 0.300000 s: no active scene object at Screen(Clone)/NoSuchButton");
  Frame(6);
  EXPECT_EQ(clicksA, 2);
  EXPECT_EQ(taps.Pending(), 0u);
  EXPECT_EQ(taps.Made(), 3);
  engine::Console::RemoveLogCallback(id);
}

// Taps given out of time order are made in time order; equal times keep
// the order given.
TEST_F(EventSystemScreen, ScriptedTapsAreMadeInTimeOrderAndEqualTimesInTheOrderGiven) {
  std::vector<std::string> order;
  btnA->OnClick().AddListener([&] { order.push_back("A"); });
  btnB->OnClick().AddListener([&] { order.push_back("B"); });
  btnC->OnClick().AddListener([&] { order.push_back("C"); });
  engine::TapScript taps(*loop, {{"Screen(Clone)/BtnB", 0.5},
                                 {"Screen(Clone)/Strip/BtnC", 0.1},
                                 {"Screen(Clone)/BtnA", 0.5},
                                 {"Screen(Clone)/BtnB", 0.3}});
  Frame(9);  // to 0.15 s
  EXPECT_EQ(order, std::vector<std::string>{"C"});
  Frame(12);  // to 0.35 s: the tap of 0.3 s, not held behind the one of 0.5 s
  EXPECT_EQ(order, (std::vector<std::string>{"C", "B"}));
  Frame(18);
  EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "B", "A"}));
  EXPECT_EQ(taps.Pending(), 0u);
}

// A resized window keeps its pixels square: the screen takes the window's
// size, the canvas fits it as at a start with that size, and a click lands
// where the button is drawn.
TEST_F(EventSystemScreen, AResizedWindowDrawsAsAFreshStartAtItsSizeAndTapsLand) {
  engine::PlatformOptions options;
  options.mode = engine::PlatformMode::Headless;
  engine::Platform platform(options);
  engine::Input::UseSdl(platform);
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 960;
  resize.window.data2 = 720;
  platform.Dispatch(resize);
  EXPECT_EQ(engine::Screen::Width(), 960);
  EXPECT_EQ(engine::Screen::Height(), 720);
  Frame();
  const engine::PixelBuffer resized = renderer->Frame();
  ASSERT_EQ(resized.Width(), 960);
  ASSERT_EQ(resized.Height(), 720);
  // Button A, 200 x 100 pixels, 200 pixels left of the new centre.
  auto blue = [](engine::Rgba8 px) { return px.b > px.r; };
  EXPECT_TRUE(blue(resized.Get(280 - 98, 360)));
  EXPECT_FALSE(blue(resized.Get(280 - 102, 360)));
  EXPECT_TRUE(blue(resized.Get(280, 360 - 48)));
  EXPECT_FALSE(blue(resized.Get(280, 360 - 52)));

  // The same screen started at 960 x 720 draws the same picture.
  engine::Object::Destroy(screen);
  Frame();
  std::string error;
  auto t = engine::Template::Parse("Tests/Screen", "Tests/Screen.json", kTemplate, &error);
  ASSERT_TRUE(t) << error;
  screen = t->Instantiate();
  btnA = Find<engine::Button>("BtnA");
  btnA->OnClick().AddListener([this] { ++clicksA; });
  Frame();
  const engine::PixelBuffer fresh = renderer->Frame();
  ASSERT_EQ(fresh.Width(), resized.Width());
  EXPECT_TRUE(std::equal(fresh.Data(), fresh.Data() + 960 * 720, resized.Data()));

  // A click of the window's mouse on the drawn button.
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 280;
  press.button.y = 360;
  platform.Dispatch(press);
  Frame();
  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  platform.Dispatch(release);
  Frame(2);
  EXPECT_EQ(clicksA, 1);
}

}  // namespace eventstest
