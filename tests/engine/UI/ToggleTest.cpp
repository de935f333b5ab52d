/*
 * Tests how toggles and their group settle which one is on, and which value events that raises.
 * The fixture builds three toggles under one group with toggle 0 on; each test then changes state
 * through a toggle, the group or a click and compares the on flags with the logged events. The log
 * keeps the order in which events arrive, and tests clear it before they check a later step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Events/PointerEventData.h"
#include "engine/Runtime/Loop.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"

namespace {

using engine::Toggle;
using engine::ToggleGroup;

// Three toggles under one group; every value event is logged as "<index><0|1>".
class UiToggle : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* groupGo = engine::GameObject::CreateWithRect("Group");
    group = groupGo->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      auto* go = engine::GameObject::CreateWithRect("Toggle" + std::to_string(i), groupGo->GetTransform());
      Toggle* t = go->AddComponent<Toggle>();
      // Set before the group and the listener are attached, so every test starts with toggle 0 on,
      // 1 and 2 off, and an event log that setup has not touched.
      t->SetIsOnWithoutNotify(i == 0);
      t->SetGroup(group);
      t->OnValueChanged().AddListener(
          [this, i](bool on) { events.push_back(std::to_string(i) + (on ? "1" : "0")); });
      toggles.push_back(t);
    }
  }
  std::vector<bool> States() const {
    std::vector<bool> s;
    for (Toggle* t : toggles) s.push_back(t->IsOn());
    return s;
  }

  engine::Loop loop{engine::LoopClock::Virtual};
  engine::Scene scene{"UiToggle"};
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> events;
};

TEST_F(UiToggle, TurningOneOnTurnsTheOthersOffWithTheirEventsFirst) {
  toggles[2]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // Toggle 0 reports off before 2 reports on; toggle 1 was off already, so it logs nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"00", "21"}));
  events.clear();
  toggles[2]->SetIsOn(true);  // no change, no event
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(group->AnyTogglesOn());
}

TEST_F(UiToggle, LastToggleOnStaysOnUnlessSwitchingOffIsAllowed) {
  toggles[0]->SetIsOn(false);
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_TRUE(events.empty());
  group->SetAllowSwitchOff(true);
  toggles[0]->SetIsOn(false);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(events, (std::vector<std::string>{"00"}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiToggle, SetAllTogglesOffWorksEvenWhenSwitchingOffIsNotAllowed) {
  toggles[1]->SetIsOn(true);
  // Drops the "00" and "11" of the switch above.
  events.clear();
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(events, (std::vector<std::string>{"10"}));
  EXPECT_FALSE(group->AllowSwitchOff());  // restored afterwards
}

TEST_F(UiToggle, WithoutNotifyRaisesNoEventInTheWholeGroup) {
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(events.empty());
}

TEST_F(UiToggle, ClickFlipsOnlyWhenInteractableAlsoThroughCanvasGroups) {
  // Without this the second click could not turn toggle 1 off, as it is the last one on.
  group->SetAllowSwitchOff(true);
  engine::PointerEventData click(nullptr);
  toggles[1]->OnPointerClick(click);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  toggles[1]->OnPointerClick(click);
  EXPECT_FALSE(toggles[1]->IsOn());
  // The canvas group sits on the toggles' parent, so the block has to reach them from an ancestor.
  auto* cg = group->GetGameObject()->AddComponent<engine::CanvasGroup>();
  cg->SetInteractable(false);
  toggles[2]->OnPointerClick(click);
  EXPECT_FALSE(toggles[2]->IsOn());
  cg->SetInteractable(true);
  // The canvas group lets clicks through again, so what must block this click is the toggle's own
  // flag.
  toggles[2]->SetInteractable(false);
  toggles[2]->OnPointerClick(click);
  EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(UiToggle, DisabledToggleLeavesTheGroupAndRejoinsOnEnable) {
  toggles[2]->SetEnabled(false);
  EXPECT_EQ(group->Toggles().size(), 2u);
  toggles[2]->SetIsOn(true);  // not in the group while disabled: the others stay
  EXPECT_TRUE(toggles[0]->IsOn());
  // Turned off before it rejoins, since toggle 0 is still on and the group would otherwise get
  // two.
  toggles[2]->SetIsOnWithoutNotify(false);
  toggles[2]->SetEnabled(true);
  EXPECT_EQ(group->Toggles().size(), 3u);
  toggles[2]->SetIsOn(true);
  EXPECT_FALSE(toggles[0]->IsOn());
}

TEST_F(UiToggle, CheckGraphicShowsOnlyWhileOn) {
  auto* check = engine::GameObject::CreateWithRect("Check", toggles[1]->GetTransform());
  auto* image = check->AddComponent<engine::Image>();
  toggles[1]->SetCheckGraphic(image);
  // Toggle 1 is off, so handing over the graphic must already hide it.
  EXPECT_EQ(image->TintColor().a, 0.0f);
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(image->TintColor().a, 1.0f);
  // Toggle 1 goes off through the group here, which must hide the graphic too.
  toggles[0]->SetIsOn(true);
  EXPECT_EQ(image->TintColor().a, 0.0f);
}

TEST_F(UiToggle, ToggleOutlivesItsDestroyedGroup) {
  engine::GameObject* other = engine::GameObject::CreateWithRect("Loose");
  Toggle* loose = other->AddComponent<Toggle>();
  auto* groupGo = engine::GameObject::CreateWithRect("ShortLived");
  auto* shortLived = groupGo->AddComponent<ToggleGroup>();
  loose->SetGroup(shortLived);
  engine::Object::Destroy(groupGo);
  scene.FlushDestroyed();
  // The group's memory is gone; the toggle must not touch it.
  loose->SetIsOn(false);
  loose->SetIsOn(true);
  loose->SetEnabled(false);
  loose->SetEnabled(true);
  // Disabling and enabling keeps the last value set, which was on.
  EXPECT_TRUE(loose->IsOn());
  EXPECT_EQ(loose->Group(), nullptr);
}

}  // namespace
