// The profile's account links against the cloud server: link, unlink,
// relink, keep-on-remote, reads and their failures, refused names, the
// server's access rules and what reaches the logs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Main/Managers/DataManager/CloudGameFixture.h"
#include "engine/Core/Files.h"

namespace cloudtest {
namespace {

using game::DataManager;
using game::DataProxy;
using game::DataType;

// Server results arrive through the main thread, so a test must pump with Settle or Await before
// it looks at what a link, unlink or read has done. Both helpers here do that themselves: Linked
// returns once the writes have ended, ReadLink once the read has.
class AccountLinksTest : public CloudGameFixture {
 protected:
  // The first instance, signed in as `account`, its profile initialised and
  // linked to it.
  GameInstance& Linked(const std::string& account) {
    GameInstance& game = Started(false, account);
    // A filled slot, so that a relink can be told from the old profile: Level is 12 before it and
    // 0 in the new empty one.
    game.data->SaveInt(DataType::Level, 12);
    EXPECT_TRUE(game.data->LinkAccount(account, game.data->CurrentUser()));
    Settle(game);
    return game;
  }
  // Await has to come before TryToGetData, which throws DataNotLoadedError while the read is still
  // under way. The single true flag means that the node was found; a missing node and a failed
  // read would both give false.
  DataManager::Account ReadLink(GameInstance& game, const std::string& key) {
    auto read = game.data->LoadAccount(key);
    EXPECT_EQ(Await(read), std::vector<bool>{true});
    bool isExists = false;
    auto link = read->TryToGetData<DataManager::Account>(isExists);
    EXPECT_TRUE(isExists);
    return link;
  }
};

TEST_F(AccountLinksTest, LinkingALocalProfileMirrorsTheFileByteForByteAndWritesTheLink) {
  GameInstance& game = Linked("K");
  const std::string id = game.data->CurrentUserId();

  // Compared as text, not as parsed JSON: a second serialisation with another field order or a
  // later timestamp would fail here.
  EXPECT_EQ(Stored(kUsers, id), game.FileText());
  EXPECT_EQ(nlohmann::json::parse(game.FileText())["AuthKey"], "K");
  const nlohmann::json link = StoredJson(kAccounts, "K");
  EXPECT_EQ(link["UserId"], id);
  // A first link has no earlier profile to name, so both ids are the same. They part at a relink.
  EXPECT_EQ(link["PreviousUserId"], id);
  EXPECT_EQ(link["DeviceName"], "Test phone");
  EXPECT_TRUE(link.contains("LastUpdateTime"));
}

TEST_F(AccountLinksTest, LinkingWithATypeStoresItInTheProfileBeforeTheWrite) {
  GameInstance& game = Started(false, "K");
  // With no profile given, the link creates one for the key, and the login type has to be in its
  // slot before the profile is sent to the server.
  ASSERT_TRUE(game.data->LinkAccount("K", std::nullopt, game::LoginAppType::Google));
  Settle(game);
  EXPECT_EQ(game.data->GetUserAuthorizationMethod(), game::LoginAppType::Google);
  // A new profile for the key, written with its type.
  auto stored =
      DataManager::Deserialize<DataManager::User>(Stored(kUsers, game.data->CurrentUserId()).value());
  EXPECT_EQ(stored.Datas[static_cast<size_t>(DataType::AuthorizationType)], "2");
  EXPECT_EQ(stored.AuthKey, "K");
}

TEST_F(AccountLinksTest, UnlinkingKeepsTheLinkedIdAndLaterSavesStayOnTheDevice) {
  GameInstance& game = Linked("K");
  const std::string id = game.data->CurrentUserId();
  const std::string mirrored = Stored(kUsers, id).value();
  const std::string linkedAt = StoredJson(kAccounts, "K")["LastUpdateTime"];

  // Moves the clock so that the unlink's LastUpdateTime can differ from linkedAt.
  engine::Clock::AdvanceVirtual(60);
  game.data->UnlinkAccount(ReadLink(game, "K"));
  Settle(game);
  const nlohmann::json link = StoredJson(kAccounts, "K");
  // The unlink updates the link node but leaves the profile id in it, so a later login with the
  // same account still finds its progress.
  EXPECT_EQ(link["UserId"], id);
  EXPECT_EQ(link["PreviousUserId"], id);
  EXPECT_NE(link["LastUpdateTime"], linkedAt);
  // A null AuthKey makes the profile local, and the saves of a local profile go to the file alone.
  EXPECT_TRUE(nlohmann::json::parse(game.FileText())["AuthKey"].is_null());

  game.data->SaveInt(DataType::Level, 30);
  // Four seconds pass the save delay of three, so the debounced save has been written by the last
  // frame.
  for (int i = 0; i < 4; ++i) Frame(game, 1.0);
  Settle(game);
  // Slots are kept as texts, so the number 30 stands in quotes in the file.
  EXPECT_NE(game.FileText().find("\"30\""), std::string::npos);
  EXPECT_EQ(Stored(kUsers, id), mirrored);
}

TEST_F(AccountLinksTest, RelinkingPointsTheAccountAtANewEmptyProfileAndKeepsTheOldOne) {
  GameInstance& game = Linked("K");
  const std::string oldId = game.data->CurrentUserId();
  const std::string oldText = Stored(kUsers, oldId).value();

  // The account key stays while the profile changes: a new id with empty slots becomes the current
  // user, and the link moves to it.
  game.data->RelinkNewAccountToCurrentUser();
  Settle(game);
  const std::string newId = game.data->CurrentUserId();
  EXPECT_NE(newId, oldId);
  EXPECT_EQ(Stored(kUsers, oldId), oldText);
  EXPECT_EQ(Stored(kUsers, newId), game.FileText());
  EXPECT_EQ(game.data->LoadInt(DataType::Level), 0);
  const nlohmann::json link = StoredJson(kAccounts, "K");
  EXPECT_EQ(link["UserId"], newId);
  // The link now refers to the old profile through PreviousUserId alone; UserId has moved on to
  // the new one.
  EXPECT_EQ(link["PreviousUserId"], oldId);
}

TEST_F(AccountLinksTest, RelinkingALocalProfileDoesNothing) {
  GameInstance& game = Started();
  const std::string id = game.data->CurrentUserId();
  game.data->RelinkNewAccountToCurrentUser();
  Settle(game);
  EXPECT_EQ(game.data->CurrentUserId(), id);
  // No timer frame has run, so the first debounced save has not come due. A file here could come
  // from the relink alone.
  EXPECT_FALSE(engine::Files::Exists(game.data->ProfilePath()));
  EXPECT_EQ(_server.Log().find("PUT"), std::string::npos) << _server.Log();
}

TEST_F(AccountLinksTest, RemovingStoredDataKeepsTheServerProgressAndEmptiesTheDevice) {
  GameInstance& game = Linked("K");
  const std::string oldId = game.data->CurrentUserId();
  const std::string oldText = Stored(kUsers, oldId).value();
  // Creates the token store's file, so that its absence at the end shows a deletion.
  ASSERT_TRUE(game.cloud.Store().Set("SocialAccessToken", "a-token"));

  // Unlike a relink, this also deletes the profile file and the token store and signs out. The
  // server gets a blank profile under a new id, with the account key kept and the old id in
  // PreviousUserId.
  game.data->RemoveStoredDataKeepOnRemote();
  Settle(game);
  const std::string newId = game.data->CurrentUserId();
  EXPECT_EQ(Stored(kUsers, oldId), oldText);
  auto fresh = DataManager::Deserialize<DataManager::User>(Stored(kUsers, newId).value());
  EXPECT_EQ(fresh.AuthKey, "K");
  for (const auto& slot : fresh.Datas) EXPECT_FALSE(slot.has_value());
  EXPECT_EQ(StoredJson(kAccounts, "K")["UserId"], newId);
  EXPECT_EQ(StoredJson(kAccounts, "K")["PreviousUserId"], oldId);
  EXPECT_FALSE(engine::Files::Exists(game.data->ProfilePath()));
  EXPECT_FALSE(engine::Files::Exists(game.cloud.Store().FilePath()));
  EXPECT_FALSE(game.cloud.Auth().IsSignedIn());
}

TEST_F(AccountLinksTest, ReadsTellAMissingNodeFromAFailure) {
  GameInstance& game = Started(false, "K");

  auto neverLinked = game.data->LoadAccount("K");
  // Nothing has pumped the main thread since LoadAccount, so the read cannot have been delivered
  // yet.
  EXPECT_THROW(
      {
        bool isExists = false;
        neverLinked->TryToGetData<DataManager::Account>(isExists);
      },
      game::DataNotLoadedError);
  // Tried a second time to show that the error can also be caught as std::logic_error, and with
  // which text.
  try {
    bool isExists = false;
    neverLinked->TryToGetData<DataManager::Account>(isExists);
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Data not loaded yet");
  }
  EXPECT_EQ(Await(neverLinked), std::vector<bool>{false});
  EXPECT_FALSE(neverLinked->Task().IsFaulted);
  // Starts as true, so that the false checked below must have been set by TryToGetData.
  bool isExists = true;
  neverLinked->TryToGetData<DataManager::Account>(isExists);
  EXPECT_FALSE(isExists);

  // Counted before the server stops, so that the failed read can be held to exactly one new log
  // line.
  const int errorsBefore = CountLogged("[CloudServices]");
  _server.Stop();
  auto unreachable = game.data->LoadAccount("K");
  // The handlers hear false just as for a missing node. IsFaulted is what tells the two apart, and
  // callers must check it before they take an account for a new one.
  EXPECT_EQ(Await(unreachable), std::vector<bool>{false});
  EXPECT_TRUE(unreachable->Task().IsFaulted);
  EXPECT_EQ(CountLogged("[CloudServices]"), errorsBefore + 1) << AllLogs();
}

TEST_F(AccountLinksTest, AFailedReadIsFaultedBeforeItsHandlerHearsFalse) {
  GameInstance& game = Started();
  _server.Stop();
  auto read = game.data->LoadAccount("K");
  // Stays empty if the handler is never called, which the last check would then tell from a read
  // that was not yet faulted.
  std::optional<bool> faultedWhenHeard;
  read->SUCCESS.Add(game::Callback<bool>([&](bool) { faultedWhenHeard = read->Task().IsFaulted; }));
  Await(read);
  EXPECT_EQ(faultedWhenHeard, true);
}

TEST_F(AccountLinksTest, AThrowingHandlerIsLoggedAndHearsFalseOnce) {
  GameInstance& game = Linked("K");
  auto read = game.data->LoadAccount("K");
  std::vector<bool> heard;
  read->SUCCESS.Add(game::Callback<bool>([&](bool exists) {
    // Recorded before the throw, so the failing call is counted too. The handler hears true,
    // throws, and is then told false once, which it accepts.
    heard.push_back(exists);
    if (exists) throw std::runtime_error("the window was gone");
  }));
  Await(read);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Logged("[CloudServices]</b>: A database read handler failed: the window was gone"));
}

TEST_F(AccountLinksTest, ALinkNamingNoProfileIdIsRefusedWithoutAsking) {
  GameInstance& game = Started(false, "K");
  // Put straight into the server's data, past the client's own checks. Used as a path below
  // Users_6, this id would lead to another account's link.
  ASSERT_TRUE(_server.Server().Put(kAccounts, "K", R"({"DeviceName":"x","UserId":"../Accounts_6/J"})"));

  const DataManager::Account link = ReadLink(game, "K");
  auto profile = game.data->LoadUser(link.UserId);
  EXPECT_EQ(Await(profile), std::vector<bool>{false});
  EXPECT_TRUE(profile->Task().IsFaulted);
  // No request for a profile was made at all: the id is refused on the device, and the read still
  // ends as faulted.
  EXPECT_EQ(_server.Log().find("Users_6"), std::string::npos) << _server.Log();
  EXPECT_TRUE(Logged("[CloudServices]"));
}

TEST_F(AccountLinksTest, BadKeysAndIdsAreRefusedAndNothingIsWritten) {
  GameInstance& game = Started(false, "K");
  const std::string id = game.data->CurrentUserId();

  // A key with slashes, an empty one, one of 129 letters and one with a space.
  for (const std::string& key :
       {std::string("K/../J"), std::string(), std::string(129, 'a'), std::string("K J")}) {
    EXPECT_FALSE(game.data->LinkAccount(key, game.data->CurrentUser())) << key;
  }
  // Here the key is good and the profile id is not, so this refusal comes from the id.
  DataManager::User noGuid = DataManager::CreateUser(std::nullopt);
  noGuid.Id = "not-a-profile-id";
  EXPECT_FALSE(game.data->LinkAccount("K", noGuid));
  Settle(game);

  EXPECT_EQ(game.data->CurrentUserId(), id);
  EXPECT_TRUE(game.data->CurrentUser().IsLocal());
  EXPECT_FALSE(Stored(kAccounts, "K").has_value());
  // Four bad keys and one bad id make five refusals, each with its own line.
  EXPECT_EQ(CountLogged("[CloudServices]</b>: Refused to link an account"), 5);
  EXPECT_EQ(_server.Log().find("PUT"), std::string::npos) << _server.Log();
}

TEST_F(AccountLinksTest, OtherAccountsAndMissingSessionsAreRefusedAndNodesStayAsTheyWere) {
  GameInstance& owner = Linked("K");
  const std::string id = owner.data->CurrentUserId();
  const std::string profile = Stored(kUsers, id).value();
  const std::string link = Stored(kAccounts, "K").value();

  GameInstance& other = Started(true, "J");
  GameInstance& nobody = Started(true);
  for (GameInstance* game : {&other, &nobody}) {
    game::DatabaseProxy& proxy = *game->Proxy();
    // Sent through the proxy directly, so that the server's rules decide and not the checks of
    // LinkAccount.
    proxy.SetValueAsync(kAccounts, "K", R"({"DeviceName":"x","UserId":")" + std::string(id) + R"("})");
    proxy.SetValueAsync(kUsers, id, "{}");
    // The outer optional says whether Dispose has called back, the inner one whether it reported
    // an error.
    std::optional<std::optional<std::string>> failure;
    proxy.Dispose([&](const std::optional<std::string>& error) { failure = error; });
    ASSERT_TRUE(_pump.PumpUntil([&] { return failure.has_value(); }));
    EXPECT_TRUE(failure->has_value());
    auto readLink = proxy.FetchAsync(kAccounts, "K");
    auto readProfile = proxy.FetchAsync(kUsers, id);
    Await(readLink);
    Await(readProfile);
    EXPECT_TRUE(readLink->Task().IsFaulted);
    EXPECT_TRUE(readProfile->Task().IsFaulted);
  }
  EXPECT_EQ(Stored(kUsers, id), profile);
  EXPECT_EQ(Stored(kAccounts, "K"), link);
}

TEST_F(AccountLinksTest, NoTokenSessionOrSecretReachesTheLogsTheProfileOrTheServer) {
  GameInstance& game = Linked("K");
  // Taken while the instance is signed in, as the text to search for later.
  const std::string session = game.cloud.Auth().SessionForRequests();
  ASSERT_FALSE(session.empty());
  game.data->UnlinkAccount(ReadLink(game, "K"));
  Settle(game);
  // A read against the stopped server adds error lines, so the search covers failures as well as
  // successful requests.
  _server.Stop();
  Await(game.data->LoadAccount("K"));

  const std::string token = PlatformToken("K");
  for (const std::string& text : {AllLogs(), _server.Log(), game.FileText()}) {
    EXPECT_EQ(text.find(session), std::string::npos);
    EXPECT_EQ(text.find(pdtest::kCloudTestSecret), std::string::npos);
    EXPECT_EQ(text.find(token.substr(0, token.find('.'))), std::string::npos);
  }
}

TEST_F(AccountLinksTest, WithoutAServerTheFileAloneIsWrittenAndReadsFailLater) {
  // Built by hand because Started has no parameter for the address. The dash becomes an empty
  // address, for which no database proxy is created.
  GameInstance& game = Instance(false, "-");
  game.Apply();
  game.data->Initialize();
  EXPECT_EQ(game.Proxy(), nullptr);
  ASSERT_TRUE(game.data->LinkAccount("K", game.data->CurrentUser()));
  EXPECT_EQ(nlohmann::json::parse(game.FileText())["AuthKey"], "K");

  auto read = game.data->LoadAccount("K");
  // The failure is delivered later even though there is nothing to wait for, so a caller has time
  // to add its handler to SUCCESS.
  EXPECT_FALSE(read->Task().IsCompleted);
  EXPECT_EQ(Await(read), std::vector<bool>{false});
  EXPECT_TRUE(read->Task().IsFaulted);
  EXPECT_FALSE(Stored(kAccounts, "K").has_value());
}

}  // namespace
}  // namespace cloudtest
