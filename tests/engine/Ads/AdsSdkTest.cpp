#include "engine/Ads/AdsSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/MainThreadQueue.h"

namespace {

using engine::AdFormat;
using engine::AdsSdk;

class Recorder : public engine::IAdsListener {
 public:
  void OnSdkInitialized() override { events.push_back("initialized"); }
  void OnAdLoaded(AdFormat f, const std::string& unit) override { events.push_back(Name(f) + " loaded " + unit); }
  void OnAdLoadFailed(AdFormat f, const std::string& unit, int code) override {
    events.push_back(Name(f) + " load failed " + unit + " " + std::to_string(code));
  }
  void OnAdClicked(AdFormat f, const std::string&) override { events.push_back(Name(f) + " clicked"); }
  void OnAdReceivedReward(const std::string&, const std::string& placement) override {
    events.push_back("reward " + placement);
  }
  void OnAdHidden(AdFormat f, const std::string&, const std::string& placement) override {
    events.push_back(Name(f) + " hidden " + placement);
  }
  void OnAdDisplayFailed(AdFormat f, const std::string&, const std::string& placement) override {
    events.push_back(Name(f) + " display failed " + placement);
  }
  void OnAdRevenuePaid(AdFormat f, const engine::AdInfo& info) override {
    events.push_back(Name(f) + " revenue " + info.AdUnitIdentifier + " " + info.NetworkName + " " + info.AdFormat);
  }
  // Any format other than Rewarded is written as "inter".
  static std::string Name(AdFormat f) { return f == AdFormat::Rewarded ? "rewarded" : "inter"; }

  std::vector<std::string> events;
};

class EngineAdsSdk : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::MainThreadQueue::Clear();
    // From here on time moves only through Run, so seconds of loading and showing cost no real
    // waiting. TearDown must return to the real clock, because the setting is shared by the
    // process.
    engine::Clock::UseVirtual(engine::DateTime(2026, 3, 1, engine::DateTimeKind::Utc), engine::TimeSpan::Zero());
    AdsSdk::Reset();
    // The SDK gets the address of a fixture member, so TearDown resets it while the recorder still
    // exists.
    AdsSdk::SetListener(&_recorder);
  }
  void TearDown() override {
    AdsSdk::Reset();
    engine::MainThreadQueue::Clear();
    engine::Clock::UseReal();
  }
  // Advances in frames of 1/60 second, the clock first, so work due in a frame runs in that frame.
  // Adding 0.5 rounds to the nearest frame, as a product just under a whole number would otherwise
  // lose one: 0.9 seconds are 54 frames, 1.1 are 66.
  static void Run(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      engine::Clock::AdvanceVirtual(1.0 / 60.0);
      engine::MainThreadQueue::RunPending();
    }
  }

  Recorder _recorder;
};

TEST_F(EngineAdsSdk, ConsentDecidesTheUserIdAndPersonalisedAds) {
  AdsSdk::Initialize("key", "user-1");
  EXPECT_TRUE(_recorder.events.empty()) << "answers on a later frame";
  EXPECT_FALSE(AdsSdk::IsPersonalised());
  EXPECT_EQ(AdsSdk::UserId(), "");
  Run(1.0 / 60.0);
  EXPECT_EQ(_recorder.events, std::vector<std::string>{"initialized"});
  // Consent is given before the second Initialize; the first one, without it, left the user id
  // empty.
  AdsSdk::SetHasUserConsent(true);
  AdsSdk::Initialize("key", "user-1");
  EXPECT_TRUE(AdsSdk::IsPersonalised());
  EXPECT_EQ(AdsSdk::UserId(), "user-1");
  EXPECT_TRUE(AdsSdk::HasSdkKey());
}

TEST_F(EngineAdsSdk, ALoadFillsAfterASecondOrScriptedNoFill) {
  AdsSdk::LoadAd(AdFormat::Rewarded, "R1");
  // 54 frames are still short of the one-second load; the 12 after them bring it to 1.1 seconds.
  Run(0.9);
  EXPECT_FALSE(AdsSdk::IsAdReady(AdFormat::Rewarded, "R1"));
  Run(0.2);
  EXPECT_TRUE(AdsSdk::IsAdReady(AdFormat::Rewarded, "R1"));
  // Readiness belongs to the format and the unit together, so R1 is not ready as an interstitial.
  EXPECT_FALSE(AdsSdk::IsAdReady(AdFormat::Interstitial, "R1"));
  AdsSdk::ScriptNextLoad(engine::AdLoadOutcome::NoFill);
  AdsSdk::LoadAd(AdFormat::Interstitial, "I1");
  Run(1.1);
  EXPECT_EQ(_recorder.events, (std::vector<std::string>{"rewarded loaded R1", "inter load failed I1 204"}));
}

TEST_F(EngineAdsSdk, AShowCoversTheScreenForFiveSecondsThenPaysAndHides) {
  AdsSdk::LoadAd(AdFormat::Rewarded, "R1");
  Run(1.1);
  // Drops the "loaded" line, so the lists below hold only what the show itself sends.
  _recorder.events.clear();
  AdsSdk::ShowAd(AdFormat::Rewarded, "R1", "more_coins");
  EXPECT_TRUE(AdsSdk::IsShowing());
  EXPECT_EQ(AdsSdk::ShowSecondsLeft(), 5);
  // Showing uses up the loaded ad; another show needs a new load.
  EXPECT_FALSE(AdsSdk::IsAdReady(AdFormat::Rewarded, "R1"));
  Run(2.0);
  EXPECT_EQ(AdsSdk::ShowSecondsLeft(), 3);
  EXPECT_EQ(_recorder.events, std::vector<std::string>{"rewarded clicked"});
  // Brings the show to 5.1 seconds, just past its end. Revenue, reward and hidden must come in
  // this order.
  Run(3.1);
  EXPECT_FALSE(AdsSdk::IsShowing());
  EXPECT_EQ(_recorder.events,
            (std::vector<std::string>{"rewarded clicked", "rewarded revenue R1 StandInNetwork REWARDED",
                                      "reward more_coins", "rewarded hidden more_coins"}));
}

TEST_F(EngineAdsSdk, ScriptedShows) {
  // The tail lists the expected events without the click. A skipped ad pays revenue but gives no
  // reward, and NeverReports sends nothing although the ad does leave the screen.
  struct Case {
    engine::AdShowOutcome outcome;
    std::vector<std::string> tail;
  } cases[] = {
      {engine::AdShowOutcome::Skipped, {"rewarded revenue R1 StandInNetwork REWARDED", "rewarded hidden p"}},
      {engine::AdShowOutcome::FailedToShow, {"rewarded display failed p"}},
      {engine::AdShowOutcome::NeverReports, {}},
  };
  for (const Case& c : cases) {
    AdsSdk::LoadAd(AdFormat::Rewarded, "R1");
    Run(1.1);
    _recorder.events.clear();
    AdsSdk::ScriptNextShow(c.outcome);
    AdsSdk::ShowAd(AdFormat::Rewarded, "R1", "p");
    Run(6);
    std::vector<std::string> got = _recorder.events;
    // Clicks are not part of this comparison, so they are removed whether or not the outcome sent
    // one.
    std::erase(got, "rewarded clicked");
    EXPECT_EQ(got, c.tail) << engine::EnumName(c.outcome);
    EXPECT_FALSE(AdsSdk::IsShowing());
  }
  // Nothing loaded: the show fails.
  _recorder.events.clear();
  // I9 was never loaded; the failure reaches the listener after one frame.
  AdsSdk::ShowAd(AdFormat::Interstitial, "I9", "interstitial");
  Run(1.0 / 60.0);
  EXPECT_EQ(_recorder.events, std::vector<std::string>{"inter display failed interstitial"});
}

}  // namespace
