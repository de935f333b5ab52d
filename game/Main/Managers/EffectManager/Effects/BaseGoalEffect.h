#pragma once
// The base of the goal icons that fly into the level HUD (a coin, a dish, a
// like, the duration objective, the secondary goal, an event token). Init
// puts the pooled view back at scale 0.47, opaque, at the first point of its
// path, with a fresh delayer (polled every frame while the view is active).
// The landing (FlyEnd) pulses the icon, flashes the optional flash image and
// raises COMPLETE 0.4 s later; PlaySound is the landing plus SOUND_PLAY. Each
// subclass's Move ignores the time and ease given and uses its own.
#include <memory>
#include <vector>

#include "Main/Core/OneListener.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Managers/AudioManager/SoundType.h"
#include "Main/Managers/EffectManager/BaseEffectView.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/Ease.h"

namespace engine {
class CanvasGroup;
class FieldList;
class GameObject;
class Image;
}  // namespace engine

namespace game {

class ImageOverride;

class BaseGoalEffect : public BaseEffectView {
 public:
  using Positions = std::vector<engine::Vector3>;

  static constexpr float kTimeScale = 0.2f;
  static constexpr float kMaxScale = 0.7f;
  static constexpr int kCountLoop = 2;
  static constexpr engine::Ease kAnimation = engine::Ease::InQuad;
  static constexpr float kTimeFly = 0.5f;
  static constexpr float kMinScale = 0.47f;
  static constexpr float kTime = 1.0f;

  OneListener<> COMPLETE;
  // The arrival sound is due.
  OneListener<::game::SoundType, BaseGoalEffect*> SOUND_PLAY;
  // The start sound is due.
  OneListener<::game::SoundType, BaseGoalEffect*> SOUND_PLAY_START;

  // Set by the action.
  ::game::SoundType SoundType = ::game::SoundType::None;
  ::game::SoundType SoundTypeStart = ::game::SoundType::None;

  void Init();
  void SetSprite(std::shared_ptr<AsyncSprite> sprite, bool isActiveEffects);
  void SetEffects(bool isActive);

  // Along the path (straight segments) in `time` with `ease`, then FlyEnd.
  virtual void Move(const Positions& path, float time, engine::Ease ease);
  // Along the path in 1 s, in-quad, then PlaySound.
  virtual void MoveWithAnimation(const Positions& path);
  virtual void FlyEnd();
  virtual void PlaySound();

  void FireComplete() { COMPLETE.Invoke(); }
  void FireSoundPlay(::game::SoundType type) { SOUND_PLAY.Invoke(type, this); }
  void FireSoundPlayStart(::game::SoundType type) { SOUND_PLAY_START.Invoke(type, this); }

  // Drops the pending delayed calls, kills the view's tweens, clears the icon.
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentDisabled() override { Dispose(); }
  void Update() override;

  // The start and end scales of the five views that have them.
  static void DeclareScaleFields(engine::FieldList& f);
  // A delayed call on the view's delayer (nothing before Init).
  void After(float seconds, void (BaseGoalEffect::*step)());
  // Straight segments along the path, top-down, 10 points a segment.
  void MovePath(const Positions& path, float time, engine::Ease ease, float delay = 0.0f);
  // scale := start; scale to end in 0.2 s after `scaleDelay`; the path in
  // `time`, linear; `landing` when the path ends.
  void ScaleAndMove(const Positions& path, float scaleDelay, float time, void (BaseGoalEffect::*landing)());

  ImageOverride* _imageOverride = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
  std::vector<engine::GameObject*> _effects;
  engine::Image* _effectImage = nullptr;
  std::unique_ptr<TimerDelayer> _timerDelayer;
  engine::Vector3 _startScale{0.36f, 0.36f, 0.36f};
  engine::Vector3 _endScale{0.5f, 0.5f, 0.5f};
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseGoalEffect, "Game.Managers.BaseGoalEffect")
