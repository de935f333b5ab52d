/*
 * Follows a running win streak from the level start popup into the level. Each test sets the
 * player's map point and the running events, opens the popup for a level group, checks which
 * booster slots became timed, and mostly presses play to see what the next state receives. PlayIt
 * stores the chosen boosters and the list of live events in the fixture, so both are meaningful
 * only after it has run. The map point and the streak have to be set before Open, because the
 * popup converts its slots while it opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/UserManager/UserManager.h"
#include "Main/States/GamePlayState.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterModel.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterModel.h"
#include "Restaurant/Level/UI/Popups/LevelStart/DefaultLevelStartPopupMediator.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

// The level start popup while the sample win streak ("GardenParty": steps
// 1, 3 and 5 of 15, 30 and 45 s) runs.
class WinStreakStartHooksTest : public BoosterPresentationHarness {
 protected:
  // Gives null when the window holds another kind of mediator.
  DefaultLevelStartPopupMediator* Popup() const {
    return dynamic_cast<DefaultLevelStartPopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::LevelStartPopup));
  }
  // The player's current map point is the group at that index.
  void PlayerAt(int groupIndex) { context->Get<UserManager>()->SetLevelIndex(groupIndex); }
  // Replaces the whole list of running events, so a test that wants further events adds them
  // afterwards. The type is GardenParty whatever name is passed.
  void Streak(int progress, std::string name = "GardenParty") {
    liveOps->running = {LiveOpsModel{LiveOpsType::GardenParty, progress, std::move(name)}};
  }
  void Open(int groupIndex) {
    windows->Open(WindowPopUp::LevelStartPopup, Arguments(groupIndex, 0));
    Frame(2);
    ASSERT_TRUE(windows->IsOpen(WindowPopUp::LevelStartPopup));
  }
  // Skips empty entries and returns null when the popup has no slot of that type.
  std::shared_ptr<SelectBoosterModel> Slot(EntityType type) const {
    for (const auto& slot : Popup()->Model()->BoosterModels)
      if (slot && slot->BoosterType == type) return slot;
    return nullptr;
  }
  // Plays: the choice and the live-op list the level received.
  void PlayIt() {
    Popup()->View()->LevelStartButton()->OnClick().Invoke();
    // The click changes the state at once, so no frame is run before the current state is read.
    auto* play = dynamic_cast<GamePlayState*>(states->Current());
    ASSERT_NE(play, nullptr);
    // The level's parameters are read by position: the booster choice is at index 1 and the event
    // list at index 3. The lookup gives null when it finds no value of the type, so each pointer
    // is checked before use.
    const auto* choice = play->Params().TryGet<std::shared_ptr<ISelectedBoosterModel>>(1);
    ASSERT_NE(choice, nullptr);
    chosen = (*choice)->UsedBoosters();
    const auto* list = play->Params().TryGet<std::vector<LiveOpsModel>>(3);
    ASSERT_NE(list, nullptr);
    handed = *list;
  }
  // Puts the booster into the player's store directly, without a purchase.
  void Own(EntityType booster, int count) { store->ImmediateAddEntities({std::make_shared<Entity>(booster, count)}); }
  BoosterType chosen = BoosterType::None;
  std::vector<LiveOpsModel> handed;
};

TEST_F(WinStreakStartHooksTest, OnTheCurrentMapPointTheReachedStepsMakeTimedSlotsAndPlayHandsThemOver) {
  PlayerAt(3);
  // Progress 4 has reached steps 1 and 3 but not 5, so the duration is that of step 3, which is 30
  // s.
  Streak(4);
  Open(3);
  for (EntityType type : {EntityType::BurnProofer, EntityType::EasyCombo}) {
    auto slot = Slot(type);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->TemporaryModel, nullptr) << engine::EnumName(type);
    EXPECT_FLOAT_EQ(slot->TemporaryModel->Duration, 30.0f);
  }
  for (EntityType type : {EntityType::HelpingHand, EntityType::InstantCook, EntityType::DoubleCoins}) {
    auto slot = Slot(type);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->TemporaryModel, nullptr) << engine::EnumName(type);
  }
  // The open slots draw it; the easy combo is locked at this level and shows no timed badge.
  EXPECT_FALSE(Slot(EntityType::EasyCombo)->IsLevelOpen);
  for (SelectBoosterView* slot : Popup()->View()->Boosters()) {
    // Both boosters are timed in the model, but only a slot that is open at this level draws its
    // badge. For the easy combo the check therefore also asks the slot's own model.
    const bool timed = slot->Type() == EntityType::BurnProofer ||
                       (slot->Type() == EntityType::EasyCombo && slot->Model()->IsLevelOpen);
    ASSERT_NE(slot->TemporaryBooster(), nullptr);
    EXPECT_EQ(slot->TemporaryBooster()->GetGameObject()->ActiveSelf(), timed) << engine::EnumName(slot->Type());
    if (timed) {
      EXPECT_EQ(slot->TemporaryBooster()->DurationText()->GetText(), "30s");
    }
  }
  PlayIt();
  // The easy combo is handed over although its slot is locked and shows no badge.
  EXPECT_EQ(chosen, BoosterType::TemporaryBurnProofer | BoosterType::TemporaryEasyCombo);
  // The streak plus one empty entry, which closes the list.
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[0].Type, LiveOpsType::GardenParty);
}

TEST_F(WinStreakStartHooksTest, TwoReachedStepsShowTheLastDurationAndTransferOnlyTheLastStep) {
  PlayerAt(3);
  Streak(6);
  Open(3);
  ASSERT_NE(Slot(EntityType::HelpingHand)->TemporaryModel, nullptr);
  // Progress 6 is past step 5, so even the burn proofer, already timed at progress 4, now takes
  // the last step's 45 s instead of 30.
  EXPECT_FLOAT_EQ(Slot(EntityType::BurnProofer)->TemporaryModel->Duration, 45.0f);
  PlayIt();
  EXPECT_EQ(chosen,
            BoosterType::TemporaryBurnProofer | BoosterType::TemporaryEasyCombo | BoosterType::TemporaryHelpingHand);
}

TEST_F(WinStreakStartHooksTest, BelowTheFirstStepNothingIsConvertedButTheEventGoesToTheLevel) {
  PlayerAt(3);
  // Progress 0 lies below step 1, so there is nothing to convert. The event still travels to the
  // level, unlike on another map point.
  Streak(0);
  Open(3);
  EXPECT_EQ(Slot(EntityType::BurnProofer)->TemporaryModel, nullptr);
  PlayIt();
  EXPECT_EQ(chosen, BoosterType::None);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[0].Type, LiveOpsType::GardenParty);
}

TEST_F(WinStreakStartHooksTest, OnAnotherMapPointNothingChangesAndTheEventIsLeftOut) {
  // The popup opens group 3 while the player stands at 6. The streak counts only for the player's
  // own point, so neither the slots nor the level may see it.
  PlayerAt(6);
  Streak(4);
  liveOps->running.push_back(LiveOpsModel{LiveOpsType::FoodRushDishes, 2, "FoodRushDishes"});
  liveOps->running.push_back(LiveOpsModel{LiveOpsType::FoodRushDishes, 2, "FoodRushDishes"});
  // Taken before opening, so the comparison below shows that skipping the streak logs nothing,
  // whatever was logged earlier.
  const int warnings = CountLogged("win streak");
  Open(3);
  EXPECT_EQ(Slot(EntityType::BurnProofer)->TemporaryModel, nullptr);
  EXPECT_EQ(CountLogged("win streak"), warnings);
  PlayIt();
  EXPECT_EQ(chosen, BoosterType::None);
  // The event is gone, repeats are dropped and the empty entry stays once, last.
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[0].Type, LiveOpsType::FoodRushDishes);
  EXPECT_EQ(handed[1], LiveOpsModel{});
}

TEST_F(WinStreakStartHooksTest, AStepThatHoldsCoinsGemsOrAPermanentBoosterChangesNoBooster) {
  // The food rush's first step (10) holds coins, gems and a burn proofer.
  PlayerAt(3);
  Streak(10, "FoodRushDishes");
  // The player owns one burn proofer, so its slot can be chosen by hand below.
  Own(EntityType::BurnProofer, 1);
  Open(3);
  // The first slot is the burn proofer, as the next check confirms through the chosen flag.
  Popup()->View()->Boosters()[0]->ChooseButton()->OnClick().Invoke();
  ASSERT_EQ(Popup()->Model()->UsedBoosters(), BoosterType::BurnProofer);
  PlayIt();
  // The choice stays the permanent flag: a step that pays a permanent booster must not turn it
  // into the timed one.
  EXPECT_EQ(chosen, BoosterType::BurnProofer);
}

TEST_F(WinStreakStartHooksTest, TheCornerTemplateIsAskedOnlyForASafeEventName) {
  PlayerAt(3);
  Streak(4, "../x");
  // Log lines are compared with an earlier count, so only those written by this opening matter.
  const int unsafe = CountLogged("is not a bundle name");
  Open(3);
  EXPECT_EQ(CountLogged("is not a bundle name"), unsafe + 1);
  // The name is turned down before a path is built from it, so the path must not turn up in the
  // log at all.
  EXPECT_EQ(CountLogged("../x/LiveOps/BottomRightCorner"), 0);
  windows->Close(WindowPopUp::LevelStartPopup);
  // Lets the first popup finish closing before the second is opened with another name.
  Frame(60);

  Streak(4, "GardenParty");
  const int failed = CountLogged("GardenParty/LiveOps/BottomRightCorner/GardenPartyRopeIcon did not load");
  Open(3);
  // No event bundle ships the corner yet: asked for, and nothing shown.
  EXPECT_EQ(CountLogged("GardenParty/LiveOps/BottomRightCorner/GardenPartyRopeIcon did not load"), failed + 1);
  // A template that does not load leaves the popup open.
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::LevelStartPopup));
}

TEST_F(WinStreakStartHooksTest, WithoutARunningStreakEveryHookLeavesThePopupAlone) {
  // The map point is the right one, so the lack of a running event is the only reason for the
  // slots to stay permanent.
  PlayerAt(3);
  Open(3);
  EXPECT_EQ(Slot(EntityType::BurnProofer)->TemporaryModel, nullptr);
  PlayIt();
  EXPECT_EQ(chosen, BoosterType::None);
  // With no events at all, the list still holds its one empty entry.
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], LiveOpsModel{});
}

}  // namespace
}  // namespace game::test
