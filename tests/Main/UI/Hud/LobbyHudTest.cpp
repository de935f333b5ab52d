// The lobby HUD in the running game, from the second start on a fresh
// profile: what shows, the slide protocol, the lives button's texts, the
// currency dropdown during flights, and the buttons' boundaries with doubles
// standing in for the windows and services not built yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Main/Config/GameConfig.h"
#include "Main/Core/GameStateManager.h"
#include "Main/Lobby/LobbyManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/DailyBonus/DailyBonusManager.h"
#include "Main/Managers/DataManager/DataManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/FacebookLoginRewardManager/FacebookLoginRewardManager.h"
#include "Main/Managers/HudManager/HudManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/LivesManager/LivesManager.h"
#include "Main/Managers/OfflineModeManager/OfflineModeManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PurchaseDealManager/PurchaseDealManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/TournamentManager/TournamentManager.h"
#include "Main/Managers/UserManager/UserManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/Start/StartFixture.h"
#include "Main/UI/Shop/ShopFlowFixture.h"
#include "Main/States/LobbyState.h"
#include "Main/UI/Hud/Lobby/DailyBonusHudMediator.h"
#include "Main/UI/Hud/Lobby/FacebookHudMediator.h"
#include "Main/UI/Hud/Lobby/LeftHolderHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyBankHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonAchievementsHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonDailyAchievementsHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonLivesHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyButtonTournamentHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyCustomersButtonHudMediator.h"
#include "Main/UI/Hud/Lobby/LobbyDropdownHudMediator.h"
#include "Main/UI/Hud/Lobby/MoreDiamondsLobbyHudMediator.h"
#include "Main/UI/Hud/Lobby/NoAdsHudMediator.h"
#include "Main/UI/Hud/Lobby/PurchaseDealHudMediator.h"
#include "Main/UI/Hud/Lobby/SettingsHudMediator.h"
#include "Main/UI/MoveableBehaviour.h"
#include "engine/Render/RenderSystem.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace lobbyhudtest {

using game::EntityType;
using game::WindowPopUp;

// A button with no sliding parts ("Huds/NoAds" has none) that records what
// reaches DoActive.
class NoAdsHudMediator : public game::BaseLobbyHudMediator<game::NoAdsHudView> {
 public:
  // Holds one entry per DoActive call in call order, so comparing the whole vector catches a
  // repeated call as well as a missing one.
  std::vector<bool> actives;

 protected:
  // The base version is not called, so a call leaves no trace except the new entry.
  void DoActive(bool isActiveInput) override { actives.push_back(isActiveInput); }
};

// A built window for a button's window id (its template is not needed: the
// tests only open it to see the click).
class BuiltWindow : public windowtest::SampleWindowMediator {
 protected:
  // Show and Hide are emptied so that opening or closing the window touches none of the sample
  // window's content.
  void Show() override {}
  void Hide() override {}
};

// Both flags are read again at every call, so a test can flip them after installing the double and
// the button sees the new value the next time it asks. Progression prizes are fixed at false,
// which leaves `prizes` as the one prize flag a test can turn on.
class TournamentDouble : public game::TournamentManager {
 public:
  bool started = true;
  bool prizes = false;
  bool IsStarted() override { return started; }
  bool IsReadyPrizesToCollect() override { return prizes; }
  bool IsReadyProgressionPrizes() override { return false; }
};

// Availability and remaining time both come from `end`, so they cannot disagree. A test moves
// `end` to lengthen, shorten or finish the deal, and has to set it before a button asks. With
// exactly zero time left the deal already counts as unavailable.
class DealDouble : public game::PurchaseDealManager {
 public:
  engine::DateTime end;
  bool IsPurchaseDealAvailable() const override { return Left() > engine::TimeSpan::Zero(); }
  engine::TimeSpan TimeToEndPurchaseDeal() const override { return Left(); }
  float CurrentPurchaseDealDiscount() const override { return 30; }
  // Measured against the current time at each call, so the deal runs out by itself as the game's
  // clock advances.
  engine::TimeSpan Left() const { return end - game::DateTimeVariables::Now(); }
};

// Changes no behaviour of the base class; it gives the tests a type of their own to register under
// the DailyBonusManager key.
class DailyBonusDouble : public game::DailyBonusManager {};

// The second start's lobby of the shop tests, with the lobby HUD's helpers.
class LobbyHud : public shoptest::ShopFlow {
 protected:
  static constexpr const char* kLives = "CanvasUI/HudsLayer/LobbyButtonLives(Clone)/Button";

  // The time scale is static and would carry over into the next test. Resetting it here covers a
  // test that stops at a failed ASSERT while running at double speed.
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    ShopFlow::TearDown();
  }
  game::HudManager* Huds() const { return Get<game::HudManager>(); }
  // Null while another state is current, so callers test the result or check the state's name
  // before using it.
  game::LobbyState* Lobby() const { return dynamic_cast<game::LobbyState*>(State()); }
  // Up to the lobby of the second start, its actions queued.
  void ReachTheLobby() {
    // A failed ASSERT in a helper returns from that helper alone; the test that called it carries
    // on. The wait is capped at 240 frames, four seconds at the 60 frames per second these tests
    // count with.
    ShopFlow::ReachTheLobby();
    ASSERT_TRUE(FramesUntil([this] { return Lobby() != nullptr && Lobby()->IsActionsAdded(); }, 240));
  }
  // A new lobby visit (the HUDs shown again).
  void ReopenTheLobby() {
    // The HUDs are shown again by the new state, so a test fetches its mediator pointers after
    // this call rather than keeping earlier ones.
    Get<game::GameStateManager>()->SwitchToState(std::make_shared<game::LobbyState>(game::LobbyOpenState::None));
    ASSERT_TRUE(FramesUntil([this] { return Lobby() != nullptr && Lobby()->IsActionsAdded(); }, 240));
    Frames(10);
  }
  // Finds the first additional HUD whose dynamic type is T or derives from it, or null if there is
  // none. The pointer does not own the mediator, so fetch it again after anything that hides or
  // rebuilds the HUDs.
  template <class T>
  T* Hud() const {
    for (const auto& hud : Huds()->AdditionalHuds())
      if (auto* typed = dynamic_cast<T*>(hud.get())) return typed;
    return nullptr;
  }
  // Looks at the whole hierarchy: a button that is active itself but sits under an inactive parent
  // counts as not showing. A missing mediator or a mediator without a view also gives false, so
  // the check is usable for buttons that were not created.
  template <class T>
  bool IsShowing() const {
    T* hud = Hud<T>();
    return hud != nullptr && hud->View() != nullptr && hud->View()->GetGameObject()->ActiveInHierarchy();
  }
  // Shows the button again, so that it decides with what is installed now.
  template <class T>
  T* ShowAgain() {
    // Hiding first is what makes the button go through its show decision again. The returned raw
    // pointer outlives the temporary shared pointer because the HUD manager's list holds the
    // mediator; a pointer from before this call should be replaced by the new one.
    Huds()->HideAdditional<T>();
    return Huds()->ShowAdditional<T>().get();
  }
  // Swaps the mediator registered for this window id, which lets a button that waits for its
  // window appear. Call it before ShowAgain, since the decision falls when the button is shown.
  void Build(WindowPopUp window) { Windows()->ReplaceMediator(window, std::make_shared<BuiltWindow>()); }
  template <class Key, class T>
  std::shared_ptr<T> Install() {
    // The object is registered under Key, the base type, so code asking for the real manager
    // receives the double. Its own dependencies are injected after that. The shared pointer goes
    // back to the test so that it can change the double's fields while the game uses it.
    auto service = std::make_shared<T>();
    Context().InstallByType<Key>(service);
    Context().Get<game::Injector>()->Inject(service.get());
    return service;
  }
  // A missing text widget becomes a readable mismatch in the failure message instead of a null
  // dereference.
  static std::string Text(engine::Text* text) { return text != nullptr ? text->GetText() : "<none>"; }
  // Checks the object's own flag and ignores its parents, unlike IsShowing, because these tests
  // ask which part of a button was switched on.
  static bool Active(const engine::Component* component) {
    return component != nullptr && component->GetGameObject()->ActiveSelf();
  }
  // Goes through the saved data: the model is stored first and the manager is then initialised
  // again to take it up. In the opposite order the manager would still hold the old count.
  // `sinceLastLife` is how long ago the lives last changed, so a larger value brings the next life
  // closer.
  void SetLives(int lives, engine::TimeSpan sinceLastLife) {
    game::LivesModel model;
    model.Lives = lives;
    model.TimeSinceLastLifeValueChanged = game::DateTimeVariables::Now() - sinceLastLife;
    Get<game::DataManager>()->Save(game::DataType::Lives, model);
    Get<game::LivesManager>()->Initialize(Get<game::GameConfig>());
  }
};

TEST_F(LobbyHud, TheSecondStartShowsFullLivesAndTheBankAndNoOtherButton) {
  ReachTheLobby();
  auto* lives = Hud<game::LobbyButtonLivesHudMediator>();
  ASSERT_NE(lives, nullptr);
  EXPECT_EQ(Text(lives->View()->CountText()), "5");
  EXPECT_TRUE(Active(lives->View()->FullText()));
  EXPECT_EQ(Text(lives->View()->FullText()), "Full");
  EXPECT_FALSE(Active(lives->View()->TimerText())) << "no timer at the maximum";
  auto* bank = Hud<game::LobbyBankHudMediator>();
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(Text(engine::GameObject::Find("CanvasUI/HudsLayer/LobbyBank(Clone)/Bank/Coins/Count")->GetComponent<engine::Text>()), "200");
  EXPECT_EQ(Text(engine::GameObject::Find("CanvasUI/HudsLayer/LobbyBank(Clone)/Bank/Gems/Count")->GetComponent<engine::Text>()), "20");
  // Level-gated, or waiting for their window or service.
  EXPECT_FALSE(IsShowing<game::LobbyButtonDailyAchievementsHudMediator>());
  EXPECT_FALSE(IsShowing<game::LobbyButtonAchievementsHudMediator>());
  EXPECT_FALSE(IsShowing<game::SettingsHudMediator>());
  EXPECT_FALSE(IsShowing<game::LobbyCustomersButtonHudMediator>());
  EXPECT_FALSE(IsShowing<game::DailyBonusHudMediator>());
  EXPECT_FALSE(IsShowing<game::LobbyButtonTournamentHudMediator>());
  EXPECT_FALSE(IsShowing<game::PurchaseDealHudMediator>());
  EXPECT_FALSE(IsShowing<game::NoAdsHudMediator>());
  EXPECT_FALSE(IsShowing<game::FacebookHudMediator>());
  EXPECT_FALSE(IsShowing<game::MoreDiamondsLobbyHudMediator>()) << "the placement opens at level 4";
  EXPECT_FALSE(Logged("Not found mediator")) << "every template ships";
  EXPECT_FALSE(Logged("TournamentManager.IsStarted")) << "stand-ins are not asked";
  EXPECT_FALSE(Logged("AppleTreeManager.IsAvailable"));
  Shoot("lobby_hud_en.png");
  // With all five lives present, a tap on the button still opens the lives window.
  ASSERT_TRUE(Tap(kLives));
  Frames(2);
  EXPECT_TRUE(Logged("Open MoreLives"));
}

// The language change leads back through the offline popup and the cover window, so the test has
// to press play again to return to the lobby. Mediators from before the change are not reused; the
// lives button is looked up anew at the end.
TEST_F(LobbyHud, TheHudInGermanAfterTheLanguageChange) {
  ReachTheLobby();
  Get<game::LocalizationManager>()->SetLocalization(1, true);
  PassTheOfflinePopup();
  ASSERT_TRUE(WaitForWindow(WindowPopUp::CoverWindow));
  ASSERT_TRUE(Tap(kCoverPlay));
  // The name is compared first, so Lobby() is dereferenced when the lobby is the current state and
  // not while it is still null.
  ASSERT_TRUE(FramesUntil([this] { return StateName() == "LobbyState" && Lobby()->IsActionsAdded(); }, 240));
  Frames(30);
  EXPECT_EQ(Text(Hud<game::LobbyButtonLivesHudMediator>()->View()->FullText()), "Voll");
  Shoot("lobby_hud_de.png");
}

TEST_F(LobbyHud, AWonLevelsRewardsFlyToTheBank) {
  ReachTheLobby();
  Get<game::UserManager>()->AddCompletedSubLevel(0);
  const int coins = Get<game::StorageManager>()->GetCoins(EntityType::CoinsUSA);
  std::vector<EntityType> landed;
  // Registered before the state switch so that the first landing cannot be missed.
  Get<game::EffectManager>()->FLY_TO_HUD_ENDED.Add(game::Callback<EntityType>([&landed](EntityType type) { landed.push_back(type); }));
  Clear();
  const game::LevelInfo row = Get<game::GameConfig>()->Levels()[0];
  // A lobby opened as after a win, carrying 50 coins as the reward to fly to the bank.
  Get<game::GameStateManager>()->SwitchToState(std::make_shared<game::LobbyState>(
      game::LobbyState::EntityList{std::make_shared<game::Entity>(EntityType::CoinsUSA, 50)}, WindowPopUp::None,
      game::LobbyOpenState::Win, true, row, game::MapType::USA));
  ASSERT_TRUE(FramesUntil([&landed] { return !landed.empty(); }, 300));
  EXPECT_EQ(landed.front(), EntityType::CoinsUSA);
  // By the time the first icon has landed, the full 50 coins are in storage.
  EXPECT_EQ(Get<game::StorageManager>()->GetCoins(EntityType::CoinsUSA), coins + 50);
  EXPECT_FALSE(Logged("no HUD counters"));
}

// Follows one sliding part and the canvas alpha of the lives button, next to a recorder without
// parts. The recorder shows how many times the HUD was told to change; the lives button shows what
// the slide did with it.
TEST_F(LobbyHud, TheButtonsSlideOutOnceForWindowsAndBackWhenTheLastCloses) {
  ReachTheLobby();
  // The unqualified name picks the recorder declared above, not game::NoAdsHudMediator. Holding
  // the shared pointer keeps the recorder alive after HideAdditional, so its entries can still be
  // read at the end of the test.
  auto held = Huds()->ShowAdditional<NoAdsHudMediator>();  // kept past its hide
  NoAdsHudMediator* partless = held.get();
  auto* lives = Hud<game::LobbyButtonLivesHudMediator>();
  game::MoveableBehaviour* part = lives->View()->MoveableObjects()[0];
  // Reads the position afresh at each call, so the same lambda serves for every stage of the
  // slide.
  auto at = [part] { return part->GetTransform()->LocalPosition(); };
  // Taken before the windows open, so the 0.21 s waited for below cover the whole slide out.
  const float start = engine::Time::GameTime();
  Windows()->Open(WindowPopUp::ExitPopup);
  Windows()->Open(WindowPopUp::WantMoreCoinsPopup);
  EXPECT_EQ(partless->actives, (std::vector<bool>{false})) << "a second window changes nothing";
  while (engine::Time::GameTime() < start + 0.21f) Frame();
  EXPECT_EQ(at(), part->EndPosition());
  EXPECT_FLOAT_EQ(lives->CanvasGroup()->Alpha(), 0.0f);
  Windows()->CloseAll();
  ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsAnyPopupOpen(); }, 120));
  Frames(15);
  // Two windows closed but a single `true` arrived: the buttons return once, when no popup is
  // left.
  EXPECT_EQ(partless->actives, (std::vector<bool>{false, true}));
  EXPECT_EQ(at(), part->StartPosition());
  EXPECT_FLOAT_EQ(lives->CanvasGroup()->Alpha(), 1.0f);
  // A tutorial gives the HUD back 0.1 s after a hide: the hide's end never lands.
  Get<game::LobbyManager>()->FireHudActive(false);
  // Six frames are 0.1 s, which interrupts the hide halfway. The next twenty frames run well past
  // the 0.21 s a full hide was given above, so a leftover hide would have moved the part or
  // cleared the alpha by then.
  Frames(6);
  Get<game::LobbyManager>()->FireHudActive(true);
  Frames(20);
  EXPECT_EQ(at(), part->StartPosition());
  EXPECT_FLOAT_EQ(lives->CanvasGroup()->Alpha(), 1.0f);
  EXPECT_EQ(partless->actives, (std::vector<bool>{false, true, false, true}));
  // Faster than real time the parts jump and stay visible.
  engine::Time::SetTimeScale(2.0f);
  // No frame runs between the call and the checks, so the part must reach its end position within
  // the call itself. The alpha stays at 1 because this path moves the parts without fading them.
  Get<game::LobbyManager>()->FireHudActive(false);
  EXPECT_EQ(at(), part->EndPosition());
  EXPECT_FLOAT_EQ(lives->CanvasGroup()->Alpha(), 1.0f);
  Get<game::LobbyManager>()->FireHudActive(true);
  EXPECT_EQ(at(), part->StartPosition());
  engine::Time::SetTimeScale(1.0f);
  Huds()->HideAdditional<NoAdsHudMediator>();
  Get<game::LobbyManager>()->FireHudActive(false);
  // Six entries are the three hide and show pairs so far: windows, tutorial and double speed. A
  // seventh would mean that the last FireHudActive still reached the button after it was hidden.
  EXPECT_EQ(partless->actives.size(), 6u) << "nothing reaches a hidden button";
}

TEST_F(LobbyHud, TheLivesButtonShowsTheTimeToTheNextLifeOrTheUnlimitedTime) {
  ReachTheLobby();
  auto* lives = Hud<game::LobbyButtonLivesHudMediator>();
  auto* manager = Get<game::LivesManager>();
  // A life takes 30 minutes, or 1800 s. With 400 s gone, 1400 s remain, which is the "23m 20s"
  // expected below.
  SetLives(4, engine::TimeSpan::FromSeconds(400));
  manager->UpdateData();  // what the button's one-second tick does
  EXPECT_EQ(Text(lives->View()->CountText()), "4");
  EXPECT_EQ(Text(lives->View()->TimerText()), "23m 20s");
  EXPECT_TRUE(Active(lives->View()->TimerText()));
  EXPECT_FALSE(Active(lives->View()->FullText()));
  // Unlimited lives with 25 hours left: the hours component.
  manager->AddUnlimited(25 * 60);
  manager->UpdateData();
  EXPECT_TRUE(Active(lives->View()->InfiniteIcon()));
  EXPECT_FALSE(Active(lives->View()->CountText()));
  EXPECT_TRUE(Active(lives->View()->TimerText()));
  EXPECT_EQ(Text(lives->View()->TimerText()), "01h 00m");
}

TEST_F(LobbyHud, ALifeDueDuringTheLobbyArrives) {
  ReachTheLobby();
  // Of the 1800 s a life takes, 1795 have passed, so the fourth life is 5 s away when the lobby is
  // opened again.
  SetLives(3, engine::TimeSpan::FromSeconds(1795));
  ReopenTheLobby();
  auto* lives = Hud<game::LobbyButtonLivesHudMediator>();
  EXPECT_EQ(Text(lives->View()->CountText()), "3");
  // The life is due 5 s on; the button's next one-second tick brings it.
  Frames(6 * 60);
  EXPECT_EQ(Get<game::LivesManager>()->Count(), 4);
  EXPECT_EQ(Text(lives->View()->CountText()), "4");
}

// Slots rest outside the screen area at their end position and come in to their start position for
// a flight. The test checks which slot a reward picks, how two overlapping flights share the
// slots, and what is left when the lobby goes away in the middle of one.
TEST_F(LobbyHud, ARewardOverAPopupShowsItsSlotsUntilItsLastIconLands) {
  ReachTheLobby();
  auto* dropdown = Hud<game::LobbyDropdownHudMediator>();
  ASSERT_NE(dropdown, nullptr);
  const auto& slots = dropdown->View()->Slots();
  ASSERT_GE(slots.size(), 3u);
  // A slot counts as in only when it stands exactly at its start position; one still on its way
  // counts as out.
  auto in = [&slots](size_t i) {
    return slots[i].MoveableBehaviour->GetTransform()->LocalPosition() == slots[i].MoveableBehaviour->StartPosition();
  };
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_FALSE(in(i)) << i;
  Windows()->Open(WindowPopUp::ExitPopup);
  Frames(30);
  auto* effects = Get<game::EffectManager>();
  // No frame passes before the checks, so the gems slot has to be in place as soon as the call
  // returns.
  effects->FireCurrencyFlyToDropdownHud({std::make_shared<game::Entity>(EntityType::Gems, 5)}, false);
  EXPECT_FALSE(in(0));
  EXPECT_TRUE(in(1)) << "the gems slot";
  Frames(5);
  // Started five frames after the gems, so the two flights overlap and end at different times.
  effects->FireCurrencyFlyToDropdownHud({std::make_shared<game::Entity>(EntityType::FameBucks, 1)}, false);
  EXPECT_TRUE(Logged("Can`t find currency place for entity FameBucks"));
  EXPECT_TRUE(in(0)) << "an unlisted kind uses the first slot";
  EXPECT_EQ(dropdown->Flights().size(), 2u);
  // One flight is still under way at this point, yet its slot is already out as well: the slots
  // are not tracked per flight.
  ASSERT_TRUE(FramesUntil([dropdown] { return dropdown->Flights().size() == 1; }, 300));
  for (size_t i = 0; i < slots.size(); ++i) EXPECT_FALSE(in(i)) << "the first flight's end hides every slot";
  ASSERT_TRUE(FramesUntil([dropdown] { return dropdown->Flights().empty(); }, 300));
  // Leaving the lobby mid-flight: the flight goes, the touches are free.
  effects->FireCurrencyFlyToDropdownHud({std::make_shared<game::Entity>(EntityType::Gems, 5)}, false);
  EXPECT_EQ(dropdown->Flights().size(), 1u);
  int landings = 0;
  // Counts landings from here on; a flight that outlived its lobby would raise it during the 120
  // frames below.
  effects->FLY_TO_HUD_ENDED.Add(game::Callback<EntityType>([&landings](EntityType) { ++landings; }));
  Get<game::GameStateManager>()->SwitchToState(std::make_shared<game::LobbyState>(game::LobbyOpenState::None));
  Frames(120);
  EXPECT_EQ(landings, 0);
  // A flight dropped without its normal end must still give back its input lock, or the new lobby
  // would not react to touches.
  EXPECT_EQ(Get<game::InputManager>()->CountLocks(), 0);
}

// The windows are built first so that the levels alone decide. The buttons compare differently: at
// level 3 the daily bonus is already shown while achievements need a higher level, and the
// customers button goes by completed sublevels instead of the current level index.
TEST_F(LobbyHud, LevelGatedButtonsWithTheirWindowsBuilt) {
  ReachTheLobby();
  for (WindowPopUp window : {WindowPopUp::DailyBonus, WindowPopUp::CustomersWindow, WindowPopUp::SettingsPopUp})
    Build(window);
  Install<game::DailyBonusManager, DailyBonusDouble>();
  Get<game::UserManager>()->SetLevelIndex(6);  // level 3: AchievementsOpen and DailyBonusOpen
  EXPECT_FALSE(ShowAgain<game::LobbyButtonAchievementsHudMediator>()->IsShown()) << "strictly above";
  EXPECT_TRUE(ShowAgain<game::DailyBonusHudMediator>()->IsShown()) << "at or above";
  EXPECT_TRUE(ShowAgain<game::SettingsHudMediator>()->IsShown());
  Get<game::UserManager>()->SetLevelIndex(9);
  EXPECT_TRUE(ShowAgain<game::LobbyButtonAchievementsHudMediator>()->IsShown());
  EXPECT_FALSE(ShowAgain<game::LobbyCustomersButtonHudMediator>()->IsShown()) << "by the completed levels";
  // Rows 0 to 9 are marked completed; raising the level index to 9 beforehand was not enough.
  for (int row = 0; row < 10; ++row) Get<game::UserManager>()->AddCompletedSubLevel(row);
  auto* customers = ShowAgain<game::LobbyCustomersButtonHudMediator>();
  EXPECT_TRUE(customers->IsShown());
  Clear();
  // Raises the view's click event directly, so the check does not depend on where the button sits
  // on screen.
  customers->View()->CLICK.Invoke();
  EXPECT_TRUE(Logged("Open CustomersWindow"));
}

TEST_F(LobbyHud, TheTournamentAndPurchaseDealButtonsWithDoubles) {
  ReachTheLobby();
  Build(WindowPopUp::TournamentPopup);
  Build(WindowPopUp::PurchaseDealPopup);
  auto tournament = Install<game::TournamentManager, TournamentDouble>();
  // Set before the button is shown, because the badge is worked out from the value at that moment.
  tournament->prizes = true;
  auto* button = ShowAgain<game::LobbyButtonTournamentHudMediator>();
  EXPECT_TRUE(button->IsShown());
  EXPECT_TRUE(button->IsBadgeShown());
  tournament->prizes = false;
  // Even a call that hides the HUD refreshes the badge, which is how the cleared flag reaches the
  // button without showing it again.
  Get<game::LobbyManager>()->FireHudActive(false);
  EXPECT_FALSE(button->IsBadgeShown()) << "recomputed at every input change";
  Get<game::OfflineModeManager>()->Reset();  // the shipped game plays offline
  auto deal = Install<game::PurchaseDealManager, DealDouble>();
  // The 1.5 s on top of the 90 minutes keep the text stable: the time left may drop from 5401.5 s
  // to 5400 s while the button is shown and still reads "01h 30m".
  deal->end = game::DateTimeVariables::Now() + engine::TimeSpan::FromSeconds(90 * 60 + 1.5);
  // Showing the left holder brings up the deal button inside its column, so the button is looked
  // up afterwards instead of being shown directly.
  ShowAgain<game::LeftHolderHudMediator>();
  auto* dealButton = Hud<game::PurchaseDealHudMediator>();
  ASSERT_TRUE(dealButton->IsShown());
  EXPECT_EQ(Text(dealButton->View()->DiscountText()), "-30%");
  EXPECT_EQ(Text(dealButton->View()->TimeText()), "01h 30m");
  EXPECT_EQ(dealButton->View()->GetTransform()->Parent()->GetGameObject()->Name(), "Layout") << "in the left column";
  // Shortens the running deal without showing the button again, so the button has to notice the
  // end on its own.
  deal->end = game::DateTimeVariables::Now() + engine::TimeSpan::FromSeconds(1.5);
  ASSERT_TRUE(FramesUntil([dealButton] { return !dealButton->View()->GetGameObject()->ActiveSelf(); }, 4 * 60));
  EXPECT_GE(game::DateTimeVariables::Now(), deal->end);
  // The button looks once a second, so it may be up to 1 s late; the other 0.05 s allow for whole
  // frames.
  EXPECT_LE(game::DateTimeVariables::Now(), deal->end + engine::TimeSpan::FromSeconds(1.05));
  // The deal is made available again, leaving offline mode as the reason for the button to stay
  // hidden.
  deal->end = game::DateTimeVariables::Now() + engine::TimeSpan::FromHours(1);
  Get<game::OfflineModeManager>()->SwitchToOffline();
  EXPECT_FALSE(ShowAgain<game::PurchaseDealHudMediator>()->IsShown()) << "hidden offline";
}

TEST_F(LobbyHud, TheSocialAndNoAdsButtonsFollowTheirServices) {
  ReachTheLobby();
  Build(WindowPopUp::FacebookLoginRewardPopup);
  Build(WindowPopUp::NoAdsPopup);
  Get<game::UserManager>()->SetLevelIndex(30);
  auto* social = ShowAgain<game::FacebookHudMediator>();
  ASSERT_TRUE(social->IsShown());
  // Collecting the reward takes the visible button away at once; showing it again afterwards must
  // not bring it back.
  Get<game::FacebookLoginRewardManager>()->HandleRewardCollecting();
  EXPECT_FALSE(social->View()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(ShowAgain<game::FacebookHudMediator>()->IsShown()) << "collected";
  // The qualified name selects the game's own mediator here, not the recorder of this test.
  auto* noAds = ShowAgain<game::NoAdsHudMediator>();
  // Whether the offer exists is left to the ads manager, so the test passes either way as long as
  // the button agrees with it.
  const bool offered = Get<game::AdsManager>()->NoAdsOfferAvailable();
  EXPECT_EQ(noAds->IsShown(), offered);
}

// Watched ads are announced with their placement name, and the button must answer to its own name
// alone. The test goes from cases that must change nothing, through the paid ad and its cap, to
// the case where another popup handles the same placement.
TEST_F(LobbyHud, TheGemsForAnAdButtonPaysOnlyItsOwnAdWithItsPopupClosed) {
  ReachTheLobby();
  for (int row = 0; row < 12; ++row) Get<game::UserManager>()->AddCompletedSubLevel(row);
  auto* button = ShowAgain<game::MoreDiamondsLobbyHudMediator>();
  ASSERT_TRUE(button->View()->GetGameObject()->ActiveSelf()) << "from level 4, and asking started no cool-down";
  EXPECT_TRUE(ShowAgain<game::MoreDiamondsLobbyHudMediator>()->View()->GetGameObject()->ActiveSelf());
  // The button was shown a second time on the previous line, so the earlier pointer is replaced
  // before it is used further.
  button = Hud<game::MoreDiamondsLobbyHudMediator>();
  auto* ads = Get<game::AdsManager>();
  // A window that closes with nothing watched leaves the button.
  Windows()->Open(WindowPopUp::ExitPopup);
  Windows()->CloseAll();
  ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsAnyPopupOpen(); }, 120));
  EXPECT_TRUE(button->View()->GetGameObject()->ActiveSelf());
  // Another placement: nothing.
  ads->REWARDED_ADS_WATCHED.Invoke("more_coins");
  Frames(5);
  EXPECT_FALSE(Windows()->IsOpen(WindowPopUp::RewardsCollectPopup));
  EXPECT_TRUE(Get<game::StorageManager>()->TransactionItems().empty());
  // Its own ad: 5 gems in the rewards popup, the cap recorded.
  const int capped = ads->Model().AdsModelMap.at("bank_exit_lobby_but").CountPerDay;
  ads->REWARDED_ADS_WATCHED.Invoke("bank_exit_lobby_but");
  ASSERT_TRUE(WaitForWindow(WindowPopUp::RewardsCollectPopup));
  EXPECT_EQ(ads->Model().AdsModelMap.at("bank_exit_lobby_but").CountPerDay, capped + 1);
  // The gems are held as a pending transaction while the rewards popup is open.
  const auto pending = Get<game::StorageManager>()->TransactionItems();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0]->Id, EntityType::Gems);
  EXPECT_EQ(pending[0]->Count, 5);
  Windows()->CloseAll();
  ASSERT_TRUE(FramesUntil([this] { return !Windows()->IsAnyPopupOpen(); }, 120));
  EXPECT_FALSE(button->View()->GetGameObject()->ActiveSelf()) << "capped for this level";
  // With the want-more-diamonds popup open, that popup pays: the button adds nothing.
  Windows()->Open(WindowPopUp::WantMoreDiamondsPopup);
  Frames(40);
  const int before = ads->Model().AdsModelMap.at("bank_exit_lobby_but").CountPerDay;
  ads->REWARDED_ADS_WATCHED.Invoke("bank_exit_lobby_but");
  // One increment is allowed for the popup; two would mean that the button had counted the same ad
  // as well. The limit of one pending item below guards the payment in the same way.
  EXPECT_LE(ads->Model().AdsModelMap.at("bank_exit_lobby_but").CountPerDay, before + 1);
  EXPECT_LE(Get<game::StorageManager>()->TransactionItems().size(), 1u);
  EXPECT_FALSE(button->IsListeningToCloses());
}

}  // namespace lobbyhudtest
