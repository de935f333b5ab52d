#pragma once
// When the lobby offers the rate-the-game popup: after the win that moves
// the player onto level RateUsLevelToOpenFirst or RateUsLevelToOpenSecond
// it records the popup's event, and offers the popup after any win while
// the event is pending, until the player rates the game positively
// (DisableShowRateAgain). The flag lives in slot RateUs as a JSON boolean
// (absent or unreadable: true, saved). The popup reports the player's
// choice through the Fire operations.
//
//   ActionSequence steps = _rateUs->GenerateAutoOpenWinActions(isProgressLevelChanged);
//   _rateUs->FireLikeClick(); _rateUs->DisableShowRateAgain();   // the popup's positive answer
//
// While the popup has no presenter in the game the offer yields nothing and
// leaves the event pending. Injected: DataManager, UserManager,
// EventsManager, WindowManager. Main thread only.
#include "Main/Core/ActionSequence.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Manager.h"
#include "Main/Core/OneListener.h"

namespace game {

class DataManager;
class EventsManager;
class UserManager;
class WindowManager;

class RateUsManager : public Manager {
 public:
  // The rate-us prompt's buttons: its positive answer, its negative answer
  // and its close button.
  OneListener<> LIKE_CLICK;
  OneListener<> DONT_LIKE_CLICK;
  OneListener<> CLOSE_CLICK;

  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  ActionSequence GenerateAutoOpenWinActions(bool isProgressLevelChanged);
  void DisableShowRateAgain();
  bool IsRateUsShowAgain() const { return _isRateUsShowAgain; }
  void FireLikeClick() { LIKE_CLICK.Invoke(); }
  void FireDontLikeClick() { DONT_LIKE_CLICK.Invoke(); }
  void FireCloseClick() { CLOSE_CLICK.Invoke(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;

  DataManager* _dataManager = nullptr;
  UserManager* _userManager = nullptr;
  EventsManager* _eventsManager = nullptr;
  WindowManager* _windowManager = nullptr;

 private:
  bool _isRateUsShowAgain = true;
  int _levelToOpenFirst = 0;
  int _levelToOpenSecond = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::RateUsManager, "Game.Managers.RateUsManager")
