// The start-up states on the whole started game: the consent flow and its
// time-out, the update check without network, and the update prompt's rule
// over several starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Start/StartFixture.h"
#include "Main/States/GameUpdateState.h"
#include "Main/States/GameUpdateType.h"
#include "engine/Consent/ConsentScript.h"
#include "engine/Device/Device.h"

namespace {

class StartupStates : public starttest::StartFixture {
 protected:
  // The virtual loop moves this clock on with each Frame(), so waits measured with it take no real
  // time. It is kept in 64 bits because one test runs past the 32-bit range.
  int64_t Now() const { return engine::Clock::MonotonicMilliseconds(); }
};

TEST_F(StartupStates, ASilentConsentServiceIsWaitedForALittleOverTwoSeconds) {
  engine::ConsentInformation::SetScript(engine::ConsentScript::Silent());
  Launch();
  Frame();
  ASSERT_EQ(StateName(), "GameAgreementState");
  const int64_t entered = Now();
  EXPECT_FALSE(engine::ConsentInformation::LastParameters().tagForUnderAgeOfConsent);
  // Checks the state before each step, so it must hold up to and including 2000 ms. Steps of about
  // 16.7 ms end the loop near 2017 ms, and the state must have been left in that same frame.
  while (Now() - entered <= 2000) {
    EXPECT_EQ(StateName(), "GameAgreementState") << "at " << Now() - entered << " ms";
    Frame();
  }
  EXPECT_NE(StateName(), "GameAgreementState") << "the first tick past the time-out moves on";
  EXPECT_LT(Now() - entered, 2050);
  // The time-out counts as no consent: the agreement stays unmarked, and false is what reaches the
  // ads SDK.
  EXPECT_FALSE(Get<game::SessionManager>()->IsShowedAgreement);
  EXPECT_TRUE(Logged("<b>[Ads]</b>: Agreement userConsent = False"));
  EXPECT_EQ(engine::AdsSdk::HasUserConsent(), false);
}

// The time-out of the silent case must not apply while a form is open. holdShow keeps the form up
// until Answer() is called.
TEST_F(StartupStates, AShownConsentFormIsWaitedForEvenAtAnUptimeBeyondThirtyTwoBits) {
  engine::ConsentScript script;
  script.formAvailable = true;
  script.statusAfterUpdate = engine::ConsentStatus::Required;
  script.holdShow = true;
  engine::ConsentInformation::SetScript(script);
  Launch();
  Frame();
  ASSERT_EQ(engine::ConsentInformation::ShowCount(), 1);
  // About 3.3 seconds, well past the two-second time-out.
  Frames(200);
  EXPECT_EQ(StateName(), "GameAgreementState") << "the player has the form on screen";
  // A device up for more than 24.8 days: a 32-bit millisecond count has wrapped.
  engine::Clock::AdvanceVirtual(25.0 * 24 * 3600);
  // 25 days are 2,160,000,000 ms, above the signed 32-bit maximum of 2,147,483,647. These frames
  // let the state tick at the new time, where a narrowed difference could end the wait early.
  Frames(5);
  EXPECT_EQ(StateName(), "GameAgreementState");
  EXPECT_TRUE(Get<game::SessionManager>()->IsShowedAgreement);

  ASSERT_TRUE(engine::ConsentInformation::Answer());  // the player answers: consent given
  EXPECT_EQ(StateName(), "GameAgreementState") << "it moves on at the next tick";
  Frame();
  EXPECT_NE(StateName(), "GameAgreementState");
  EXPECT_TRUE(Logged("<b>[Ads]</b>: Agreement userConsent = True"));
  EXPECT_EQ(engine::AdsSdk::HasUserConsent(), true);
}

TEST_F(StartupStates, ALoadedFormThatIsNotRequiredMovesOnAtTheNextTick) {
  engine::ConsentScript script;
  script.formAvailable = true;
  script.statusAfterUpdate = engine::ConsentStatus::NotRequired;
  engine::ConsentInformation::SetScript(script);
  Launch();
  Frame();
  EXPECT_EQ(engine::ConsentInformation::LoadCount(), 1);
  EXPECT_EQ(engine::ConsentInformation::ShowCount(), 0);
  EXPECT_NE(StateName(), "GameAgreementState");
  // The state is entered and left within the first frame, so only the log can show that it ran.
  EXPECT_EQ(StateChanges().front(), "GameAgreementState");
  // Set although no form was shown, unlike after the time-out.
  EXPECT_TRUE(Get<game::SessionManager>()->IsShowedAgreement);
}

TEST_F(StartupStates, ConsentErrorsAreWarningsAndTheFlowGoesOn) {
  struct Case {
    const char* name;
    engine::ConsentScript script;
  };
  // Each case fails one step later than the one before, so the earlier steps must succeed: a load
  // needs an available form, and a show also needs the status Required.
  std::vector<Case> cases(3);
  cases[0].name = "update";
  cases[0].script.updateError = engine::ConsentError{3, "no network"};
  cases[1].name = "load";
  cases[1].script.formAvailable = true;
  cases[1].script.loadError = engine::ConsentError{3, "no network"};
  cases[2].name = "show";
  cases[2].script.formAvailable = true;
  cases[2].script.statusAfterUpdate = engine::ConsentStatus::Required;
  cases[2].script.showError = engine::ConsentError{3, "no network"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ConsentInformation::Reset();
    engine::ConsentInformation::SetScript(c.script);
    // The script is in place before the game starts, as the flow runs in the first frame.
    // Restart() also clears the captured lines, so an earlier case's warning can't satisfy the
    // check below.
    if (start == nullptr) {
      Launch();
      Frame();
    } else {
      Restart();
    }
    EXPECT_TRUE(Logged("<b>[Ads]</b>: 3 no network"));
    EXPECT_NE(StateName(), "GameAgreementState");
  }
}

TEST_F(StartupStates, WithoutNetworkTheUpdateCheckLeadsToTheErrorState) {
  Launch();
  Frame();
  // Comparing the whole list also rules out repeated or extra states; all three are entered within
  // one frame.
  EXPECT_EQ(StateChanges(),
            (std::vector<std::string>{"GameAgreementState", "GameUpdateState", "GameErrorState"}));
  EXPECT_TRUE(Logged("<b>[Config]</b>: \"\" is not a version of two to four parts"));
  EXPECT_FALSE(Logged("UpdateAnalyticModule is not built yet"));
}

// Calls the version check directly without launching the game; the base fixture supplies the fresh
// folder that the stored flag lives in.
class UpdatePrompt : public starttest::StartFixture {
 protected:
  void SetUp() override {
    StartFixture::SetUp();
    // The installed version that the forced and optional ones are compared with.
    engine::Device::SetAppVersion("1.0");
  }
  void TearDown() override {
    engine::Device::Reset();
    StartFixture::TearDown();
  }
  // One start: the check, then (when it prompted) the player closes the popup.
  static game::GameUpdateType StartAndClose(const game::VersionsInfo& versions) {
    engine::Preferences::Unload();  // read back from the file, as a new start does
    const game::GameUpdateType result = game::GameUpdateState::CheckOnUpdate(versions);
    if (result != game::GameUpdateType::UpToDate) {
      // Written after a forced prompt too, so the tests can show that the flag holds back only
      // optional ones.
      engine::Preferences::SetInt(game::GameUpdateState::kIsNotForceUpdateShow, 1);
      engine::Preferences::Save();
    }
    return result;
  }
};

// Start 1 prompts and stores 1; start 2 finds it and stays quiet; start 3 prompts again.
// StartAndClose never clears the flag, so the check itself has to use it up.
TEST_F(UpdatePrompt, AnOptionalUpdateIsOfferedEveryOtherStartOnceClosed) {
  const game::VersionsInfo versions{"1.0", "1.1", "https://store/app"};
  EXPECT_EQ(StartAndClose(versions), game::GameUpdateType::NotForce);
  EXPECT_EQ(StartAndClose(versions), game::GameUpdateType::UpToDate);
  EXPECT_EQ(StartAndClose(versions), game::GameUpdateType::NotForce);
  EXPECT_EQ(StartAndClose(versions), game::GameUpdateType::UpToDate);
}

// 1.0.1 is above the installed 1.0, and the flag stored after each start doesn't silence it. The
// optional 1.1 is greater as well, but Force wins.
TEST_F(UpdatePrompt, AGreaterForcedVersionAlwaysPrompts) {
  const game::VersionsInfo versions{"1.0.1", "1.1", ""};
  for (int start = 0; start < 3; ++start) EXPECT_EQ(StartAndClose(versions), game::GameUpdateType::Force);
}

TEST_F(UpdatePrompt, VersionsAreComparedPartByPart) {
  struct Case {
    const char* force;
    const char* optional;
    game::GameUpdateType expected;
  };
  // Parts compare as numbers from the left: 0.10 is below 1.0 because 0 < 1 decides at once, and
  // 01.0 equals 1.0. 1.0.0 beats 1.0 by having a third part, even though that part is 0.
  const Case cases[] = {
      {"1.0", "1.0", game::GameUpdateType::UpToDate},
      {"0.9", "1.0.0", game::GameUpdateType::NotForce},  // a missing part is lower than any present one
      {"1.0", "0.10", game::GameUpdateType::UpToDate},
      {"1.0.0.1", "1.0", game::GameUpdateType::Force},
      {"01.0", "1.00", game::GameUpdateType::UpToDate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.force) + " / " + c.optional);
    // A flag left at 1 would turn an expected NotForce into UpToDate.
    engine::Preferences::DeleteAll();
    EXPECT_EQ(game::GameUpdateState::CheckOnUpdate({c.force, c.optional, ""}), c.expected);
  }
}

TEST_F(UpdatePrompt, AnEmptyOrMalformedVersionIsAFailure) {
  // Covers too few and too many parts, a letter, a sign and an empty part. Each is tried in both
  // positions beside a valid 1.0, so the exception can only come from the bad one.
  for (const char* bad : {"", "1", "1.x", "1.2.3.4.5", "-1.0", "1..2"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(game::GameUpdateState::CheckOnUpdate({bad, "1.0", ""}), std::invalid_argument);
    EXPECT_THROW(game::GameUpdateState::CheckOnUpdate({"1.0", bad, ""}), std::invalid_argument);
  }
}

}  // namespace
