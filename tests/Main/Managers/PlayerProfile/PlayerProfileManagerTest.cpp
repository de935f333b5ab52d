// The player's identity: the numeric id from the profile id, the default
// name and avatar, what a later start keeps, the saved member names, the
// login type; and the invented friends with their life cool-downs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main/Config/ConfigRanges.h"
#include "Main/Config/GameConfig.h"
#include "Main/Config/GameParam.h"
#include "Main/Core/Callback.h"
#include "Main/Core/DateTimeVariables.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/DataManager/DataType.h"
#include "Main/Managers/DataManager/LoginAppType.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/FriendsManager/FriendsManager.h"
#include "Main/Managers/PlayerProfileManager/PlayerModel.h"
#include "Main/Managers/PlayerProfileManager/PlayerProfileManager.h"
#include "Main/Managers/ProfileTestSupport.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "engine/Core/TimeSpan.h"

namespace {

// Calling StartProfile twice in one test plays a later start on the data the first one saved.
class PlayerProfile : public profiletest::ProfileFixture {
 protected:
  // A start of the profile service on the stored profile (its sprites are not used).
  std::shared_ptr<game::PlayerProfileManager> StartProfile(const std::string& profileId = "") {
    game::DataManager& data = StartAndInitialize();
    // The id must be in place before Initialize, which builds the new model from it. An empty
    // argument leaves the stored id alone, as a later start needs.
    if (!profileId.empty()) data.CurrentUser().Id = profileId;
    _context->Install(std::make_shared<game::SpriteManager>());
    auto profile = std::make_shared<game::PlayerProfileManager>();
    _context->Get<game::Injector>()->Inject(profile.get());
    // The listener has to be added before Initialize, because a new profile raises its change
    // event inside that call.
    profile->CHANGE_PLAYER_INFO.Add(game::Callback<>::Keyed(this, "info", [this] { ++changes; }));
    profile->Initialize(nullptr);
    return profile;
  }
  // Counts change events over all starts in a test, so a test that looks at a second start alone
  // has to zero it first.
  int changes = 0;
};

TEST_F(PlayerProfile, ANewProfileGetsItsNumberFromTheProfileId) {
  // The first group is hexadecimal: 0x2710 is 10000, which gives the id and the default name, and
  // 10000 / 1000 gives the integer id 10.
  auto profile = StartProfile("00002710-0000-0000-0000-000000000000");
  EXPECT_EQ(profile->GetPlayerId(), "10000");
  EXPECT_EQ(profile->GetPlayerName(), "Player10000");
  EXPECT_EQ(profile->GetIconName(), "no-avatar-icon");
  EXPECT_EQ(profile->GetIntPlayerId(), 10);
  // Both counters start at 1, not 0. The first letter of their names is the Cyrillic Es, so the
  // same name typed with a Latin C would not compile.
  EXPECT_EQ(profile->Model().СountPlayerLost, 1);
  EXPECT_EQ(profile->Model().СountPlayerWin, 1);
  EXPECT_EQ(changes, 1) << "the new model is saved";
}

TEST_F(PlayerProfile, ThePlayerIdReadsTheFirstThreeGroupsLeastSignificantFirst) {
  struct Case {
    const char* guid;
    uint64_t id;
  };
  // The first group fills bits 0 to 31, the second bits 32 to 47 and the third bits 48 to 63; the
  // last two groups are ignored. So 0A0B0C0D-0E0F-1011 becomes 0x1011, 0x0E0F, 0x0A0B0C0D from the
  // top down, and the first case is still 1 despite its trailing f digits.
  const Case cases[] = {
      {"00000001-0000-0000-ffff-ffffffffffff", 1},
      {"00000000-0001-0000-0000-000000000000", 0x100000000ull},
      {"00000000-0000-0001-0000-000000000000", 0x1000000000000ull},
      {"0A0B0C0D-0E0F-1011-1213-141516171819", 0x10110E0F0A0B0C0Dull},
      {"ffffffff-ffff-ffff-0000-000000000000", 0xffffffffffffffffull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid);
    game::PlayerModel model;
    model.UserId = c.guid;
    ASSERT_TRUE(model.GetPlayerId().has_value());
    EXPECT_EQ(*model.GetPlayerId(), c.id);
  }
  game::PlayerModel notAGuid;
  // Text that is no GUID gives an empty optional rather than 0, so callers must check before
  // reading the value.
  notAGuid.UserId = "player-7";
  EXPECT_FALSE(notAGuid.GetPlayerId().has_value());
}

TEST_F(PlayerProfile, TheIntegerIdIsTheLowThirtyTwoBitsOfTheIdOverAThousand) {
  auto profile = StartProfile("ffffffff-ffff-ffff-0000-000000000000");
  // 18446744073709551615 / 1000 = 18446744073709551, whose low 32 bits read as a signed number.
  EXPECT_EQ(profile->GetIntPlayerId(), static_cast<int32_t>(static_cast<uint32_t>(18446744073709551ull)));
}

TEST_F(PlayerProfile, ALaterStartKeepsTheStoredNameAndAvatarWithoutAnEvent) {
  {
    auto profile = StartProfile("00002710-0000-0000-0000-000000000000");
    profile->SetPlayerName("Chef Mo");
    profile->SetIconName("FB_42");
    // One event for the new model and one for each setter.
    EXPECT_EQ(changes, 3);
  }
  changes = 0;
  // No id is passed, so this start works from what the first one stored.
  auto again = StartProfile();
  EXPECT_EQ(again->GetPlayerName(), "Chef Mo");
  EXPECT_EQ(again->GetIconName(), "FB_42");
  EXPECT_EQ(changes, 0);
}

TEST_F(PlayerProfile, SavedIdsAndAvatarNamesThatWouldLeadElsewhereAreRefused) {
  // The slot is written before the start that reads it. It mixes two path-like values with one
  // ordinary name to show that refusal works field by field: the id falls back to the profile id
  // and the avatar to the default.
  WriteSlots({{game::DataType::Player,
               R"({"UserId":"../../x","PlayerAvatar":"../../etc","PlayerName":"Chef Mo"})"}});
  auto profile = StartProfile("00002710-0000-0000-0000-000000000000");
  EXPECT_EQ(profile->Model().UserId, "00002710-0000-0000-0000-000000000000");
  EXPECT_EQ(profile->GetIconName(), "no-avatar-icon");
  EXPECT_EQ(profile->GetPlayerName(), "Chef Mo") << "the rest of the slot is kept";
  EXPECT_TRUE(Logged("[Core]</b>: The slot Player (8) field UserId \"../../x\" is no plain name; it was refused"))
      << AllLogs();
  EXPECT_TRUE(Logged("field PlayerAvatar \"../../etc\" is no plain name"));
  EXPECT_EQ(_data->CurrentUser().Datas[8].value_or("").find(".."), std::string::npos) << "saved without them";
}

TEST_F(PlayerProfile, TheSavedRecordSpellsTheCountersWithTheCyrillicEs) {
  StartProfile("00002710-0000-0000-0000-000000000000");
  const auto& slot = _data->CurrentUser().Datas[static_cast<int>(game::DataType::Player)];
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ(*slot,
            "{\"UserId\":\"00002710-0000-0000-0000-000000000000\",\"PlayerAvatar\":\"no-avatar-icon\","
            "\"PlayerName\":\"Player10000\",\"\u0421ountPlayerLost\":1,\"\u0421ountPlayerWin\":1}");
  EXPECT_EQ(slot->find("\"CountPlayer"), std::string::npos) << "no Latin C";
}

TEST_F(PlayerProfile, TheLoginTypeIsGuestUntilSetAndAfterLogout) {
  auto profile = StartProfile();
  EXPECT_EQ(profile->GetUserAuthorizationMethod(), game::LoginAppType::Guest);
  // Saved straight to the data manager, past the profile service. The next line still sees
  // Facebook, so the service looks the type up when asked and keeps no copy from its start.
  _data->Save(game::DataType::AuthorizationType, game::LoginAppType::Facebook);
  EXPECT_EQ(profile->GetUserAuthorizationMethod(), game::LoginAppType::Facebook);
  profile->Logout();
  EXPECT_EQ(profile->GetUserAuthorizationMethod(), game::LoginAppType::Guest);
}

class Friends : public profiletest::ProfileFixture {
 protected:
  // The order matters: the clock and stored data come first, the DateTimeManager is installed
  // before injection, and the config is filled before Initialize receives it.
  void SetUp() override {
    ProfileFixture::SetUp();
    game::DateTimeVariables::ParseEthernetTime("Wed, 01 May 2024 11:03:07 GMT");
    StartAndInitialize();
    _context->Install(std::make_shared<game::DateTimeManager>());
    for (game::RemoteConfig part : game::ConfigRanges::Parts()) ASSERT_TRUE(config.LoadOffline(part));
    // The cases below have hours worked out from 24, so a changed config value stops here instead
    // of showing up as wrong remainders.
    ASSERT_EQ(config.GetValue(game::GameParam::DurationOfUnableToRepeatedSentLifeToAFriend), 24.0f)
        << "the shipped cool-down, in hours";
    friends = std::make_shared<game::FriendsManager>();
    _context->Get<game::Injector>()->Inject(friends.get());
    friends->Initialize(&config);
  }
  // Counts back from the game's clock, which SetUp has set, and not from the machine's own time.
  engine::DateTime HoursAgo(double hours) const {
    return game::DateTimeVariables::Now() - engine::TimeSpan::FromHours(hours);
  }

  game::GameConfig config;
  std::shared_ptr<game::FriendsManager> friends;
};

TEST_F(Friends, FiveInventedFriendsAreMadeAtEveryInitialisation) {
  game::FriendsModel stored;
  stored.PlayerName = "Saved";
  friends->Add(stored);
  // SetUp has already initialised once and a sixth friend was added, so a list that was extended
  // rather than rebuilt would hold more than five.
  friends->Initialize(&config);
  ASSERT_EQ(friends->Friends().size(), 5u) << "the stored list is replaced";
  for (int i = 0; i < 5; ++i) {
    const game::FriendsModel& f = friends->Friends()[i];
    EXPECT_EQ(f.PlayerName, "Robin Baker " + std::to_string(i));
    EXPECT_EQ(f.PlayerAvatar, "alex-mechanic");
    EXPECT_GE(f.Level, 30);
    EXPECT_LE(f.Level, 140);
    EXPECT_EQ(f.LifeRequested, f.LifeReceived);
    // MinValue stands for a moment that has not happened, so each flag and its moment must agree:
    // sent with a real time, or not sent with MinValue.
    EXPECT_EQ(f.MomentLifeSent == engine::DateTime::MinValue(), !f.LifeSent);
    EXPECT_EQ(f.MomentLifeClaimed == engine::DateTime::MinValue(), !f.LifeReceived);
    EXPECT_EQ(f.MomentSentLifeClaimed, engine::DateTime::MinValue());
    EXPECT_TRUE(f.PlayerID.empty());
  }
}

TEST_F(Friends, SendingALifeWaitsForTheClaimAndThenTheCoolDown) {
  struct Case {
    const char* name;
    double sentHoursAgo;     // < 0: never sent
    double claimedHoursAgo;  // < 0: never claimed
    bool available;
    double leftHours;
  };
  // A life can be sent if none was sent before, or if the last one was claimed at least 24 hours
  // ago. The time left runs from the claim, or from the sending while unclaimed: 24 - 2 = 22 and
  // 24 - 1 = 23. Unclaimed after 30 hours, it stops at 0 instead of going negative, yet sending
  // stays blocked.
  const Case cases[] = {
      {"never sent", -1, -1, true, 0},
      {"sent, not claimed, cool-down running", 2, -1, false, 22},
      {"sent, not claimed, cool-down over", 30, -1, false, 0},
      {"claimed an hour ago", 30, 1, false, 23},
      {"claimed two days ago", 60, 48, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::FriendsModel model;
    // A negative number leaves the moment at its default, which the manager takes as never.
    if (c.sentHoursAgo >= 0) model.MomentLifeSent = HoursAgo(c.sentHoursAgo);
    if (c.claimedHoursAgo >= 0) model.MomentSentLifeClaimed = HoursAgo(c.claimedHoursAgo);
    engine::TimeSpan left;
    EXPECT_EQ(friends->IsLifeSendAvailable(model, left), c.available);
    // The tolerance of 1e-6 hours is 3.6 milliseconds.
    EXPECT_NEAR(left.TotalHours(), c.leftHours, 1e-6);
  }
}

TEST_F(Friends, AskingForALifeWaitsOutTheCoolDownFromTheLastClaim) {
  game::FriendsModel never;
  // Starts at 5 hours, so the zero below proves that the span is written even when asking is
  // allowed.
  engine::TimeSpan left = engine::TimeSpan::FromHours(5);
  EXPECT_TRUE(friends->IsLifeAskAvailable(never, left));
  EXPECT_EQ(left, engine::TimeSpan::Zero());
  game::FriendsModel recent;
  // Only the moment of the last claim is set, and it alone decides: 24 - 6 leaves 18 hours. At 24
  // hours nothing is left and asking is allowed, so the boundary belongs to the available side.
  recent.MomentLifeClaimed = HoursAgo(6);
  EXPECT_FALSE(friends->IsLifeAskAvailable(recent, left));
  EXPECT_NEAR(left.TotalHours(), 18, 1e-6);
  recent.MomentLifeClaimed = HoursAgo(24);
  EXPECT_TRUE(friends->IsLifeAskAvailable(recent, left)) << "exactly the cool-down";
  EXPECT_EQ(left, engine::TimeSpan::Zero());
}

}  // namespace
