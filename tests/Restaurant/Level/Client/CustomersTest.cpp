// The customers of a level on the shipped fast-food scene: the walk-in
// pacing on the module's clock, the records of their orders, the last
// customer, the customers seated at once, pauses, leaving served and
// unserved, their looks and their impatience cues.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Main/Managers/CustomerManager/CustomerManager.h"
#include "Restaurant/Level/Client/ClientController.h"
#include "Restaurant/Level/Client/ClientView.h"
#include "Restaurant/Level/Client/States/MoveFromPlaceState.h"
#include "Restaurant/Level/Client/States/ReadyForOrderState.h"
#include "Restaurant/Level/Order/OrderController.h"
#include "Restaurant/Support/HubRecorder.h"
#include "Restaurant/Support/LevelHarness.h"
#include "Restaurant/Support/LogLines.h"
#include "engine/Runtime/Time.h"
#include "engine/Scene/Transform.h"

namespace game {
namespace {

using namespace test;

const DishInfo kJuice = Dish("FF_Juice", {Ingredient::FastFoodJuice});
const DishInfo kPotatoes = Dish("FF_Potatoes", {Ingredient::FastFoodBakedPotatoes});

// Three records told apart by their level field.
std::vector<CustomerRestaurantInfo> ThreeRecords() {
  return {Record({kJuice}, 1), Record({kPotatoes}, 2), Record({kJuice, kPotatoes}, 3)};
}

class CustomersTest : public LevelHarness {
 protected:
  struct Options {
    int seats = 3;
    int maxClients = 1 << 30;
    int immediate = 0;
    int patience = 40;
    // Spawn points among the seats, so that every walk is over before the
    // next customer is due.
    bool shortWalks = true;
  };

  void Start(const Options& options) {
    LevelInfo level = Level(RestaurantType::FastFood, ThreeRecords(), 2, 3);
    level.WaitingFailTime = options.patience;
    level.DurationObjectiveValue = 100;
    StartLevel(level, true, [options](GameModel& model, LevelView& view) {
      view.ClientPlaces.resize(static_cast<size_t>(options.seats));
      model.MaxClients = options.maxClients;
      model.ImmediateShowClientsCount = options.immediate;
      if (options.shortWalks) {
        view.LeftSpawnSide->SetPosition({-4.2f, 0, 0});
        view.RightSpawnSide->SetPosition({0, 0, 0});
      }
    });
    events = std::make_unique<HubRecorder>(hub);
  }

  int Walkers() const {
    const auto& all = hub->Clients();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const auto& c) { return c->IsMoveToPlace(); }));
  }
  std::shared_ptr<ClientController> SeatedAt(int seat) const {
    for (const auto& client : hub->Clients())
      if (client->IsWaitingOrder() && client->Model().PlaceIndex == seat) return client;
    return nullptr;
  }

  // Frames until the next customer walks in; the module clock of that frame
  // and of the frame before (-1 when none walked in in time).
  struct WalkIn {
    float clock = -1;
    float clockBefore = -1;
  };
  WalkIn NextWalkIn(double withinSeconds = 12) {
    float before = clients->Time();
    const int generated = clients->CountGenerated();
    for (int frame = 0; frame < static_cast<int>(withinSeconds * 60); ++frame) {
      Frame();
      if (clients->CountGenerated() > generated) return {clients->Time(), before};
      before = clients->Time();
    }
    return {};
  }

  std::unique_ptr<HubRecorder> events;
};

TEST_F(CustomersTest, CustomersWalkInAtTheFirstFramesAfterTwoFiveAndEightSecondsOneAtATime) {
  Start({});
  ASSERT_EQ(hub->Clients().size(), 3u);
  for (const auto& client : hub->Clients()) EXPECT_TRUE(client->IsWaitingEmptyPlace());
  for (float due : {2.0f, 5.0f, 8.0f}) {
    const WalkIn walkIn = NextWalkIn();
    EXPECT_GT(walkIn.clock, due);
    EXPECT_LE(walkIn.clockBefore, due);
    EXPECT_EQ(Walkers(), 1);
  }
  EXPECT_EQ(clients->CountGenerated(), 3);
  // Every seat's customer sat down and opened its order.
  Seconds(3);
  EXPECT_EQ(events->Count("READY_FOR_ORDER"), 3);
  EXPECT_EQ(hub->Orders().Count(), 3u);
  EXPECT_EQ(audio->Count("PlaySound NewCustomerArrived"), 3);
}

TEST_F(CustomersTest, AWalkInDueWhileAnotherWalksStartsRightAfterTheWalkerSitsDown) {
  Start({.shortWalks = false});
  ASSERT_GT(NextWalkIn().clock, 2.0f);
  // The walks from the far side take longer than the delay; the next waits.
  for (int i = 0; i < 2; ++i) {
    const int seated = events->Count("READY_FOR_ORDER");
    const WalkIn walkIn = NextWalkIn();
    ASSERT_GE(walkIn.clock, 0);
    const float due = 2.0f + 3.0f * static_cast<float>(i + 1);
    EXPECT_GT(walkIn.clock, due);
    EXPECT_EQ(events->Count("READY_FOR_ORDER"), seated + 1);  // the walker before sat down first
    EXPECT_EQ(Walkers(), 1);
  }
}

TEST_F(CustomersTest, OrdersTakeTheRecordsInTurnAndTheFirstAgainAfterTheFirstCustomerLeaves) {
  Start({.patience = 12});
  Seconds(11.5);
  ASSERT_EQ(hub->Orders().Count(), 3u);
  std::vector<int> records;
  for (const auto& line : events->Starting("READY_FOR_ORDER")) {
    const int seat = line[16] - '0';
    records.push_back(hub->Orders().Find(seat)->Model().Info.Level);
  }
  EXPECT_EQ(records, (std::vector<int>{1, 2, 3}));
  const std::string firstSeat = events->Starting("READY_FOR_ORDER")[0].substr(16, 1);
  // The first customer's patience runs out: it leaves angry and its seat's
  // next customer sits down with the first record again.
  events->Clear();
  Seconds(6);
  EXPECT_EQ(events->Starting("ORDER_COMPLETE")[0], "ORDER_COMPLETE " + firstSeat + " Fail");
  Seconds(8);
  const auto sitDowns = events->Starting("READY_FOR_ORDER " + firstSeat + " true");
  ASSERT_FALSE(sitDowns.empty());
  EXPECT_EQ(hub->Orders().Find(std::stoi(firstSeat))->Model().Info.Level, 1);
}

TEST_F(CustomersTest, TheWalkInThatReachesMaxClientsIsTheLastOne) {
  Start({.maxClients = 4, .patience = 6});
  Seconds(40);
  EXPECT_EQ(events->Count("LAST_CLIENT_APPEAR"), 1);
  EXPECT_EQ(clients->CountGenerated(), 4);
  EXPECT_EQ(events->Count("READY_FOR_ORDER 0 true") + events->Count("READY_FOR_ORDER 1 true") +
                events->Count("READY_FOR_ORDER 2 true"),
            4);
  // Replacements are still made, unseen.
  EXPECT_EQ(hub->Clients().size(), 3u);
  for (const auto& client : hub->Clients()) EXPECT_TRUE(client->IsWaitingEmptyPlace());
}

TEST_F(CustomersTest, CustomersSeatedAtOnceCountTowardsMaxClientsWithoutTheLastCustomerEvent) {
  Start({.maxClients = 3, .immediate = 3});
  EXPECT_EQ(hub->Orders().Count(), 3u);
  for (int seat = 0; seat < 3; ++seat) ASSERT_NE(SeatedAt(seat), nullptr) << seat;
  EXPECT_EQ(audio->Count("PlaySound NewCustomerArrived"), 0);  // no arrival sound
  Seconds(20);
  EXPECT_EQ(Walkers(), 0);
  EXPECT_EQ(events->Count("LAST_CLIENT_APPEAR"), 0);
  EXPECT_EQ(clients->CountGenerated(), 3);
}

TEST_F(CustomersTest, APauseFreezesPatienceTheModuleClockAndTheServedCustomersLastSecond) {
  Start({.immediate = 1});
  std::shared_ptr<ClientController> served = SeatedAt(0);
  ASSERT_NE(served, nullptr);
  Seconds(1);
  OrderModel& order = hub->Orders().Find(0)->Model();
  hub->FinishOrder(0, 0);
  ASSERT_TRUE(order.IsCompleted());
  Seconds(0.5);
  hub->SetPause(true);
  const float clock = clients->Time();
  const float patience = order.Duration;
  auto* state = dynamic_cast<ReadyForOrderState*>(served->State());
  ASSERT_NE(state, nullptr);
  const float wait = state->EndWaitingOrderTime();
  Seconds(3);
  EXPECT_FLOAT_EQ(clients->Time(), clock);
  EXPECT_FLOAT_EQ(order.Duration, patience);
  EXPECT_FLOAT_EQ(state->EndWaitingOrderTime(), wait);
  EXPECT_TRUE(served->IsWaitingOrder());
  hub->SetPause(false);
  Seconds(0.4);
  EXPECT_TRUE(served->IsWaitingOrder());
  Seconds(0.2);
  EXPECT_TRUE(served->IsMoveOutFromScene());
  EXPECT_EQ(events->Starting("ORDER_COMPLETE 0")[1], "ORDER_COMPLETE 0 Success");
  EXPECT_EQ(served->Model().CurrentAnimation, ClientAnimation::Walk_Like);
}

TEST_F(CustomersTest, OnlyTheServedCustomersLastSecondFollowsTheTimeScale) {
  Start({.immediate = 1});
  std::shared_ptr<ClientController> served = SeatedAt(0);
  ASSERT_NE(served, nullptr);
  engine::Time::SetTimeScale(2);
  hub->FinishOrder(0, 0);
  // Twice the fixed steps, each taking off twice its length: a quarter of a
  // second of frames instead of one.
  int frames = 0;
  while (served->IsWaitingOrder() && frames < 120) {
    Frame();
    ++frames;
  }
  EXPECT_NEAR(frames, 15, 2);
  engine::Time::SetTimeScale(1);
}

TEST_F(CustomersTest, TheModuleClockStopsWhileTheLevelHasEndedAndRunsOnAfterAContinue) {
  Start({});
  Seconds(1);
  hub->Model().EndReason = GameEndReason::FailMainGoal;
  const float clock = clients->Time();
  Seconds(3);
  EXPECT_FLOAT_EQ(clients->Time(), clock);
  EXPECT_EQ(clients->CountGenerated(), 0);  // the walk-in due at 2 s waits
  hub->Model().EndReason = GameEndReason::None;
  const WalkIn walkIn = NextWalkIn();
  EXPECT_GT(walkIn.clock, 2.0f);
  EXPECT_LE(walkIn.clockBefore, 2.0f);
}

TEST_F(CustomersTest, ACustomerOutOfPatienceLeavesAngryAtOnceAndItsSeatGetsANewCustomer) {
  Start({.immediate = 1, .patience = 3});
  std::shared_ptr<ClientController> leaving = SeatedAt(0);
  ASSERT_NE(leaving, nullptr);
  Seconds(3.1);
  EXPECT_EQ(events->Starting("ORDER_COMPLETE 0"), (std::vector<std::string>{"ORDER_COMPLETE 0 Fail"}));
  EXPECT_TRUE(leaving->IsMoveOutFromScene());
  EXPECT_EQ(leaving->Model().CurrentAnimation, ClientAnimation::Walk_Angry);
  EXPECT_FALSE(hub->Orders().Contains(0));
  // It heads for the far side from where it came, and goes when it gets there.
  const float side =
      (leaving->Model().IsMoveFromLeft ? levelView->RightSide : levelView->LeftSide)->Position().x;
  EXPECT_FLOAT_EQ(leaving->TargetPosition.x, side);
  EXPECT_EQ(hub->Clients().size(), 4u);  // the seat's next customer, unseen
  Seconds(6);
  EXPECT_GE(events->Count("CLIENT_DESTROY"), 1);
  EXPECT_EQ(std::find(hub->Clients().begin(), hub->Clients().end(), leaving), hub->Clients().end());
  const auto& all = hub->Clients();
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& c) { return c->Model().PlaceIndex == 0; }),
            1);
}

TEST_F(CustomersTest, TwoOwnedCharactersServeThreeSeatsWithTheThirdRepeatingOne) {
  ASSERT_EQ(customers->Clone(), (std::vector<int>{0, 1}));  // the start-owned characters
  Start({.patience = 60});
  Seconds(12);
  std::vector<CustomerType> looks;
  for (const auto& client : hub->Clients()) {
    ASSERT_TRUE(client->IsWaitingOrder());
    EXPECT_TRUE(client->View()->IsAppearance());
    looks.push_back(client->View()->Type());
  }
  // A look already present is used after every owned one was refused.
  for (CustomerType look : looks) EXPECT_TRUE(look == CustomerType::Kylie || look == CustomerType::Bennie);
  EXPECT_NE(std::find(looks.begin(), looks.end(), CustomerType::Kylie), looks.end());
  EXPECT_NE(std::find(looks.begin(), looks.end(), CustomerType::Bennie), looks.end());
}

TEST_F(CustomersTest, ThePatienceCuesPlayOnceEachFallAndAgainAfterPatienceRisesAboveTen) {
  Start({.immediate = 1});
  std::shared_ptr<ClientController> client = SeatedAt(0);
  ASSERT_NE(client, nullptr);
  const std::string sound = "PlaySound " + engine::EnumName(client->View()->Type()) + "EndWaiting";
  OrderModel& order = hub->Orders().Find(0)->Model();
  order.Duration = 12;
  Seconds(8);
  EXPECT_EQ(audio->Count(sound), 1);
  order.Duration = 14;  // a served dish and a booster later
  Seconds(10);
  EXPECT_EQ(audio->Count(sound), 2);
}

TEST_F(CustomersTest, WhileCustomersAreSwitchedOffNobodyWalksIn) {
  customers->IsActive = false;
  Start({});
  Seconds(10);
  EXPECT_EQ(clients->CountGenerated(), 0);
  for (const auto& client : hub->Clients()) EXPECT_EQ(client->State(), nullptr);
  customers->IsActive = true;
}

TEST_F(CustomersTest, TheEndOfTheLevelTakesEveryCustomerAway) {
  Start({.immediate = 2});
  Seconds(3);
  const std::shared_ptr<GameManager> keep = hub;
  events.reset();
  EndLevel();
  EXPECT_TRUE(keep->Clients().empty());
  EXPECT_TRUE(keep->Orders().Empty());
  EXPECT_EQ(keep->ORDER_COMPLETE.Count(), 0);
  EXPECT_EQ(keep->PAUSED.Count(), 0);
}

}  // namespace
}  // namespace game
