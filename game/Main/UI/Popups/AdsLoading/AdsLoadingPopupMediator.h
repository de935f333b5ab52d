#pragma once
// The blocking waiting screen the ads service opens before a show and closes
// when the show reports back. A show that never reports leaves it open: it
// closes itself at the first one-second tick 30 s or more after it opened.
#include "Main/Core/Inject.h"
#include "Main/UI/Popups/AdsLoading/AdsLoadingPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "engine/Core/DateTime.h"

namespace game {

class DateTimeManager;
class Timer;

class AdsLoadingPopupMediator : public BaseWindowMediator<AdsLoadingPopupView> {
 public:
  static constexpr double kDuration = 30.0;

 protected:
  // The base's services, DateTimeManager and Timer.
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnOneSecondTick();

  DateTimeManager* _dateTimeManager = nullptr;
  Timer* _timer = nullptr;
  engine::DateTime _timeEnter;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AdsLoadingPopupMediator, "Game.UI.AdsLoadingPopupMediator")
