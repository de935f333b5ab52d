// The social rewards: their entities from the configuration, the lazy
// lobby steps of the login reward, the offers after a win (recorded only
// when the win moved progress on to the trigger level, offered while
// pending), and the like-us grant.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Main/Managers/DataManager/CloudClients.h"
#include "Main/Managers/Economy/EconomyFixture.h"
#include "Main/Managers/FacebookLikeUsManager/FacebookLikeUsManager.h"
#include "Main/Managers/FacebookLoginRewardManager/FacebookLoginRewardManager.h"
#include "Main/Managers/FacebookManager/FacebookManager.h"
#include "Main/Managers/PlayerProfileManager/PlayerProfileManager.h"
#include "Main/Managers/SocialRewards/ILobbySteps.h"
#include "Main/Managers/SocialRewards/IRewardShower.h"
#include "Main/Managers/SocialRewards/IWindowEvents.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"

namespace socialrewardstest {

using game::ActionBase;
using game::DataType;
using game::EntityType;
using game::WindowPopUp;

// A queued step that names what it stands for.
class StepDouble : public ActionBase {
 public:
  explicit StepDouble(std::string what) : what(std::move(what)) {}
  std::string what;
};

// Each entry brings its own leading space, so the result can be appended straight to a word, as in
// "gift RewardsCollectPopup Gemsx50"; an empty list adds nothing.
std::string Describe(const game::ILobbySteps::EntityList& entities) {
  std::string text;
  for (const auto& entity : entities) {
    text += " " + engine::EnumName(entity->Id) + "x" + std::to_string(entity->Count);
  }
  return text;
}

// One object stands behind three interfaces, so calls made through any of them land in the same
// list and a test can check their order across interfaces.
class LobbyDouble : public game::ILobbySteps, public game::IWindowEvents, public game::IRewardShower {
 public:
  using EntityList = game::ILobbySteps::EntityList;
  std::shared_ptr<ActionBase> OpenGiftWindow(WindowPopUp window, const EntityList& entities,
                                             bool isSimultaneously) override {
    made.push_back("gift " + engine::EnumName(window) + Describe(entities) +
                   (isSimultaneously ? " together" : ""));
    // The step carries the same label that was just logged, so the queued steps and the log can be
    // compared with the same strings.
    return std::make_shared<StepDouble>(made.back());
  }
  std::shared_ptr<ActionBase> OpenWindowInSequence(WindowPopUp window) override {
    made.push_back("window " + engine::EnumName(window));
    return std::make_shared<StepDouble>(made.back());
  }
  // Logs the call and also remembers the window, which HasEvent then reports. A test may fill the
  // set directly to make an offer pending without leaving a trace in the log.
  void AddEvent(WindowPopUp window) override {
    made.push_back("event " + engine::EnumName(window));
    events.insert(static_cast<int>(window));
  }
  bool HasEvent(WindowPopUp window) const override { return events.count(static_cast<int>(window)) != 0; }
  void ShowEntities(const EntityList& entities, std::shared_ptr<ActionBase> flyAction,
                    bool isSimultaneously) override {
    // Returns no step, unlike the window methods: the log line is the sole trace. A flight is
    // mentioned only when an action was passed in.
    made.push_back(std::string("show") + Describe(entities) + (flyAction ? " with a flight" : "") +
                   (isSimultaneously ? " together" : ""));
  }
  std::vector<std::string> made;
  std::set<int> events;
};

// The cast is to a reference, so a step of another class throws std::bad_cast and fails the test
// instead of being skipped.
std::vector<std::string> Whats(const std::vector<game::ActionSequence::Step>& steps) {
  std::vector<std::string> whats;
  for (const auto& step : steps) whats.push_back(dynamic_cast<StepDouble&>(*step).what);
  return whats;
}

class SocialRewardsTest : public economytest::EconomyFixture {
 protected:
  // The shipped configuration with the reward parameters replaced.
  static std::unique_ptr<game::GameConfig> WithRewards(int gems, int lives, int loginLevel, int likeLives,
                                                       int likeLevel) {
    const std::map<std::string, std::string> values = {
        {"FBLoginRewardGems", std::to_string(gems)},
        {"FBLoginRewardUnlimitedLives", std::to_string(lives)},
        {"FBLoginRewardPopupAutoOpenLevel", std::to_string(loginLevel)},
        {"FBLikeUsReward", std::to_string(likeLives)},
        {"FBLikeUsPopupAutoOpenLevel", std::to_string(likeLevel)}};
    return WithMainParams(values);
  }

  // Can be called more than once in a test, each time with new managers over the given
  // configuration. The configuration comes as a raw pointer, and the tests keep the owning pointer
  // alive until their end.
  void BootRewards(game::GameConfig* config) {
    Boot(config);
    cloud = std::make_shared<game::CloudClients>(_folder.string(), "", nullptr);
    facebook = std::make_shared<game::FacebookManager>();
    loginReward = std::make_shared<game::FacebookLoginRewardManager>();
    likeUs = std::make_shared<game::FacebookLikeUsManager>();
    auto profile = std::make_shared<game::PlayerProfileManager>();
    _context->Install(cloud, std::make_shared<game::SpriteManager>(), profile, facebook, loginReward, likeUs);
    _context->Install(*config);
    // The double is installed as it is at this moment, so a test that wants a new one has to
    // replace it before this call.
    _context->InstallByType<game::ILobbySteps>(lobby);
    _context->InstallByType<game::IWindowEvents>(lobby);
    _context->InstallByType<game::IRewardShower>(lobby);
    // Injection follows the installs, so the managers can find one another and the doubles in the
    // context; Initialize comes after that, with the user first.
    auto* injector = _context->Get<game::Injector>();
    injector->Inject(profile);
    injector->Inject(facebook);
    injector->Inject(loginReward);
    injector->Inject(likeUs);
    user->Initialize(config);
    loginReward->Initialize(config);
    likeUs->Initialize(config);
    // Counts into the fixture's own field, which is not set back when the services are booted
    // again.
    loginReward->REWARD_COLLECTED.Add(game::Callback<>([this] { ++collected; }));
  }
  // The player has reached the level (its number).
  void ReachLevel(int number) { user->SetLevelIndex((number - 1) * 3); }

  std::shared_ptr<game::CloudClients> cloud;
  std::shared_ptr<game::FacebookManager> facebook;
  std::shared_ptr<game::FacebookLoginRewardManager> loginReward;
  std::shared_ptr<game::FacebookLikeUsManager> likeUs;
  std::shared_ptr<LobbyDouble> lobby = std::make_shared<LobbyDouble>();
  int collected = 0;
};

TEST_F(SocialRewardsTest, TheRewardsComeFromTheConfigurationTruncated) {
  auto config = WithRewards(50, 60, 6, 25, 8);
  BootRewards(config.get());
  EXPECT_EQ(Describe(loginReward->GetRewardEntities()), " Gemsx50 UnlimitedLivesx60");
  EXPECT_EQ(Describe(likeUs->GetRewards()), " UnlimitedLivesx25");

  auto fractions = Edited([](const std::string& range, nlohmann::json& rows) {
    // A match at position 0 means that the range name starts with "Main!"; other ranges stay
    // unchanged.
    if (range.rfind("Main!", 0) != 0) return;
    // The value sits in the row below its name, so the last row is left out to keep row + 1 inside
    // the table.
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
      for (size_t column = 0; column < rows[row].size(); ++column) {
        if (rows[row][column] == "FBLoginRewardGems") rows[row + 1][column] = "7.9";
      }
    }
  });
  BootRewards(fractions.get());
  // 7.9 becomes 7; rounding would give 8.
  EXPECT_EQ(loginReward->GetRewardEntities()[0]->Count, 7);
}

TEST_F(SocialRewardsTest, TheLoginGiftIsMarkedOnlyWhenTheStepAfterItIsAsked) {
  auto config = WithRewards(50, 60, 6, 25, 8);
  BootRewards(config.get());
  EXPECT_TRUE(loginReward->GenerateAutoOpenActions().ToVector().empty()) << "a guest gets no gift";

  // Saving the login type is what turns the guest into a player who is due the gift.
  _data->Save(DataType::AuthorizationType, game::LoginAppType::Facebook);
  game::ActionSequence steps = loginReward->GenerateAutoOpenActions();
  EXPECT_TRUE(lobby->made.empty()) << "nothing happens before the first step is asked";
  // Asking for the first step opens the gift window but marks nothing, so until the next step is
  // asked for, the reward still counts as uncollected.
  auto gift = steps.Next();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(Whats({gift}), std::vector<std::string>{"gift RewardsCollectPopup Gemsx50 UnlimitedLivesx60"});
  EXPECT_FALSE(loginReward->IsRewardCollected());
  EXPECT_EQ(collected, 0);

  // The second request runs what follows the gift: it marks the reward as collected, saves that,
  // raises the event and then ends the sequence with null.
  EXPECT_EQ(steps.Next(), nullptr);
  EXPECT_TRUE(loginReward->IsRewardCollected());
  EXPECT_EQ(_data->LoadInt(DataType::IsFacebookLoginRewardWasCollected), 1);
  EXPECT_EQ(collected, 1);
  // Asking past the end must stay null and must not raise the event a second time.
  EXPECT_EQ(steps.Next(), nullptr);
  EXPECT_EQ(collected, 1);
  EXPECT_TRUE(loginReward->GenerateAutoOpenActions().ToVector().empty()) << "collected once";
}

TEST_F(SocialRewardsTest, TheOffersAreRecordedOnlyByAWinThatReachesTheirLevel) {
  struct Case {
    int level;
    bool progressed;
    bool recorded;
  };
  // The trigger level is 6 for both offers. Level 5 has not reached it and level 7 is already past
  // it, so the level has to match exactly, and a replay at level 6 does not count.
  for (const Case& c :
       {Case{6, true, true}, Case{6, false, false}, Case{5, true, false}, Case{7, true, false}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.progressed ? " moved on" : " replay"));
    auto config = WithRewards(50, 60, 6, 25, 6);
    // A new double for each case: the events recorded by the first one would otherwise leave the
    // offers pending, and the later cases would show them.
    lobby = std::make_shared<LobbyDouble>();
    BootRewards(config.get());
    ReachLevel(c.level);
    // The sequence is lazy, so turning it into a vector is what carries out its steps, including
    // the recording of the event.
    auto login = Whats(loginReward->GenerateAutoOpenWinActions(c.progressed).ToVector());
    auto like = Whats(likeUs->GenerateAutoOpenWinActions(c.progressed).ToVector());
    if (c.recorded) {
      EXPECT_EQ(login, std::vector<std::string>{"window FacebookLoginRewardPopup"});
      EXPECT_EQ(like, std::vector<std::string>{"window FacebookLikeUsPopup"});
      // Each offer records its event before it opens its window, and the login offer comes first
      // because it was asked first.
      EXPECT_EQ(lobby->made,
                (std::vector<std::string>{"event FacebookLoginRewardPopup", "window FacebookLoginRewardPopup",
                                          "event FacebookLikeUsPopup", "window FacebookLikeUsPopup"}));
    } else {
      EXPECT_TRUE(login.empty());
      EXPECT_TRUE(like.empty());
      EXPECT_TRUE(lobby->made.empty());
    }
  }
}

TEST_F(SocialRewardsTest, APendingOfferIsMadeAfterAnyLaterWinEvenOnceCollected) {
  auto config = WithRewards(50, 60, 6, 25, 8);
  BootRewards(config.get());
  // Filled directly, as if an earlier win had recorded both offers.
  lobby->events = {static_cast<int>(WindowPopUp::FacebookLoginRewardPopup),
                   static_cast<int>(WindowPopUp::FacebookLikeUsPopup)};
  _data->SaveInt(DataType::IsFacebookLoginRewardWasCollected, 1);
  _data->SaveInt(DataType::IsFBLikeUsRewardWasCollected, 1);
  // Level 12 is away from both triggers (6 and 8), so the pending events alone bring the offers,
  // whether the win progressed or not and although both rewards are marked as collected.
  ReachLevel(12);
  EXPECT_EQ(Whats(loginReward->GenerateAutoOpenWinActions(false).ToVector()),
            std::vector<std::string>{"window FacebookLoginRewardPopup"});
  EXPECT_EQ(Whats(likeUs->GenerateAutoOpenWinActions(true).ToVector()),
            std::vector<std::string>{"window FacebookLikeUsPopup"});
}

TEST_F(SocialRewardsTest, ACollectedRewardRecordsNoOffer) {
  auto config = WithRewards(50, 60, 6, 25, 6);
  BootRewards(config.get());
  // The level and the progress would both allow an offer here, so the collected flags set next are
  // what holds it back.
  ReachLevel(6);
  _data->SaveInt(DataType::IsFacebookLoginRewardWasCollected, 1);
  _data->SaveInt(DataType::IsFBLikeUsRewardWasCollected, 1);
  EXPECT_TRUE(loginReward->GenerateAutoOpenWinActions(true).ToVector().empty());
  EXPECT_TRUE(likeUs->GenerateAutoOpenWinActions(true).ToVector().empty());
  EXPECT_TRUE(lobby->made.empty());
}

TEST_F(SocialRewardsTest, TheCommunityPageOpenedTwiceGrantsOnce) {
  auto config = WithRewards(50, 60, 6, 25, 8);
  BootRewards(config.get());
  int clicks = 0;
  likeUs->LIKE_CLICK.Add(game::Callback<>([&] { ++clicks; }));
  // The click just notifies its listeners; the grant comes from the page being opened, as the
  // single log entry below confirms.
  likeUs->FireLikeClick();
  EXPECT_EQ(clicks, 1);

  likeUs->HandleCommunityPageWasOpened();
  // The second call finds the reward already collected and adds nothing. The one entry has no
  // "with a flight" or "together", so the reward was shown without a fly action and not
  // simultaneously.
  likeUs->HandleCommunityPageWasOpened();
  EXPECT_EQ(lobby->made, std::vector<std::string>{"show UnlimitedLivesx25"});
  EXPECT_TRUE(likeUs->IsRewardCollected());
  EXPECT_EQ(_data->LoadInt(DataType::IsFBLikeUsRewardWasCollected), 1);
}

}  // namespace socialrewardstest
