// The level's music: each restaurant kind's strategy, its music operations on
// the audio service with the placeholder clips, the silent strategy of a
// level of no kind, and the music keeper's answers to windows opening and
// closing (on a stand-in window stack).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/States/GameAudioBehaviour.h"
#include "Restaurant/States/ILevelWindows.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Audio/AudioSource.h"

namespace game {
namespace {

using namespace test;

class LevelMusicTest : public LevelHarness {
 protected:
  std::shared_ptr<GameManager> HubOf(RestaurantType kind) {
    LevelInfo level = Level(kind, {Record({})});
    level.Type = kind;
    return std::make_shared<GameManager>(level, config, audio.get(), DDAValuesModel{});
  }
};

struct KindCase {
  RestaurantType kind;
  SoundType music;
};

TEST_F(LevelMusicTest, EachRestaurantKindPlaysAndStopsItsOwnMusic) {
  const KindCase cases[] = {
      {RestaurantType::FastFood, SoundType::BackgroundMusicRestaurant1},
      {RestaurantType::HotdogsMeatballs, SoundType::BackgroundMusicRestaurant2},
      {RestaurantType::Seafood, SoundType::BackgroundMusicRestaurant3},
      {RestaurantType::Juices, SoundType::BackgroundMusicRestaurant4},
      {RestaurantType::RibsWaffles, SoundType::BackgroundMusicRestaurant5},
      {RestaurantType::Mexican, SoundType::BackgroundMusicRestaurant6},
      {RestaurantType::FishChicken, SoundType::BackgroundMusicRestaurant7},
  };
  for (const KindCase& c : cases) {
    const std::string name = engine::EnumName(c.kind);
    auto level = HubOf(c.kind);
    AudioStrategy& strategy = level->GetAudioStrategy();
    EXPECT_EQ(strategy.BackgroundSound(), c.music) << name;
    EXPECT_TRUE(strategy.IsLoadedBackgroundMusic()) << name;
    EXPECT_FALSE(strategy.IsPlayBackgroundMusic()) << name;
    strategy.PlayBackgroundMusicType();
    EXPECT_TRUE(strategy.IsPlayBackgroundMusic()) << name;
    EXPECT_TRUE(audio->IsPlay(c.music)) << name;
    strategy.StopBackgroundMusicType();
    EXPECT_FALSE(strategy.IsPlayBackgroundMusic()) << name;
    EXPECT_EQ(audio->Count("PlayMusic " + engine::EnumName(c.music)), 1) << name;
    EXPECT_EQ(audio->Count("Stop " + engine::EnumName(c.music)), 1) << name;
  }
}

TEST_F(LevelMusicTest, TheMusicCountsAsLoadedOnlyOnceItsClipIsThere) {
  auto level = HubOf(RestaurantType::Seafood);
  audio->Withhold(SoundType::BackgroundMusicRestaurant3);
  EXPECT_FALSE(level->GetAudioStrategy().IsLoadedBackgroundMusic());
  audio->Release(SoundType::BackgroundMusicRestaurant3);
  EXPECT_TRUE(level->GetAudioStrategy().IsLoadedBackgroundMusic());
}

TEST_F(LevelMusicTest, ALevelOfNoKindPlaysSilentAndItsMusicCountsAsLoaded) {
  auto level = HubOf(RestaurantType::None);
  EXPECT_EQ(CountLogged("The level's restaurant type None has no sounds; the level plays silent"), 1);
  AudioStrategy& strategy = level->GetAudioStrategy();
  EXPECT_TRUE(strategy.IsLoadedBackgroundMusic());
  strategy.PlayBackgroundMusicType();
  EXPECT_FALSE(strategy.IsPlayBackgroundMusic());
  strategy.StopBackgroundMusicType();
  strategy.PlayClickType();
  strategy.PlayFryingCooker(KitchenType::Kitchen1);
  strategy.PlayBoiling(KitchenType::Kitchen1);
  EXPECT_TRUE(audio->Calls.empty());
}

TEST_F(LevelMusicTest, TheKitchenToolSoundsStaySilentUntilTheToolsArrive) {
  auto level = HubOf(RestaurantType::Seafood);
  AudioStrategy& strategy = level->GetAudioStrategy();
  strategy.PlayClickType();
  strategy.PlayFryingCooker(KitchenType::Kitchen2);
  strategy.DrinkMakerPlay();
  strategy.DrinkMakerStop();
  strategy.PlayBoiling(KitchenType::Kitchen1);
  strategy.StopSoupBoiling(KitchenType::Kitchen1);
  strategy.PlayKnifeCut();
  EXPECT_TRUE(audio->Calls.empty());
}

// A window stack that tests open and close by hand.
class WindowStack : public ILevelWindows {
 public:
  Event<int>& WindowOpened() override { return _opened; }
  Event<int>& WindowClosed() override { return _closed; }
  bool IsOpen(int windowId) const override { return _open.count(windowId) != 0; }
  void Open(int id) {
    _open.insert(id);
    _opened.Invoke(id);
  }
  void Close(int id) {
    _open.erase(id);
    _closed.Invoke(id);
  }
  int Listeners() const { return _opened.Count() + _closed.Count(); }

 private:
  Event<int> _opened;
  Event<int> _closed;
  std::set<int> _open;
};

constexpr int kStartBar = 12;
constexpr int kPause = 3;
constexpr int kShop = ILevelWindows::kShopWindow;

class LevelMusicKeeperTest : public LevelMusicTest {
 protected:
  void SetUp() override {
    LevelMusicTest::SetUp();
    level = HubOf(RestaurantType::FastFood);
    audio->PlayMusic(SoundType::MapBackgroundMusic1);  // the lobby's music, still on
    audio->Calls.clear();
    music = std::make_unique<GameAudioBehaviour>(audio.get(), &windows, level.get());
    music->Initialize();
  }
  void TearDown() override {
    music->Dispose();
    LevelMusicTest::TearDown();
  }
  bool RestaurantMusic() const { return audio->IsPlay(SoundType::BackgroundMusicRestaurant1); }

  WindowStack windows;
  std::shared_ptr<GameManager> level;
  std::unique_ptr<GameAudioBehaviour> music;
};

TEST_F(LevelMusicKeeperTest, TheLevelStartsSilentAndStaysSoWhileNoWindowCloses) {
  EXPECT_EQ(audio->Calls, (std::vector<std::string>{"StopAll"}));
  EXPECT_FALSE(audio->IsPlay(SoundType::MapBackgroundMusic1));
  windows.Open(kStartBar);
  Seconds(2);
  EXPECT_FALSE(RestaurantMusic());
  windows.Close(kStartBar);
  EXPECT_TRUE(RestaurantMusic());
}

TEST_F(LevelMusicKeeperTest, ClosingAWindowWhileTheMusicPlaysDoesNotRestartIt) {
  windows.Open(kStartBar);
  windows.Close(kStartBar);
  windows.Open(kPause);
  windows.Close(kPause);
  EXPECT_EQ(audio->Count("PlayMusic BackgroundMusicRestaurant1"), 1);
  EXPECT_TRUE(RestaurantMusic());
}

TEST_F(LevelMusicKeeperTest, TheShopSwapsTheRestaurantMusicForItsOwnAndBackTwiceOver) {
  windows.Open(kStartBar);
  windows.Close(kStartBar);
  for (int round = 0; round < 2; ++round) {
    windows.Open(kShop);
    EXPECT_FALSE(RestaurantMusic()) << round;
    EXPECT_TRUE(audio->IsPlay(SoundType::ShopBackground)) << round;
    // A popup over the shop closes: the shop's music stays.
    windows.Open(kPause);
    windows.Close(kPause);
    EXPECT_FALSE(RestaurantMusic()) << round;
    windows.Close(kShop);
    EXPECT_TRUE(RestaurantMusic()) << round;
    EXPECT_FALSE(audio->IsPlay(SoundType::ShopBackground)) << round;
  }
  int playing = 0;
  for (engine::AudioSource* channel : audio->Channels())
    playing += channel != nullptr && channel->IsPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 1);  // the restaurant music, once
}

TEST_F(LevelMusicKeeperTest, DisposingUnsubscribesFromTheWindows) {
  EXPECT_EQ(windows.Listeners(), 2);
  music->Dispose();
  EXPECT_EQ(windows.Listeners(), 0);
  windows.Close(kStartBar);
  EXPECT_FALSE(RestaurantMusic());
  music->Initialize();
}

}  // namespace
}  // namespace game
