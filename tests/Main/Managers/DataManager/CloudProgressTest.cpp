// Progress across game instances and its deletion: two instances with their
// own folders on one server, accounts taking turns on one device, and the
// privacy deletion with a save still under way or the server gone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "Main/Managers/DataManager/CloudGameFixture.h"
#include "engine/Analytics/AnalyticsService.h"
#include "engine/Core/Files.h"
#include "engine/Core/Preferences.h"

namespace cloudtest {
namespace {

using game::DataManager;
using game::DataType;

// The helpers use ASSERT macros, which leave the helper but not the calling test. A failed login
// or logout is therefore recorded while the test goes on to its own checks.
class CloudProgressTest : public CloudGameFixture {
 protected:
  // What the account windows do after a login: a linked account takes the
  // server profile, a new one keeps the device's.
  void LinkAfterLogin(GameInstance& game, const std::string& key) {
    auto link = game.data->LoadAccount(key);
    if (Await(link) != std::vector<bool>{true}) {
      // False also comes from a failed read. Without this check an unreachable server would pass
      // for an account without a link, and the device's profile would be linked in place of the
      // stored one.
      ASSERT_FALSE(link->Task().IsFaulted);
      ASSERT_TRUE(game.data->LinkAccount(key, game.data->CurrentUser()));
    } else {
      bool isExists = false;
      auto account = link->TryToGetData<DataManager::Account>(isExists);
      // The link holds just the profile's id, so the progress itself takes a second read.
      auto profile = game.data->LoadUser(account.UserId);
      ASSERT_EQ(Await(profile), std::vector<bool>{true});
      auto server = profile->TryToGetData<DataManager::User>(isExists);
      ASSERT_TRUE(isExists);
      ASSERT_TRUE(game.data->LinkAccount(key, server));
    }
    Settle(game);
  }
  // The link is read and the unlink started before SignOut, since the server refuses an account
  // node to a client without a session. Settle then waits for the write to end.
  void Logout(GameInstance& game) {
    auto link = game.data->LoadAccount(game.data->CurrentUserAuthKey());
    ASSERT_EQ(Await(link), std::vector<bool>{true});
    bool isExists = false;
    game.data->UnlinkAccount(link->TryToGetData<DataManager::Account>(isExists));
    game.cloud.Auth().SignOut();
    Settle(game);
  }
  std::optional<std::string> Slot(const std::string& profileText, DataType type) {
    auto user = DataManager::Deserialize<DataManager::User>(profileText);
    return user.Datas[static_cast<size_t>(type)];
  }
  // Dispose and delete everything; the caller's completion result.
  std::optional<std::string> DeleteAll(GameInstance& game) {
    // The disposal comes first because it writes a pending save. If that write came after the
    // deletion, it would put the old progress back over the blank profile.
    game.data->Dispose();
    std::optional<std::optional<std::string>> result;
    DataManager::DeleteAll(
        std::make_unique<game::DatabaseProxy>(game.cloud),
        [&](const std::optional<std::string>& error) { result = error; }, game.folder);
    EXPECT_TRUE(_pump.PumpUntil([&] { return result.has_value(); }));
    Settle(game);
    // Success is an empty optional, so a callback that never came needs a text of its own to be
    // told from it.
    return result.value_or("no completion");
  }
};

TEST_F(CloudProgressTest, ASecondInstanceSignedInAsTheSameAccountTakesOverTheProgress) {
  GameInstance& first = Started(false, "K");
  first.data->SaveInt(DataType::Level, 27);
  // Quotes and a backslash have to survive two layers of escaping, the slot's JSON inside the
  // profile's JSON, on the way to the server and back.
  first.data->Save(DataType::Tutorial, std::string("done \"first\" \\ level"));
  LinkAfterLogin(first, "K");
  first.data->SaveInt(DataType::Level, 30);
  // Lets the debounced save come due, so the server holds Level 30 and not the 27 sent with the
  // link.
  for (int i = 0; i < 4; ++i) Frame(first, 1.0);
  Settle(first);

  GameInstance& second = Started(true, "K");
  // Both start with profiles of their own. The equal ids after the login then show that the second
  // took over the first's.
  ASSERT_NE(second.data->CurrentUserId(), first.data->CurrentUserId());
  LinkAfterLogin(second, "K");
  EXPECT_EQ(second.data->CurrentUserId(), first.data->CurrentUserId());
  EXPECT_EQ(Slot(second.FileText(), DataType::Level), "30");
  EXPECT_EQ(Slot(second.FileText(), DataType::Tutorial), Slot(first.FileText(), DataType::Tutorial));
  EXPECT_EQ(DataManager::Deserialize<DataManager::User>(second.FileText()).Datas,
            DataManager::Deserialize<DataManager::User>(first.FileText()).Datas);
}

TEST_F(CloudProgressTest, AnotherAccountLinkedOnTheSameDeviceFindsItsOwnProfileElsewhere) {
  GameInstance& device = Started(false, "K");
  LinkAfterLogin(device, "K");
  Logout(device);

  SignIn(device, "J");
  // Saved before J is linked and without a frame. J has no link yet, so LinkAfterLogin keeps the
  // device's profile and the 9 goes to the server with the link's own write.
  device.data->SaveInt(DataType::Level, 9);
  LinkAfterLogin(device, "J");
  const std::string mirrored = Stored(kUsers, device.data->CurrentUserId()).value();

  GameInstance& other = Started(true, "J");
  LinkAfterLogin(other, "J");
  EXPECT_EQ(other.data->CurrentUserId(), device.data->CurrentUserId());
  EXPECT_EQ(Slot(other.FileText(), DataType::Level), "9");
  EXPECT_EQ(Slot(mirrored, DataType::Level), "9");
  EXPECT_EQ(StoredJson(kAccounts, "J")["UserId"], device.data->CurrentUserId());
}

TEST_F(CloudProgressTest, DeletingWithASavePendingLeavesTheEmptyProfileOnTheServer) {
  GameInstance& game = Started(false, "K");
  LinkAfterLogin(game, "K");
  const std::string id = game.data->CurrentUserId();
  const std::string link = Stored(kAccounts, "K").value();
  game.data->SaveInt(DataType::Level, 44);  // still pending at the deletion
  // Leaves a preference, an analytics file and a stored token behind, so the checks below can see
  // each of them go.
  engine::Preferences::SetInt("old_version", 3);
  engine::Preferences::Save();
  engine::AnalyticsService::DefaultInstance().LogEvent("level_start");
  ASSERT_TRUE(engine::Files::Exists(engine::AnalyticsService::FilePath()));
  ASSERT_TRUE(game.cloud.Store().Set("SocialAccessToken", "a-token"));

  EXPECT_EQ(DeleteAll(game), std::nullopt);
  // Let anything late land.
  for (int i = 0; i < 5; ++i) Frame(game, 1.0);
  Settle(game);

  // The link's write, the pending save written at the disposal, the blank one.
  size_t puts = 0;
  const std::string put = "PUT /db/Users_6/" + id + " -> 200";
  // Searches again from one past the last match, which counts every successful write to this
  // profile's node.
  for (size_t at = _server.Log().find(put); at != std::string::npos; at = _server.Log().find(put, at + 1))
    ++puts;
  EXPECT_EQ(puts, 3u) << _server.Log();
  auto stored = DataManager::Deserialize<DataManager::User>(Stored(kUsers, id).value());
  EXPECT_EQ(stored.AuthKey, "K");
  // The blank profile is stored at the old node but carries a new id in its text. The link is
  // unchanged and still leads to that node.
  EXPECT_NE(stored.Id, id);
  for (const auto& slot : stored.Datas) EXPECT_FALSE(slot.has_value());
  EXPECT_EQ(Stored(kAccounts, "K"), link);
  EXPECT_FALSE(engine::Files::Exists(game.data->ProfilePath()));
  EXPECT_FALSE(engine::Preferences::HasKey("old_version"));
  EXPECT_FALSE(engine::Files::Exists(engine::AnalyticsService::FilePath()));
  EXPECT_FALSE(engine::Files::Exists(game.cloud.Store().FilePath()));
  EXPECT_FALSE(game.cloud.Auth().IsSignedIn());
  EXPECT_TRUE(Logged("Try to delete in remote storage. User: " + id));
}

TEST_F(CloudProgressTest, DeletingWithTheServerGoneReportsTheFailureAndStillDeletesTheDevice) {
  GameInstance& game = Started(false, "K");
  LinkAfterLogin(game, "K");
  _server.Stop();

  const std::optional<std::string> failure = DeleteAll(game);
  // The caller hears of the server's failure, yet the deletion on the device does not depend on
  // it.
  EXPECT_TRUE(failure.has_value());
  EXPECT_TRUE(Logged("[CloudServices]</b>: The progress on the server could not be deleted: "));
  EXPECT_FALSE(engine::Files::Exists(game.data->ProfilePath()));
  EXPECT_FALSE(engine::Files::Exists(game.cloud.Store().FilePath()));
}

TEST_F(CloudProgressTest, DeletingALocalProfileAsksNothingOfTheServer) {
  GameInstance& game = Started(false, "K");
  // Brings the first debounced save to the file, so there is something to delete. K is signed in
  // but not linked, so the profile is still local and its deletion sends no write.
  for (int i = 0; i < 4; ++i) Frame(game, 1.0);
  ASSERT_TRUE(engine::Files::Exists(game.data->ProfilePath()));

  EXPECT_EQ(DeleteAll(game), std::nullopt);
  EXPECT_EQ(_server.Log().find("PUT"), std::string::npos) << _server.Log();
  EXPECT_TRUE(Logged("Try to delete in remote storage. User: "));
  EXPECT_FALSE(engine::Files::Exists(game.data->ProfilePath()));
}

}  // namespace
}  // namespace cloudtest
