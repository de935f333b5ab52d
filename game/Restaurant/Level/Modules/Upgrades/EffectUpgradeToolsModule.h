#pragma once
// Celebrates the kitchen items that were upgraded, or came into the
// restaurant after its first levels, since the player last saw them: one
// second of unpaused game time after the start bar closes (paused time
// moves the due moment later), each
// such item of the level's restaurant whose scene object is shown and whose
// state Id + level * 10000 is new gets sparkles at the position of its level
// and the NewElementShowingUpInTheRestaurant sound; the states are recorded
// and saved (even where no position is set), and the module disposes itself.
//
// Injected: ShopManager, EffectManager, GameManager, Timer, GameConfig, AudioManager.
#include <memory>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Core/TimerDelayer.h"
#include "Restaurant/Level/Modules/Upgrades/EffectUpgradeToolsView.h"

namespace game {

class AudioManager;
class EffectManager;
class GameConfig;
class GameManager;
class ShopManager;
class Timer;

class EffectUpgradeToolsModule : public Module<EffectUpgradeToolsView> {
 public:
  // Seconds after the start bar.
  static constexpr float kTime = 1.0f;
  // The recorded state of an item: Id + level * kShopItemUpgradeDelimeter.
  static constexpr int kShopItemUpgradeDelimeter = 10000;

  explicit EffectUpgradeToolsModule(EffectUpgradeToolsView* view) : Module(view) {}

  void Initialize() override;
  // Once; a second call does nothing. Waiting celebrations are dropped.
  void Dispose() override;

  void OnTICK();
  void OnShowEffects();
  void ShowEffects();

  bool IsDisposed() const { return _isDisposed; }

 protected:
  PD_INJECT(IInjectable, &EffectUpgradeToolsModule::_shopManager, &EffectUpgradeToolsModule::_effectManager,
            &EffectUpgradeToolsModule::_gameManager, &EffectUpgradeToolsModule::_timer,
            &EffectUpgradeToolsModule::_gameConfig, &EffectUpgradeToolsModule::_audioManager)

 private:
  ShopManager* _shopManager = nullptr;
  EffectManager* _effectManager = nullptr;
  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  GameConfig* _gameConfig = nullptr;
  AudioManager* _audioManager = nullptr;
  std::unique_ptr<TimerDelayer> _timerDelayer;
  bool _isDisposed = true;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EffectUpgradeToolsModule, "Game.Modules.EffectUpgradeToolsModule")
