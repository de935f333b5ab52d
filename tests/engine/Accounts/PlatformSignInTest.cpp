#include "engine/Accounts/PlatformSignIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Cloud/CloudTestSupport.h"
#include "engine/Cloud/SignedToken.h"
#include "engine/Core/MainThreadQueue.h"

namespace {

using engine::PlatformSignIn;
using engine::SignedToken;

constexpr const char* kSecret = pdtest::kCloudTestSecret;

class AccountsPlatformSignIn : public ::testing::Test {
 protected:
  void SetUp() override {
    // An answer still queued by an earlier test would otherwise run at the first RunPending of
    // this one.
    engine::MainThreadQueue::Clear();
    PlatformSignIn::ResetDefaultInstance();
    Stand().SetConfiguration({true, "web-client-id"});
    Stand().SetAccount(PlatformSignIn::Account{"g-112233", "Kim Baker"});
  }
  void TearDown() override {
    PlatformSignIn::ResetDefaultInstance();
    engine::MainThreadQueue::Clear();
  }
  static PlatformSignIn& Stand() { return PlatformSignIn::DefaultInstance(); }

  // As a member it is built before SetUp and destroyed after TearDown, so it spans the whole test.
  pdtest::UseSecret _secret;

  // Signs in; the result must come on a later frame, not inside the call.
  PlatformSignIn::Result SignIn() {
    // An empty optional tells "not called" from any answer. If none comes, value_or returns a
    // default result and the test fails without reading an empty optional.
    std::optional<PlatformSignIn::Result> result;
    Stand().SignIn([&](const PlatformSignIn::Result& r) { result = r; });
    EXPECT_FALSE(result.has_value());
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(result.has_value());
    return result.value_or(PlatformSignIn::Result{});
  }
};

TEST_F(AccountsPlatformSignIn, ScriptedOutcomes) {
  using Outcome = PlatformSignIn::Outcome;
  using Status = PlatformSignIn::Status;
  struct Case {
    Outcome outcome;
    Status status;
    const char* verifyReason;  // null: the token verifies
  };
  // The empty reasons of Cancel and Error are not read, since the loop moves on before the token
  // is verified.
  const Case cases[] = {
      {Outcome::Success, Status::Succeeded, nullptr},
      {Outcome::Cancel, Status::Cancelled, ""},
      {Outcome::Error, Status::Faulted, ""},
      {Outcome::BadlySignedToken, Status::Succeeded, "signature"},
      {Outcome::ExpiredToken, Status::Succeeded, "expired"},
  };
  for (const Case& c : cases) {
    Stand().ScriptNext(c.outcome);
    PlatformSignIn::Result result = SignIn();
    EXPECT_EQ(result.status, c.status) << static_cast<int>(c.outcome);
    if (c.status != Status::Succeeded) {
      EXPECT_TRUE(result.idToken.empty());
      // A cancelled sign-in carries no error text, a faulted one must.
      EXPECT_EQ(result.error.empty(), c.status == Status::Cancelled);
      continue;
    }
    std::string reason;
    auto claims = SignedToken::Verify(result.idToken, kSecret, SignedToken::NowUnixSeconds(), &reason);
    if (c.verifyReason == nullptr) {
      ASSERT_TRUE(claims.has_value()) << reason;
      EXPECT_EQ(claims->provider, PlatformSignIn::kProvider);
      EXPECT_EQ(claims->accountId, "g-112233");
      EXPECT_EQ(claims->name, "Kim Baker");
    } else {
      // The sign-in itself reports success for a badly signed or expired token; only verifying the
      // token shows the difference.
      EXPECT_FALSE(claims.has_value());
      EXPECT_NE(reason.find(c.verifyReason), std::string::npos) << reason;
    }
  }
  // One chooser for each of the five cases, the cancelled and the failed one included.
  EXPECT_EQ(Stand().ChooserShownCount(), 5u);
  // Nothing scripted any more: the account is picked.
  EXPECT_EQ(SignIn().status, PlatformSignIn::Status::Succeeded);
  EXPECT_TRUE(Stand().IsSignedIn());
  Stand().SignOut();
  EXPECT_FALSE(Stand().IsSignedIn());
}

TEST_F(AccountsPlatformSignIn, NoAccountNoSecretOrNoIdTokenAsked) {
  Stand().SetAccount(std::nullopt);
  PlatformSignIn::Result noAccount = SignIn();
  EXPECT_EQ(noAccount.status, PlatformSignIn::Status::Faulted);
  EXPECT_FALSE(Stand().IsSignedIn());

  // An account is set again first, so the missing secret is the only reason left to fail. The
  // empty configuration takes the secret away, and the error has to name its key.
  Stand().SetAccount(PlatformSignIn::Account{"g-1", "Jo"});
  engine::AppConfig::SetCurrent(engine::AppConfig());
  PlatformSignIn::Result noSecret = SignIn();
  EXPECT_EQ(noSecret.status, PlatformSignIn::Status::Faulted);
  EXPECT_NE(noSecret.error.find("SignInTokenSecret"), std::string::npos);

  engine::AppConfig config;
  config.Set(engine::AppConfig::kSignInTokenSecret, kSecret);
  engine::AppConfig::SetCurrent(config);
  // With the first field false the sign-in still succeeds but brings no token, so an empty token
  // is not a failure by itself.
  Stand().SetConfiguration({false, "web-client-id"});
  PlatformSignIn::Result noToken = SignIn();
  EXPECT_EQ(noToken.status, PlatformSignIn::Status::Succeeded);
  EXPECT_TRUE(noToken.idToken.empty());
}

TEST_F(AccountsPlatformSignIn, ConfigurationBelongsToTheProcessUntilReset) {
  ASSERT_TRUE(Stand().HasConfiguration());
  EXPECT_EQ(Stand().CurrentConfiguration()->webClientId, "web-client-id");
  PlatformSignIn::ResetDefaultInstance();
  EXPECT_FALSE(Stand().HasConfiguration());
}

TEST_F(AccountsPlatformSignIn, ResultOfADroppedStandInNeverArrives) {
  bool called = false;
  Stand().SignIn([&](const PlatformSignIn::Result&) { called = true; });
  // The reset comes between the request and the frame that would deliver the answer, so the queued
  // work must notice that its instance is gone.
  PlatformSignIn::ResetDefaultInstance();
  engine::MainThreadQueue::RunPending();
  EXPECT_FALSE(called);
}

}  // namespace
