// The daily-bonus chain over the game clock: counted days, a broken chain,
// the cycle of cards, the prize track and its reset, the win offer, and
// unreadable slots.
#include "Main/Managers/DailyBonus/DailyBonusManager.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "Main/Core/OneListener.h"
#include "Main/Managers/EffectManager/Effects/SequenceActions/OpenWindowInSequenceAction.h"
#include "Main/Managers/Retention/RetentionFixture.h"

namespace retentiontest {
namespace {

using game::DataType;

class DailyBonusManagerTest : public RetentionFixture {
 protected:
  bool HasEvent() const { return events->HasEvent(WindowPopUp::DailyBonus); }
  game::DailyBonusStruct Stored() { return _data->Load<game::DailyBonusStruct>(DataType::DailyBonus); }
};

// DailyBonusOpen 2 (the sample), a player on level 3.
TEST_F(DailyBonusManagerTest, ChainOverTheGameClock) {
  Launch(nullptr, 3);
  dailyBonus->Process();
  EXPECT_EQ(dailyBonus->CountChain(), 1);
  EXPECT_EQ(dailyBonus->CountRewards(), 0);
  EXPECT_FALSE(HasEvent());
  const auto started = Stored().LastOpenDailyBonus;

  // 23 h: nothing; 30 h: one day; 47 h: one more; then 48 h: broken.
  Hours(23);
  dailyBonus->Process();
  EXPECT_EQ(dailyBonus->CountChain(), 1);
  EXPECT_EQ(Stored().LastOpenDailyBonus, started);
  Hours(7);
  dailyBonus->Process();
  EXPECT_EQ(dailyBonus->CountChain(), 2);
  EXPECT_EQ(dailyBonus->CountDailyPrize(), 1);
  EXPECT_TRUE(HasEvent());
  EXPECT_TRUE(Logged("Add event DailyBonus"));
  // At most one day a run, however far the clock went.
  dailyBonus->Process();
  EXPECT_EQ(dailyBonus->CountChain(), 2);
  Hours(47);
  dailyBonus->Process();
  EXPECT_EQ(dailyBonus->CountChain(), 3);
  Hours(48);
  dailyBonus->Process();
  EXPECT_EQ(dailyBonus->CountChain(), 0);
  EXPECT_EQ(dailyBonus->CountRewards(), 0);
  EXPECT_EQ(dailyBonus->CountDailyPrize(), 2);  // the prize track keeps its days
  EXPECT_FALSE(HasEvent());
  EXPECT_FALSE(dailyBonus->IsCurrentPrize(0));
  EXPECT_FALSE(dailyBonus->IsCompletePrize(0));
  // The clock set back before the stamp: nothing changes.
  const auto stamp = Stored().LastOpenDailyBonus;
  Hours(-30);
  dailyBonus->Process();
  EXPECT_EQ(dailyBonus->CountChain(), 0);
  EXPECT_EQ(Stored().LastOpenDailyBonus, stamp);
}

TEST_F(DailyBonusManagerTest, BelowTheOpeningLevelTheSlotsStayUntouched) {
  Launch(nullptr, 1);
  _data->Save(DataType::DailyBonus, nullptr);
  dailyBonus->Process();
  bool isExists = true;
  _data->Load<game::DailyBonusStruct>(DataType::DailyBonus, isExists);
  EXPECT_FALSE(isExists);
  EXPECT_EQ(dailyBonus->CountChain(), 0);
}

TEST_F(DailyBonusManagerTest, CardsOfTheCycle) {
  struct Case {
    int countOpen;
    int collected;
    int reached;  // cards reached (0..)
    int claimed;
  };
  for (const Case& c : {Case{1, 0, 1, 0}, Case{3, 2, 3, 2}, Case{7, 7, 7, 7}, Case{8, 7, 1, 0}, Case{9, 8, 2, 1},
                        Case{14, 14, 7, 7}}) {
    SCOPED_TRACE(std::to_string(c.countOpen) + "/" + std::to_string(c.collected));
    Launch(nullptr, 3);
    game::DailyBonusStruct model;
    model.LastOpenDailyBonus = game::DateTimeVariables::Now();
    model.CountOpen = c.countOpen;
    model.RewardCollected = c.collected;
    _data->Save(DataType::DailyBonus, model);
    dailyBonus->TryToInitModel();
    for (int card = 0; card < 7; ++card) {
      EXPECT_EQ(dailyBonus->IsCurrentPrize(card), card < c.reached) << card;
      EXPECT_EQ(dailyBonus->IsCompletePrize(card), card < c.claimed) << card;
    }
    dailyBonus->ClaimReward();
    EXPECT_TRUE(dailyBonus->IsAllRewardsCollected());
    EXPECT_EQ(Stored().RewardCollected, c.countOpen);
  }
}

// The shipped prize boxes: every day but the last keeps the track, the last
// starts it over.
TEST_F(DailyBonusManagerTest, PrizeTrackStartsOverWhenEveryBoxIsOpen) {
  Launch(nullptr, 3);
  std::set<int> days;
  for (const auto& prize : _config->DailyBonusPrize()) days.insert(prize.Day);
  ASSERT_GE(days.size(), 2u);
  dailyBonus->Process();
  int resets = 0;
  dailyBonus->RESET_DAILY_PRIZE.Add(game::Callback<>([&] { ++resets; }));
  game::DailyBonusStruct model = Stored();
  model.CountDailyPrize = 7;
  _data->Save(DataType::DailyBonus, model);
  dailyBonus->TryToInitModel();
  for (auto day = days.begin(); std::next(day) != days.end(); ++day) dailyBonus->AddPrizes(*day);
  EXPECT_EQ(dailyBonus->CountDailyPrize(), 7);
  EXPECT_TRUE(dailyBonus->IsPrizeCollect(*days.begin()));
  EXPECT_EQ(resets, 0);
  dailyBonus->AddPrizes(*days.rbegin());
  EXPECT_EQ(dailyBonus->CountDailyPrize(), 0);
  EXPECT_EQ(Stored().CountDailyPrize, 0);
  EXPECT_TRUE(_data->Load<std::set<int>>(DataType::DailyBonusPrizes).empty());
  EXPECT_EQ(resets, 1);

  // A start whose saved set already holds every day: the prize count goes,
  // the chain stays as stored.
  model = Stored();
  model.CountOpen = 5;
  model.RewardCollected = 4;
  model.CountDailyPrize = 9;
  _data->Save(DataType::DailyBonus, model);
  _data->Save(DataType::DailyBonusPrizes, days);
  Launch(nullptr, 3);
  const game::DailyBonusStruct after = Stored();
  EXPECT_EQ(after.CountDailyPrize, 0);
  EXPECT_EQ(after.CountOpen, 5);
  EXPECT_EQ(after.RewardCollected, 4);
  EXPECT_EQ(after.LastOpenDailyBonus, model.LastOpenDailyBonus);
  EXPECT_TRUE(_data->Load<std::set<int>>(DataType::DailyBonusPrizes).empty());
}

// DailyBonusOpen 5: the win of 4-1 moves the player to 5.
TEST_F(DailyBonusManagerTest, WinOfferWaitsForThePopup) {
  auto config = WithMainParams({{"DailyBonusOpen", "5"}});
  Launch(config.get(), 5);
  // While the popup has no presenter: the event is kept, nothing queued.
  EXPECT_TRUE(Steps(dailyBonus->GenerateAutoOpenWinActions(true)).empty());
  EXPECT_TRUE(HasEvent());
  windows->Present(WindowPopUp::DailyBonus);
  auto steps = Steps(dailyBonus->GenerateAutoOpenWinActions(false));
  ASSERT_EQ(steps.size(), 1u);
  auto* open = dynamic_cast<game::OpenWindowInSequenceAction*>(steps[0].get());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->Window(), WindowPopUp::DailyBonus);
  // A replayed sub-level adds nothing.
  events->CollectEvent(WindowPopUp::DailyBonus);
  EXPECT_TRUE(Steps(dailyBonus->GenerateAutoOpenWinActions(false)).empty());
  EXPECT_FALSE(HasEvent());
}

TEST_F(DailyBonusManagerTest, UnreadableSlots) {
  WriteSlots({{DataType::DailyBonus, "{oops"}, {DataType::DailyBonusPrizes, "{oops"}});
  Launch(nullptr, 3);
  EXPECT_FALSE(dailyBonus->IsPrizeCollect(3));
  EXPECT_TRUE(Logged("DailyBonusPrizes")) << AllLogs();
  EXPECT_FALSE(_data->UnreadableSlotCopy(DataType::DailyBonus).has_value());  // not read yet
  // The chain starts anew at the next Process; the old text is kept aside.
  dailyBonus->Process();
  EXPECT_EQ(dailyBonus->CountChain(), 1);
  EXPECT_EQ(Stored().CountOpen, 1);
}

}  // namespace
}  // namespace retentiontest
