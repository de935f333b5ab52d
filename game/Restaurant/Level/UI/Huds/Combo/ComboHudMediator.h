#pragma once
// The combo HUD ("Huds/Combo") and the combo rule. Every served dish
// restarts the combo window and lengthens the chain (it wraps after
// ComboDishes3 dishes); the window runs on the level's fixed steps, stands
// still while the level is paused and breaks the chain once it is below 0.
// From ComboDishes1 dishes on a dish pays the tier's configured coins
// (truncated, times the level's CoinsFactor): the coins fly from the order,
// join the level's combo coins (and a coins goal) and the tier is reported
// with COMBO_DISHES_REACHED. Each dish plays "ComboX" + min(chain, 5), the
// two upper tiers also ComboX4B and ComboX5B. Choosing EasyCombo recolours
// the HUD at its next change.
//
//   _hudManager->ShowAdditional<ComboHudMediator>();
//
// Injected: GameManager, Timer, GameConfig, LevelView, AudioManager,
// EffectManager, SpriteManager, UILinkManager. Main thread only.
#include <memory>

#include "Main/Config/GameParam.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Restaurant/Level/UI/Huds/Combo/ComboHudView.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"

namespace game {

class AudioManager;
class EffectManager;
class GameConfig;
class GameManager;
class LevelView;
class SpriteManager;
class Timer;
class UILinkManager;

class ComboHudMediator : public Mediator<ComboHudView> {
 public:
  static constexpr const char* kComboX = "ComboX";
  static constexpr int kComboX5 = 5;
  static constexpr engine::Color kYellowColor = engine::Color(1, 200.0f / 255, 0, 1);
  static constexpr engine::Color kBlueColor = engine::Color(39.0f / 255, 175.0f / 255, 1, 1);

  ComboHudMediator() : _model(std::make_shared<ComboHudModel>()) {}

  const ComboHudModel& Model() const { return *_model; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnBoosterSelected(BoosterType type);
  void OnDishComplete(int orderIndex, int dishIndex);
  void TimerOnFIXED_TICK();
  void ShowCombo(int count, const engine::Vector3& position);
  void NotifyCoinsGoal();
  float Param(GameParam param) const;

  GameManager* _gameManager = nullptr;
  Timer* _timer = nullptr;
  GameConfig* _gameConfig = nullptr;
  LevelView* _levelView = nullptr;
  AudioManager* _audioManager = nullptr;
  EffectManager* _effectManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  std::shared_ptr<ComboHudModel> _model;
  bool _ticking = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ComboHudMediator, "Game.Restaurant.ComboHudMediator")
