// The level's music: each restaurant kind's strategy, its music operations on
// the audio service with the placeholder clips, the silent strategy of a
// level of no kind, and the music keeper's answers to windows opening and
// closing.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Restaurant/Level/Sound/AudioStrategy.h"
#include "Restaurant/States/GameAudioBehaviour.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Audio/AudioSource.h"

namespace game {
namespace {

using namespace test;

// The hubs made here are built directly and never started as levels, so just the audio strategy
// they choose is under test.
class LevelMusicTest : public LevelHarness {
 protected:
  std::shared_ptr<GameManager> HubOf(RestaurantType kind) {
    LevelInfo level = Level(kind, {Record({})});
    level.Type = kind;
    // The strategy belongs to the hub, so a test has to hold this pointer for as long as it uses
    // the strategy.
    return std::make_shared<GameManager>(level, config, audio.get(), DDAValuesModel{});
  }
};

// Pairs a restaurant kind with the one background music it may play.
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
    // Creating the hub must not start the music, as loading and playing are separate steps.
    EXPECT_FALSE(strategy.IsPlayBackgroundMusic()) << name;
    strategy.PlayBackgroundMusicType();
    EXPECT_TRUE(strategy.IsPlayBackgroundMusic()) << name;
    EXPECT_TRUE(audio->IsPlay(c.music)) << name;
    strategy.StopBackgroundMusicType();
    EXPECT_FALSE(strategy.IsPlayBackgroundMusic()) << name;
    // The log is not cleared between the kinds. The count of 1 still holds because no two of them
    // share a music.
    EXPECT_EQ(audio->Count("PlayMusic " + engine::EnumName(c.music)), 1) << name;
    EXPECT_EQ(audio->Count("Stop " + engine::EnumName(c.music)), 1) << name;
  }
}

TEST_F(LevelMusicTest, TheMusicCountsAsLoadedOnlyOnceItsClipIsThere) {
  auto level = HubOf(RestaurantType::Seafood);
  // The clip is withheld after the hub exists, so the strategy has to look at the audio service
  // each time it is asked and cannot rely on an earlier answer.
  audio->Withhold(SoundType::BackgroundMusicRestaurant3);
  EXPECT_FALSE(level->GetAudioStrategy().IsLoadedBackgroundMusic());
  audio->Release(SoundType::BackgroundMusicRestaurant3);
  EXPECT_TRUE(level->GetAudioStrategy().IsLoadedBackgroundMusic());
}

TEST_F(LevelMusicTest, ALevelOfNoKindPlaysSilentAndItsMusicCountsAsLoaded) {
  auto level = HubOf(RestaurantType::None);
  // The message is logged while the hub is being built, before a sound is asked for.
  EXPECT_EQ(CountLogged("The level's restaurant type None has no sounds; the level plays silent"), 1);
  AudioStrategy& strategy = level->GetAudioStrategy();
  // Answering true matters to anyone who waits for the music before going on: there is no clip
  // that could ever arrive.
  EXPECT_TRUE(strategy.IsLoadedBackgroundMusic());
  strategy.PlayBackgroundMusicType();
  EXPECT_FALSE(strategy.IsPlayBackgroundMusic());
  strategy.StopBackgroundMusicType();
  strategy.PlayClickType();
  strategy.PlayFryingCooker(KitchenType::Kitchen1);
  strategy.PlayBoiling(KitchenType::Kitchen1);
  // Neither the music nor the tool sounds reached the audio service, not even as a stop.
  EXPECT_TRUE(audio->Calls.empty());
}

// What each kind plays for its tools, kitchen by kitchen; "-" plays nothing.
struct ToolSoundCase {
  // The three entries of frying and boiling follow the order of GameManager::kAllKitchens. The
  // preloaded list is compared with its order and names a sound once, even when several kitchens
  // share it.
  RestaurantType kind;
  const char* click;
  std::array<const char*, 3> frying;
  const char* drink;
  std::array<const char*, 3> boiling;
  std::vector<std::string> preloaded;
};

TEST_F(LevelMusicTest, EachKindPlaysItsOwnToolSoundsByKitchenAndPreloadsThemInOrder) {
  // The preloads do not simply repeat the other columns. Fast food preloads nothing, RibsWaffles
  // leaves out its boiling sound, and FishChicken loads the shrimps before the octopus although
  // its kitchens list them the other way round.
  const ToolSoundCase cases[] = {
      {RestaurantType::FastFood,
       "ChewSoundGood",
       {"StartFryingFastFoodSteak1", "StartFryingFastFoodSteak1", "StartFryingFastFoodSteak1"},
       "JuicePouringFastFood1",
       {"Boiling3", "Boiling3", "Boiling3"},
       {}},
      {RestaurantType::HotdogsMeatballs,
       "ChewSoundGood",
       {"PanFrying2", "PanFrying2", "PanFrying2"},
       "JuicePouring2",
       {"FriesFrying2", "FriesFrying2", "FriesFrying2"},
       {"ChewSoundGood", "PanFrying2", "JuicePouring2", "FriesFrying2"}},
      {RestaurantType::Seafood,
       "ChewSoundGood",
       {"GrillFrying3", "GrillFrying3", "GrillFrying3"},
       "JuicePouring3",
       {"Boiling3", "-", "OvenBaking3"},
       {"ChewSoundGood", "GrillFrying3", "JuicePouring3", "Boiling3", "OvenBaking3"}},
      {RestaurantType::Juices,
       "ChewSoundGood",
       {"JuiceMachine4", "JuiceMachine4", "JuiceMachine4"},
       "Watermelon4",
       {"CoconutHammering4", "PineappleMachineCutter4", "-"},
       {"ChewSoundGood", "JuiceMachine4", "Watermelon4", "CoconutHammering4", "PineappleMachineCutter4"}},
      {RestaurantType::RibsWaffles,
       "ChewSoundGood",
       {"OvenCooking5", "OvenCooking5", "OvenCooking5"},
       "CoffeePouring5",
       {"Boiling3", "Boiling3", "Boiling3"},
       {"ChewSoundGood", "OvenCooking5", "CoffeePouring5"}},
      {RestaurantType::Mexican,
       "ChewSoundGood",
       {"FryingMeat6", "IceMachine6", "-"},
       "BottlePouring6",
       {"-", "Cupcakes6", "-"},
       {"ChewSoundGood", "FryingMeat6", "IceMachine6", "BottlePouring6", "Cupcakes6"}},
      {RestaurantType::FishChicken,
       "ChewSoundGood",
       {"-", "PansFryingOctopus7", "PansFryingShrimps7"},
       "CoffeePouring7",
       {"PotBoiling7", "-", "-"},
       {"ChewSoundGood", "PansFryingShrimps7", "PansFryingOctopus7", "CoffeePouring7", "PotBoiling7"}},
  };
  // Runs one action on an empty log and returns what it logged. The copy is taken before StopAll,
  // which writes to the log itself, and the stop keeps a sound still playing from affecting the
  // next action.
  auto calls = [&](auto act) {
    audio->Calls.clear();
    act();
    std::vector<std::string> made = audio->Calls;
    audio->StopAll();
    audio->Calls.clear();
    return made;
  };
  // Builds the expected log: "-" gives an empty list and any other name a single line such as
  // "PlaySound PanFrying2".
  auto one = [](const char* operation, const char* sound) {
    return std::string(sound) == "-" ? std::vector<std::string>{}
                                     : std::vector<std::string>{std::string(operation) + " " + sound};
  };
  for (const ToolSoundCase& c : cases) {
    const std::string name = engine::EnumName(c.kind);
    // Has to be cleared before the hub is built, because the preloading happens during its
    // construction.
    audio->Preloads.clear();
    auto level = HubOf(c.kind);
    AudioStrategy& strategy = level->GetAudioStrategy();
    EXPECT_EQ(audio->Preloads, c.preloaded) << name;
    EXPECT_EQ(calls([&] { strategy.PlayClickType(); }), one("PlaySound", c.click)) << name;
    EXPECT_EQ(calls([&] { strategy.PlayKnifeCut(); }), one("PlaySound", "KnifeCut")) << name;
    EXPECT_EQ(calls([&] { strategy.DrinkMakerPlay(); }), one("PlaySound", c.drink)) << name;
    EXPECT_EQ(calls([&] { strategy.DrinkMakerStop(); }), one("Stop", c.drink)) << name;
    for (int k = 0; k < 3; ++k) {
      const auto kitchen = GameManager::kAllKitchens[k];
      EXPECT_EQ(calls([&] { strategy.PlayFryingCooker(kitchen); }), one("PlaySound", c.frying[k])) << name << k;
      // A playing boil is not started again and its stop is the same sound.
      EXPECT_EQ(calls([&] {
                  strategy.PlayBoiling(kitchen);
                  strategy.PlayBoiling(kitchen);
                  strategy.StopSoupBoiling(kitchen);
                  strategy.StopSoupBoiling(kitchen);
                }),
                [&] {
                  // A doubled start and a doubled stop must leave one line each. Seafood's third
                  // kitchen gives PlaySound OvenBaking3 and Stop OvenBaking3, and its second gives
                  // nothing at all.
                  std::vector<std::string> expected = one("PlaySound", c.boiling[k]);
                  for (const std::string& stop : one("Stop", c.boiling[k])) expected.push_back(stop);
                  return expected;
                }())
          << name << k;
    }
  }
}

// Sample windows of the window service stand in for the level's windows:
// the kitchen shop under its own id, and another full-screen window.
class LevelMusicKeeperTest : public LevelMusicTest {
 protected:
  static constexpr WindowPopUp kShop = WindowPopUp::ShopWindow;
  static constexpr WindowPopUp kOther = WindowPopUp::CustomersWindow;

  // The order matters: the lobby's music is started and the log cleared before the keeper is
  // initialized, so the log afterwards holds nothing but the keeper's own calls.
  void SetUp() override {
    LevelMusicTest::SetUp();
    for (WindowPopUp id : {kShop, kOther})
      windows->ReplaceMediator(id, std::make_shared<windowtest::SampleWindowMediator>());
    level = HubOf(RestaurantType::FastFood);
    audio->PlayMusic(SoundType::MapBackgroundMusic1);  // the lobby's music, still on
    audio->Calls.clear();
    music = std::make_unique<GameAudioBehaviour>(audio.get(), windows.get(), level.get());
    music->Initialize();
  }
  void TearDown() override {
    // The keeper has to leave the windows before the harness takes them down.
    music->Dispose();
    LevelMusicTest::TearDown();
  }
  // Opens and lets the show animation end; closes and lets the window go.
  void Open(WindowPopUp id) {
    windows->Open(id);
    Seconds(0.7);
  }
  void Close(WindowPopUp id) {
    windows->Close(id);
    Seconds(0.7);
  }
  bool RestaurantMusic() const { return audio->IsPlay(SoundType::BackgroundMusicRestaurant1); }

  // Declared before the keeper, which holds a plain pointer to it. Members are destroyed in
  // reverse, so the keeper goes first.
  std::shared_ptr<GameManager> level;
  std::unique_ptr<GameAudioBehaviour> music;
};

TEST_F(LevelMusicKeeperTest, TheLevelStartsSilentAndStaysSoUntilAWindowCloses) {
  // Initializing makes a single call, which silences the lobby's music and starts nothing in its
  // place.
  EXPECT_EQ(audio->Calls, (std::vector<std::string>{"StopAll"}));
  EXPECT_FALSE(audio->IsPlay(SoundType::MapBackgroundMusic1));
  Open(kOther);
  // Even after a long wait an open window does not start the music. Closing it does.
  Seconds(2);
  EXPECT_FALSE(RestaurantMusic());
  Close(kOther);
  EXPECT_FALSE(windows->IsOpen(kOther));
  EXPECT_TRUE(RestaurantMusic());
}

TEST_F(LevelMusicKeeperTest, ClosingAWindowWhileTheMusicPlaysDoesNotRestartIt) {
  Open(kOther);
  Close(kOther);
  Open(kOther);
  Close(kOther);
  // Two windows were closed but the music was started once: the second close found it already
  // playing.
  EXPECT_EQ(audio->Count("PlayMusic BackgroundMusicRestaurant1"), 1);
  EXPECT_TRUE(RestaurantMusic());
}

TEST_F(LevelMusicKeeperTest, TheShopSwapsTheRestaurantMusicForItsOwnAndBackTwiceOver) {
  // The level starts silent, so one window is opened and closed first to get the restaurant music
  // going before the shop takes over.
  Open(kOther);
  Close(kOther);
  // The second round shows that the swap leaves nothing behind that would stop it from working
  // again.
  for (int round = 0; round < 2; ++round) {
    Open(kShop);
    EXPECT_FALSE(RestaurantMusic()) << round;
    EXPECT_TRUE(audio->IsPlay(SoundType::ShopBackground)) << round;
    // A window over the shop closes: the shop's music stays.
    Open(kOther);
    Close(kOther);
    EXPECT_FALSE(RestaurantMusic()) << round;
    Close(kShop);
    EXPECT_TRUE(RestaurantMusic()) << round;
    EXPECT_FALSE(audio->IsPlay(SoundType::ShopBackground)) << round;
  }
  // Counts looping channels, which carry the music, and passes over empty channels and single
  // sounds. A second copy of the restaurant music or a forgotten shop music would make it 2.
  int playing = 0;
  for (engine::AudioSource* channel : audio->Channels())
    playing += channel != nullptr && channel->IsPlaying() && channel->Loop() ? 1 : 0;
  EXPECT_EQ(playing, 1);  // the restaurant music, once
}

TEST_F(LevelMusicKeeperTest, DisposingUnsubscribesFromTheWindows) {
  // Taken while the keeper is still subscribed, so the difference of one is the keeper's own
  // listener, whoever else listens.
  const int listeners = windows->WINDOW_POPUP_CLOSE.Count();
  music->Dispose();
  EXPECT_EQ(windows->WINDOW_POPUP_CLOSE.Count(), listeners - 1);
  Open(kOther);
  Close(kOther);
  EXPECT_FALSE(RestaurantMusic());
  // Sets the keeper up again so that the Dispose in the teardown has a matching start.
  music->Initialize();
}

}  // namespace
}  // namespace game
