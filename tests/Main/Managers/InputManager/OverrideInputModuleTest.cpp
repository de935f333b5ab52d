// The play bot's taps and drags on UI objects through the scene's input
// module.
#include "Main/Managers/InputManager/OverrideInputModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Core/Console.h"
#include "engine/Events/EventComponents.h"
#include "engine/Events/EventSystem.h"
#include "engine/Events/IBeginDragHandler.h"
#include "engine/Events/IDragHandler.h"
#include "engine/Events/IDropHandler.h"
#include "engine/Events/IEndDragHandler.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"

namespace botinput {

// Counts each drag callback separately, so a test can tell a drag that began from one that only
// moved or ended. The public counters start at zero with each instantiated board.
class DragCard : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
  void OnDrag(engine::PointerEventData&) override { ++drags; }
  void OnEndDrag(engine::PointerEventData&) override { ++ends; }
  int begins = 0, drags = 0, ends = 0;
};

class DropZone : public engine::Component, public engine::IDropHandler {
 public:
  void OnDrop(engine::PointerEventData& data) override {
    ++drops;
    // Get() turns the event's reference into a plain pointer, which the test only compares with
    // the card and never owns.
    dropped = data.pointerDrag.Get();
  }
  int drops = 0;
  engine::GameObject* dropped = nullptr;
};

}  // namespace botinput

// The registered names are what the "type" entries of kBoard refer to, so a name changed here must
// be changed in the template too. The macros stand outside the namespace and therefore take the
// qualified class names.
PD_COMPONENT(botinput::DragCard, "TestDragCard")
PD_COMPONENT(botinput::DropZone, "TestDropZone")

namespace botinput {
namespace {

// An overlay canvas (1280 x 720, origin at the centre): a button on the
// left, a draggable card in the middle and a drop zone on the right.
constexpr const char* kBoard = R"({"template": 1,
 "root": {"name": "Board", "rect": {"size": [1280, 720]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
   {"name": "Btn", "rect": {"position": [-400, 0], "size": [200, 100]},
    "components": [{"type": "Image"}, {"type": "Button"}]},
   {"name": "Card", "rect": {"size": [150, 150]}, "components": [{"type": "Image"}, {"type": "TestDragCard"}]},
   {"name": "Zone", "rect": {"position": [400, 0], "size": [200, 200]},
    "components": [{"type": "Image"}, {"type": "TestDropZone"}]}]}})";

// Input stays attached to the fixture's own loop for the whole test. TearDown detaches it while
// the loop still exists, because the members are destroyed only after TearDown has returned.
class BotInput : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Console::SetPrintEnabled(false);
    engine::RegisterEventAndEffectComponents();
    engine::Screen::SetResolution(1280, 720, false);
    engine::Input::Reset();
    engine::Input::Attach(loop);
    auto* es = engine::GameObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    module = es->AddComponent<game::OverrideInputModule>();
    std::string error;
    auto t = engine::Template::Parse("Tests/Board", "Tests/Board.json", kBoard, &error);
    ASSERT_TRUE(t) << error;
    board = t->Instantiate()->GetTransform();
    board->Find("Btn")->GetGameObject()->GetComponent<engine::Button>()->OnClick().AddListener(
        [this] { ++clicks; });
    card = board->Find("Card")->GetGameObject();
    loop.StepFrame(1 / 60.0);
  }
  void TearDown() override {
    engine::Input::Detach();
    engine::Input::Reset();
    engine::Console::SetPrintEnabled(true);
  }

  // Declared before the scene, so it is destroyed after it: members go in reverse order, and the
  // scene's objects never outlive their loop.
  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"Bot"};
  game::OverrideInputModule* module = nullptr;
  engine::Transform* board = nullptr;
  engine::GameObject* card = nullptr;
  int clicks = 0;
};

TEST_F(BotInput, ClickAtTapsTheButtonUnderTheScreenPoint) {
  // The canvas origin is the screen centre (640, 360), so the button at x -400 has its centre at
  // pixel (240, 360). No frame is stepped here: the click has reached the listener when ClickAt
  // returns.
  module->ClickAt(640 - 400, 360);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(engine::Input::SimulateMouseWithTouches());
  // The card spans y 285 to 435, the button 310 to 410 and the zone 260 to 460, so y 100 misses
  // all three.
  module->ClickAt(640, 100);  // nothing there
  EXPECT_EQ(clicks, 1);
}

TEST_F(BotInput, ADragPastTheThresholdThenItsEndDropOnTheObjectThere) {
  auto* drag = card->GetComponent<DragCard>();
  // A step of 30 pixels is enough to begin the drag, and the same call also delivers the first
  // move, hence one begin and one drag.
  module->DragAtTo(640, 360, 30, 0, card);
  EXPECT_EQ(drag->begins, 1);
  EXPECT_EQ(drag->drags, 1);

  // Pixel (1040, 360) is the centre of the zone at x 400. The drop goes to the object under that
  // point, while the end goes to the card that was dragged.
  module->EndDrag(640 + 400, 360, 0, 0, card);
  auto* zone = board->Find("Zone")->GetGameObject()->GetComponent<DropZone>();
  EXPECT_EQ(zone->drops, 1);
  EXPECT_EQ(zone->dropped, card);
  EXPECT_EQ(drag->ends, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(BotInput, ADragStepWithinTheThresholdDoesNotBegin) {
  auto* drag = card->GetComponent<DragCard>();
  // The same call with 4 pixels instead of 30 stays within the threshold, so neither a begin nor a
  // move is sent.
  module->DragAtTo(640, 360, 4, 0, card);
  EXPECT_EQ(drag->begins, 0);
  EXPECT_EQ(drag->drags, 0);
}

}  // namespace
}  // namespace botinput
