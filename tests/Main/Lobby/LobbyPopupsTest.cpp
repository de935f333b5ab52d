// The lobby's small popups in the started game: the more-lives popup over
// each lives state, its refill, ad life, start and payments; the chest,
// find-job and game-end popups of the map; the ads-loading popup's time-out;
// and the more-lives popup without an unlimited-lives pack in the
// configuration. Screenshots in English and German.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/EffectManager/Effects/CurrencyFlyToHudAction.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/Start/StartFixture.h"
#include "Main/UI/Bank/BankPackView.h"
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapPopupView.h"
#include "Main/UI/Popup/MoreLives/MoreLivesPopupMediator.h"
#include "Main/UI/Popup/MoreLives/MoreLivesPopupView.h"
#include "Main/UI/Popups/Exit/ExitPopupView.h"
#include "Main/UI/TextOverride.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Paths.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"

namespace {

using game::WindowPopUp;

// Scene paths of the objects the tests tap. They follow the object hierarchy name by name, so
// renaming or moving an object in the scene makes the lookup fail.
constexpr const char* kOfflineClose = "CanvasUI/WindowLayer/OfflineMode(Clone)/Content/Close_button";
constexpr const char* kCoverPlay = "CanvasUI/WindowLayer/Cover(Clone)/Content/PlayButton";
// A prefix that ends in a slash; tests append the rest, such as "Main/Buttons/Refill".
constexpr const char* kMoreLives = "CanvasUI/WindowLayer/MoreLives(Clone)/Content/";
constexpr const char* kChest = "Lobby/Map/USA(Clone)/LevelDots/FastFood_3/PointTransform/Chest(Clone)";
constexpr const char* kChestFind = "CanvasUI/WindowLayer/UnlockChestOnMap(Clone)/Content/Buttons/Find/FindButton";
constexpr const char* kFindJobFind = "CanvasUI/WindowLayer/FindJob(Clone)/Content/Buttons/Find/FindButton";
constexpr const char* kGameEndContinue =
    "CanvasUI/WindowLayer/GameEnd(Clone)/Content/Buttons/Continue/ContinueButton";

// A running deal in place of the deal service's stand-in.
class DealDouble : public game::PurchaseDealManager {
 public:
  // Read from a plain field, so a test can end the deal while the popup is showing and see how the
  // popup reacts.
  bool IsPurchaseDealAvailable() const override { return running; }
  std::shared_ptr<const game::PurchaseDealPackInfo> CurrentPurchaseDealPackInfo() const override { return row; }
  // 3725 seconds is 1 hour, 2 minutes and 5 seconds, so each part of the "01:02:05" checked later
  // is different and a swapped or dropped part would show.
  engine::TimeSpan TimeToEndPurchaseDeal() const override { return engine::TimeSpan::FromSeconds(3725); }
  void BuyPurchaseDeal() override { ++bought; }

  bool running = true;
  int bought = 0;
  std::shared_ptr<game::PurchaseDealPackInfo> row;
};

// The level start popup replaced by one that records its arguments.
using StartRecorder = windowtest::SampleMediator<game::ExitPopupView>;

class LobbyPopups : public starttest::StartFixture {
 protected:
  // The tweens are attached to the loop, so the base SetUp has to run first. From then on each
  // frame also moves the popups' animations.
  void SetUp() override {
    StartFixture::SetUp();
    _tweens = engine::Tweens::AttachToLoop(loop);
  }

  game::WindowManager* Windows() const { return Get<game::WindowManager>(); }
  game::LivesManager* Lives() const { return Get<game::LivesManager>(); }
  game::StorageManager* Storage() const { return Get<game::StorageManager>(); }
  // Allows 120 frames for the window to open, then runs 40 more so that it settles before a test
  // taps it or reads it. When the window does not open it returns false at once, without the extra
  // frames.
  bool WaitForWindow(WindowPopUp window) {
    if (!FramesUntil([this, window] { return Windows()->IsOpen(window); }, 120)) return false;
    Frames(40);
    return true;
  }
  bool WaitClosed(WindowPopUp window) {
    return FramesUntil([this, window] { return !Windows()->IsOpen(window); }, 120);
  }
  // The ASSERT macros return from this helper alone, not from the test that called it. Waiting for
  // the state to leave GameErrorState makes sure the start has moved on before the caller looks
  // for the next window.
  void PassTheOfflinePopup() {
    ASSERT_TRUE(WaitForWindow(WindowPopUp::OfflineModePopup));
    ASSERT_TRUE(Tap(kOfflineClose));
    ASSERT_TRUE(FramesUntil([this] { return StateName() != "GameErrorState"; }, 60));
  }
  // A first start (into the first level), then a second start up to the
  // lobby with its queue idle.
  void ReachTheSecondStartLobby() {
    // The first start goes straight into a level, so the lobby is reached by way of a restart.
    // Both starts stop at the offline popup, and the second one also waits at the cover until its
    // play button is tapped.
    Launch();
    Frame();
    PassTheOfflinePopup();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "GamePlayState"; }, 240));
    Restart();
    PassTheOfflinePopup();
    ASSERT_TRUE(WaitForWindow(WindowPopUp::CoverWindow));
    ASSERT_TRUE(Tap(kCoverPlay));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "LobbyState"; }, 240));
    // The state turns to LobbyState before the lobby's queued actions are through. These frames
    // let them finish, so that a popup opened by a test does not compete with them.
    Frames(120);
  }

  // Gives null when the window's mediator is of another type, because of the dynamic_cast.
  game::MoreLivesPopupMediator* MoreLives() const {
    return dynamic_cast<game::MoreLivesPopupMediator*>(Windows()->GetMediatorByWindowType(WindowPopUp::MoreLives));
  }
  // Looks the view up in the scene by path and gives null while no such popup exists. Tests fetch
  // it again after each reopening instead of keeping the old pointer.
  game::MoreLivesPopupView* MoreLivesView() const {
    engine::GameObject* root = engine::GameObject::Find("CanvasUI/WindowLayer/MoreLives(Clone)");
    return root != nullptr ? root->GetComponent<game::MoreLivesPopupView>() : nullptr;
  }
  void OpenMoreLives(const game::Arguments& args = game::Arguments()) {
    Windows()->Open(WindowPopUp::MoreLives, args);
    ASSERT_TRUE(WaitForWindow(WindowPopUp::MoreLives));
  }
  // A missing object counts as not shown, so EXPECT_FALSE(Shown(...)) also passes on null.
  // Activity is taken from the whole hierarchy: an object under a hidden parent is not shown
  // either.
  static bool Shown(engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
  static bool Shown(engine::Component* component) {
    return component != nullptr && component->GetGameObject()->ActiveInHierarchy();
  }
  // Spends the whole balance first, so the result is exactly the given number whatever the profile
  // held before. With 0 the adding step is skipped.
  void SetGems(int gems) {
    Storage()->SpendGems(Storage()->Gems());
    game::EntityList add;
    add.push_back(std::make_shared<game::Entity>(game::EntityType::Gems, gems));
    if (gems > 0) Storage()->ImmediateAddEntities(add);
  }
  // Every single Spend has to succeed, so asking for more lives than are left fails the test here
  // and not in a later check.
  void SpendLives(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(Lives()->Spend());
  }
  // The deal double in the context and in the popup.
  std::shared_ptr<DealDouble> StandADealIn() {
    auto deal = std::make_shared<DealDouble>();
    auto row = std::make_shared<game::PurchaseDealPackInfo>();
    row->StoreId = "purchase_deal_test";
    row->PackId = game::PackId::PurchaseDeal;
    row->TitleKey = "unlimited_lives";
    row->Discount = 50;
    row->Entities.push_back(std::make_shared<game::Entity>(game::EntityType::Gems, 300));
    row->Entities.push_back(std::make_shared<game::Entity>(game::EntityType::BurnProofer, 2));
    row->Entities.push_back(std::make_shared<game::Entity>(game::EntityType::DoubleCoins, 3));
    deal->row = row;
    Context().InstallByType<game::PurchaseDealManager>(deal);
    // The mediator got its managers earlier, so installing the double in the context does not
    // reach it. Injecting again replaces the manager it holds.
    Get<game::Injector>()->Inject(MoreLives());
    return deal;
  }
  // The renderer is created for this one picture and attached to the loop, so a frame has to run
  // before there is an image to save. The file goes next to the test data folder, not into it.
  void Screenshot(const std::string& name) {
    engine::RenderSystem renderer(nullptr);
    renderer.Attach(loop);
    Frame();
    ASSERT_TRUE(renderer.SaveScreenshot(std::string(PD_TEST_DATA_DIR) + "/../" + name + ".png"));
  }
  int Flights() const { return flights; }
  // Counts from the moment it is called. Effects of other types pass through the same event and
  // are filtered out by the cast.
  void CountFlights() {
    Get<game::EffectManager>()->EFFECT_ADDED.Add(game::Callback<std::shared_ptr<game::EffectAction>>::Keyed(
        this, "flights", [this](std::shared_ptr<game::EffectAction> action) {
          if (std::dynamic_pointer_cast<game::CurrencyFlyToHudAction>(action)) ++flights;
        }));
  }

  int flights = 0;

 private:
  // Held as a member so that the subscriptions last as long as the fixture.
  std::array<engine::Loop::Subscription, 2> _tweens;
};

TEST_F(LobbyPopups, TheMoreLivesPopupOverEachLivesState) {
  ReachTheSecondStartLobby();
  struct Row {
    const char* name;
    int spend;        // lives spent from the full five
    int unlimited;    // minutes of unlimited lives granted
    bool start, refill, freeLife, timerLine, infinity;
    const char* count;
    float countAlpha;
  };
  // The rows build on each other, as lives are not given back between them: 5, then 5 - 2 = 3,
  // then 3 - 3 = 0. The last row grants 90 unlimited minutes on top of 0 lives, hence its "X0".
  // Reordering the rows changes the expected counts.
  const Row rows[] = {
      {"full", 0, 0, true, false, false, false, false, "X5", 1.0f},
      {"three", 2, 0, false, true, true, true, false, "X3", 1.0f},
      {"none", 3, 0, false, true, true, true, false, "X0", 0.7f},
      {"unlimited", 0, 90, true, false, false, true, true, "X0", 0.7f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SpendLives(row.spend);
    if (row.unlimited > 0) Lives()->AddUnlimited(row.unlimited);
    OpenMoreLives();
    game::MoreLivesPopupView* view = MoreLivesView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view->StartButton()), row.start);
    EXPECT_EQ(Shown(view->RefillButton()), row.refill);
    EXPECT_EQ(Shown(view->FreeLifeButton()), row.freeLife);
    EXPECT_EQ(Shown(view->TimerLine()), row.timerLine);
    EXPECT_EQ(Shown(view->InfinityIcon()), row.infinity);
    // Under unlimited lives the infinity icon replaces the number. The text and its alpha are
    // still set on the hidden label, so the next two checks hold for every row.
    EXPECT_EQ(Shown(view->LivesCountText()), !row.infinity);
    EXPECT_EQ(view->LivesCountText()->GetText(), row.count);
    EXPECT_FLOAT_EQ(view->LivesCountText()->GetColor().a, row.countAlpha);
    if (row.unlimited > 0) {
      // rfind with position 0 tests whether the text starts with the prefix. 90 minutes is 01h and
      // some 30 minutes; the prefix stops after the hours because the minutes run down while
      // frames pass.
      EXPECT_EQ(view->TimerText()->GetText().rfind("Unlimited lives left 01h ", 0), 0u) << view->TimerText()->GetText();
    }
    if (row.spend == 2) {
      EXPECT_EQ(view->TimerText()->GetText().rfind("Next life in ", 0), 0u);
    }
    EXPECT_FALSE(Shown(view->DealPanel())) << "no deal is asked of the stand-in";
    EXPECT_TRUE(Shown(view->SideWindow()));
    EXPECT_TRUE(Shown(view->UnlimitedPanel()));
    EXPECT_FALSE(Shown(view->DiscountBadge())) << "the sample pack has no discount";
    if (row.spend == 0 && row.unlimited == 0) Screenshot("more_lives_en");
    if (row.spend == 2) {
      // The popup is closed and opened again so that its texts are filled in the new language. The
      // language is set back before the next row, whose checks expect English.
      Get<game::LocalizationManager>()->SetLocalization(1, false);
      Windows()->CloseAll();
      ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
      OpenMoreLives();
      Screenshot("more_lives_refill_de");
      Get<game::LocalizationManager>()->SetLocalization(0, false);
      view = MoreLivesView();
    }
    Windows()->CloseAll();
    ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
    Frames(30);
  }
  EXPECT_FALSE(Logged("PurchaseDealManager.IsPurchaseDealAvailable"));
  EXPECT_FALSE(Logged("UnlimitedLivesPack pack"));
}

TEST_F(LobbyPopups, ARefillShortOfGemsOpensTheBankAndWithEnoughFillsTheLivesWithOneFlight) {
  ReachTheSecondStartLobby();
  CountFlights();
  SpendLives(2);
  // The refill costs 12 here, as the second half shows with 20 - 12 = 8. So 11 is one gem short,
  // the closest failing case, and neither gems nor lives may change.
  SetGems(11);
  OpenMoreLives();
  ASSERT_TRUE(Tap(std::string(kMoreLives) + "Main/Buttons/Refill"));
  Frames(10);
  // Either window is accepted, as a bank that cannot be reached offline shows the offline popup in
  // its place.
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::BankPopUp) || Windows()->IsOpen(WindowPopUp::OfflineModePopup));
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::MoreLives)) << "the popup stays";
  EXPECT_EQ(Storage()->Gems(), 11);
  EXPECT_EQ(Lives()->Count(), 3);
  Windows()->CloseAll();
  ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
  Frames(30);

  SetGems(20);
  OpenMoreLives();
  ASSERT_TRUE(Tap(std::string(kMoreLives) + "Main/Buttons/Refill"));
  ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
  EXPECT_EQ(Storage()->Gems(), 8);
  EXPECT_EQ(Lives()->Count(), 5);
  // Two lives are refilled but one flight is started. The counter has run since the start of the
  // test, so the failed attempt and both SetGems calls must not have started one either.
  EXPECT_EQ(Flights(), 1);
}

TEST_F(LobbyPopups, AnAdLifeForItsOwnKeyFillsTheLivesAndClosesAnotherKeyDoesNothing) {
  ReachTheSecondStartLobby();
  SpendLives(1);
  OpenMoreLives();
  // The event is shared by all rewarded ads and carries the key of the one watched. A key that
  // belongs to another reward must leave the count at 4 and the popup open.
  Get<game::AdsManager>()->REWARDED_ADS_WATCHED.Invoke("double_coins");
  Frames(5);
  EXPECT_EQ(Lives()->Count(), 4);
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::MoreLives));
  Get<game::AdsManager>()->REWARDED_ADS_WATCHED.Invoke("free_lives");
  // Checked without running a frame, so the life has to be added inside the Invoke. It takes the
  // count from 4 to the full 5, and the popup closes; with lives still missing it stays open, as
  // the last test shows at 4.
  EXPECT_EQ(Lives()->Count(), 5);
  ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
}

TEST_F(LobbyPopups, StartReopensTheLevelStartWithTheLevelItWasOpenedFor) {
  ReachTheSecondStartLobby();
  auto recorder = std::make_shared<StartRecorder>();
  // Replaced before the popup opens the level start, so that the recorder receives the arguments
  // in place of the real mediator.
  Windows()->ReplaceMediator(WindowPopUp::LevelStartPopup, recorder);
  // 6 stands for a popup opened for a certain level, -1 for one opened without arguments. In the
  // second case LevelIndex reports -1, and the level start must get an empty list, not a -1. The
  // lives are full, so the Start button is there to tap.
  for (int level : {6, -1}) {
    SCOPED_TRACE(level);
    OpenMoreLives(level >= 0 ? game::Arguments(level) : game::Arguments());
    EXPECT_EQ(MoreLives()->LevelIndex(), level);
    ASSERT_TRUE(Tap(std::string(kMoreLives) + "Main/Buttons/Start"));
    ASSERT_TRUE(WaitForWindow(WindowPopUp::LevelStartPopup));
    EXPECT_FALSE(Windows()->IsOpen(WindowPopUp::MoreLives));
    if (level >= 0) {
      ASSERT_EQ(recorder->lastArgs.Size(), 1u);
      EXPECT_EQ(recorder->lastArgs.Get<int>(0), 6);
    } else {
      EXPECT_TRUE(recorder->lastArgs.Empty());
    }
    Windows()->CloseAll();
    Frames(40);
  }
}

TEST_F(LobbyPopups, APaymentIsGrantedHereOnceUnlessTheBankHasItOrItWasCommitted) {
  ReachTheSecondStartLobby();
  // Builds a fresh, uncommitted result on each call, so that committing one case does not carry
  // over to the next.
  auto result = [] {
    game::PaymentResult r;
    r.PackId = game::PackId::UnlimitedLivesPack;
    r.StoreId = "unlimited_lives_pack";
    r.Entities.push_back(std::make_shared<game::Entity>(game::EntityType::UnlimitedLives, 180));
    return r;
  };
  auto* payments = Get<game::PaymentManager>();
  SpendLives(1);
  OpenMoreLives();
  // Committed by an earlier listener.
  game::PaymentResult committed = result();
  committed.Commit();
  // The popup has to look at the commit flag before granting. Without that check a payment already
  // handled by another listener would be granted twice.
  payments->PAYMENT_SUCCEEDED.Invoke(committed);
  Frames(5);
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::MoreLives));
  EXPECT_FALSE(Windows()->IsOpen(WindowPopUp::GiftCollectPopup));
  // The bank is open over it: the bank grants.
  Windows()->Open(WindowPopUp::BankPopUp);
  // The bank has to be open before the payment arrives, because which window grants is decided by
  // what is open at that moment.
  ASSERT_TRUE(WaitForWindow(WindowPopUp::BankPopUp));
  const game::PaymentResult toTheBank = result();
  payments->PAYMENT_SUCCEEDED.Invoke(toTheBank);
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::MoreLives));
  // Closed again so that the third payment finds the more-lives popup alone.
  Windows()->Close(WindowPopUp::BankPopUp);
  ASSERT_TRUE(WaitClosed(WindowPopUp::BankPopUp));
  // Alone: granted as a gift, committed, closed.
  const game::PaymentResult here = result();
  payments->PAYMENT_SUCCEEDED.Invoke(here);
  // Read from the object passed to Invoke, so the commit must reach the caller's result. That is
  // how later listeners can tell that the payment is taken.
  EXPECT_TRUE(here.IsCommitted);
  ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
  ASSERT_TRUE(WaitForWindow(WindowPopUp::GiftCollectPopup));
}

TEST_F(LobbyPopups, ARunningDealTakesTheSideWindowsPlaceAndGivesWayWhenItEnds) {
  ReachTheSecondStartLobby();
  // Has to come before the popup opens, since the choice between the deal panel and the side
  // window is made while it is being filled.
  auto deal = StandADealIn();
  OpenMoreLives();
  game::MoreLivesPopupView* view = MoreLivesView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Shown(view->DealPanel()));
  EXPECT_FALSE(Shown(view->SideWindow()));
  const auto& pack = MoreLives()->Model()->BankPackModel;
  ASSERT_NE(pack, nullptr);
  // The 3725 seconds from the double, written as hours, minutes and seconds.
  EXPECT_EQ(pack->Time, "01:02:05");
  EXPECT_EQ(pack->NamePack, "Unlimited lives");
  // The row has three rewards: gems, burn proofers and double coins. The gems become the main
  // icon, which leaves two booster entries.
  EXPECT_EQ(pack->BoosterPackViews.size(), 2u) << "the first reward is the pack view's own icon";
  // The row's own discount is 50, so a badge here would mean that the wrong pack was asked.
  EXPECT_FALSE(pack->HasDiscount) << "the unlimited pack's discount (0) decides";
  Screenshot("more_lives_deal_en");
  // The deal's payment is shown as a reward window and marks the deal bought.
  game::PaymentResult result;
  result.PackId = game::PackId::PurchaseDeal;
  result.Entities.push_back(std::make_shared<game::Entity>(game::EntityType::Gems, 300));
  Get<game::PaymentManager>()->PAYMENT_SUCCEEDED.Invoke(result);
  // BuyPurchaseDeal is called while the event is handled, with no frame in between, and once for
  // one payment.
  EXPECT_EQ(deal->bought, 1);
  EXPECT_TRUE(result.IsCommitted);
  ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
  ASSERT_TRUE(WaitForWindow(WindowPopUp::RewardsCollectPopup));
  Windows()->CloseAll();
  Frames(60);
  // The deal ends while the popup shows: the side window is back within a second.
  OpenMoreLives();
  view = MoreLivesView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Shown(view->DealPanel()));
  deal->running = false;
  // Raised by hand in place of waiting a second. The popup asks again on each tick whether the
  // deal runs, so clearing the flag alone would change nothing on screen.
  Get<game::Timer>()->ONE_SECOND_TICK.Invoke();
  Frames(2);
  EXPECT_FALSE(Shown(view->DealPanel()));
  EXPECT_TRUE(Shown(view->SideWindow()));
  // The deal's model is dropped together with its panel, so no stale pack is left behind the side
  // window.
  EXPECT_EQ(MoreLives()->Model()->BankPackModel, nullptr);
  Windows()->CloseAll();
  ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
  Frames(30);
  // The deal's buy button buys the deal's product.
  deal->running = true;
  OpenMoreLives();
  view = MoreLivesView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->PackView(), nullptr);
  // Empties the log, so that the product id found below comes from this click and not from an
  // earlier purchase.
  Clear();
  view->PackView()->BuyButton()->OnClick().Invoke();
  EXPECT_TRUE(Logged("product id :- purchase_deal_test"));
}

TEST_F(LobbyPopups, TheChestPopupShowsItsKeysAndFindLeadsToTheFirstLevelsStart) {
  ReachTheSecondStartLobby();
  // Language 1 comes first and just closes the popup after its picture. Language 0 goes on to tap
  // Find, which leaves the popup for the level start, so it has to be the last round.
  for (int language : {1, 0}) {
    Get<game::LocalizationManager>()->SetLocalization(language, false);
    engine::GameObject* chest = engine::GameObject::Find(kChest);
    ASSERT_NE(chest, nullptr);
    // Clicks at the chest's position on the map, so the popup opens through the map's own input
    // handling and not through a direct Open.
    Get<game::InputManager>()->EmulateClick(chest->GetTransform()->Position());
    ASSERT_TRUE(WaitForWindow(WindowPopUp::UnlockChestOnMapPopUp));
    engine::GameObject* root = engine::GameObject::Find("CanvasUI/WindowLayer/UnlockChestOnMap(Clone)");
    ASSERT_NE(root, nullptr);
    auto* view = root->GetComponent<game::UnlockChestOnMapPopupView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->CountKeysText()->GetText(), "0 / 2");
    EXPECT_EQ(view->CountGemsText()->GetText(), "20");
    Screenshot(language == 0 ? "unlock_chest_en" : "unlock_chest_de");
    if (language == 1) {
      Windows()->CloseAll();
      ASSERT_TRUE(WaitClosed(WindowPopUp::UnlockChestOnMapPopUp));
      Frames(30);
      continue;
    }
    Clear();
    ASSERT_TRUE(Tap(kChestFind));
    ASSERT_TRUE(WaitClosed(WindowPopUp::UnlockChestOnMapPopUp));
    // The level start follows the popup's closing with a delay, so the log is polled for up to 600
    // frames. It was cleared before the tap, which rules out an older entry.
    ASSERT_TRUE(FramesUntil([this] { return Logged("Open LevelStartPopup"); }, 600));
  }
}

TEST_F(LobbyPopups, FindJobFindsTheLevelToPlayAndWithNoneLeftTheMapPopupsOnlyClose) {
  ReachTheSecondStartLobby();
  Windows()->Open(WindowPopUp::FindJobPopup);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::FindJobPopup));
  Screenshot("find_job_en");
  Clear();
  ASSERT_TRUE(Tap(kFindJobFind));
  ASSERT_TRUE(WaitClosed(WindowPopUp::FindJobPopup));
  ASSERT_TRUE(FramesUntil([this] { return Logged("Open LevelStartPopup"); }, 600));
  Windows()->CloseAll();
  Frames(60);

  // The first two main levels won: chest 1 is full, no level is left to point at.
  auto* user = Get<game::UserManager>();
  // Marks rows 0 to 5 as completed and then moves the level index to 3. With that, Find has no
  // target in either popup.
  for (int row = 0; row < 6; ++row) user->AddCompletedSubLevel(row);
  user->SetLevelIndex(3);
  for (auto [popup, button] : {std::pair{WindowPopUp::UnlockChestOnMapPopUp, kChestFind},
                               std::pair{WindowPopUp::FindJobPopup, kFindJobFind}}) {
    Windows()->Open(popup);
    ASSERT_TRUE(WaitForWindow(popup));
    Clear();
    ASSERT_TRUE(Tap(button));
    ASSERT_TRUE(WaitClosed(popup));
    // An absence can be checked only after giving the event time to happen, hence the fixed wait
    // before looking at the log.
    Frames(120);
    EXPECT_FALSE(Logged("Open LevelStartPopup"));
  }
}

TEST_F(LobbyPopups, ContinueClosesTheGameEndPopup) {
  ReachTheSecondStartLobby();
  Windows()->Open(WindowPopUp::GameEndPopup);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::GameEndPopup));
  Screenshot("game_end_en");
  ASSERT_TRUE(Tap(kGameEndContinue));
  ASSERT_TRUE(WaitClosed(WindowPopUp::GameEndPopup));
}

TEST_F(LobbyPopups, TheAdsLoadingPopupClosesAtTheFirstTickThirtySecondsAfterItShowed) {
  ReachTheSecondStartLobby();
  auto* timer = Get<game::Timer>();
  Windows()->Open(WindowPopUp::AdsLoading);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::AdsLoading));
  Screenshot("ads_loading_en");
  // The virtual clock is moved by hand so the test needs no real waiting. The popup compares times
  // on a tick, so each step is a clock move followed by a tick: 29 seconds keeps it open, one more
  // closes it.
  engine::Clock::AdvanceVirtual(29.0);
  timer->ONE_SECOND_TICK.Invoke();
  Frames(2);
  EXPECT_TRUE(Windows()->IsOpen(WindowPopUp::AdsLoading)) << "not yet 30 s";
  engine::Clock::AdvanceVirtual(1.0);
  timer->ONE_SECOND_TICK.Invoke();
  EXPECT_TRUE(WaitClosed(WindowPopUp::AdsLoading));
  Frames(40);
  // Closed by its opener before its time: nothing closes later.
  Windows()->Open(WindowPopUp::AdsLoading);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::AdsLoading));
  Windows()->Close(WindowPopUp::AdsLoading);
  ASSERT_TRUE(WaitClosed(WindowPopUp::AdsLoading));
  Frames(40);
  int closes = 0;
  // The popup is closed already, so IsOpen would be false with or without a late close. Counting
  // the close events is what reveals one; the comparison adds 1 for this window and 0 for others.
  Windows()->WINDOW_POPUP_CLOSE.Add(
      game::Callback<WindowPopUp>::Keyed(this, "closes", [&closes](WindowPopUp id) { closes += id == WindowPopUp::AdsLoading; }));
  engine::Clock::AdvanceVirtual(31.0);
  timer->ONE_SECOND_TICK.Invoke();
  Frames(10);
  EXPECT_EQ(closes, 0);
}

TEST_F(LobbyPopups, WithoutAnUnlimitedPackTheErrorIsLoggedAndTheRestWorks) {
  // The shipped data with the unlimited-lives pack's row taken out.
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs at the same time out of each other's folder. A
  // leftover from an earlier process with the same id is removed before copying, and the shipped
  // data itself stays untouched.
  const fs::path data = fs::temp_directory_path() / ("pd_lobby_nounlimited_" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::copy(fs::path(PD_TEST_DATA_DIR), data, fs::copy_options::recursive);
  const fs::path ads = data / "Config" / "adsdata.json";
  std::stringstream text;
  text << std::ifstream(ads).rdbuf();
  std::string config = text.str();
  // Has to match the file's text character for character, spacing included. The trailing comma
  // belongs to it, so that the array stays valid JSON once the row is cut out.
  const std::string row =
      R"(["UnlimitedLivesPack","unlimited_lives_pack","unlimited_lives_pack","LivesPack","0","Lives","2.99","UnlimitedLives","180"],)";
  const size_t at = config.find(row);
  // Stops the test when the row's text has changed in the data, as erase with npos would throw.
  ASSERT_NE(at, std::string::npos);
  config.erase(at, row.size());
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // game reads it.
  std::ofstream(ads, std::ios::trunc) << config;
  // Must come before the first launch, because the configuration is loaded from this folder at the
  // start.
  engine::Paths::SetDataFolder(data.string());

  ReachTheSecondStartLobby();
  ASSERT_EQ(game::MoreLivesPopupMediator::FindUnlimitedPack(Get<game::GameConfig>()), nullptr);
  SpendLives(2);
  Clear();
  OpenMoreLives();
  // The log was cleared just before opening, so this counts one message for one opening.
  EXPECT_EQ(Count("The configuration has no UnlimitedLivesPack pack"), 1);
  game::MoreLivesPopupView* view = MoreLivesView();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Shown(view->UnlimitedPanel()));
  EXPECT_TRUE(Shown(view->RefillButton()));
  Clear();
  // Invoked directly, since the button sits in a hidden panel and cannot be tapped.
  view->UnlimitedBuyButton()->OnClick().Invoke();
  EXPECT_FALSE(Logged("product id :- ")) << "nothing to buy";
  // The rest works: an ad life, then a refill.
  Get<game::AdsManager>()->REWARDED_ADS_WATCHED.Invoke("free_lives");
  EXPECT_EQ(Lives()->Count(), 4);
  ASSERT_TRUE(WaitForWindow(WindowPopUp::GiftCollectPopup)) << "the life is shown as a gift";
  // Closes the gift alone and leaves the more-lives popup open under it: at 4 of 5 lives it still
  // has a refill to offer, which is tapped below.
  Windows()->Close(WindowPopUp::GiftCollectPopup);
  ASSERT_TRUE(WaitClosed(WindowPopUp::GiftCollectPopup));
  Frames(180);  // the life's flight to the HUD lands
  SetGems(20);
  ASSERT_TRUE(Tap(std::string(kMoreLives) + "Main/Buttons/Refill"));
  ASSERT_TRUE(WaitClosed(WindowPopUp::MoreLives));
  EXPECT_EQ(Lives()->Count(), 5);
  // The game is shut down before its data folder is deleted, so nothing still uses the files.
  Quit();
  fs::remove_all(data);
}

}  // namespace
