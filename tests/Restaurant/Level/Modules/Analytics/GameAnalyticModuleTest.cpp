// The level's analytics module: start, failure with the goal the continue
// offer was about, one win, boosters used and coins earned, the attempts and
// boosters counted since the lobby.
#include "Restaurant/Level/Modules/Analytics/GameAnalyticModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/AnalyticManager/AnalyticModuleFixture.h"
#include "Main/Managers/AnalyticManager/LobbyAnalyticModule.h"
#include "Main/Managers/DDA/DDAValuesModel.h"
#include "Restaurant/Managers/GameManager.h"

namespace gameanalyticmoduletest {

using analyticmoduletest::Purchase;
using game::EntityType;
using game::GameEndReason;
using game::WindowPopUp;
using Names_ = std::vector<std::string>;

// Plays the session around a level by hand and reads back the events that were raised. Entering a
// level disposes the running modules, builds a fresh hub and attaches the analytics module to it.
// The hub's and the windows' signals then drive the module, while the store and the session supply
// amounts and counters. Attempts live in the session and outlast a hub, so entering a level again
// counts as a retry and only a visit to the lobby starts over.
class GameAnalyticModuleTest : public analyticmoduletest::AnalyticModuleFixture {
 protected:
  void TearDown() override {
    // The module was given a plain pointer to the hub, so it is disposed while the hub still
    // exists.
    host.DisposeAll();
    hub.reset();
    AnalyticModuleFixture::TearDown();
  }

  // The first level of the shipped configuration that is (or is not) mandatory.
  int FindLevel(bool mandatory) const {
    for (int i = 0; i < static_cast<int>(_config->Levels().size()); ++i) {
      if (user->IsMandatoryLevel(i) == mandatory) return i;
    }
    // The failure is recorded without stopping, and index 0 merely lets the caller go on.
    ADD_FAILURE() << "no such level";
    return 0;
  }
  // A level as the level state starts loading it: the hub and the module.
  void EnterLevel(int index) {
    // The old module goes before the hub it listens to is replaced below.
    host.DisposeAll();
    game::LevelInfo info = _config->GetLevel(index);
    // Fixed goals make the reported reasons predictable, whatever the configured level asks for.
    info.MainGoal = game::MainGoalType::Dishes;
    info.SecondaryGoal = game::SecondaryGoalType::DontBurn;
    hub = std::make_shared<game::GameManager>(info, *_config, game::DDAValuesModel{});
    hub->Model().LevelIndex = index;
    Add<game::GameAnalyticModule>(hub.get());
  }
  // The lobby between two levels.
  void VisitLobby() {
    // Adding and disposing the lobby module is the whole visit; its start is what resets the
    // attempts.
    host.DisposeAll();
    Add<game::LobbyAnalyticModule>();
    host.DisposeAll();
  }

  std::shared_ptr<game::GameManager> hub;
};

TEST_F(GameAnalyticModuleTest, AMandatoryLevelWonAtTheFirstTryWithOneBooster) {
  StartAll();
  store->AddEntity(game::Entity(EntityType::EasyCombo, 2));
  store->AddCoins(EntityType::CoinsUSA, 70);
  store->AddGems(9);
  VisitLobby();
  const int level = FindLevel(true);
  EnterLevel(level);
  Clear();
  // Read after the gifts and before the 12 coins below, so these are the balances at the level's
  // start.
  const int gems = store->Gems();
  const int coins = store->GetCoins(map->GetCurrentCoinsType());

  hub->FireStartBarEnded();
  ASSERT_TRUE(store->SpendEntity(EntityType::EasyCombo, 1));
  store->AddCoins(EntityType::CoinsUSA, 12);
  hub->FireGameEnd(GameEndReason::Win);
  // The repeated signal must add nothing to the list checked next.
  hub->FireGameEnd(GameEndReason::Win);
  EXPECT_EQ(Names(), (Names_{"level_start", "booster_used", "coins_earned", "level_win"}))
      << "one win a level at most";
  EXPECT_EQ(Text("level_start", "current_level"), std::to_string(level));
  EXPECT_EQ(Text("level_start", "total_gems"), std::to_string(gems));
  EXPECT_EQ(Text("level_start", "total_coins"), std::to_string(coins)) << "the coins of the current map";
  EXPECT_EQ(Text("booster_used", "which_booster"), "EasyCombo");
  // The count holds failed tries before the win, so a first-try win reports 0.
  EXPECT_EQ(Text("level_win", "attempts_to_win"), "0");
  EXPECT_EQ(Text("level_win", "nr_of_boosters_used_to_win"), "1");

  // Leaving the level zeroes the booster count and unsubscribes.
  host.DisposeAll();
  EXPECT_EQ(session->BoosterCount(), 0);
  Clear();
  // The hub outlives its disposed module here, so the signals are really sent and the empty list
  // proves that nobody is listening.
  hub->FireStartBarEnded();
  hub->FireOnShowLevelFailed();
  store->AddCoins(EntityType::CoinsUSA, 12);
  EXPECT_EQ(Names(), Names_{});
}

// The rows give five failures and the booster rounds two more, all without a lobby visit, which is
// where the 7 at the end comes from.
TEST_F(GameAnalyticModuleTest, AFailureCarriesTheGoalOfTheContinueOfferAndCountsAnAttempt) {
  StartAll();
  VisitLobby();
  const int level = FindLevel(true);
  struct Row {
    std::vector<WindowPopUp> windows;  // opened before the failure
    std::string reason;
  };
  // The time and customer offers stand for the main goal and the second chance for the secondary
  // one. With two offers the later wins, and an unrelated window leaves the reason empty.
  const std::vector<Row> rows = {
      {{WindowPopUp::ThirtySecondsPopup}, "Dishes"},
      {{WindowPopUp::ThreeCustomersPopup}, "Dishes"},
      {{WindowPopUp::SecondChancePopup}, "DontBurn"},
      {{WindowPopUp::SecondChancePopup, WindowPopUp::ThirtySecondsPopup}, "Dishes"},
      {{WindowPopUp::BankPopUp}, ""}};
  int attempts = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    // A fresh module also forgets the last offer; otherwise the bank row would still report Dishes
    // from the row before it.
    EnterLevel(level);  // a retry: the lobby is not entered
    Clear();
    for (WindowPopUp window : row.windows) windows->WINDOW_POPUP_OPEN.Invoke(window);
    hub->FireGameEnd(GameEndReason::FailMainGoal);
    EXPECT_EQ(Names(), Names_{}) << "a failure is reported by the failed-level popup";
    hub->FireOnShowLevelFailed();
    EXPECT_EQ(Names(), Names_{"level_fail"});
    EXPECT_EQ(Text("level_fail", "reason_of_fail"), row.reason);
    EXPECT_EQ(Text("level_fail", "nr_of_boosters_used"), "ZeroBooster");
    EXPECT_EQ(session->AttemptsToWin(), ++attempts);
  }

  // Boosters spent before the failure.
  store->AddEntity(game::Entity(EntityType::BurnProofer, 3));
  // The rounds spend 1 and then 2, using up the 3 added. Entering the level zeroes the booster
  // count in between.
  for (int spent = 1; spent <= 2; ++spent) {
    EnterLevel(level);
    for (int i = 0; i < spent; ++i) ASSERT_TRUE(store->SpendEntity(EntityType::BurnProofer, 1));
    hub->FireOnShowLevelFailed();
    // The events are not cleared between rounds, so this relies on Text giving the latest
    // level_fail.
    EXPECT_EQ(Text("level_fail", "nr_of_boosters_used"), spent == 1 ? "OneBooster" : "MoreThanOneBooster");
  }

  // A retried win carries the failed tries; the lobby starts the count again.
  EnterLevel(level);
  Clear();
  hub->FireGameEnd(GameEndReason::Win);
  EXPECT_EQ(Text("level_win", "attempts_to_win"), "7");
  VisitLobby();
  EXPECT_EQ(session->AttemptsToWin(), 0);
}

TEST_F(GameAnalyticModuleTest, AnExtraLevelRaisesItsOwnEventsAndCountsNoAttempt) {
  StartAll();
  VisitLobby();
  EnterLevel(FindLevel(false));
  Clear();
  hub->FireStartBarEnded();
  windows->WINDOW_POPUP_OPEN.Invoke(WindowPopUp::ThirtySecondsPopup);
  hub->FireOnShowLevelFailed();
  EXPECT_EQ(Names(), (Names_{"level_extra_start", "level_extra_fail"}));
  EXPECT_EQ(session->AttemptsToWin(), 0);
  // The failure before it does not use up the win, and the attempts were already checked at 0.
  hub->FireGameEnd(GameEndReason::Win);
  EXPECT_EQ(Names().back(), "level_extra_win");
}

TEST_F(GameAnalyticModuleTest, TheLevelModuleCarriesTheBaseEventsAndTheBankOfTheLevel) {
  StartAll();
  store->AddGems(100);
  EnterState<analyticmoduletest::IdlePlayState>();
  EnterLevel(FindLevel(true));
  Clear();
  // The open bank is what gives the gem spending its location.
  windows->WINDOW_POPUP_OPEN.Invoke(WindowPopUp::BankPopUp);
  ASSERT_TRUE(store->SpendGems(10));
  payments->Complete(Purchase(game::PackId::UnlimitedLivesPack, 0.001f));
  // The spending raises the first event and the single purchase the other six, in this exact
  // order.
  EXPECT_EQ(Names(), (Names_{"gems_spent", "first_purchase", "purchase_unlimited_lives", "purchase_completed",
                             "total_revenue_event_purchase_restaurant_1", "total_revenue_event",
                             "total_revenue_restaurant1"}));
  EXPECT_EQ(Text("gems_spent", "location_of_earn_gems"), "BoostersInsideRestaurantBank");
}

}  // namespace gameanalyticmoduletest
