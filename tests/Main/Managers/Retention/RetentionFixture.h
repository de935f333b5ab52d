#pragma once
// Shared set-up of the retention tests: the economy fixture's services plus
// the window events, a window manager that records what opens, the
// retention managers, and the game clock moved by hours.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/DateTimeVariables.h"
#include "Main/Managers/DailyBonus/DailyBonusManager.h"
#include "Main/Managers/Economy/EconomyFixture.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/RateUsManager/RateUsManager.h"
#include "Main/Managers/WelcomeBackGiftManager/WelcomeBackGiftManager.h"
#include "Main/Managers/WindowManager/WindowManager.h"
#include "Main/UI/Popups/Exit/ExitPopupMediator.h"
#include "engine/Core/TimeSpan.h"

namespace retentiontest {

using game::WindowPopUp;

// Records the windows opened, with their first string argument if any.
class WindowsDouble : public game::WindowManager {
 public:
  void Open(WindowPopUp window, const game::Arguments& args = game::Arguments()) override {
    opened.push_back(window);
    const std::string* text = args.Size() > 0 ? args.TryGet<std::string>(0) : nullptr;
    argument.push_back(text != nullptr ? *text : "");
  }
  // Gives the popup a presenter (any real one stands in).
  void Present(WindowPopUp window) { ReplaceMediator(window, std::make_shared<game::ExitPopupMediator>()); }
  std::vector<WindowPopUp> opened;
  std::vector<std::string> argument;
};

class RetentionFixture : public economytest::EconomyFixture {
 protected:
  void SetUp() override {
    EconomyFixture::SetUp();
    useMapManager = true;
  }
  void TearDown() override {
    Drop();
    EconomyFixture::TearDown();
  }
  void Drop() {
    welcomeBack.reset();
    rateUs.reset();
    dailyBonus.reset();
    windows.reset();
    events.reset();
  }

  // A start of the game with the player on level `level` (its first
  // sub-level): the store, the events, the retention managers initialised.
  void Launch(const game::GameConfig* config = nullptr, int level = 3) {
    Drop();
    StartGame(config);
    _context->Install(*const_cast<game::GameConfig*>(_config));
    events = std::make_shared<game::EventsManager>();
    windows = std::make_shared<WindowsDouble>();
    dailyBonus = std::make_shared<game::DailyBonusManager>();
    rateUs = std::make_shared<game::RateUsManager>();
    welcomeBack = std::make_shared<game::WelcomeBackGiftManager>();
    _context->Install(events, dailyBonus, rateUs, welcomeBack);
    _context->InstallByType<game::WindowManager>(windows);
    auto* injector = _context->Get<game::Injector>();
    for (game::IInjectable* target : std::initializer_list<game::IInjectable*>{
             events.get(), windows.get(), dailyBonus.get(), rateUs.get(), welcomeBack.get()})
      injector->Inject(target);
    user->SetLevelIndex(3 * (level - 1));
    events->Initialize(_config);
    dailyBonus->Initialize(_config);
    rateUs->Initialize(_config);
    welcomeBack->Initialize(_config);
  }
  // The game clock moves on (or back).
  static void Hours(double hours) {
    game::DateTimeVariables::TimeOffset += engine::TimeSpan::FromSeconds(hours * 3600.0);
  }
  std::vector<game::ActionSequence::Step> Steps(game::ActionSequence sequence) { return sequence.ToVector(); }

  std::shared_ptr<game::EventsManager> events;
  std::shared_ptr<WindowsDouble> windows;
  std::shared_ptr<game::DailyBonusManager> dailyBonus;
  std::shared_ptr<game::RateUsManager> rateUs;
  std::shared_ptr<game::WelcomeBackGiftManager> welcomeBack;
};

}  // namespace retentiontest
