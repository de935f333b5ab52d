#pragma once
// Icons of granted currencies, boosters, lives and tokens flying from the
// middle of the screen into the HUD counter of their kind. The grant is
// already in the store: the flight only holds the currency bars back at the
// balance before the grant and lets each bar jump to the stored balance when
// the first icon of its kind lands.
//
//   _storage->ImmediateAddEntities(rewards);
//   _effectManager->FireCurrencyFlyToHud(rewards, false);   // COMPLETE_FLY_CURRENCY at the end
//
// Coins (of any country: they fly as the current map's coins), gems and keys
// lead, 0.35 s apart (every kind so when the flight is simultaneous); the
// other kinds follow one after another; the icons of a kind fly 0.1 s apart
// on one arc. Touches stay locked while the flight runs. It ends 0.5 s after
// the last icon was released and then raises COMPLETE_FLY_CURRENCY, unless a
// Rewards entity was given. A flight with nothing to fly ends at once (the
// bars showing the stored balances). Cleared half way, it leaves the bars as
// they stand. Injected: SpriteManager, UILinkManager, EffectManager,
// StorageManager, InputManager, AudioManager, the map progress
// (ICoinsConverter, ICurrentCoinsProvider), Timer, PerformanceManager.
#include <memory>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Core/OneListener.h"
#include "Main/Core/Timer.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/EffectManager/EffectAction.h"
#include "Main/Managers/EffectManager/EffectManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/PerformanceManager/PerformanceManager.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/StorageManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scene/Object.h"
#include "engine/Tween/Sequence.h"

namespace game {

class CurrencyFlyToHudEffect;
class CurrencyModel;

class CurrencyFlyToHudAction : public EffectAction {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;
  using Positions = std::vector<engine::Vector3>;

  static constexpr float kDelay = 0.1f;
  static constexpr const char* kEntity = "Currency/{0}";
  static constexpr float kEndDuration = 0.5f;
  static constexpr float kArcRelativePathCenter = 0.3f;
  static constexpr float kDelayEntity = 0.35f;
  static constexpr const char* kMissingPlace = "Can`t find currency place for entity ";

  // (action, kind, icons still alive): one icon was released.
  OneListener<CurrencyFlyToHudAction*, EntityType, int> RELEASE_EFFECT;
  // (action, kind): one icon arrived.
  OneListener<CurrencyFlyToHudAction*, EntityType> END_MOVE;

  // Entities of the same kind are merged into one with the summed count.
  CurrencyFlyToHudAction(EntityList entities, bool isSimultaneously);

  void OnAnimationCompleted() override;
  void Dispose() override;

  // The number of icons a count of a kind flies as.
  static int GetCountEntity(EntityType kind, int count);
  // Whether icons of the kind fly at all.
  static bool IsFlyingKind(EntityType kind);
  // Coins of any country, gems and keys: the kinds that lead a flight.
  static bool IsLeadingKind(EntityType kind);
  // The order of flight: the leading places (coins, gems, keys; a later
  // entity of a place takes it), then the rest in the given order.
  static EntityList FilterEntities(const EntityList& entities);
  // The arc from start to end: its middle one unit left of the line (seen
  // along the flight) at 30 % of the way, at the start's depth.
  static Positions ArcPath(const engine::Vector3& start, const engine::Vector3& end);

  // The icons alive, in creation order.
  std::vector<CurrencyFlyToHudEffect*> Icons() const;
  // The entities in the order of flight (after Do).
  const EntityList& Entities() const { return _entities; }

 protected:
  PD_INJECT(EffectAction, &CurrencyFlyToHudAction::_spriteManager, &CurrencyFlyToHudAction::_uiLinkManager,
            &CurrencyFlyToHudAction::_effectManager, &CurrencyFlyToHudAction::_storageManager,
            &CurrencyFlyToHudAction::_inputManager, &CurrencyFlyToHudAction::_audioManager,
            &CurrencyFlyToHudAction::_mapManager, &CurrencyFlyToHudAction::_currentCoins,
            &CurrencyFlyToHudAction::_timer, &CurrencyFlyToHudAction::_performanceManager)

  bool Do() override;
  // The icons of one kind; returns their sequence.
  virtual engine::Sequence RunEntity(const Entity& entity);
  virtual void OnEndAnimation(CurrencyFlyToHudEffect* icon, EntityType kind);

  // `count` icons of the kind along the path, 0.1 s apart, growing to the
  // size; then the kind's start sound.
  engine::Sequence FlyIcons(EntityType kind, int count, const Positions& path, const engine::Vector2& size,
                            std::shared_ptr<AsyncSprite> sprite, bool isTailActive = false);
  // The flight's start: the main camera at the target's depth.
  engine::Vector3 CameraStart(float z) const;
  std::shared_ptr<AsyncSprite> EntitySprite(const std::string& name) const;
  void PlayStartSound(EntityType kind);

  SpriteManager* _spriteManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  EffectManager* _effectManager = nullptr;
  StorageManager* _storageManager = nullptr;
  InputManager* _inputManager = nullptr;
  AudioManager* _audioManager = nullptr;
  ICoinsConverter* _mapManager = nullptr;
  ICurrentCoinsProvider* _currentCoins = nullptr;
  Timer* _timer = nullptr;
  PerformanceManager* _performanceManager = nullptr;

 private:
  void ResetCurrencyModel();
  // Every bar at its stored balance, notified.
  void RestoreCurrencyModel();
  void RunEntities();
  void OnEntityFlyComplete(EntityType kind);
  void OnReleaseEffect(CurrencyFlyToHudEffect* icon, EntityType kind);
  void OnPostTick();
  EntityType CurrentCoins() const;
  void ForgetIcon(CurrencyFlyToHudEffect* icon);
  void LandStragglers();

  EntityList _requested;
  EntityList _entities;
  bool _isSimultaneously;
  CurrencyModel* _currencyModel = nullptr;
  std::vector<engine::WeakRef<CurrencyFlyToHudEffect>> _effects;
  // The icons that have not arrived yet.
  std::vector<engine::WeakRef<CurrencyFlyToHudEffect>> _flying;
  engine::Sequence _sequence;
  TimerDelayer _timerDelayer;
  bool _locked = false;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CurrencyFlyToHudAction, "Game.Managers.CurrencyFlyToHudAction")
