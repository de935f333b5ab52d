#pragma once
// Shared set-up of the analytics module tests: the economy fixture's
// services over a fresh profile (real progress, store, lives and map), the
// analytics and session services, the window service and the event sources
// the modules listen to (payments, ads, live-ops, rate-us, achievements,
// like-us, social login, performance), each raised by hand. The modules are
// added to a module host the way a state adds them; the events are read
// from the analytics stand-in's memory.
//
//   StartAll();
//   Add<LobbyAnalyticModule>();
//   payments->Complete(Purchase(PackId::PurchaseDeal, 4.99f));
//   EXPECT_EQ(Names(), ...);
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Main/Core/ModuleHost.h"
#include "Main/Managers/AchievementsManager/AchievementsManager.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/AnalyticManager/AnalyticManager.h"
#include "Main/Managers/DateTimeManager/DateTimeManager.h"
#include "Main/Managers/Economy/EconomyFixture.h"
#include "Main/Managers/FacebookLikeUsManager/FacebookLikeUsManager.h"
#include "Main/Managers/FacebookManager/FacebookManager.h"
#include "Main/Managers/LiveOpsManager/LiveOpsManager.h"
#include "Main/Managers/LoadingManager/LoadingEvents.h"
#include "Main/Managers/PaymentManager/PaymentManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/RateUsManager/RateUsManager.h"
#include "Main/Managers/SessionManager/SessionManager.h"
#include "Main/Managers/SingularSDKManager/SingularSDKManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/States/GamePlayState.h"
#include "Main/States/LobbyState.h"
#include "engine/Analytics/AnalyticsService.h"

namespace analyticmoduletest {

// The payment service's order for a completed purchase: the first-purchase
// event, then the flag is stored, then the purchase.
class ScriptedPayments : public game::PaymentManager {
 public:
  bool IsFirstPurchasedOccurred() const override { return occurred; }
  void Complete(const game::PaymentResult& result) {
    PAYMENT_FIRST_SUCCEEDED.Invoke(result);
    occurred = true;
    PAYMENT_SUCCEEDED.Invoke(result);
  }
  bool occurred = false;
};

// Game-flow states that are current without running: only their class counts.
class IdleLobbyState : public game::LobbyState {
 public:
  void Initialize() override {}
  void Dispose() override {}
};
class IdlePlayState : public game::GamePlayState {
 public:
  void Initialize() override {}
  void Dispose() override {}
};

inline game::PaymentResult Purchase(game::PackId pack, float value,
                                    std::string storeId = "com.pantrydash.pack") {
  game::PaymentResult result;
  result.PackId = pack;
  result.Value = value;
  result.StoreId = std::move(storeId);
  return result;
}

class AnalyticModuleFixture : public economytest::EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    engine::AnalyticsService::ResetDefaultInstance();
    useMapManager = true;
  }
  void TearDown() override {
    StopAll();
    engine::AnalyticsService::ResetDefaultInstance();
    EconomyFixture::TearDown();
  }

  // A start of the game over the profile: the economy services initialised,
  // then the network time, the analytics and the session services in the
  // update state's order. Each call is a new session.
  void StartAll() {
    StopAll();
    StartGame();
    loading = std::make_shared<game::LoadingEvents>();
    analytics = std::make_shared<game::AnalyticManager>();
    dateTime = std::make_shared<game::DateTimeManager>(nullptr, "");
    session = std::make_shared<game::SessionManager>();
    windows = std::make_shared<game::WindowManager>();
    facebook = std::make_shared<game::FacebookManager>();
    payments = std::make_shared<ScriptedPayments>();
    liveOps = std::make_shared<game::LiveOpsManager>();
    ads = std::make_shared<game::AdsManager>();
    singular = std::make_shared<game::SingularSDKManager>();
    rateUs = std::make_shared<game::RateUsManager>();
    achievements = std::make_shared<game::AchievementsManager>();
    likeUs = std::make_shared<game::FacebookLikeUsManager>();
    performance = std::make_shared<game::PerformanceManager>();
    _context->Install(loading, analytics, dateTime, session, windows, facebook, liveOps, ads, singular,
                      rateUs, achievements, likeUs, performance);
    _context->InstallByType<game::PaymentManager>(payments);
    _context->InstallByType<game::ICurrentLevelProvider>(user);
    // The shipped configuration is shared by the tests: the context only borrows it.
    _context->InstallByType<game::GameConfig>(
        std::shared_ptr<game::GameConfig>(const_cast<game::GameConfig*>(_config), [](game::GameConfig*) {}));
    auto* injector = _context->Get<game::Injector>();
    injector->Inject(analytics.get());
    injector->Inject(dateTime.get());
    injector->Inject(session.get());
    dateTime->Initialize();
    analytics->Initialize();
    session->Initialize();
    host.SetInjector(injector);
    Clear();
  }
  void StopAll() {
    // The services stay in the context, which disposes them when it goes.
    host.DisposeAll();
    session.reset();
    analytics.reset();
    dateTime.reset();
    loading.reset();
    windows.reset();
    facebook.reset();
    payments.reset();
    liveOps.reset();
    ads.reset();
    singular.reset();
    rateUs.reset();
    achievements.reset();
    likeUs.reset();
    performance.reset();
  }

  template <class TModule, class... Args>
  std::shared_ptr<TModule> Add(Args&&... args) {
    return host.Add<TModule>(std::forward<Args>(args)...);
  }

  static const std::deque<engine::AnalyticsService::Event>& Events() {
    return engine::AnalyticsService::DefaultInstance().RecentEvents();
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& event : Events()) names.push_back(event.name);
    return names;
  }
  static void Clear() { engine::AnalyticsService::DefaultInstance().ClearRecentEvents(); }
  // The named parameter of the last event so named; empty when there is none.
  static std::string Text(const std::string& eventName, const std::string& parameter) {
    for (auto it = Events().rbegin(); it != Events().rend(); ++it) {
      if (it->name != eventName) continue;
      for (const auto& p : it->parameters) {
        if (p.name == parameter && p.IsText()) return std::get<std::string>(p.value);
      }
    }
    return {};
  }
  static double Number(const std::string& eventName, const std::string& parameter) {
    for (auto it = Events().rbegin(); it != Events().rend(); ++it) {
      if (it->name != eventName) continue;
      for (const auto& p : it->parameters) {
        if (p.name == parameter && !p.IsText()) return std::get<double>(p.value);
      }
    }
    return -1.0;
  }
  // Makes a state of that class current (without running it).
  template <class TState>
  void EnterState() {
    states->IsEnableLog = false;
    states->SetCurrent(std::make_shared<TState>());
  }

  game::ModuleHost host;
  std::shared_ptr<game::LoadingEvents> loading;
  std::shared_ptr<game::AnalyticManager> analytics;
  std::shared_ptr<game::DateTimeManager> dateTime;
  std::shared_ptr<game::SessionManager> session;
  std::shared_ptr<game::WindowManager> windows;
  std::shared_ptr<game::FacebookManager> facebook;
  std::shared_ptr<ScriptedPayments> payments;
  std::shared_ptr<game::LiveOpsManager> liveOps;
  std::shared_ptr<game::AdsManager> ads;
  std::shared_ptr<game::SingularSDKManager> singular;
  std::shared_ptr<game::RateUsManager> rateUs;
  std::shared_ptr<game::AchievementsManager> achievements;
  std::shared_ptr<game::FacebookLikeUsManager> likeUs;
  std::shared_ptr<game::PerformanceManager> performance;
};

}  // namespace analyticmoduletest
