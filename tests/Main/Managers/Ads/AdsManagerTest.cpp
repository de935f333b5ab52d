// The ad placements' caps over the real profile, session and progress
// services, and the shows over the ads stand-in.
#include "Main/Managers/AdsManager/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Core/ActionBase.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/Economy/EconomyFixture.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "engine/Ads/AdsSdk.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Runtime/Loop.h"

namespace adsmanagertest {

using game::AdsManager;
using game::WindowPopUp;

// Records the windows the ads service opens and closes.
class WindowsDouble : public game::WindowManager {
 public:
  void Open(WindowPopUp window, const game::Arguments& args = game::Arguments()) override {
    (void)args;
    opened.push_back(window);
  }
  void Close(WindowPopUp window) override { closed.push_back(window); }
  std::vector<WindowPopUp> opened;
  std::vector<WindowPopUp> closed;
};

class AdsManagerTest : public economytest::EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    _loop = std::make_unique<engine::Loop>(engine::LoopClock::Virtual);
    engine::MainThreadQueue::Clear();
    engine::AdsSdk::Reset();
    engine::AppConfig config;
    config.Set(engine::AppConfig::kAdsRewardedUnitId, "R1");
    config.Set(engine::AppConfig::kAdsInterstitialUnitId, "I1");
    engine::AppConfig::SetCurrent(config);
  }
  void TearDown() override {
    Drop();
    engine::AdsSdk::Reset();
    engine::MainThreadQueue::Clear();
    engine::AppConfig::ResetCurrent();
    _loop.reset();
    EconomyFixture::TearDown();
  }
  void Drop() {
    if (ads) ads->Dispose();
    ads.reset();
    payments.reset();
    windows.reset();
    session.reset();
    dates.reset();
  }
  // A start with the player at level `level` (its first sub-level).
  void Launch(int level = 10) {
    Drop();
    StartGame();
    dates = std::make_shared<game::DateTimeManager>();
    session = std::make_shared<game::SessionManager>();
    payments = std::make_shared<game::PaymentManager>();
    windows = std::make_shared<WindowsDouble>();
    ads = std::make_shared<AdsManager>();
    _context->Install(dates, session, payments, ads);
    _context->InstallByType<game::WindowManager>(windows);
    auto* injector = _context->Get<game::Injector>();
    for (auto* target : std::initializer_list<game::IInjectable*>{dates.get(), session.get(), payments.get(), ads.get()})
      injector->Inject(target);
    dates->Initialize();
    session->Initialize();
    user->SetLevelIndex(level * 3);
    ads->Initialize(_config);
  }
  // One frame of the engine loop (clock, game time, main-thread queue), then the game's timer.
  void Tick(double seconds = 1.0 / 60.0) {
    _loop->StepFrame(seconds);
    _timer->OnFrame();
    _timer->OnLateFrame();
  }
  void Pump(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Tick();
  }
  // A clean stop (the profile written) and a new start.
  void Restart(int level = 10) { Launch(level); }

  std::unique_ptr<engine::Loop> _loop;
  std::shared_ptr<game::DateTimeManager> dates;
  std::shared_ptr<game::SessionManager> session;
  std::shared_ptr<game::PaymentManager> payments;
  std::shared_ptr<WindowsDouble> windows;
  std::shared_ptr<AdsManager> ads;
};

// A peek answers like the offer but starts no cool-down.
TEST_F(AdsManagerTest, PeekStartsNoCoolDown) {
  Launch(10);
  EXPECT_TRUE(ads->PeekAdsAvailable("more_coins"));
  EXPECT_TRUE(ads->PeekAdsAvailable("more_coins"));
  EXPECT_TRUE(ads->IsAdsAvailable("more_coins"));
  EXPECT_FALSE(ads->PeekAdsAvailable("more_coins"));
  Tick(300 * 60 + 1);
  EXPECT_TRUE(ads->PeekAdsAvailable("more_coins"));
  EXPECT_FALSE(ads->PeekAdsAvailable("no_such_placement"));
}

// The shipped placements: "more_coins" daily 5, level 3, once a level, 300 min;
// "double_coins" daily 10, level 2, once a level, no cool-down;
// "interstitial" daily 10, level 4, once a level, day 1, 180 min.
TEST_F(AdsManagerTest, CapsOfThePlacements) {
  Launch(10);
  // Cool-down: an offer starts it, whether or not an ad is watched.
  EXPECT_TRUE(ads->IsAdsAvailable("more_coins"));
  EXPECT_FALSE(ads->IsAdsAvailable("more_coins"));
  Tick(300 * 60 + 1);
  EXPECT_TRUE(ads->IsAdsAvailable("more_coins"));
  // Per level: one watch ends it until the level's reset.
  EXPECT_TRUE(ads->IsAdsAvailable("double_coins"));
  ads->SetCap("double_coins");
  EXPECT_FALSE(ads->IsAdsAvailable("double_coins"));
  ads->ResetPerLevel("double_coins");
  EXPECT_TRUE(ads->IsAdsAvailable("double_coins"));
  // Daily: ten watches a day.
  for (int i = 0; i < 9; ++i) {
    ads->SetCap("double_coins");
    ads->ResetPerLevel("double_coins");
  }
  EXPECT_FALSE(ads->IsAdsAvailable("double_coins"));
  // Shared: "10_seconds_ad" counts, caps and resets on "1_customer_ad".
  EXPECT_TRUE(ads->IsAdsAvailable("10_seconds_ad"));
  ads->SetCap("10_seconds_ad");
  EXPECT_FALSE(ads->IsAdsAvailable("1_customer_ad"));
  EXPECT_EQ(ads->Model().AdsModelMap.at("1_customer_ad").CountPerDay, 1);
  EXPECT_EQ(ads->Model().AdsModelMap.count("10_seconds_ad"), 1u);
  EXPECT_EQ(ads->Model().AdsModelMap.at("10_seconds_ad").CountPerDay, 0);
  ads->ResetPerLevel("10_seconds_ad");
  EXPECT_TRUE(ads->IsAdsAvailable("1_customer_ad"));
  // Unregistered: unavailable, with a warning.
  EXPECT_FALSE(ads->IsAdsAvailable("no_such_placement"));
  EXPECT_TRUE(Logged("The ad placement no_such_placement is not registered"));
  // Unlimited placements.
  for (const char* key : {"daily_bonus", "refresh_daily_task", "free_lives"}) EXPECT_TRUE(ads->IsAdsAvailable(key));
}

TEST_F(AdsManagerTest, LevelDayAndPurchaseGates) {
  Launch(2);
  EXPECT_FALSE(ads->IsAdsAvailable("more_coins")) << "activation level 3";
  EXPECT_TRUE(ads->IsAdsAvailable("double_coins"));
  Restart(10);
  EXPECT_FALSE(ads->IsAdsAvailable("interstitial")) << "day gate: the first day";
  Tick(24 * 3600.0);
  EXPECT_TRUE(ads->IsAdsAvailable("interstitial"));
  Tick(181 * 60.0);
  EXPECT_TRUE(ads->IsAdsAvailable("1_customer_ad"));
  ads->ResetPerLevel("1_customer_ad");
  _data->SaveInt(game::DataType::IsFirstPurchaseOccurred, 1);  // a purchase was made
  EXPECT_FALSE(ads->AdsEnabled());
  EXPECT_FALSE(ads->IsAdsAvailable("interstitial"));
  EXPECT_FALSE(ads->IsAdsAvailable("1_customer_ad"));
  EXPECT_FALSE(ads->IsAdsAvailable("10_seconds_ad"));
  EXPECT_TRUE(ads->IsAdsAvailable("second_chance_ad"));
}

TEST_F(AdsManagerTest, ANewDateZeroesTheCountersMidnightDoesNot) {
  Launch(10);
  ads->SetCap("double_coins");
  // 11:03 + 3 h local: 14:03; twelve hours later the session is past midnight.
  Tick(12 * 3600.0);
  EXPECT_EQ(ads->Model().AdsModelMap.at("double_coins").CountPerDay, 1);
  Pump(0.1);
  Restart(10);
  EXPECT_EQ(ads->Model().AdsModelMap.at("double_coins").CountPerDay, 0);
  EXPECT_EQ(ads->Model().AdsModelMap.at("double_coins").CountPerLevel, 0);
  ads->SetCap("double_coins");
  Pump(0.1);
  Restart(10);
  EXPECT_EQ(ads->Model().AdsModelMap.at("double_coins").CountPerDay, 1) << "the same date";
}

TEST_F(AdsManagerTest, RewardedShows) {
  Launch(10);
  Pump(1.2);  // both units loaded
  ASSERT_TRUE(ads->IsVideoAvailable("more_coins"));
  ASSERT_TRUE(ads->IsVideoAvailable("interstitial"));
  std::vector<std::string> watched;
  struct Listener {
    std::vector<std::string>* watched;
    void On(std::string key) { watched->push_back(key); }
  } listener{&watched};
  ads->REWARDED_ADS_WATCHED.Add({&listener, &Listener::On});
  ads->TryToShowRewarded("more_coins");
  EXPECT_TRUE(windows->opened.empty()) << "not within 5 s of the start";
  Pump(5.1);

  // Watched.
  ads->TryToShowRewarded("more_coins");
  EXPECT_EQ(windows->opened, std::vector<WindowPopUp>{WindowPopUp::AdsLoading});
  EXPECT_EQ(ads->LastShownPlacement(), "more_coins");
  EXPECT_TRUE(engine::AdsSdk::IsShowing());
  Pump(5.1);
  EXPECT_EQ(watched, std::vector<std::string>{"more_coins"});
  EXPECT_EQ(windows->closed.front(), WindowPopUp::AdsLoading);

  // Skipped: nothing paid.
  Pump(1.2);  // the next ad loads
  engine::AdsSdk::ScriptNextShow(engine::AdShowOutcome::Skipped);
  ads->TryToShowRewarded("double_coins");
  Pump(5.1);
  EXPECT_EQ(watched.size(), 1u);

  // No fill: the no-inventory popup.
  windows->opened.clear();
  engine::AdsSdk::ScriptNextShow(engine::AdShowOutcome::FailedToShow);
  Pump(1.2);
  ads->TryToShowRewarded("double_coins");
  Pump(0.1);
  EXPECT_EQ(windows->opened, (std::vector<WindowPopUp>{WindowPopUp::AdsLoading, WindowPopUp::AdsNoInventory}));
  ads->OpenAdsDebugger();
}

TEST_F(AdsManagerTest, NoAdReadyOpensTheNoInventoryPopupOnTop) {
  for (int i = 0; i < 20; ++i) engine::AdsSdk::ScriptNextLoad(engine::AdLoadOutcome::NoFill, 0);
  Launch(10);
  Pump(5.1);
  ads->TryToShowRewarded("more_coins");
  EXPECT_EQ(windows->opened, std::vector<WindowPopUp>{WindowPopUp::AdsNoInventory});
}

TEST_F(AdsManagerTest, FailedLoadsBackOffUpToSixtyFourSeconds) {
  for (int i = 0; i < 20; ++i) engine::AdsSdk::ScriptNextLoad(engine::AdLoadOutcome::NoFill, 0);
  Launch(10);
  std::vector<double> gaps;
  int loads = engine::AdsSdk::LoadCount(engine::AdFormat::Rewarded);
  double since = 0;
  // Both units fail (they share the scripted answers); the rewarded unit's loads are timed.
  for (int frame = 0; frame < 60 * 400 && gaps.size() < 7; ++frame) {
    Pump(1.0 / 60.0);
    since += 1.0 / 60.0;
    const int now = engine::AdsSdk::LoadCount(engine::AdFormat::Rewarded);
    if (now != loads) {
      gaps.push_back(since);
      since = 0;
      loads = now;
    }
  }
  ASSERT_EQ(gaps.size(), 7u);
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.1) << i;
}

TEST_F(AdsManagerTest, TheLoseLobbyOffersMoreCoinsWhileItIsAvailable) {
  Launch(10);
  std::vector<std::shared_ptr<game::ActionBase>> actions;
  ads->GenerateAutoOpenLoseActions(actions);
  EXPECT_EQ(actions.size(), 1u);
  ads->GenerateAutoOpenLoseActions(actions);
  EXPECT_EQ(actions.size(), 1u) << "the offer started the cool-down";
}

TEST_F(AdsManagerTest, WithoutConsentTheServiceGetsNoUserId) {
  Launch(10);
  EXPECT_EQ(engine::AdsSdk::UserId(), "");
  EXPECT_FALSE(engine::AdsSdk::IsPersonalised());
  engine::AdsSdk::SetHasUserConsent(true);
  Restart(10);
  EXPECT_FALSE(engine::AdsSdk::UserId().empty());
  EXPECT_TRUE(engine::AdsSdk::IsPersonalised());
}

}  // namespace adsmanagertest
