/*
 * Tests the combo HUD and the apple and ice cream buttons inside a running level. StartLevel waits
 * until play is open and then attaches a recorder to the hub; the tests report dishes or press
 * buttons and read the outcome from the model, the store, the recorder, the sounds and the HUD.
 * The booster tests build on the combo fixture, but set the stock first, wait for two orders and
 * pause the level so that patience changes only through the boosters. The recorder belongs to one
 * level's hub and has to be released before that level is left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/UI/BoosterModel.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoosterItemView.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoostersHudMediator.h"
#include "Restaurant/Level/UI/Huds/Combo/ComboHudMediator.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelPopupHarness.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace game::test {
namespace {

class PlayHudsTest : public LevelPopupHarness {
 protected:
  void StartLevel(int index) {
    ASSERT_NE(Play(LevelAt(index)), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    // Gives the start popups time to pass; the two checks below confirm that the level is really
    // running. The recorder comes last, so nothing from the start is counted.
    Seconds(4.5);
    ASSERT_FALSE(windows->IsAnyPopupOpen());
    ASSERT_FALSE(Hub()->IsPaused());
    events = std::make_unique<HubRecorder>(Hub());
  }
  void TearDown() override {
    // The recorder was made on the level's hub, so it goes before the base class takes the level
    // down.
    events.reset();
    LevelPopupHarness::TearDown();
  }
  template <class T>
  T* Hud() const {
    for (const auto& hud : huds->AdditionalHuds())
      if (auto* typed = dynamic_cast<T*>(hud.get())) return typed;
    return nullptr;
  }
  // Keeps only the combo sounds, in the order played. The prefix "PlaySound " has 10 characters,
  // so "PlaySound ComboX4B" becomes "ComboX4B".
  std::vector<std::string> ComboSounds() const {
    std::vector<std::string> sounds;
    for (const std::string& call : audio->Calls)
      if (call.rfind("PlaySound ComboX", 0) == 0) sounds.push_back(call.substr(10));
    return sounds;
  }
  // Tests the condition before each frame, so it may return without running any. At 60 frames a
  // second, 40 seconds allow at most 2400 frames.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frame();
    return done();
  }
  // Serves one dish of the order at the seat, as the kitchen would report it.
  void Serve(int seat = 0) { Hub()->DISH_COMPLETE.Invoke(seat, 0); }

  std::unique_ptr<HubRecorder> events;
};

// A round has five dishes: the first two pay nothing, the next three pay 10, 20 and 40, and the
// sixth starts again at ComboX1.
TEST_F(PlayHudsTest, TheComboPaysTierAfterTierAndWrapsAfterTheLastWithItsSounds) {
  StartLevel(0);  // a coins goal
  GameModel& model = Hub()->Model();
  // Doubles the payouts: the third dish pays 5 without this factor, as the next test shows, and 10
  // here.
  model.CoinsFactor = 2;
  struct Dish {
    int coins;
    std::vector<std::string> sounds;
    std::string tier;
  };
  const std::vector<Dish> dishes = {
      {0, {"ComboX1"}, ""},
      {0, {"ComboX2"}, ""},
      {10, {"ComboX3"}, "ComboDishes1"},
      {20, {"ComboX4", "ComboX4B"}, "ComboDishes2"},
      {40, {"ComboX5", "ComboX5B"}, "ComboDishes3"},
      {0, {"ComboX1"}, ""},
      {0, {"ComboX2"}, ""},
      {10, {"ComboX3"}, "ComboDishes1"},
  };
  for (size_t i = 0; i < dishes.size(); ++i) {
    SCOPED_TRACE("dish " + std::to_string(i + 1));
    audio->Calls.clear();
    // The totals run on over all eight dishes, so each one is judged by the difference to the
    // values taken just before it.
    const int combo = model.ComboCoins();
    const int goal = model.MainGoalValue();
    const int reached = events->Count("COMBO_DISHES_REACHED");
    // Seats 0 and 1 take turns, which shows that the chain belongs to the level and not to one
    // order.
    Serve(static_cast<int>(i % 2));
    EXPECT_EQ(model.ComboCoins() - combo, dishes[i].coins);
    EXPECT_EQ(model.MainGoalValue() - goal, dishes[i].coins) << "combo coins count toward a coins goal";
    EXPECT_EQ(ComboSounds(), dishes[i].sounds);
    if (dishes[i].tier.empty()) {
      EXPECT_EQ(events->Count("COMBO_DISHES_REACHED"), reached);
    } else {
      EXPECT_EQ(events->Starting("COMBO_DISHES_REACHED").back(), "COMBO_DISHES_REACHED " + dishes[i].tier);
    }
  }
  // Dish eight is the third of the second round: 8 - 5 = 3.
  EXPECT_EQ(Hud<ComboHudMediator>()->Model().CurrentComboProgress, 3);
}

TEST_F(PlayHudsTest, TheComboWindowStandsStillWhilePausedAndBreaksOnceItRunsOut) {
  StartLevel(2);  // a likes goal: combo coins leave it alone
  GameModel& model = Hub()->Model();
  Serve();
  Serve();
  Hub()->SetPause(true);
  // Longer than the 3 s window, so the chain could not last if the window kept running during the
  // pause.
  Seconds(5);
  Hub()->SetPause(false);
  Serve();
  EXPECT_EQ(model.ComboCoins(), 5) << "the chain survived the pause";
  EXPECT_EQ(model.MainGoalValue(), 0);
  // Just inside the window, which the third dish restarted. The fourth dish therefore pays the
  // second tier: 5 + 10 = 15.
  Seconds(2.9);
  Serve();
  EXPECT_EQ(model.ComboCoins(), 15) << "each dish restarts the window";
  // Just past the window, so the progress drops to 0 by itself, without waiting for a dish. The
  // next one counts as the first and pays nothing, which leaves the total at 15.
  Seconds(3.1);
  EXPECT_EQ(Hud<ComboHudMediator>()->Model().CurrentComboProgress, 0);
  audio->Calls.clear();
  Serve();
  EXPECT_EQ(ComboSounds(), std::vector<std::string>{"ComboX1"});
  EXPECT_EQ(model.ComboCoins(), 15);
}

TEST_F(PlayHudsTest, OnlyTheLastingEasyComboRecoloursTheHudAtItsNextChange) {
  StartLevel(0);
  ComboHudMediator* combo = Hud<ComboHudMediator>();
  ASSERT_NE(combo, nullptr);
  engine::Image* circle = combo->View()->CircleProgress();
  Serve();
  EXPECT_EQ(circle->GetColor(), ComboHudMediator::kYellowColor);
  // The timed version lengthens the window beyond its usual 3 s but leaves the circle yellow.
  Hub()->FireSelectBooster(BoosterType::TemporaryEasyCombo);
  Serve();
  EXPECT_EQ(circle->GetColor(), ComboHudMediator::kYellowColor);
  EXPECT_EQ(combo->Model().MaxSecondsProgress, Hub()->Model().ComboTimer) << "the window takes the new length";
  EXPECT_GT(Hub()->Model().ComboTimer, 3.0f);
  // Choosing the booster only changes the state. The HUD picks its colour when the combo changes,
  // so the circle turns blue with the next dish.
  Hub()->FireSelectBooster(BoosterType::EasyCombo);
  EXPECT_EQ(circle->GetColor(), ComboHudMediator::kYellowColor) << "nothing is redrawn yet";
  Serve();
  EXPECT_EQ(circle->GetColor(), ComboHudMediator::kBlueColor);
}

// Starts each test from a known stock, two or more open orders and a paused level. The pause keeps
// patience from running down between setting it and checking it.
class ActiveBoostersTest : public PlayHudsTest {
 protected:
  // The stock set to these counts.
  void StartLevelWith(int apples, int iceCreams) {
    // Spending the whole stock first makes the counts added below the exact totals, whatever the
    // store held before.
    store->SpendEntity(EntityType::Apple, store->Apples());
    store->SpendEntity(EntityType::IceCream, store->Icecreams());
    store->ImmediateAddEntities({std::make_shared<Entity>(EntityType::Apple, apples),
                                 std::make_shared<Entity>(EntityType::IceCream, iceCreams)});
    StartLevel(12);  // 5-1: both unlocked
    ASSERT_TRUE(PlayUntil([&] { return OpenOrders() >= 2; }, 40));
    Hub()->SetPause(true);
  }
  // An entry can be without an order, so only the filled ones count.
  int OpenOrders() const {
    int count = 0;
    for (const auto& entry : Hub()->Orders()) count += entry.Order ? 1 : 0;
    return count;
  }
  std::vector<OrderModel*> Orders() const {
    std::vector<OrderModel*> models;
    for (const auto& entry : Hub()->Orders()) models.push_back(&entry.Order->Model());
    return models;
  }
  ActiveBoosterItemView* Item(BoosterType type) const {
    for (ActiveBoosterItemView* item : Hud<ActiveBoostersHudMediator>()->View()->Items())
      if (item->Type() == type) return item;
    return nullptr;
  }
  // Goes through the button's own click event, so the HUD's handler decides whether anything is
  // spent, sent or opened.
  void Tap(BoosterType type) { Item(type)->ItemButton()->OnClick().Invoke(); }
  float Full() const { return Hub()->Model().BasicWaterWaitingTime(); }
};

TEST_F(ActiveBoostersTest, BothButtonsShowFromTheirOpenLevelOnWithTheStock) {
  struct Case {
    int index;
    bool apple;
    bool iceCream;
  };
  for (const Case& c : {Case{0, false, false}, Case{9, true, false}, Case{12, true, true}}) {
    SCOPED_TRACE(c.index);
    // With no apples left, the item must read 0 and show its add mark, even in the first case
    // where its button is hidden.
    store->SpendEntity(EntityType::Apple, store->Apples());
    StartLevel(c.index);
    EXPECT_EQ(Item(BoosterType::Apple)->ItemButton()->GetGameObject()->ActiveSelf(), c.apple);
    EXPECT_EQ(Item(BoosterType::IceCream)->ItemButton()->GetGameObject()->ActiveSelf(), c.iceCream);
    EXPECT_EQ(Item(BoosterType::Apple)->CountText()->GetText(), "0");
    EXPECT_TRUE(Item(BoosterType::Apple)->AddMark()->ActiveSelf());
    // The recorder must go before its level is left; the next StartLevel makes a new one on the
    // new hub.
    events.reset();
    Leave();
    Frame(2);
  }
}

// Both orders are set to 5, so the tie falls to the first in map order, and one apple refills only
// that order. Its patience ends one above MaxDuration.
TEST_F(ActiveBoostersTest, TheAppleRefillsTheLeastPatientOrderFirstInMapOrderAfterAnnouncingIt) {
  StartLevelWith(2, 0);
  std::vector<OrderModel*> orders = Orders();
  orders[0]->Duration = 5;
  orders[1]->Duration = 5;
  float seen = -1;
  // Copies the patience at the moment the event arrives. It reads 5, so the event is sent before
  // the refill; the initial -1 would remain if no event came.
  Hub()->BOOSTER_SELECTED.Add(Callback<BoosterType>::Keyed(this, "seen", [&](BoosterType) { seen = orders[0]->Duration; }));
  Tap(BoosterType::Apple);
  // The lambda passed here is a new one, so the listener is found by its owner and key. It has to
  // go before the local variables it refers to do.
  Hub()->BOOSTER_SELECTED.Remove(Callback<BoosterType>::Keyed(this, "seen", [](BoosterType) {}));
  EXPECT_EQ(seen, 5.0f) << "listeners see the old patience";
  EXPECT_EQ(orders[0]->Duration, orders[0]->MaxDuration + 1);
  EXPECT_EQ(orders[1]->Duration, 5.0f);
  EXPECT_EQ(store->Apples(), 1);
  EXPECT_EQ(Item(BoosterType::Apple)->CountText()->GetText(), "1");
  EXPECT_EQ(events->Count("BOOSTER_SELECTED Apple"), 1);
}

TEST_F(ActiveBoostersTest, WithNothingToRefillNothingIsSpentAndWithoutStockTheBuyPopupOpens) {
  // Another popup's mediator stands in here, as the test only needs to see the buy window open.
  windows->ReplaceMediator(WindowPopUp::BuyBooster, std::make_shared<ExitPopupMediator>());
  StartLevelWith(1, 0);
  // With every order full the apple has no target, so the tap neither spends it nor sends the
  // event.
  for (OrderModel* order : Orders()) order->Duration = Full();
  Tap(BoosterType::Apple);
  EXPECT_EQ(store->Apples(), 1);
  EXPECT_EQ(events->Count("BOOSTER_SELECTED"), 0);
  // The ice cream stock is 0, so this tap opens the buy popup and sends no event either.
  Tap(BoosterType::IceCream);
  EXPECT_TRUE(windows->IsOpen(WindowPopUp::BuyBooster));
  EXPECT_EQ(events->Count("BOOSTER_SELECTED"), 0);
}

TEST_F(ActiveBoostersTest, TheIceCreamRaisesEveryOpenOrderAndItsEffectsEndAfterTenSecondsEvenWhilePaused) {
  StartLevelWith(0, 2);
  // One order is made much less patient than the rest, yet all must end at MaxDuration + 10: the
  // new value does not depend on the old one.
  Orders()[0]->Duration = 3;
  Tap(BoosterType::IceCream);
  for (OrderModel* order : Orders()) EXPECT_EQ(order->Duration, order->MaxDuration + 10);
  EXPECT_EQ(store->Icecreams(), 1);
  EXPECT_EQ(events->Count("BOOSTER_SELECTED IceCream"), 1);
  const size_t effects = Hud<ActiveBoostersHudMediator>()->RunningIceCreamEffects();
  EXPECT_EQ(effects, Orders().size());
  // The level stays paused during the waits below, so the effects must run on a clock that the
  // pause does not stop. They are still there after 9.9 s and gone after 10.1 s.
  ASSERT_TRUE(Hub()->IsPaused());
  Seconds(9.9);
  EXPECT_EQ(Hud<ActiveBoostersHudMediator>()->RunningIceCreamEffects(), effects);
  Seconds(0.2);
  EXPECT_EQ(Hud<ActiveBoostersHudMediator>()->RunningIceCreamEffects(), 0u);
}

}  // namespace
}  // namespace game::test
