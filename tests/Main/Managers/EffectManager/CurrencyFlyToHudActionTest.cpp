// Currency flights into the HUD counters: the order and timing of the icons,
// the bars held back until the first icon of a kind lands, the
// announcements, the touch lock, the icon counts, the fallback counter and a
// template that cannot be loaded.
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudAction.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/EffectManager/EffectTestSupport.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudEffect.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"
#include "Main/Support/FramePixels.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Paths.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Resources/Resources.h"

namespace {

using effecttest::EntityType;
using game::CurrencyFlyToHudAction;
using game::CurrencyFlyToHudEffect;

// Flights are run frame by frame while the tests watch three things: the currency model behind the
// bars, the landings, and the announcements counted here. The usual order is to grant the amounts
// to the store, set the model to the balance the bars should start from, and then fire the action.
// The stored balance is therefore ahead of the bars until the first icon of a kind lands.
class CurrencyFlight : public effecttest::EffectScene {
 protected:
  void SetUp() override {
    // The base set-up comes first because the subscriptions below need its effects object.
    // Subscribing here also catches flights that end while they are being fired.
    EffectScene::SetUp();
    effects->FLY_TO_HUD_ENDED.Add(game::Callback<EntityType>([this](EntityType kind) { ++ended[kind]; }));
    effects->COMPLETE_FLY_CURRENCY.Add(game::Callback<>([this] {
      ++completes;
      completeTime = Now();
    }));
  }
  // Starts a flight of the entities (granted first) and returns it.
  std::shared_ptr<CurrencyFlyToHudAction> Fly(std::initializer_list<std::pair<EntityType, int>> list,
                                              bool simultaneous = false, bool grant = true) {
    // With grant off the store is left alone, for tests whose balance already contains the amounts
    // flown.
    if (grant) Grant(list);
    auto action = std::make_shared<CurrencyFlyToHudAction>(Entities(list), simultaneous);
    effects->FireEffectAdd(action);
    return action;
  }
  // Hands out the store's own model by reference, so a test sees each change the flight makes to
  // it.
  game::CurrencyModel& Model() { return store->CurrencyModel(); }

  std::map<EntityType, int> ended;
  int completes = 0;
  // Time of the latest completion; it stays at -1 as long as none was announced.
  float completeTime = -1.0f;
};

TEST_F(CurrencyFlight, CoinsGemsAndALifeLandInTurnWithTheBarsHeldBackAndTouchesLocked) {
  Grant({{EntityType::CoinsUSA, 1000}, {EntityType::Gems, 20}});
  // The bars start at 1000 coins and 20 gems. Fly then grants 350 and 4 more, so the store holds
  // 1350 and 24 while the bars must not move yet.
  Model().UpdateCurrency(1000, 20, 0);
  const float start = Now();
  std::vector<std::pair<EntityType, float>> landings;
  std::vector<int> coinsAtLanding;
  auto action = Fly({{EntityType::CoinsUSA, 350}, {EntityType::Gems, 4}, {EntityType::Life, 1}});
  // The action has been fired, but no frame has run since, so no landing is missed. The balance is
  // noted at each landing to show when the bar jumps.
  action->END_MOVE.Add(
      game::Callback<CurrencyFlyToHudAction*, EntityType>([&](CurrencyFlyToHudAction*, EntityType kind) {
        landings.push_back({kind, Now() - start});
        coinsAtLanding.push_back(Model().Coins);
      }));
  EXPECT_EQ(Model().Coins, 1000) << "the bar shows the balance before the grant";
  EXPECT_EQ(Model().Gems, 20);
  EXPECT_FALSE(input->IsActive()) << "touches are locked from the start";
  // 350 coins give one icon for each full hundred, which is 3, and 4 gems give one icon each.
  EXPECT_EQ(action->Icons().size(), 8u) << "3 coins, 4 gems, 1 life";
  EXPECT_EQ(effects->EffectsCount(), 1);

  // Just short of the first coin's landing at 0.9 s.
  RunUntil(start, 0.85f);
  EXPECT_EQ(Model().Coins, 1000) << "held back until the first coin lands";
  EXPECT_FALSE(input->IsActive());
  while (completes == 0 && Now() < start + 6.0f) Frame();

  // Icons of one kind land 0.1 s apart. The first gem follows the last coin by 0.15 s, and the
  // life comes 0.9 s after the last gem.
  const std::vector<std::pair<EntityType, float>> expected = {
      {EntityType::CoinsUSA, 0.9f}, {EntityType::CoinsUSA, 1.0f}, {EntityType::CoinsUSA, 1.1f},
      {EntityType::Gems, 1.25f},    {EntityType::Gems, 1.35f},    {EntityType::Gems, 1.45f},
      {EntityType::Gems, 1.55f},    {EntityType::Life, 2.45f}};
  ASSERT_EQ(landings.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(landings[i].first, expected[i].first);
    // One and a half frames at 60 frames per second, since a landing is noticed only on a frame.
    EXPECT_NEAR(landings[i].second, expected[i].second, 1.5f / 60.0f);
  }
  // The whole 350 arrives with the first coin; the bar does not climb in shares of one icon.
  EXPECT_EQ(coinsAtLanding.front(), 1350) << "the first coin makes the bar jump to the stored balance";
  EXPECT_EQ(Model().Coins, 1350);
  EXPECT_EQ(Model().Gems, 24);
  EXPECT_EQ(ended[EntityType::CoinsUSA], 6) << "twice per icon: on landing and on release";
  EXPECT_EQ(ended[EntityType::Gems], 8);
  EXPECT_EQ(ended[EntityType::Life], 2);
  EXPECT_EQ(completes, 1);
  // The life's icon lands at 2.45 s and is released after its hit particles
  // (0.9 s) less half a second; the flight ends half a second after that.
  EXPECT_NEAR(completeTime - start, 2.45f + 0.4f + 0.5f, 2.5f / 60.0f);
  EXPECT_TRUE(input->IsActive()) << "touches come back with the end";
  EXPECT_EQ(effects->EffectsCount(), 0);
  EXPECT_EQ(ActiveEffects("CurrencyFlyToHudEffect"), 0) << "every icon went back to its pool";
  // The collecting sound plays once for each kind, but WinSmall once for each of the 8 icons.
  EXPECT_EQ(Count(effecttest::SoundType::CollectCoins), 1);
  EXPECT_EQ(Count(effecttest::SoundType::CollectGems), 1);
  EXPECT_EQ(Count(effecttest::SoundType::CollectOtherCurrency), 1);
  EXPECT_EQ(Count(effecttest::SoundType::WinSmall), 8);
  Frame(30);
  EXPECT_EQ(completes, 1) << "announced once";
}

TEST_F(CurrencyFlight, IconCountsOfEachKind) {
  struct Case {
    EntityType kind;
    int count;
    int icons;
  };
  // The pairs sit on both sides of a step. Coins give one icon per full hundred, so 199 gives 1,
  // 200 gives 2 and 599 gives 5, but 600 gives 10, and so does a negative count. Gems fly one by
  // one up to 5, are 6 at 9, and jump to 10 at 10. Apples fly as 5 from a count of 5 but as a
  // single icon for 4.
  const Case cases[] = {
      {EntityType::CoinsUSA, 199, 1},     {EntityType::CoinsUSA, 200, 2},
      {EntityType::CoinsFrance, 599, 5},  {EntityType::CoinsItaly, 600, 10},
      {EntityType::CoinsUSA, -5, 10},     {EntityType::Gems, 5, 5},
      {EntityType::Gems, 9, 6},           {EntityType::Gems, 10, 10},
      {EntityType::Dice, 4, 4},           {EntityType::Dice, 7, 5},
      {EntityType::FoodRushDishes, 0, 5}, {EntityType::Apple, 5, 5},
      {EntityType::Apple, 4, 1},          {EntityType::Life, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.kind) + " " + std::to_string(c.count));
    EXPECT_EQ(CurrencyFlyToHudAction::GetCountEntity(c.kind, c.count), c.icons);
  }
  // The same counts fly as icons.
  auto coins = Fly({{EntityType::CoinsUSA, 599}, {EntityType::Dice, 7}});
  // 599 coins give 5 icons and 7 dice give another 5.
  EXPECT_EQ(coins->Icons().size(), 10u);
}

TEST_F(CurrencyFlight, TwoCoinCountriesFlyAsTwoGroupsOfTheMapsCoins) {
  // Set before the flight is built, because coins of other countries are turned into the coins of
  // the current map.
  map->coins = EntityType::CoinsFrance;
  Grant({{EntityType::CoinsFrance, 500}});
  Model().UpdateCurrency(500, 0, 0);
  // Nothing is granted here: the 500 coins in the store already stand for the balance after the
  // gift.
  auto action =
      Fly({{EntityType::CoinsUSA, 100}, {EntityType::Gems, 2}, {EntityType::CoinsItaly, 250}}, false, false);
  // Both groups count as the same coins now, so 100 and 250 are taken off together and the bar
  // starts at 150.
  EXPECT_EQ(Model().Coins, 500 - 350) << "held back by both amounts";
  ASSERT_EQ(action->Entities().size(), 3u);
  EXPECT_EQ(action->Entities()[0]->Id, EntityType::CoinsFrance);
  EXPECT_EQ(action->Entities()[0]->Count, 250) << "the one given last leads";
  EXPECT_EQ(action->Entities()[1]->Id, EntityType::Gems);
  EXPECT_EQ(action->Entities()[2]->Count, 100) << "the other follows at the end";
  // 250 coins make 2 icons, the gems 2, and the other 100 coins 1.
  EXPECT_EQ(action->Icons().size(), 2u + 2u + 1u);
}

TEST_F(CurrencyFlight, FlightsWithNothingToAnnounceOrNothingToFly) {
  // Only chest rewards: no completion announcement, but the icons fly.
  auto rewards = Fly({{EntityType::Rewards, 3}});
  EXPECT_EQ(rewards->Icons().size(), 1u);
  RunUntil(Now(), 3.0f);
  // One icon counts twice, on landing and on release.
  EXPECT_EQ(ended[EntityType::Rewards], 2);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(effects->EffectsCount(), 0);
  // Rewards of 0 fly nothing and still suppress it.
  Fly({{EntityType::Rewards, 0}, {EntityType::Gems, 0}});
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(effects->EffectsCount(), 0);
  // A key never flies: the flight ends at once, touches free again.
  Model().UpdateCurrency(7, 3, 1);
  auto key = Fly({{EntityType::Key, 2}});
  // No frame has run since the flight was fired, so it ended while it was being added.
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(key->IsEnded());
  EXPECT_TRUE(input->IsActive());
  // The model was set to 3 gems just before, so this holds only if the end of the flight refreshed
  // it from the store.
  EXPECT_EQ(Model().Gems, store->Gems()) << "a flight without icons leaves the bars at the stored balance";
}

TEST_F(CurrencyFlight, AKindWithoutACounterWarnsAndFliesToTheFallbackCounter) {
  auto action = Fly({{EntityType::FameBucks, 5}});
  EXPECT_TRUE(Logged("Can`t find currency place for entity FameBucks"));
  ASSERT_EQ(action->Icons().size(), 1u);
  const engine::Vector3 target = links->GetCurrencyRect(EntityType::None).center;
  // Past the landing at 0.9 s but before the release, so the kind has been announced once and the
  // icon still stands on its target.
  RunUntil(Now(), 0.95f);
  EXPECT_EQ(ended[EntityType::FameBucks], 1);
  const engine::Vector3 icon = action->Icons().front()->GetTransform()->Position();
  EXPECT_NEAR(icon.x, target.x, 1e-3f);
  EXPECT_NEAR(icon.y, target.y, 1e-3f);
}

TEST_F(CurrencyFlight, TheArcBendsOneUnitLeftOfTheLineAtThirtyPercent) {
  // The line is 10 long, so thirty percent lies at x = 3. The bend adds 1 in y, and z stays at the
  // start's 5 rather than moving towards 2.
  const auto path = CurrencyFlyToHudAction::ArcPath({0, 0, 5}, {10, 0, 2});
  ASSERT_EQ(path.size(), 3u);
  EXPECT_FLOAT_EQ(path[1].x, 3.0f);
  EXPECT_FLOAT_EQ(path[1].y, 1.0f) << "left of a flight to the right is up";
  EXPECT_FLOAT_EQ(path[1].z, 5.0f);
  // Equal ends give no direction to bend away from, so the middle point has to stay on them.
  const auto still = CurrencyFlyToHudAction::ArcPath({1, 1, 0}, {1, 1, 0});
  EXPECT_EQ(still[1], (engine::Vector3{1, 1, 0}));
}

TEST_F(CurrencyFlight, AMissingIconTemplateEndsTheFlightAtOnceWithTheStoredBalances) {
  // A data folder of links to the shipped one, less the icon's template.
  namespace fs = std::filesystem;
  const fs::path shipped(PD_TEST_DATA_DIR);
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const fs::path scratch = fs::temp_directory_path() / ("pd_effects_" + std::to_string(::getpid()));
  // Leftovers of an earlier run would make the creation of the links fail.
  fs::remove_all(scratch);
  // Effects is made as a real folder, which is why the loop below skips it. RectTransform stays
  // empty, and that is what makes the template missing.
  fs::create_directories(scratch / "Effects/RectTransform");
  for (const auto& entry : fs::directory_iterator(shipped))
    if (entry.path().filename() != "Effects")
      fs::create_directory_symlink(entry.path(), scratch / entry.path().filename());
  fs::create_directory_symlink(shipped / "Effects/Transform", scratch / "Effects/Transform");
  engine::Paths::SetDataFolder(scratch.string());
  // A template cached by an earlier test would hide that its file is gone.
  engine::Resources::ClearCache();
  Model().UpdateCurrency(0, 0, 0);
  Fly({{EntityType::CoinsUSA, 300}, {EntityType::Gems, 2}});
  // The shipped folder is restored before the checks, so a failing one cannot leave later tests on
  // the scratch folder. remove_all deletes the links themselves and does not follow them into the
  // shipped data.
  engine::Paths::SetDataFolder(PD_TEST_DATA_DIR);
  fs::remove_all(scratch);
  EXPECT_TRUE(Logged("Effects/RectTransform/CurrencyFlyToHudEffect"));
  EXPECT_EQ(completes, 1) << "a gift flight waiting for the end goes on";
  EXPECT_EQ(Model().Coins, 300);
  EXPECT_EQ(Model().Gems, 2);
  EXPECT_TRUE(input->IsActive());
  EXPECT_EQ(effects->EffectsCount(), 0);
}

TEST_F(CurrencyFlight, AScreenshotMidwayShowsTheIconsOnTheirArcs) {
  engine::RenderSystem renderer(nullptr);
  renderer.Attach(loop);
  Fly({{EntityType::CoinsUSA, 350}, {EntityType::Gems, 4}, {EntityType::Life, 1}});
  const float start = Now();
  // The first coin would land at 0.9 s, so at 0.7 s all icons are still on their way.
  RunUntil(start, 0.7f);
  ASSERT_TRUE(renderer.SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../effects_currency_flight.png"));
  // The last coins near their counter at the top left, the gems on their
  // way to the top right, over the empty scene.
  const int background = pdtest::MeanBrightness(renderer.Frame(), 1000, 600, 60);
  // Brightness is compared with an empty patch of the same frame, not with a fixed value: the
  // icons must stand out by more than 40, and the area below them must stay within 5.
  EXPECT_GT(pdtest::MeanBrightness(renderer.Frame(), 200, 150, 25), background + 40);
  EXPECT_GT(pdtest::MeanBrightness(renderer.Frame(), 830, 200, 25), background + 40);
  EXPECT_LT(pdtest::MeanBrightness(renderer.Frame(), 640, 600, 60), background + 5)
      << "nothing below the arcs";
}

}  // namespace
