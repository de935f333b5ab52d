// Lives on the shipped values (a period of 1800 s, at most 5, 3 ad lives per
// 4 hours): the catch-up at start, the tick, spending and giving back,
// refills, ad lives and unlimited lives, over restarts.
#include "Main/Managers/LivesManager/LivesManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "EconomyFixture.h"
#include "Main/Managers/Data/SlotJson.h"

namespace {

using economytest::EconomyFixture;
using engine::TimeSpan;
using game::DataType;
using game::LivesModel;

// The clock is virtual, so time stands still between calls to Advance and stamps can be compared
// for exact equality.
class LivesTest : public EconomyFixture {
 protected:
  static engine::DateTime Now() { return game::DateTimeVariables::Now(); }
  // A saved lives record from an earlier run.
  void Saved(const LivesModel& model) { WriteSlots({{DataType::Lives, game::SlotJson::Serialize(model)}}); }
  void Advance(double seconds) { engine::Clock::AdvanceVirtual(seconds); }
};

// Boot and InitializeAll are called apart, instead of StartGame, so that the listener is in place
// before Initialize raises its event. One event with zero is expected, as full lives leave nothing
// to wait for.
TEST_F(LivesTest, FirstStartGivesTheMaximumAndNoTimeToWait) {
  Boot();
  std::vector<TimeSpan> times;
  lives->TIME_TO_RESPAWN_CHANGED.Add(game::Callback<TimeSpan>([&](TimeSpan t) { times.push_back(t); }));
  InitializeAll();
  EXPECT_EQ(lives->Count(), 5);
  EXPECT_TRUE(lives->LivesFull());
  EXPECT_EQ(times, std::vector<TimeSpan>{TimeSpan::Zero()});
  EXPECT_EQ(lives->LivesHudModel().LivesCount, 5);
  EXPECT_TRUE(lives->LivesHudModel().LivesFull);
  EXPECT_EQ(lives->LivesHudModel().LocalizationFull, "Full");
}

// The catch-up at start pays every whole period since the stamp, up to the maximum, and moves the
// stamp only by the periods paid when lives are still missing.
TEST_F(LivesTest, StartPaysWholePeriodsAndKeepsTheRestOfOne) {
  struct Case {
    int saved;
    int lives;
    double stampMovesSeconds;
    double nextLifeSeconds;
  };
  // The stamp is 4000 s old: two periods of 1800 s and 400 s over. From 2 lives this gives 4, the
  // stamp moves 3600 s and 1800 - 400 = 1400 s remain. From 3 lives it gives the full 5, so the
  // stamp stays and the time left is 1800 - 4000 = -2200 s. A saved 7 is cut to 5 in the same way.
  for (const Case& c : {Case{3, 5, 0, -2200}, Case{2, 4, 3600, 1400}, Case{7, 5, 0, -2200}}) {
    SCOPED_TRACE(c.saved);
    // The profile file left by the case before is deleted first; having no file at all is fine
    // too.
    ASSERT_TRUE(!FileText() || engine::Files::Delete(FilePath()));
    LivesModel model;
    model.Lives = c.saved;
    const engine::DateTime stamp = Now().AddSeconds(-4000);
    model.TimeSinceLastLifeValueChanged = stamp;
    Saved(model);
    std::vector<int> counts;
    Boot();
    lives->LIVES_COUNT_CHANGED.Add(game::Callback<int>([&](int n) { counts.push_back(n); }));
    InitializeAll();
    EXPECT_EQ(lives->Count(), c.lives);
    // The listeners hear the final count once, not once for each life paid.
    EXPECT_EQ(counts, std::vector<int>{c.lives});
    EXPECT_EQ(lives->Model().TimeSinceLastLifeValueChanged, stamp.AddSeconds(c.stampMovesSeconds));
    EXPECT_EQ(lives->RespawnLeftTime(), TimeSpan::FromSeconds(c.nextLifeSeconds));
    Stop();
  }
}

// A stamp ahead of the clock, as after the device time was set back, would otherwise make the wait
// 5 hours longer than a period. It is pulled to now, so exactly one full period is left and the
// saved lives stay.
TEST_F(LivesTest, AStampInTheFutureBecomesNow) {
  LivesModel model;
  model.Lives = 2;
  model.TimeSinceLastLifeValueChanged = Now().AddHours(5);
  Saved(model);
  StartGame();
  EXPECT_EQ(lives->Count(), 2);
  EXPECT_EQ(lives->Model().TimeSinceLastLifeValueChanged, Now());
  EXPECT_EQ(lives->RespawnLeftTime(), TimeSpan::FromSeconds(1800));
}

// Unlike the catch-up at start, a tick pays a single life however much time has passed, and sets
// the stamp to now. After 3660 s the count goes from 3 to 4 and the second tick, at the same
// moment, pays nothing.
TEST_F(LivesTest, ATickPaysOneLifeAndRestartsThePeriod) {
  StartGame();
  ASSERT_TRUE(lives->Spend());
  ASSERT_TRUE(lives->Spend());
  EXPECT_EQ(lives->Count(), 3);
  Advance(2 * 1800 + 60);  // two periods in a level
  lives->UpdateData();
  EXPECT_EQ(lives->Count(), 4);
  EXPECT_EQ(lives->Model().TimeSinceLastLifeValueChanged, Now());
  lives->UpdateData();
  EXPECT_EQ(lives->Count(), 4) << "the rest of the time is dropped";
  Advance(1800);
  lives->UpdateData();
  EXPECT_EQ(lives->Count(), 5);
}

// The stamp is set when the count leaves the maximum and is left alone by later spends; otherwise
// every lost life would restart the wait for the next one.
TEST_F(LivesTest, SpendingAndGivingBack) {
  StartGame();
  const engine::DateTime start = Now();
  Advance(10);
  ASSERT_TRUE(lives->Spend());
  EXPECT_EQ(lives->Model().TimeSinceLastLifeValueChanged, start.AddSeconds(10)) << "the first missing life";
  Advance(10);
  ASSERT_TRUE(lives->Spend());
  EXPECT_EQ(lives->Model().TimeSinceLastLifeValueChanged, start.AddSeconds(10))
      << "not from below the maximum";
  lives->Add();
  EXPECT_EQ(lives->Count(), 4);
  // Four spends take the count from 4 to 0, so the next one has to be refused.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(lives->Spend());
  EXPECT_TRUE(lives->IsLivesEmpty());
  EXPECT_FALSE(lives->Spend());

  // Unlimited lives: a level costs nothing, a win gives nothing back.
  lives->AddUnlimited(30);
  // With no lives left, Spend still succeeds while the unlimited period runs, and the count stays
  // at 0 through both calls.
  EXPECT_TRUE(lives->Spend());
  lives->Add();
  EXPECT_EQ(lives->Count(), 0);
}

// The refill takes 12 of the 20 gems and fills the lives. The 8 left don't cover another, so the
// second attempt must fail with both lives and gems untouched.
TEST_F(LivesTest, ARefillCostsTheGemsOrChangesNothing) {
  WriteSlots({{DataType::Storage, R"({"StorageItems":[{"Id":100,"Count":20}]})"}});
  StartGame();
  ASSERT_TRUE(lives->Spend());
  ASSERT_TRUE(lives->Spend());
  EXPECT_TRUE(lives->CanRefillLives());
  EXPECT_TRUE(lives->RefillLives());
  EXPECT_EQ(lives->Count(), 5);
  EXPECT_EQ(store->Gems(), 8);
  ASSERT_TRUE(lives->Spend());
  EXPECT_FALSE(lives->CanRefillLives());
  EXPECT_FALSE(lives->RefillLives());
  EXPECT_EQ(lives->Count(), 4);
  EXPECT_EQ(store->Gems(), 8);
}

// An ad life may lift the count to 6, but the next start cuts it back to 5. The number of ad lives
// received survives that restart: two more reach the limit of 3.
TEST_F(LivesTest, AdLivesGoPastTheMaximumUntilTheNextStartAndResetHoursAfterTheLast) {
  LivesModel model;
  model.Lives = 5;
  model.TimeSinceLastLifeValueChanged = Now().AddSeconds(-10);
  Saved(model);
  StartGame();
  lives->ReceiveLifeForAd();
  EXPECT_EQ(lives->Count(), 6);
  Stop();
  StartGame();
  EXPECT_EQ(lives->Count(), 5);

  Advance(3 * 3600);
  lives->ReceiveLifeForAd();
  lives->ReceiveLifeForAd();
  EXPECT_TRUE(lives->IsLivesForAdDailyLimitReached());
  lives->ReceiveLifeForAd();
  EXPECT_EQ(lives->Count(), 7) << "over the limit: ignored";
  // The 4 hours run from the last ad life, so 3 hours after it the limit still holds, and one more
  // hour lifts it.
  Advance(3 * 3600);  // 6 h after the first, 3 h after the last
  lives->UpdateData();
  EXPECT_TRUE(lives->IsLivesForAdDailyLimitReached());
  Advance(3600);
  lives->UpdateData();
  EXPECT_FALSE(lives->IsLivesForAdDailyLimitReached());
}

// Minutes added to a running period lengthen it and keep its start: 30 + 30 gives 60, of which 10
// are used and 50 are left.
TEST_F(LivesTest, UnlimitedMinutesExtendARunningPeriodAndStartAnewAfterAnExpiredOne) {
  StartGame();
  const engine::DateTime start = Now();
  lives->AddUnlimited(30);
  Advance(600);
  lives->AddUnlimited(30);
  EXPECT_EQ(lives->Model().UnlimitedStarTime, start);
  EXPECT_EQ(lives->Model().UnlimitedDuration, TimeSpan::FromMinutes(60));
  EXPECT_EQ(lives->UnlimitedLivesDurationLeft(), TimeSpan::FromMinutes(50));
  std::vector<TimeSpan> left;
  lives->UNLIMITED_DURATION_LEFT_CHANGED.Add(
      game::Callback<TimeSpan>([&](TimeSpan t) { left.push_back(t); }));
  lives->UpdateData();
  EXPECT_EQ(left, std::vector<TimeSpan>{TimeSpan::FromMinutes(50)});

  // Expired with no tick since: the new minutes start a new period.
  Advance(3600);
  // By now 600 + 3600 = 4200 s have passed since the start, more than the 60 minutes, so the
  // period is over even though no tick has noticed it.
  EXPECT_FALSE(lives->IsUnlimitedActive());
  lives->AddUnlimited(30);
  EXPECT_EQ(lives->Model().UnlimitedStarTime, Now());
  EXPECT_EQ(lives->UnlimitedLivesDurationLeft(), TimeSpan::FromMinutes(30));
  EXPECT_TRUE(lives->IsUnlimitedActive());
  // The cool-down counts from this moment and has to outlast both restarts below.
  lives->RecordBoughtUnlimitedTime();
  Stop();
  Advance(3600);
  StartGame();
  EXPECT_EQ(lives->UnlimitedLivesDurationLeft(), TimeSpan::Zero()) << "ran out while the game was closed";
  EXPECT_FALSE(lives->LivesHudModel().UnlimitedEnabled);

  // The bought cool-down: 24 hours, shown by the button while unlimited lives run.
  lives->AddUnlimited(120);
  Advance(60);
  Stop();
  StartGame();
  EXPECT_TRUE(lives->LivesHudModel().UnlimitedEnabled);
  // Since the purchase was recorded, 3600 s and then 60 s have passed, which makes the 61 minutes
  // taken off the 24 hours.
  EXPECT_EQ(lives->LivesHudModel().RespawnTime, TimeSpan::FromHours(24) - TimeSpan::FromMinutes(61));
  Advance(24 * 3600);
  lives->UpdateData();
  // Once the 24 hours are over the time left stops at zero and does not go negative.
  EXPECT_EQ(lives->UnlimitedTimeToRespawn(), TimeSpan::Zero());
}

}  // namespace
