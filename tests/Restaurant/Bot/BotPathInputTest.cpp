// The play bot's taps by scene path: how a path resolves, what each kind of
// end object is tapped through (the UI input module or the InputManager,
// never a handler), waiting taps with their forced ticks and their limit,
// immediate taps, drags and IsPathExists.
#include "Restaurant/Bot/BotPathInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Managers/InputManager/InputTestSupport.h"
#include "Restaurant/Bot/BotClock.h"
#include "Restaurant/Bot/BotError.h"
#include "Restaurant/Bot/BotWait.h"
#include "engine/Events/EventComponents.h"
#include "engine/Events/IBeginDragHandler.h"
#include "engine/Events/IDragHandler.h"
#include "engine/Resources/Template.h"
#include "engine/Runtime/RoutineRunner.h"
#include "engine/UI/Button.h"

namespace game {
namespace {

using InputType = UnitTests::InputType;

class DragCard : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { ++begins; }
  void OnDrag(engine::PointerEventData&) override { ++drags; }
  int begins = 0, drags = 0;
};

// An overlay canvas (1280 x 720, origin at the centre) with a popup whose
// close button is on the left, twin buttons, a card, a rectangle without a
// graphic, and a dimmer that starts hidden over all of it.
// clang-format off
constexpr const char* kCanvas = R"json({"template": 1,
 "root": {"name": "CanvasUI", "rect": {"size": [1280, 720]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [
   {"name": "WindowLayer", "rect": {"size": [1280, 720]}, "children": [
    {"name": "Popup(Clone)", "rect": {"size": [1280, 720]}, "children": [
     {"name": "Content", "rect": {"size": [1280, 720]}, "children": [
      {"name": "Close_button", "rect": {"position": [-400, 0], "size": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Twin", "rect": {"position": [0, 200], "size": [100, 100]},
       "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "TwinToBe", "rect": {"position": [300, 200], "size": [100, 100]},
       "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Card", "rect": {"position": [0, -200], "size": [150, 150]}, "components": [{"type": "Image"}]}]}]}]},
   {"name": "Dimmer", "active": false, "rect": {"size": [1280, 720]}, "components": [{"type": "Image"}]}]}})json";
// clang-format on

class BotPathInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.SetUp();
    engine::RegisterEventAndEffectComponents();
    std::string error;
    auto canvasTemplate = engine::Template::Parse("Tests/CanvasUI", "Tests/CanvasUI.json", kCanvas, &error);
    ASSERT_TRUE(canvasTemplate) << error;
    canvas = canvasTemplate->Instantiate(nullptr, true);
    ASSERT_EQ(canvas->Name(), "CanvasUI");
    content = canvas->GetTransform()->Find("WindowLayer/Popup(Clone)/Content");
    content->Find("TwinToBe")->GetGameObject()->SetName("Twin");  // templates refuse two of one name
    for (size_t i = 0; i < content->ChildCount(); ++i) {
      engine::GameObject* child = content->GetChild(i)->GetGameObject();
      if (auto* button = child->GetComponent<engine::Button>()) {
        const std::string word = "ui:" + child->Name() + std::to_string(i);
        button->OnClick().AddListener([this, word] { scene.Note(word); });
      }
    }

    // The game world: "Level/Table/..." with a sprite-only, a collider-only,
    // a plain object and two objects of one name; "Dish" a root sprite.
    level = engine::GameObject::Create("Level");
    table = engine::GameObject::Create("Table", level->GetTransform());
    SpriteOnly("Salad", {-300, -100}, table);
    engine::GameObject* tomatoes = engine::GameObject::Create("Tomatoes", table->GetTransform());
    tomatoes->GetTransform()->SetPosition({300, -100, 0});
    tomatoes->AddComponent<engine::BoxCollider2D>()->SetSize({80, 80});
    // What a finger on the collider reaches: the art registered under it.
    scene.RegisterDown(SpriteOnly("TomatoesArt", {300, -100}, nullptr, false));
    engine::GameObject::Create("Plain", table->GetTransform());
    scene.input->Register(SpriteOnly("Twin", {-100, 100}, table, false), scene.Noting("first"));
    scene.input->Register(SpriteOnly("Twin", {100, 100}, table, false), scene.Noting("second"));
    SpriteOnly("Dish", {0, 300}, nullptr);

    scene.Frame();  // the canvas lays itself out
    clock.SetContext(scene.context.get());
    input.SetInputManagerSource([this] { return scene.input.get(); });
    scene.timer->TICK.Add(Callback<>([this] { ++ticks; }));
  }
  void TearDown() override {
    runner.StopAll();
    scene.TearDown();
  }

  // A sprite renderer without a collider, hit by an 80 x 80 box; registered
  // for touch-down, click and multi-tap unless told not to.
  engine::SpriteRenderer* SpriteOnly(const std::string& name, engine::Vector2 at, engine::GameObject* parent,
                                     bool registerAll = true) {
    auto* go = engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    if (registerAll) {
      scene.RegisterDown(renderer);
      scene.RegisterClick(renderer);
      scene.RegisterMulti(renderer);
    }
    scene.input->ChangeBoundsForRenderer(renderer, engine::Bounds({at.x, at.y, 0}, {80, 80, 0}));
    return renderer;
  }

  std::string Tap(const std::string& path, InputType type = InputType::Touch) {
    input.ImmediateClickOnPath(path, type);
    return scene.TakeEvents();
  }
  // One frame of the bot's routines (the game itself is not forwarded).
  void BotFrame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      scene.loop->StepFrame(1.0 / 60.0);
      runner.Tick();
    }
  }

  inputtest::InputScene scene;
  engine::GameObject* canvas = nullptr;
  engine::Transform* content = nullptr;
  engine::GameObject* level = nullptr;
  engine::GameObject* table = nullptr;
  BotClock clock;
  BotPathInput input{clock};
  engine::RoutineRunner runner;
  int ticks = 0;
};

TEST_F(BotPathInputTest, PathsResolveByExactNamesInChildOrder) {
  struct Case {
    const char* path;
    InputType type;
    const char* events;
  };
  const Case cases[] = {
      {"Level/Table/Salad", InputType::Touch, "down:Salad TD:Salad"},  // a sprite without a collider
      {"Level/Table/Salad", InputType::Click, "click:Salad TD:Salad"},
      {"Level/Table/Salad", InputType::DoubleClick, "multi:Salad TD:Salad"},
      // A collider without a sprite: the world point goes to the InputManager.
      {"Level/Table/Tomatoes", InputType::Touch, "down:TomatoesArt TD:TomatoesArt"},
      {"Level/Table/Twin", InputType::Touch, "first:Twin TD:Twin"},  // the first of two
      {"Dish", InputType::Click, "click:Dish TD:Dish"},              // a root alone is tapped itself
      // UI images are pressed at their centre through the input module.
      {"CanvasUI/WindowLayer/Popup(Clone)/Content/Close_button", InputType::Touch, "ui:Close_button0"},
      {"CanvasUI/WindowLayer/Popup(Clone)/Content/Twin", InputType::Click, "ui:Twin1"},
      {"Content/Twin", InputType::Touch, "ui:Twin1"},  // a root is found by name anywhere
  };
  for (const Case& c : cases) EXPECT_EQ(Tap(c.path, c.type), c.events) << c.path;
}

TEST_F(BotPathInputTest, ADoubledSlashIsAnEmptyNameThatOnlyAnEmptyNamedChildMatches) {
  EXPECT_THROW(input.ImmediateClickOnPath("Level//Salad", InputType::Touch), BotError);
  EXPECT_EQ(scene.CountLines("/Salad"), 1) << "the rest of the path, from the empty part";
  engine::GameObject* unnamed = engine::GameObject::Create("", level->GetTransform());
  SpriteOnly("Salad", {-500, -300}, unnamed);
  scene.input->Unregister(
      table->GetTransform()->Find("Salad")->GetGameObject()->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(Tap("Level//Salad"), "down:Salad TD:Salad");
}

TEST_F(BotPathInputTest, UiPressesGoThroughTheInputModuleSoWhatIsOnTopTakesThem) {
  const std::string close = "CanvasUI/WindowLayer/Popup(Clone)/Content/Close_button";
  canvas->GetTransform()->Find("Dimmer")->GetGameObject()->SetActive(true);
  EXPECT_EQ(Tap(close), "") << "a dimmer over the button takes the press";
  canvas->GetTransform()->Find("Dimmer")->GetGameObject()->SetActive(false);

  scene.eventSystem->SetEnabled(false);
  EXPECT_EQ(Tap(close), "") << "a locked event system takes no press";
  scene.eventSystem->SetEnabled(true);
  scene.Frame();
  EXPECT_EQ(Tap(close), "ui:Close_button0");
}

TEST_F(BotPathInputTest, AnObjectThatIsNeitherUiNorWorldIsNotTapped) {
  EXPECT_EQ(Tap("Level/Table/Plain"), "");
  EXPECT_EQ(scene.CountLines("Cant click on Plain"), 1);
  EXPECT_FALSE(clock.Failed()) << "the tap is lost, the run goes on";
}

TEST_F(BotPathInputTest, AnImmediateTapFailsOnAMissingPartLoggingTheRestOfThePath) {
  EXPECT_THROW(input.ImmediateClickOnPath("Level/Table/Fries/Basket", InputType::Touch), BotError);
  EXPECT_EQ(scene.CountLines("Fries/Basket"), 1);
  EXPECT_EQ(clock.Failure(), "Fries/Basket");
  EXPECT_THROW(input.ImmediateClickOnPath("Kitchen/Table", InputType::Touch), BotError);
  EXPECT_EQ(scene.CountLines("Kitchen/Table"), 1) << "a missing root: the whole path";
  EXPECT_EQ(clock.Failure(), "Fries/Basket") << "the run keeps its first failure";
  EXPECT_EQ(scene.TakeEvents(), "");
}

TEST_F(BotPathInputTest, AWaitingTapWaitsAFrameForEachMissingObjectWithOneForcedTickEach) {
  runner.Start(input.ClickOnPath("Level/Table/Later/Fries", InputType::Touch));
  BotFrame(3);
  EXPECT_EQ(ticks, 4) << "one forced tick per waited frame (the first step waits too)";
  EXPECT_EQ(runner.Count(), 1u);
  engine::GameObject* later = engine::GameObject::Create("Later", table->GetTransform());
  BotFrame();
  EXPECT_EQ(ticks, 5);
  SpriteOnly("Fries", {-500, 0}, later);
  BotFrame();
  EXPECT_EQ(scene.TakeEvents(), "down:Fries TD:Fries");
  EXPECT_EQ(runner.Count(), 0u);
  EXPECT_EQ(ticks, 5) << "no tick once the path is there";
  EXPECT_EQ(clock.ForcedTicks(), 5);
}

TEST_F(BotPathInputTest, TheForcedTicksLetTimerDrivenObjectsAppearAndWithoutAContextNothingTicks) {
  // A popup that the game shows on its third tick.
  scene.timer->TICK.Add(Callback<>([this] {
    if (ticks == 3) SpriteOnly("Late", {500, 300}, table);
  }));
  runner.Start(input.ClickOnPath("Level/Table/Late", InputType::Click));
  BotFrame(4);
  EXPECT_EQ(scene.TakeEvents(), "click:Late TD:Late");

  BotClock idle;
  BotPathInput still(idle);
  still.SetInputManagerSource([this] { return scene.input.get(); });
  const int before = ticks;
  runner.Start(still.ClickOnPath("Level/Table/Never", InputType::Touch));
  BotFrame(10);
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(idle.ForcedTicks(), 0);
}

TEST_F(BotPathInputTest, AWaitingTapStartsAgainFromTheRootWhenItsObjectsGoAway) {
  runner.Start(input.ClickOnPath("Level/Table/Later", InputType::Touch));
  BotFrame(2);
  engine::Object::DestroyImmediate(level);
  BotFrame(2);
  auto* newLevel = engine::GameObject::Create("Level");
  SpriteOnly("Later", {0, -300}, engine::GameObject::Create("Table", newLevel->GetTransform()));
  BotFrame();
  EXPECT_EQ(scene.TakeEvents(), "down:Later TD:Later");
}

// A finger waits for a button to show: a popup still at scale 0 before its
// pop-in, or hidden under another window, takes no press until it is back.
TEST_F(BotPathInputTest, AWaitingTapWaitsUntilItsButtonShows) {
  const std::string close = "CanvasUI/WindowLayer/Popup(Clone)/Content/Close_button";
  engine::Transform* popup = canvas->GetTransform()->Find("WindowLayer/Popup(Clone)");
  popup->SetLocalScale({0, 0, 1});
  runner.Start(input.ClickOnPath(close, InputType::Click));
  BotFrame(3);
  EXPECT_EQ(scene.TakeEvents(), "");
  EXPECT_EQ(runner.Count(), 1u);
  popup->SetLocalScale({0.8f, 0.8f, 1});
  BotFrame();
  EXPECT_EQ(scene.TakeEvents(), "ui:Close_button0");

  content->GetGameObject()->SetActive(false);
  runner.Start(input.ClickOnPath(close, InputType::Click));
  BotFrame(3);
  EXPECT_EQ(scene.TakeEvents(), "") << "an inactive button is found but not pressed";
  content->GetGameObject()->SetActive(true);
  BotFrame();
  EXPECT_EQ(scene.TakeEvents(), "ui:Close_button0");
  EXPECT_EQ(runner.Count(), 0u);
}

// A row made this frame is laid out before the press, as the next drawn
// frame would show it: each button takes its own press.
TEST_F(BotPathInputTest, APressLandsWhereARowMadeThisFramePutsItsButton) {
  std::string error;
  auto row = engine::Template::Parse("Tests/Row", "Tests/Row.json", R"json({"template": 1,
   "root": {"name": "Row", "rect": {"position": [0, -300], "size": [400, 100]},
    "components": [{"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
      "childControlWidth": false, "childControlHeight": false,
      "childForceExpandWidth": false, "childForceExpandHeight": false}],
    "children": [
     {"name": "Left", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "Right", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}})json",
                                         &error);
  ASSERT_TRUE(row) << error;
  for (const char* side : {"Left", "Right"}) {
    engine::GameObject* made = row->Instantiate(canvas->GetTransform()->Find("WindowLayer"));
    for (const char* name : {"Left", "Right"}) {
      const std::string word = std::string("row:") + name;
      made->GetTransform()->Find(name)->GetGameObject()->GetComponent<engine::Button>()->OnClick().AddListener(
          [this, word] { scene.Note(word); });
    }
    input.ImmediateClickOnPath(std::string("CanvasUI/WindowLayer/Row(Clone)/") + side, InputType::Click);
    EXPECT_EQ(scene.TakeEvents(), std::string("row:") + side);
    engine::Object::DestroyImmediate(made);
  }
}

TEST_F(BotPathInputTest, AWaitThatNeverEndsGivesUpAtTheLimitNamingTheWaitAndThePath) {
  runner.Start(input.ClickOnPath("CanvasUI/WindowLayer/Never(Clone)/Close_button", InputType::Touch));
  BotFrame(5998);  // and the first step
  EXPECT_EQ(runner.Count(), 1u) << "5999 forced ticks are 119.98 s of level clock";
  BotFrame();
  EXPECT_EQ(runner.Count(), 0u);
  EXPECT_EQ(clock.Failure(),
            "Gave up waiting in ClickOnPath after 6000 frames and 120 s of level clock: "
            "CanvasUI/WindowLayer/Never(Clone)/Close_button");

  BotClock idle;  // no forced ticks: the frame limit ends it
  BotPathInput still(idle);
  runner.Start(still.FindRootObject("Nowhere"));
  BotFrame(BotWait::kFrameLimit - 2);
  EXPECT_EQ(runner.Count(), 1u);
  BotFrame();
  EXPECT_EQ(runner.Count(), 0u);
  EXPECT_EQ(idle.Failure(),
            "Gave up waiting in FindRootObject after 20000 frames and 0 s of level clock: Nowhere");
}

TEST_F(BotPathInputTest, ADragMovesTheUiObjectThroughTheInputModuleAndASpriteIsTapped) {
  engine::GameObject* card = content->Find("Card")->GetGameObject();
  auto* drag = card->AddComponent<DragCard>();
  runner.Start(input.DragOnPath("CanvasUI/WindowLayer/Popup(Clone)/Content/Card", {30, 0, 0}, card));
  EXPECT_EQ(drag->begins, 1);
  EXPECT_EQ(drag->drags, 1);
  EXPECT_EQ(ticks, 0) << "drags never tick";

  runner.Start(input.DragOnPath("Level/Table/Salad", {30, 0, 0}, nullptr));
  EXPECT_EQ(scene.TakeEvents(), "down:Salad TD:Salad");
  runner.Start(input.DragOnPath("Level/Table/Plain", {30, 0, 0}, nullptr));
  EXPECT_EQ(scene.CountLines("Cant click on Plain"), 1);
}

TEST_F(BotPathInputTest, IsPathExistsTellsWhetherEveryObjectIsThereNow) {
  const std::pair<const char*, bool> cases[] =
      {
          {"Level/Table/Salad", true}, {"Level", true},         {"Level/Table/Fries", false},
          {"Kitchen/Table", false},    {"Level//Salad", false}, {"", false},
          {"Table/Twin", true},       // the root is any active object of that name
          {"CanvasUI/Dimmer", true},  // an inactive child still exists
      };
  for (const auto& [path, exists] : cases) EXPECT_EQ(input.IsPathExists(path), exists) << path;
  level->SetActive(false);
  EXPECT_FALSE(input.IsPathExists("Level/Table/Salad")) << "the root must be active";
}

TEST_F(BotPathInputTest, AGameWorldTapWithoutTheControllerFailsTheRun) {
  BotPathInput bare(clock);
  EXPECT_THROW(bare.ImmediateClickOnPath("Level/Table/Salad", InputType::Touch), BotError);
  EXPECT_NE(clock.Failure().find("InputManager"), std::string::npos) << clock.Failure();
}

}  // namespace
}  // namespace game
