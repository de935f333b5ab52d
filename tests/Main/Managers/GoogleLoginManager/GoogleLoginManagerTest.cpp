// The platform sign-in against its stand-in and the cloud server: the
// chooser dismissed or failing, tokens the server refuses, the lines on
// Debug, the login type in the profile, and the logout.
#include "Main/Managers/GoogleLoginManager/GoogleLoginManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main/Managers/DataManager/CloudGameFixture.h"

namespace cloudtest {
namespace {

using engine::PlatformSignIn;
using game::DataType;
using game::GoogleLoginManager;

class GoogleLoginManagerTest : public CloudGameFixture {
 protected:
  void SetUp() override {
    CloudGameFixture::SetUp();
    // Changes a copy of the current configuration and puts it back, so the other settings stay. It
    // has to happen before Boot creates the manager, because the client id goes into the sign-in
    // configuration made then.
    engine::AppConfig config = engine::AppConfig::Current();
    config.Set(engine::AppConfig::kSignInClientId, "web-client-42");
    engine::AppConfig::SetCurrent(std::move(config));
    PlatformSignIn::DefaultInstance().SetAccount(PlatformSignIn::Account{"g_77", "Bo Stone"});
  }

  // Can be called again in one test after `_instances` is cleared; it then makes a new manager
  // with new listeners, while `users` and the counters carry on from before.
  void Boot() {
    game = &Instance();
    google = std::make_shared<GoogleLoginManager>();
    game->context->Install(google);
    game->Apply();
    game->data->Initialize();
    google->SUCCESSFULLY_LOGGED_IN.Add(
        game::Callback<const GoogleLoginManager::UserData&>([this](const GoogleLoginManager::UserData& user) {
          users.push_back(user);
          // Asked inside the callback, because a check after the login couldn't tell whether the
          // profile was written before or after the event. No value means that the event never
          // came.
          authenticatedWhenHeard = google->IsUserAuthenticated();
        }));
    google->ERROR_OCCURE.Add(game::Callback<>([this] { ++errors; }));
    google->LOGEDOUT.Add(game::Callback<>([this] { ++logouts; }));
  }
  void LoginAndWait() {
    google->Login();
    ASSERT_TRUE(_pump.PumpUntil([&] { return !users.empty() || errors > 0; }));
  }
  // The login type as raw text, with no value until something has written it. The tests below see
  // "2" after a sign-in and "0" after a logout.
  std::optional<std::string> Slot41() const {
    return game->data->CurrentUser().Datas[static_cast<size_t>(DataType::AuthorizationType)];
  }

  GameInstance* game = nullptr;
  std::shared_ptr<GoogleLoginManager> google;
  std::vector<GoogleLoginManager::UserData> users;
  std::optional<bool> authenticatedWhenHeard;
  int errors = 0;
  int logouts = 0;
};

TEST_F(GoogleLoginManagerTest, TheSignInConfigurationIsMadeOncePerProcess) {
  Boot();
  const auto& configuration = PlatformSignIn::DefaultInstance().CurrentConfiguration();
  ASSERT_TRUE(configuration.has_value());
  EXPECT_TRUE(configuration->requestIdToken);
  EXPECT_EQ(configuration->webClientId, "web-client-42");
  EXPECT_EQ(CountLogged("[Debug]</b>: Create the sign-in configuration"), 1);
  // A second manager adds no further line, so the count of 1 holds for the process and not for
  // each manager.
  GoogleLoginManager second;
  EXPECT_EQ(CountLogged("[Debug]</b>: Create the sign-in configuration"), 1);
}

TEST_F(GoogleLoginManagerTest, ASignInStoresGoogleBeforeTellingItsListeners) {
  Boot();
  LoginAndWait();
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0].Id, "g_77");
  EXPECT_EQ(users[0].UserName, "Bo Stone");
  EXPECT_EQ(authenticatedWhenHeard, true);
  EXPECT_EQ(Slot41(), "2");
  EXPECT_TRUE(Logged("[Debug]</b>: user.UserId: g_77  user.DisplayName: Bo Stone"));
  EXPECT_TRUE(Logged("[Debug]</b>: user.ProviderId: platform"));
  EXPECT_EQ(game->cloud.Auth().CurrentUser()->id, "g_77");
  // The session in use must not appear in the log, although the user's id and name do.
  EXPECT_EQ(AllLogs().find(game->cloud.Auth().SessionForRequests()), std::string::npos);
}

TEST_F(GoogleLoginManagerTest, ADismissedOrFailingChooserRaisesAnErrorAndChangesNothing) {
  for (PlatformSignIn::Outcome outcome : {PlatformSignIn::Outcome::Cancel, PlatformSignIn::Outcome::Error}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    _instances.clear();
    // Without this the first case's error would end the second case's wait at once.
    errors = 0;
    Boot();
    PlatformSignIn::DefaultInstance().ScriptNext(outcome);
    LoginAndWait();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(users.empty());
    EXPECT_FALSE(Slot41().has_value());
    // The lines about authTask belong to the cloud step, so their absence shows that the login
    // stopped at the chooser.
    EXPECT_EQ(AllLogs().find("authTask"), std::string::npos);
    EXPECT_FALSE(game->cloud.Auth().IsSignedIn());
  }
}

TEST_F(GoogleLoginManagerTest, ATokenTheServerRefusesLogsIsFaulted) {
  for (PlatformSignIn::Outcome outcome :
       {PlatformSignIn::Outcome::BadlySignedToken, PlatformSignIn::Outcome::ExpiredToken}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    _instances.clear();
    errors = 0;
    // The log isn't cleared between the two cases, so each one compares with the count before it
    // and expects exactly one more.
    const int before = CountLogged("[Debug]</b>: authTask.IsFaulted: True");
    Boot();
    PlatformSignIn::DefaultInstance().ScriptNext(outcome);
    LoginAndWait();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(users.empty());
    EXPECT_EQ(CountLogged("[Debug]</b>: authTask.IsFaulted: True"), before + 1);
    EXPECT_FALSE(Slot41().has_value());
  }
}

TEST_F(GoogleLoginManagerTest, ASignOutDuringTheCloudStepLogsIsCanceled) {
  Boot();
  google->Login();
  // The chooser answers on the next frame; the sign-out follows at once.
  ASSERT_TRUE(_pump.PumpUntil([&] { return game->cloud.Connection().Pending() > 0; }));
  // A pending request means that the chooser has answered and the server hasn't. Signing out at
  // this moment makes the cloud step end as cancelled, not as faulted.
  game->cloud.Auth().SignOut();
  // Also ends on a login, so a cancellation that didn't work shows up in the checks below and not
  // as a timeout.
  ASSERT_TRUE(_pump.PumpUntil([&] { return errors > 0 || !users.empty(); }));
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(Logged("[Debug]</b>: authTask.IsCanceled: True"));
  EXPECT_FALSE(Slot41().has_value());
}

TEST_F(GoogleLoginManagerTest, ALogoutEndsBothSignInsAndMakesTheProfileAGuest) {
  Boot();
  LoginAndWait();
  google->Logout();
  // Checked without pumping: the event is raised before Logout returns.
  EXPECT_EQ(logouts, 1);
  // The slot is set to the guest's value and not emptied, unlike after a failed login, which
  // leaves it unwritten.
  EXPECT_EQ(Slot41(), "0");
  EXPECT_FALSE(google->IsUserAuthenticated());
  EXPECT_FALSE(PlatformSignIn::DefaultInstance().IsSignedIn());
  EXPECT_FALSE(game->cloud.Store().Get(engine::AuthClient::kSessionKey).has_value());
  Settle(*game);
}

}  // namespace
}  // namespace cloudtest
