#pragma once
// The active boosters HUD ("Huds/ActiveBoosters"): the apple and ice-cream
// buttons with the player's stock, and their rules. The apple refills the
// least patient order below full patience (the first in the map's order on
// a tie) to full + 1 s; BOOSTER_SELECTED(Apple) comes before the refill.
// The ice cream raises every open order that is not completed to full +
// 10 s, with an effect on each seat that ends after 10 s of game time (on
// POST_TICK, paused or not), at the next ice cream or when the seat's order
// is served; BOOSTER_SELECTED(IceCream) comes after the refill. A booster
// with nothing to refill, or whose button still plays its effect, is not
// spent; with no stock the tap opens BuyBooster instead.
//
//   _hudManager->ShowAdditional<ActiveBoostersHudMediator>();
//
// Injected: StorageManager, WindowManager, GameManager, EffectManager,
// GameConfig, AudioManager, UILinkManager, Timer, GameView. Main thread only.
#include <map>
#include <memory>

#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Main/Managers/EffectManager/Effects/IceCreamEffect.h"
#include "Main/Managers/EffectManager/Effects/ParticleRectTransformAction.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoosterItemModel.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoostersHudView.h"
#include "Restaurant/Managers/OrderCompleteReason.h"

namespace game {

class ActiveBoosterItemView;
class AudioManager;
class EffectManager;
class GameConfig;
class GameManager;
class GameView;
class StorageManager;
class Timer;
class UILinkManager;
class WindowManager;

class ActiveBoostersHudMediator : public Mediator<ActiveBoostersHudView> {
 public:
  static constexpr int kIceCreamAdditionalSeconds = 10;
  float kTimeToEndFreshApple = 1.0f;

  const std::map<BoosterType, std::shared_ptr<ActiveBoosterItemModel>>& Models() const { return _modelsMap; }
  size_t RunningIceCreamEffects() const { return _iceCreamEffectMap.size(); }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnEntityChanged(EntityType type);
  void OnItemClicked(ActiveBoosterItemModel* item);
  void OnOrderComplete(int placeIndex, OrderCompleteReason reason);
  void OnPOST_TICK();
  bool ActivateApples();
  bool ActivateIceCream();
  void EndIceCreamEffects();
  ActiveBoosterItemView* Button(BoosterType type) const;
  engine::Vector3 EffectOrigin() const;
  float FullPatience() const;

  StorageManager* _storageManager = nullptr;
  WindowManager* _windowManager = nullptr;
  GameManager* _gameManager = nullptr;
  EffectManager* _effectManager = nullptr;
  GameConfig* _config = nullptr;
  AudioManager* _audioManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  Timer* _timer = nullptr;
  GameView* _gameView = nullptr;
  std::map<BoosterType, std::shared_ptr<ActiveBoosterItemModel>> _modelsMap;
  std::map<int, std::shared_ptr<ParticleRectTransformAction<IceCreamEffect>>> _iceCreamEffectMap;
  TimerDelayer _timerDelayer;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ActiveBoostersHudMediator, "Game.Restaurant.ActiveBoostersHudMediator")
