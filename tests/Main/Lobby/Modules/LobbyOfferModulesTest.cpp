// The lobby's offers of more coins and more gems for an ad, over the real
// ads service and its stand-in: leaving the shop or the bank without buying
// opens the offer, and asking never starts a placement's cool-down before
// an offer opens.
#include <gtest/gtest.h>

#include <memory>

#include "Main/Lobby/Modules/MoreCoinsModule.h"
#include "Main/Lobby/Modules/MoreDiamondsModule.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PaymentManager/PaymentResult.h"
#include "Main/Managers/Retention/RetentionFixture.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "engine/Ads/AdsSdk.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Runtime/Time.h"

namespace retentiontest {
namespace {

using game::EntityType;

// Drives the coins and gems offer modules by firing window, shop, payment and ad events by hand,
// then reads which windows they asked to open. LaunchLobby builds the services and both modules on
// the fixture's context, and the tests talk to them only through events and the shared store. The
// ads SDK, app config and time scale are static state, so they are put back around each test.
class LobbyOfferModulesTest : public RetentionFixture {
 protected:
  void SetUp() override {
    RetentionFixture::SetUp();
    engine::AdsSdk::Reset();
    engine::AppConfig config;
    config.Set(engine::AppConfig::kAdsRewardedUnitId, "R1");
    config.Set(engine::AppConfig::kAdsInterstitialUnitId, "I1");
    // The unit ids have to be current before LaunchLobby initialises the ads service.
    engine::AppConfig::SetCurrent(config);
  }
  void TearDown() override {
    // One test raises the global time scale to 2, which would otherwise carry over into later
    // tests.
    engine::Time::SetTimeScale(1.0f);
    // The modules go before the ads service they were injected with, the reverse of the launch
    // order.
    if (coinsModule) coinsModule->Dispose();
    if (gemsModule) gemsModule->Dispose();
    coinsModule.reset();
    gemsModule.reset();
    if (ads) ads->Dispose();
    ads.reset();
    payments.reset();
    engine::AdsSdk::Reset();
    engine::AppConfig::ResetCurrent();
    RetentionFixture::TearDown();
  }
  // A profile at level 5, both modules running.
  void LaunchLobby() {
    // All four services are installed before any is injected, so each can find the others, and the
    // modules come last because they depend on them. The payment service is injected but not
    // initialised; the tests only fire its event.
    Launch(nullptr, 5);
    auto dates = std::make_shared<game::DateTimeManager>();
    auto session = std::make_shared<game::SessionManager>();
    payments = std::make_shared<game::PaymentManager>();
    ads = std::make_shared<game::AdsManager>();
    _context->Install(dates, session, payments, ads);
    auto* injector = _context->Get<game::Injector>();
    for (game::IInjectable* target :
         std::initializer_list<game::IInjectable*>{dates.get(), session.get(), payments.get(), ads.get()})
      injector->Inject(target);
    dates->Initialize();
    session->Initialize();
    ads->Initialize(_config);
    coinsModule = std::make_shared<game::MoreCoinsModule>();
    gemsModule = std::make_shared<game::MoreDiamondsModule>();
    injector->Inject(coinsModule.get());
    injector->Inject(gemsModule.get());
    coinsModule->Initialize();
    gemsModule->Initialize();
  }
  void Close(WindowPopUp window) { windows->WINDOW_POPUP_CLOSE.Invoke(window); }
  // A whole visit, open then close, for the bank; the shop tests fire the close alone.
  void Visit(WindowPopUp window) {
    windows->WINDOW_POPUP_OPEN.Invoke(window);
    Close(window);
  }
  // A running total for the whole test, so an unchanged count after another close means no new
  // offer.
  size_t Opened(WindowPopUp window) const {
    return static_cast<size_t>(std::count(windows->opened.begin(), windows->opened.end(), window));
  }

  std::shared_ptr<game::PaymentManager> payments;
  std::shared_ptr<game::AdsManager> ads;
  std::shared_ptr<game::MoreCoinsModule> coinsModule;
  std::shared_ptr<game::MoreDiamondsModule> gemsModule;
};

TEST_F(LobbyOfferModulesTest, LeavingTheShopWithoutAnUpgrade) {
  LaunchLobby();
  // Other windows closing first start no cool-down.
  Close(WindowPopUp::SettingsPopUp);
  Close(WindowPopUp::AchievementsPopUp);
  // The upgrade holds back the offer for one close only: the next close, with no upgrade before
  // it, opens it.
  shop->TOOLS_UPGRADED.Invoke();
  Close(WindowPopUp::ShopWindow);
  EXPECT_EQ(Opened(WindowPopUp::WantMoreCoinsPopup), 0u);  // an upgrade: nothing, the visit cleared
  Close(WindowPopUp::ShopWindow);
  ASSERT_EQ(Opened(WindowPopUp::WantMoreCoinsPopup), 1u);
  EXPECT_EQ(windows->argument.back(), "more_coins");
  // The offer started the cool-down.
  Close(WindowPopUp::ShopWindow);
  EXPECT_EQ(Opened(WindowPopUp::WantMoreCoinsPopup), 1u);
}

TEST_F(LobbyOfferModulesTest, LeavingTheBankWithoutBuying) {
  LaunchLobby();
  windows->WINDOW_POPUP_OPEN.Invoke(WindowPopUp::BankPopUp);
  // A default result is enough here, since the event itself marks the visit as one with a
  // purchase.
  payments->PAYMENT_SUCCEEDED.Invoke(game::PaymentResult{});
  Close(WindowPopUp::BankPopUp);
  windows->WINDOW_POPUP_OPEN.Invoke(WindowPopUp::BankPopUp);
  // The second visit has no payment event; the coin doubler landing in the store is what counts as
  // buying. The zero below covers both visits.
  store->ImmediateAddEntities({std::make_shared<game::Entity>(EntityType::DoubleCoins, 1)});
  Close(WindowPopUp::BankPopUp);
  EXPECT_EQ(Opened(WindowPopUp::WantMoreDiamondsPopup), 0u);
  Visit(WindowPopUp::BankPopUp);
  ASSERT_EQ(Opened(WindowPopUp::WantMoreDiamondsPopup), 1u);
  EXPECT_EQ(windows->argument.back(), "bank_exit_lobby_but");
  // The offer just opened started the cool-down, so this visit without a purchase leaves the total
  // at 1.
  Visit(WindowPopUp::BankPopUp);
  EXPECT_EQ(Opened(WindowPopUp::WantMoreDiamondsPopup), 1u);
}

TEST_F(LobbyOfferModulesTest, NothingAboveNormalSpeed) {
  LaunchLobby();
  engine::Time::SetTimeScale(2.0f);
  Close(WindowPopUp::ShopWindow);
  Visit(WindowPopUp::BankPopUp);
  EXPECT_TRUE(windows->opened.empty());
  // Nothing was spent on the way: at normal speed both come.
  engine::Time::SetTimeScale(1.0f);
  Close(WindowPopUp::ShopWindow);
  Visit(WindowPopUp::BankPopUp);
  // One offer from each module. Had either fast-speed close started a cool-down, this would be
  // less than 2.
  EXPECT_EQ(windows->opened.size(), 2u);
}

TEST_F(LobbyOfferModulesTest, GemsModuleDisposesItselfAtTheCap) {
  LaunchLobby();
  // The cap is set before the watched event, which is when the module is expected to end itself.
  ads->SetCap(game::MoreDiamondsModule::kNamePlace);
  ads->REWARDED_ADS_WATCHED.Invoke(_config->WantMoreDiamondsInfo().Name);
  EXPECT_TRUE(gemsModule->IsDisposed());
  Visit(WindowPopUp::BankPopUp);
  EXPECT_EQ(Opened(WindowPopUp::WantMoreDiamondsPopup), 0u);
  // Teardown disposes the module once more, so Dispose has to tolerate repeated calls.
  gemsModule->Dispose();  // the lobby's own dispose afterwards
}

}  // namespace
}  // namespace retentiontest
