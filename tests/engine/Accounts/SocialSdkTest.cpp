#include "engine/Accounts/SocialSdk.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Cloud/CloudTestSupport.h"
#include "engine/Cloud/SignedToken.h"
#include "engine/Core/MainThreadQueue.h"

namespace {

using engine::SignedToken;
using engine::SocialSdk;

constexpr const char* kSecret = pdtest::kCloudTestSecret;
constexpr const char* kProfileQuery = "me?fields=picture, first_name, last_name";

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

class AccountsSocialSdk : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::MainThreadQueue::Clear();
    SocialSdk::ResetDefaultInstance();
    Sdk().SetAccount(SocialSdk::Account{"10203040", "Kim", "Baker", "https://pictures.test/kim.png"});
  }
  void TearDown() override {
    SocialSdk::ResetDefaultInstance();
    engine::MainThreadQueue::Clear();
  }
  static SocialSdk& Sdk() { return SocialSdk::DefaultInstance(); }

  pdtest::UseSecret _secret;

  // Waits one queue run for the ready callback. The second argument, the handler for hiding the
  // game, is left empty here.
  void Init() {
    bool done = false;
    Sdk().Init([&] { done = true; }, {});
    EXPECT_FALSE(done);
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(done);
    EXPECT_TRUE(Sdk().IsInitialized());
  }
  SocialSdk::LoginResult LogIn() {
    std::optional<SocialSdk::LoginResult> result;
    Sdk().LogInWithReadPermissions({"gaming_profile"}, [&](const SocialSdk::LoginResult& r) { result = r; });
    EXPECT_FALSE(result.has_value());
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(result.has_value());
    return result.value_or(SocialSdk::LoginResult{});
  }
  SocialSdk::GraphResult Graph(const std::string& query = kProfileQuery, const std::string& method = "GET") {
    std::optional<SocialSdk::GraphResult> result;
    Sdk().GraphRequest(query, method, [&](const SocialSdk::GraphResult& r) { result = r; });
    EXPECT_FALSE(result.has_value());
    engine::MainThreadQueue::RunPending();
    EXPECT_TRUE(result.has_value());
    return result.value_or(SocialSdk::GraphResult{});
  }
};

TEST_F(AccountsSocialSdk, LoginNeedsInitialisation) {
  // A login before Init is answered with an error on a later frame and opens no dialog, so the
  // count stays at 0.
  SocialSdk::LoginResult early = LogIn();
  EXPECT_FALSE(early.error.empty());
  EXPECT_FALSE(Sdk().IsLoggedIn());
  EXPECT_EQ(Sdk().LoginDialogCount(), 0u);
  Init();
  Sdk().ActivateApp();
  EXPECT_EQ(Sdk().ActivationCount(), 1u);
}

TEST_F(AccountsSocialSdk, ScriptedLoginOutcomes) {
  using Outcome = SocialSdk::LoginOutcome;
  struct Case {
    Outcome outcome;
    bool cancelled;
    bool error;
    bool loggedIn;
    bool grantsAskedPermission;
    const char* verifyReason;  // null: the token verifies
  };
  // A null reason is read only for cases that end logged in, so for Cancel and Error it means
  // nothing. MissingPermission still logs in with a valid token; just the asked permission is
  // absent.
  const Case cases[] = {
      {Outcome::Success, false, false, true, true, nullptr},
      {Outcome::Cancel, true, false, false, false, nullptr},
      {Outcome::Error, false, true, false, false, nullptr},
      {Outcome::MissingPermission, false, false, true, false, nullptr},
      {Outcome::BadlySignedToken, false, false, true, true, "signature"},
      {Outcome::ExpiredToken, false, false, true, true, "expired"},
  };
  Init();
  for (const Case& c : cases) {
    // Ends the session of the previous case. Without it, Cancel would follow Success with a
    // session still open, and the check for not being logged in would say nothing about the
    // cancelled login.
    Sdk().LogOut();
    Sdk().ScriptLogin(c.outcome);
    SocialSdk::LoginResult result = LogIn();
    int which = static_cast<int>(c.outcome);
    EXPECT_EQ(result.cancelled, c.cancelled) << which;
    EXPECT_EQ(!result.error.empty(), c.error) << which;
    EXPECT_EQ(Sdk().IsLoggedIn(), c.loggedIn) << which;
    EXPECT_EQ(result.accessToken.has_value(), c.loggedIn) << which;
    if (!c.loggedIn) continue;
    const SocialSdk::AccessToken& token = *Sdk().CurrentAccessToken();
    // The callback's result and the SDK's current token must be the same one.
    EXPECT_EQ(token.tokenString, result.accessToken->tokenString);
    EXPECT_EQ(token.userId, "10203040");
    // The basic permission is granted without being asked for, even when the asked one is refused.
    EXPECT_TRUE(Has(token.permissions, std::string(SocialSdk::kBasicPermission))) << which;
    EXPECT_EQ(Has(token.permissions, "gaming_profile"), c.grantsAskedPermission) << which;
    std::string reason;
    auto claims = SignedToken::Verify(token.tokenString, kSecret, SignedToken::NowUnixSeconds(), &reason);
    if (c.verifyReason == nullptr) {
      ASSERT_TRUE(claims.has_value()) << reason;
      EXPECT_EQ(claims->provider, SocialSdk::kProvider);
      EXPECT_EQ(claims->accountId, "10203040");
      EXPECT_EQ(claims->name, "Kim Baker");
    } else {
      // A badly signed or expired token still counts as logged in for the SDK; only verification
      // turns it down.
      EXPECT_NE(reason.find(c.verifyReason), std::string::npos) << which << ": " << reason;
    }
  }
  // Each of the six cases opened a dialog, also those that were cancelled or failed.
  EXPECT_EQ(Sdk().LoginDialogCount(), 6u);
}

TEST_F(AccountsSocialSdk, ScriptedGraphAnswers) {
  Init();
  // Being initialised is not enough: without a session the request is answered with an error.
  SocialSdk::GraphResult noSession = Graph();
  EXPECT_FALSE(noSession.error.empty());
  ASSERT_TRUE(LogIn().accessToken.has_value());

  SocialSdk::GraphResult profile = Graph();
  ASSERT_TRUE(profile.error.empty()) << profile.error;
  nlohmann::json answer = nlohmann::json::parse(profile.rawResult);
  EXPECT_EQ(answer["id"], "10203040");
  EXPECT_EQ(answer["first_name"], "Kim");
  EXPECT_EQ(answer["last_name"], "Baker");
  EXPECT_EQ(answer["picture"]["data"]["url"], "https://pictures.test/kim.png");

  Sdk().ScriptGraph(SocialSdk::GraphOutcome::MissingId);
  nlohmann::json withoutId = nlohmann::json::parse(Graph().rawResult);
  // The other fields stay, so a caller has to look for the id itself and not just for an answer
  // that parses.
  EXPECT_FALSE(withoutId.contains("id"));
  EXPECT_EQ(withoutId["first_name"], "Kim");

  Sdk().ScriptGraph(SocialSdk::GraphOutcome::NotJson);
  SocialSdk::GraphResult notJson = Graph();
  // The request counts as successful although its body is not JSON. Parsing without exceptions
  // gives a discarded value instead of throwing.
  EXPECT_TRUE(notJson.error.empty());
  EXPECT_TRUE(nlohmann::json::parse(notJson.rawResult, nullptr, false).is_discarded());

  Sdk().ScriptGraph(SocialSdk::GraphOutcome::Error);
  EXPECT_FALSE(Graph().error.empty());
  Sdk().ScriptGraph(SocialSdk::GraphOutcome::Cancel);
  EXPECT_TRUE(Graph().cancelled);
  // An unknown query and a method other than GET both come back as errors in the result.
  EXPECT_FALSE(Graph("friends", "GET").error.empty());
  EXPECT_FALSE(Graph(kProfileQuery, "POST").error.empty());
}

TEST_F(AccountsSocialSdk, EarlierSessionNeedsNoDialogAndLastsUntilLogOut) {
  // The session is opened before Init and must survive it. It carries the given permissions and
  // answers graph requests, and the dialog count stays at 0 throughout.
  ASSERT_TRUE(Sdk().StartSession({"gaming_profile"}));
  Init();
  EXPECT_TRUE(Sdk().IsLoggedIn());
  EXPECT_TRUE(Has(Sdk().CurrentAccessToken()->permissions, "gaming_profile"));
  EXPECT_TRUE(Graph().error.empty());
  EXPECT_EQ(Sdk().LoginDialogCount(), 0u);
  Sdk().LogOut();
  EXPECT_FALSE(Sdk().IsLoggedIn());
  EXPECT_FALSE(Sdk().CurrentAccessToken().has_value());
}

TEST_F(AccountsSocialSdk, ActivationRenewsTheTokenOfALiveSession) {
  Init();
  // Activation without a session must not create one.
  Sdk().ActivateApp();
  EXPECT_FALSE(Sdk().IsLoggedIn());
  for (auto outcome : {SocialSdk::LoginOutcome::Success, SocialSdk::LoginOutcome::BadlySignedToken}) {
    Sdk().ScriptLogin(outcome);
    ASSERT_TRUE(LogIn().accessToken.has_value());
    // A copy, because the activation below replaces the current token and the old one is needed
    // for comparison.
    SocialSdk::AccessToken before = *Sdk().CurrentAccessToken();
    Sdk().ActivateApp();
    const SocialSdk::AccessToken& after = *Sdk().CurrentAccessToken();
    EXPECT_NE(after.tokenString, before.tokenString);
    EXPECT_EQ(after.userId, before.userId);
    EXPECT_EQ(after.permissions, before.permissions);
    // A token of a bad login stays bad.
    bool good = outcome == SocialSdk::LoginOutcome::Success;
    // Renewal keeps the quality of the login: the successful one gives a new token that verifies,
    // the badly signed one a new token that still fails.
    EXPECT_EQ(SignedToken::Verify(after.tokenString, kSecret, SignedToken::NowUnixSeconds()).has_value(), good);
  }
}

TEST_F(AccountsSocialSdk, NoAccountOrSecretMeansNoLogin) {
  Init();
  // With no account both ways to a session are closed: the login answers with an error and
  // StartSession returns false.
  Sdk().SetAccount(std::nullopt);
  EXPECT_FALSE(LogIn().error.empty());
  EXPECT_FALSE(Sdk().StartSession({}));
  // The account is back, so the next failure can come only from the emptied configuration, whose
  // missing key the error must name.
  Sdk().SetAccount(SocialSdk::Account{"1", "A", "B", ""});
  engine::AppConfig::SetCurrent(engine::AppConfig());
  SocialSdk::LoginResult noSecret = LogIn();
  EXPECT_NE(noSecret.error.find("SignInTokenSecret"), std::string::npos);
  EXPECT_FALSE(Sdk().IsLoggedIn());
}

TEST_F(AccountsSocialSdk, HidingTheGameReachesTheInitHandler) {
  std::optional<bool> shown;
  // The ready callback is empty and the queue is never run here: ShowGame has to reach the handler
  // inside the call.
  Sdk().Init({}, [&](bool isGameShown) { shown = isGameShown; });
  Sdk().ShowGame(false);
  ASSERT_TRUE(shown.has_value());
  EXPECT_FALSE(*shown);
  Sdk().ShowGame(true);
  EXPECT_TRUE(*shown);
}

}  // namespace
