// The pause popup while the sample win streak ("GardenParty": steps 1, 3
// and 5 of 15, 30 and 45 s) runs on the player's map point: the open slots
// its reached steps name show their timed form with the last reached duration.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Main/Managers/UserManager/UserManager.h"
#include "Main/UI/Popups/LevelStart/SelectBoosterView.h"
#include "Main/UI/Popups/LevelStart/SelectTemporaryBoosterView.h"
#include "Restaurant/Level/UI/Popups/LevelPause/LevelPausePopupMediator.h"
#include "Restaurant/Support/BoosterPresentationHarness.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

using Timed = std::map<EntityType, std::string>;

class WinStreakPauseConversionTest : public BoosterPresentationHarness {
 protected:
  LevelPausePopupMediator* Popup() const {
    return dynamic_cast<LevelPausePopupMediator*>(windows->GetMediatorByWindowType(WindowPopUp::LevelPausePopUp));
  }
  // The player plays the group at `groupIndex` with the streak at `progress`
  // (none without a name) and pauses.
  void PauseWithStreak(int groupIndex, int progress, std::string name = "GardenParty") {
    context->Get<UserManager>()->SetLevelIndex(groupIndex);
    if (!name.empty()) liveOps->running = {LiveOpsModel{LiveOpsType::GardenParty, progress, std::move(name)}};
    ASSERT_NE(Play(LevelAt(groupIndex)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    for (int i = 0; i < 600 && windows->IsAnyPopupOpen(); ++i) Frame();
    windows->Open(WindowPopUp::LevelPausePopUp);
    Seconds(0.8);
    ASSERT_TRUE(windows->IsOpen(WindowPopUp::LevelPausePopUp));
    ASSERT_NE(Popup()->View(), nullptr);
  }
  // The slots that show a timed form, with its text.
  Timed TimedSlots() const {
    Timed timed;
    for (SelectBoosterView* slot : Popup()->View()->Boosters()) {
      SelectTemporaryBoosterView* form = slot->TemporaryBooster();
      EXPECT_NE(form, nullptr);
      if (form == nullptr || !form->GetGameObject()->ActiveSelf()) continue;
      timed[slot->Type()] = form->DurationText()->GetText();
    }
    return timed;
  }
};

TEST_F(WinStreakPauseConversionTest, TheReachedStepsShowTheirTimedSlotsWithTheLastDurationButALockedSlotShowsNone) {
  PauseWithStreak(3, 4);
  // The easy combo opens at a later level: its locked slot shows no timed badge.
  EXPECT_EQ(TimedSlots(), (Timed{{EntityType::BurnProofer, "30s"}}));
  for (const auto& slot : Popup()->Model()->BoosterModels) {
    const bool timed = slot->BoosterType == EntityType::BurnProofer || slot->BoosterType == EntityType::EasyCombo;
    EXPECT_EQ(slot->TemporaryModel != nullptr, timed) << engine::EnumName(slot->BoosterType);
    if (slot->BoosterType == EntityType::EasyCombo) {
      EXPECT_FALSE(slot->IsLevelOpen);
    }
  }
}

TEST_F(WinStreakPauseConversionTest, TheThirdStepAddsTheHelpingHandAndAllShowItsDuration) {
  PauseWithStreak(3, 6);
  // The helping hand and the easy combo are timed too, but locked at this level: no badge.
  EXPECT_EQ(TimedSlots(), (Timed{{EntityType::BurnProofer, "45s"}}));
  int timed = 0;
  for (const auto& slot : Popup()->Model()->BoosterModels)
    if (slot->TemporaryModel != nullptr) ++timed;
  EXPECT_EQ(timed, 3);
}

TEST_F(WinStreakPauseConversionTest, NoStreakNoReachedStepOrAStepOfOtherPrizesLeavesEverySlotPermanent) {
  const struct {
    int progress;
    std::string name;
  } cases[] = {{4, ""}, {0, "GardenParty"}, {10, "FoodRushDishes"}};  // the food rush's step holds coins and gems
  for (const auto& c : cases) {
    PauseWithStreak(3, c.progress, c.name);
    EXPECT_EQ(TimedSlots(), Timed{}) << c.name << " " << c.progress;
    windows->CloseAll();
    Leave();
    Frame(2);
    liveOps->running.clear();
  }
}

}  // namespace
}  // namespace game::test
