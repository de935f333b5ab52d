#pragma once
// The timed boosters' show-up popup (TemporaryBoosterShowUp): the level
// opens it with [the chosen booster flags (BoosterType), the timed boosters'
// duration in seconds (float)] right before the start bar. It lists the
// timed boosters among the flags in display order, each with "<seconds>s",
// and stays invisible until the start bar closes; then the list pops in,
// stays at full opacity for a second, fades out over the next one and the
// popup closes itself on the first frame after the two seconds.
//
// One mediator serves every level. Injected: Timer, SpriteManager (and the
// window mediator's own).
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpPopupView.h"

namespace game {

class SpriteManager;
class Timer;

class TemporaryBoosterShowUpPopupMediator : public BaseWindowMediator<TemporaryBoosterShowUpPopupView> {
 public:
  static constexpr const char* kPath = "Currency/{0}";
  static constexpr const char* kSecondsFormat = "{0}s";
  // Seconds the list stays once shown.
  static constexpr float kAppearingTime = 2.0f;
  // Remaining seconds below which it fades.
  static constexpr float kFadeOutStartOn = 1.0f;

  void Initialize(const Arguments& args) override;

  const std::vector<BoosterType>& TemporaryBoosters() const { return _temporaryBoosters; }
  // The duration in its shortest decimal form, followed by "s" (30s, 12.5s).
  static std::string SecondsText(float seconds);

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  std::shared_ptr<TemporaryBoosterShowUpModel> CreateModel();
  void OnWindowClose(WindowPopUp window);
  void Close();
  void Tick();

  Timer* _timer = nullptr;
  SpriteManager* _spriteManager = nullptr;
  std::shared_ptr<TemporaryBoosterShowUpModel> _model;
  float _tmpTime = kAppearingTime;
  bool _closed = false;
  bool _active = false;
  float _temporaryTime = 0.0f;
  std::vector<BoosterType> _temporaryBoosters;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TemporaryBoosterShowUpPopupMediator, "Game.Restaurant.TemporaryBoosterShowUpPopupMediator")
