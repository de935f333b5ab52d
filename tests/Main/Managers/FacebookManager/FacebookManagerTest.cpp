// The social-network login against the SDK stand-in and the cloud server:
// refused permissions, failed profile requests, the cloud sign-in with the
// SDK's token, the waiting screen, the slots it writes, where the token
// lives, and the logout.
#include "Main/Managers/FacebookManager/FacebookManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Managers/DataManager/CloudGameFixture.h"
#include "Main/Managers/FacebookManager/IPlayerNotifications.h"
#include "Main/Managers/FacebookManager/IWindowOpener.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PlayerProfileManager/PlayerProfileManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "engine/Core/Paths.h"

namespace cloudtest {
namespace {

using engine::SocialSdk;
using game::DataType;
using game::FacebookManager;
using game::LoginFacebookUserData;

// Keeps opens and closes in one list, in call order, so a test can compare the whole sequence at
// once. The window's arguments are dropped, so a test can't check them here.
class WindowsDouble : public game::IWindowOpener {
 public:
  void Open(game::WindowPopUp window, const game::Arguments&) override {
    calls.push_back("open " + engine::EnumName(window));
  }
  void Close(game::WindowPopUp window) override { calls.push_back("close " + engine::EnumName(window)); }
  std::vector<std::string> calls;
};

// Records each notice as a title and message pair instead of showing it. An exact comparison with
// `shown` therefore also catches a notice given twice.
class NotificationsDouble : public game::IPlayerNotifications {
 public:
  void ShowNotification(const std::string& title, const std::string& message) override {
    shown.emplace_back(title, message);
  }
  std::vector<std::pair<std::string, std::string>> shown;
};

// The configuration is loaded on the first call and then shared by the rest of the run; it is
// never deleted. The data folder has to be set before LoadOffline. Later calls skip the lambda and
// leave the folder alone, which is why SetUp sets it for itself.
const game::GameConfig& ShippedConfig() {
  static const game::GameConfig* config = [] {
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    auto* loaded = new game::GameConfig();
    for (auto part : game::ConfigRanges::Parts()) loaded->LoadOffline(part);
    return loaded;
  }();
  return *config;
}

// Gives the words of the first entry with this key, or an empty string when there is none. A
// missing key would turn the expected notice text into "", so the first test below checks that
// both keys have words.
std::string Word(const game::LocalizationLanguageInfo& language, const std::string& key) {
  for (const auto& entry : language.DictionaryInfo) {
    if (entry.Key == key) return entry.Words;
  }
  return {};
}

const std::string kAdsLoadingOpen = "open AdsLoading";
const std::string kAdsLoadingClose = "close AdsLoading";

class FacebookManagerTest : public CloudGameFixture {
 protected:
  // The account is set after the base set-up, on the SDK's default instance. Reset replaces that
  // instance and so has to set the same account again.
  void SetUp() override {
    CloudGameFixture::SetUp();
    engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
    SocialSdk::DefaultInstance().SetAccount(SocialSdk::Account{"fb_1001", "Ann", "Lee", ""});
  }
  // Another case in one test: no instance, no profile or stored session, a
  // fresh SDK, nothing heard.
  void Reset() {
    // From here until the next Boot, `game` still points at the earlier instance, so nothing may
    // use it in between. The counters are cleared too, because LoginAndWait takes an old login or
    // error for the outcome it waits for.
    _instances.clear();
    engine::Files::Delete(game::DataManager::FilePath());
    engine::Files::Delete(game::CloudClients::StorePath(_folder.string()));
    logins.clear();
    errors = 0;
    logouts = 0;
    notifications->shown.clear();
    windows->calls.clear();
    SocialSdk::ResetDefaultInstance();
    SocialSdk::DefaultInstance().SetAccount(SocialSdk::Account{"fb_1001", "Ann", "Lee", ""});
  }

  // The first instance with the social-network service; the profile as a
  // file left by an earlier run when `slots` are given.
  void Boot(const std::vector<std::pair<DataType, std::string>>& slots = {}) {
    // The slots must be in the file before data->Initialize reads the profile further down.
    if (!slots.empty()) WriteSlots(slots);
    game = &Instance();
    localization = std::make_shared<game::LocalizationManager>();
    facebook = std::make_shared<FacebookManager>();
    game->context->Install(localization, std::make_shared<game::SpriteManager>(),
                           std::make_shared<game::PlayerProfileManager>(), facebook);
    game->context->InstallByType<game::IWindowOpener>(windows);
    game->context->InstallByType<game::IPlayerNotifications>(notifications);
    // Both doubles are installed by their interface before Apply. After it the order matters as
    // well: the profile is read first, then the localised words, and the login service starts
    // last, because its Initialize already works on the stored model slot.
    game->Apply();
    game->data->Initialize();
    localization->Initialize(ShippedConfig().Localizations());
    facebook->Initialize(&ShippedConfig());
    // The listeners are added after Initialize, so they hear what a login or logout raises and
    // nothing from the start-up itself.
    facebook->LOGEDIN_SUCCESSFULLY.Add(game::Callback<const LoginFacebookUserData&>(
        [this](const LoginFacebookUserData& data) { logins.push_back(data); }));
    facebook->ERROR_OCCURE.Add(game::Callback<>([this] { ++errors; }));
    facebook->LOGEDOUT.Add(game::Callback<>([this] { ++logouts; }));
  }
  // Logs in and runs until the outcome.
  void LoginAndWait() {
    // The wait ends on a login or an error, so a wrong outcome fails in the test's own checks and
    // not as a timeout. On a second call in one test the condition already holds from the first
    // login, and Settle and RunPending carry the second one through. A failed ASSERT leaves just
    // this helper, so the tests check `logins` or `errors` again.
    facebook->Login();
    ASSERT_TRUE(_pump.PumpUntil([&] { return !logins.empty() || errors > 0; }));
    Settle(*game);
    engine::MainThreadQueue::RunPending();
  }
  // The raw text of a slot in memory. No value means the slot was never written, which the tests
  // keep apart from an empty text.
  std::optional<std::string> SlotText(DataType type) const {
    const auto& datas = game->data->CurrentUser().Datas;
    return datas[static_cast<size_t>(type)];
  }
  // Relies on English being the first language of the configuration and throws through at() when
  // there is no language at all.
  std::string English(const std::string& key) const {
    return Word(ShippedConfig().Localizations().at(0), key);
  }

  GameInstance* game = nullptr;
  std::shared_ptr<game::LocalizationManager> localization;
  std::shared_ptr<FacebookManager> facebook;
  std::shared_ptr<WindowsDouble> windows = std::make_shared<WindowsDouble>();
  std::shared_ptr<NotificationsDouble> notifications = std::make_shared<NotificationsDouble>();
  std::vector<LoginFacebookUserData> logins;
  int errors = 0;
  int logouts = 0;
};

// The two texts must also differ, so a German entry that is just a copy of the English one fails.
TEST_F(FacebookManagerTest, TheNoticesAreShippedInEnglishAndGerman) {
  const auto& languages = ShippedConfig().Localizations();
  ASSERT_GE(languages.size(), 2u);
  for (const char* key : {"permission_required", "something_went_wrong"}) {
    EXPECT_FALSE(Word(languages[0], key).empty()) << key;
    EXPECT_FALSE(Word(languages[1], key).empty()) << key;
    EXPECT_NE(Word(languages[0], key), Word(languages[1], key)) << key;
  }
}

// A missing permission, a cancelled dialog and an SDK error are treated alike: one error, one
// notice, no login.
TEST_F(FacebookManagerTest, ALoginThatGrantsAllButGamingProfileEndsInThePermissionNotice) {
  for (SocialSdk::LoginOutcome outcome : {SocialSdk::LoginOutcome::MissingPermission,
                                          SocialSdk::LoginOutcome::Cancel, SocialSdk::LoginOutcome::Error}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    Reset();
    Boot();
    SocialSdk::DefaultInstance().ScriptLogin(outcome);
    LoginAndWait();

    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(logins.empty());
    // The same words serve as title and as message, hence the pair {text, text}.
    const std::string text = English("permission_required");
    EXPECT_EQ(notifications->shown, (std::vector<std::pair<std::string, std::string>>{{text, text}}));
    EXPECT_TRUE(Logged("[Debug]</b>: Permission required"));
    // The waiting screen closes itself after a while.
    EXPECT_EQ(windows->calls, std::vector<std::string>{kAdsLoadingOpen});
    // Both slots must be absent, not just empty: a refused login writes nothing to the profile.
    EXPECT_FALSE(SlotText(DataType::FacebookManagerModel).has_value());
    EXPECT_FALSE(SlotText(DataType::DoesFBLoginWasExecuted).has_value());
  }
}

TEST_F(FacebookManagerTest, ASuccessfulLoginSignsInAtTheServerAndKeepsTheVerifiedId) {
  Boot();
  LoginAndWait();

  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].AuthKey, "fb_1001");
  EXPECT_EQ(logins[0].Name, "Ann Lee");
  EXPECT_FALSE(logins[0].Friends);
  EXPECT_EQ(errors, 0);
  // The waiting screen opens once and is closed by the login itself, unlike in the refused cases,
  // where the close is missing from the list.
  EXPECT_EQ(windows->calls, (std::vector<std::string>{kAdsLoadingOpen, kAdsLoadingClose}));
  auto user = game->cloud.Auth().CurrentUser();
  ASSERT_TRUE(user.has_value());
  EXPECT_EQ(user->id, "fb_1001");
  EXPECT_EQ(user->provider, "social");
  EXPECT_EQ(facebook->Model().Id, "fb_1001");
  // The slot keeps the id but an empty token. The token itself is expected in the cloud client's
  // store, checked below.
  EXPECT_EQ(SlotText(DataType::FacebookManagerModel), R"({"AccessToken":"","Id":"fb_1001"})");
  EXPECT_EQ(game->data->LoadInt(DataType::DoesFBLoginWasExecuted), 1);
  EXPECT_EQ(game->cloud.Store().Get(FacebookManager::kAccessTokenKey),
            SocialSdk::DefaultInstance().CurrentAccessToken()->tokenString);
}

TEST_F(FacebookManagerTest, ASessionLeftInTheSdkShowsNoWaitingScreenAndNoDialog) {
  // The session has to exist before Boot and hold the gaming_profile permission. Login then goes
  // on with the SDK's current token, so neither the waiting screen nor the dialog is needed.
  ASSERT_TRUE(SocialSdk::DefaultInstance().StartSession({"gaming_profile"}));
  Boot();
  LoginAndWait();

  EXPECT_EQ(logins.size(), 1u);
  EXPECT_TRUE(windows->calls.empty());
  EXPECT_EQ(SocialSdk::DefaultInstance().LoginDialogCount(), 0u);
  EXPECT_EQ(facebook->Model().AccessToken, SocialSdk::DefaultInstance().CurrentAccessToken()->tokenString);
}

TEST_F(FacebookManagerTest, AFailedProfileRequestEndsInTheSomethingWentWrongNotice) {
  for (SocialSdk::GraphOutcome outcome :
       {SocialSdk::GraphOutcome::MissingId, SocialSdk::GraphOutcome::NotJson, SocialSdk::GraphOutcome::Error,
        SocialSdk::GraphOutcome::Cancel}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    Reset();
    // An id from an earlier login is put in the profile so that the check on "fb_old" below can
    // show that a failed request doesn't overwrite it.
    Boot({{DataType::FacebookManagerModel, R"({"AccessToken":"","Id":"fb_old"})"}});
    SocialSdk::DefaultInstance().ScriptGraph(outcome);
    LoginAndWait();

    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(logins.empty());
    const std::string text = English("something_went_wrong");
    EXPECT_EQ(notifications->shown, (std::vector<std::pair<std::string, std::string>>{{text, text}}));
    EXPECT_TRUE(Logged("[Debug]</b>: Something went wrong"));
    EXPECT_EQ(facebook->Model().Id, "fb_old");
    EXPECT_FALSE(SlotText(DataType::DoesFBLoginWasExecuted).has_value());
    // A failed profile request ends the login without a cloud session, although the SDK's own
    // dialog step had succeeded.
    EXPECT_FALSE(game->cloud.Auth().IsSignedIn());
  }
}

// The SDK accepts the login here and the server turns the token down, once for a bad signature and
// once for its expiry.
TEST_F(FacebookManagerTest, ARefusedCloudSignInChangesNeitherTheModelNorTheLoginMark) {
  for (SocialSdk::LoginOutcome outcome :
       {SocialSdk::LoginOutcome::BadlySignedToken, SocialSdk::LoginOutcome::ExpiredToken}) {
    for (bool earlierLogin : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(outcome)) + (earlierLogin ? " after a login" : " first"));
      Reset();
      std::vector<std::pair<DataType, std::string>> slots;
      if (earlierLogin) slots = {{DataType::FacebookManagerModel, R"({"AccessToken":"","Id":"fb_old"})"}};
      Boot(slots);
      // Read after Boot, so whatever Initialize does to the slot is part of the starting value. On
      // a first login it holds no value, and the comparison below then demands that the slot is
      // still unwritten; after an earlier login it holds the "fb_old" text.
      const auto model = SlotText(DataType::FacebookManagerModel);
      SocialSdk::DefaultInstance().ScriptLogin(outcome);
      LoginAndWait();

      EXPECT_EQ(errors, 1);
      EXPECT_TRUE(logins.empty());
      EXPECT_EQ(SlotText(DataType::FacebookManagerModel), model);
      EXPECT_FALSE(SlotText(DataType::DoesFBLoginWasExecuted).has_value());
      EXPECT_FALSE(game->cloud.Auth().IsSignedIn());
      EXPECT_TRUE(Logged("[CloudServices]</b>: The sign-in with the social network's account failed"));
    }
  }
}

// Both logins reach the listeners, yet the slot reads "1" and not "2": it is a mark, not a count.
TEST_F(FacebookManagerTest, TwoLoginsMarkTheFirstLoginOnce) {
  Boot();
  LoginAndWait();
  LoginAndWait();
  EXPECT_EQ(logins.size(), 2u);
  EXPECT_EQ(SlotText(DataType::DoesFBLoginWasExecuted), "1");
}

TEST_F(FacebookManagerTest, BeforeTheRewardIsCollectedTheOfferOpensAndNoLoginStarts) {
  Boot();
  EXPECT_FALSE(facebook->TryToStartLogin());
  EXPECT_EQ(windows->calls, std::vector<std::string>{"open FacebookLoginRewardPopup"});
  // Runs whatever was queued for the main thread, so a login started by mistake would have
  // initialised the SDK by the next check.
  engine::MainThreadQueue::RunPending();
  EXPECT_FALSE(SocialSdk::DefaultInstance().IsInitialized());

  // With the reward slot at 1 the same call returns true and goes on to a real login.
  game->data->SaveInt(DataType::IsFacebookLoginRewardWasCollected, 1);
  EXPECT_TRUE(facebook->TryToStartLogin());
  ASSERT_TRUE(_pump.PumpUntil([&] { return !logins.empty() || errors > 0; }));
  EXPECT_EQ(logins.size(), 1u);
}

TEST_F(FacebookManagerTest, TheTokenStaysOutOfTheProfileTheMirrorAndTheLog) {
  Boot();
  LoginAndWait();
  ASSERT_EQ(logins.size(), 1u);
  // Linking the account is what should bring the profile with its id to the server; without it
  // there would be no mirrored copy to search.
  ASSERT_TRUE(
      game->data->LinkAccount(logins[0].AuthKey, game->data->CurrentUser(), game::LoginAppType::Facebook));
  Settle(*game);

  const std::string token = facebook->Model().AccessToken;
  ASSERT_FALSE(token.empty());
  const std::string mirrored = Stored(kUsers, game->data->CurrentUserId()).value_or("");
  // Shows that the mirror really was written. If it were missing, value_or would give "" and the
  // searches below would pass without testing anything.
  EXPECT_NE(mirrored.find("fb_1001"), std::string::npos);
  for (const std::string& text : {game->FileText(), mirrored, AllLogs(), _server.Log()}) {
    EXPECT_EQ(text.find(token), std::string::npos);
    // Also looks for the token without its first part: for "ab.cd.ef" the search is for "cd.ef". A
    // token with no dot is searched whole, since npos + 1 is 0.
    EXPECT_EQ(text.find(token.substr(token.find('.') + 1)), std::string::npos);
  }
  EXPECT_EQ(facebook->CurrentAccessToken(), token);
}

TEST_F(FacebookManagerTest, AnOlderProfilesTokenMovesToTheSecureStore) {
  // This profile still has its token in the slot. The move happens during Boot, with no login: the
  // model keeps the token, the store receives it and the slot is rewritten with an empty one.
  Boot({{DataType::FacebookManagerModel, R"({"AccessToken":"old-token-123","Id":"fb_1001"})"}});
  EXPECT_EQ(facebook->Model().AccessToken, "old-token-123");
  EXPECT_EQ(game->cloud.Store().Get(FacebookManager::kAccessTokenKey), "old-token-123");
  EXPECT_EQ(SlotText(DataType::FacebookManagerModel), R"({"AccessToken":"","Id":"fb_1001"})");
  // The file was written with the token in it, so the search can pass only after the changed
  // profile has replaced it. The frames give the save time to happen.
  for (int i = 0; i < 4; ++i) Frame(*game, 1.0);
  EXPECT_EQ(game->FileText().find("old-token-123"), std::string::npos);
}

TEST_F(FacebookManagerTest, TheAvatarTokenIsOnlyGivenWhileSignedInWithTheSocialNetwork) {
  Boot();
  LoginAndWait();
  // The model holds a token by now, but the login leaves AuthorizationType alone, and
  // CurrentAccessToken and IsLoggedIn both go by that slot. Whoever handles the login has to save
  // it.
  EXPECT_EQ(facebook->CurrentAccessToken(), "");
  EXPECT_FALSE(facebook->IsLoggedIn());
  game->data->Save(DataType::AuthorizationType, game::LoginAppType::Facebook);
  EXPECT_TRUE(facebook->IsLoggedIn());
  EXPECT_EQ(facebook->CurrentAccessToken(), facebook->Model().AccessToken);
}

TEST_F(FacebookManagerTest, ALogoutLeavesNoStoredSessionOrToken) {
  for (bool initialised : {true, false}) {
    SCOPED_TRACE(initialised ? "after a login" : "the SDK not initialised yet");
    Reset();
    Boot();
    LoginAndWait();
    game->data->Save(DataType::AuthorizationType, game::LoginAppType::Facebook);
    ASSERT_TRUE(game->cloud.Auth().IsSignedIn());
    // Only the SDK is replaced. The profile, the cloud session and the stored token stay as the
    // login left them, which is the state after a restart of the game.
    if (!initialised) SocialSdk::ResetDefaultInstance();

    if (initialised) {
      facebook->Logout();
    } else {
      facebook->InitAndLogout();
    }
    // The logout is waited for, since InitAndLogout has to bring the SDK up first. Reset has set
    // `logouts` to 0, so the second case can't pass on the first one's event.
    ASSERT_TRUE(_pump.PumpUntil([&] { return logouts > 0; }));
    Settle(*game);
    EXPECT_EQ(game->data->GetUserAuthorizationMethod(), game::LoginAppType::Guest);
    EXPECT_FALSE(game->cloud.Auth().IsSignedIn());
    EXPECT_FALSE(game->cloud.Store().Get(engine::AuthClient::kSessionKey).has_value());
    EXPECT_FALSE(game->cloud.Store().Get(FacebookManager::kAccessTokenKey).has_value());
    EXPECT_FALSE(SocialSdk::DefaultInstance().IsLoggedIn());
    EXPECT_EQ(facebook->CurrentAccessToken(), "");
  }
}

}  // namespace
}  // namespace cloudtest
