// Timed events: methods called by name at their times on scaled time,
// starting over at each enable, with missing targets and methods logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/EventMethods.h"
#include "engine/Animation/TimedEvents.h"
#include "engine/Core/Console.h"
#include "engine/Runtime/Loop.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace {

class ChestViewProbe : public engine::Component {
 public:
  virtual void Open() { calls.push_back("Open"); }
  void Say(const std::string& text) { calls.push_back("Say " + text); }
  std::vector<std::string> calls;
};

class GoldChestProbe : public ChestViewProbe {
 public:
  void Open() override { calls.push_back("GoldOpen"); }
};

class TimedEventsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EventMethods::Clear();
    engine::EventMethods::Register<ChestViewProbe>("Open", &ChestViewProbe::Open);
    engine::EventMethods::Register<ChestViewProbe>("Say", &ChestViewProbe::Say);
    loop = std::make_unique<engine::Loop>(engine::LoopClock::Virtual);
    scene = std::make_unique<engine::Scene>("Timed");
    go = engine::GameObject::Create("Chest");
    view = go->AddComponent<GoldChestProbe>();
    events = go->AddComponent<engine::TimedEvents>();
  }
  void TearDown() override { engine::EventMethods::Clear(); }
  void Frames(int n) { loop->StepFrames(n, 0.1); }

  std::unique_ptr<engine::Loop> loop;
  std::unique_ptr<engine::Scene> scene;
  engine::GameObject* go = nullptr;
  GoldChestProbe* view = nullptr;
  engine::TimedEvents* events = nullptr;
};

TEST_F(TimedEventsRun, MethodsRunAtTheirTimesInOrderAndAgainAfterAnEnable) {
  events->AddEvent(0.45f, view, "Say", "hi");
  events->AddEvent(0.0f, view, "Open");
  Frames(4);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"GoldOpen"}));
  Frames(1);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"GoldOpen", "Say hi"}));
  Frames(10);
  EXPECT_EQ(view->calls.size(), 2u);
  // A pooled view shown again plays its events again.
  go->SetActive(false);
  go->SetActive(true);
  Frames(5);
  EXPECT_EQ(view->calls.size(), 4u);
}

TEST_F(TimedEventsRun, ScaledTimeHoldsThemBack) {
  events->AddEvent(0.2f, view, "Open");
  engine::Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_TRUE(view->calls.empty());
  engine::Time::SetTimeScale(1.0f);
  Frames(3);
  EXPECT_EQ(view->calls.size(), 1u);
}

TEST_F(TimedEventsRun, AMissingMethodOrTargetIsLoggedAndSkipped) {
  std::vector<std::string> warnings;
  int id =
      engine::Console::AddLogCallback([&](const std::string& text, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Warning) warnings.push_back(text);
      });
  engine::Console::SetPrintEnabled(false);
  auto* other = engine::GameObject::Create("Other")->AddComponent<ChestViewProbe>();
  events->AddEvent(0.0f, view, "Dance");
  events->AddEvent(0.0f, other, "Open");
  engine::Object::Destroy(other->GetGameObject());
  events->AddEvent(0.1f, view, "Open");
  Frames(3);
  engine::Console::RemoveLogCallback(id);
  engine::Console::SetPrintEnabled(true);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"GoldOpen"}));
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("Dance"), std::string::npos);
  EXPECT_TRUE(engine::EventMethods::Has(view, "Open"));
  EXPECT_FALSE(engine::EventMethods::Has(events, "Open"));
}

TEST_F(TimedEventsRun, ATargetDestroyedBeforeAnEnableIsSkippedNotTouched) {
  // A pooled view: an event on a child, the child destroyed and freed, the
  // view hidden and shown again. The event must find its target gone.
  engine::Console::SetPrintEnabled(false);
  auto* child = engine::GameObject::Create("Lid", go->GetTransform())->AddComponent<ChestViewProbe>();
  events->AddEvent(0.3f, child, "Open");
  engine::Object::Destroy(child->GetGameObject());
  Frames(1);  // the child's memory is freed at the end of this frame
  go->SetActive(false);
  go->SetActive(true);
  Frames(5);
  engine::Console::SetPrintEnabled(true);
  EXPECT_TRUE(view->calls.empty());
  EXPECT_EQ(events->EventCount(), 1);
}

}  // namespace
