#pragma once
// One flying icon of a currency flight (UI): it fades in, flies along its
// arc in 0.9 s while its rectangle takes the size of the counter it flies
// to, raises END_ANIMATION on arrival, then shows its hit particles and
// raises RELEASE_EFFECT when they have played but the last half second.
// A trail follows it while it flies. Pooled: each flight starts it over.
#include <memory>
#include <vector>

#include "Main/Core/OneListener.h"
#include "Main/Managers/EffectManager/BaseEffectView.h"
#include "Main/Managers/PerformanceManager/IShowParticles.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

namespace engine {
class CanvasGroup;
class FieldList;
class ParticleSystem;
}  // namespace engine

namespace game {

class ImageOverride;

class CurrencyFlyToHudEffect : public BaseEffectView, public IShowParticles {
 public:
  static constexpr float kMoveTime = 0.9f;
  static constexpr float kEasyPower = 1.5f;
  static constexpr float kFadeDuration = 0.2f;
  static constexpr float kAdditionalTimeToRelease = -0.5f;

  OneListener<CurrencyFlyToHudEffect*, EntityType> RELEASE_EFFECT;
  OneListener<CurrencyFlyToHudEffect*, EntityType> END_ANIMATION;

  // The flight, starting after `delay` (the icon as id).
  engine::Sequence StartMove(const std::vector<engine::Vector3>& path, const engine::Vector2& finalEntitySize,
                             std::shared_ptr<AsyncSprite> sprite, EntityType entityType, float delay);
  // The landing: hidden, hit particles, trail stopped; RELEASE_EFFECT after
  // the hit particles' duration less half a second.
  engine::Tween EndMove();
  void SetActiveTail(bool isActive);
  // Both particle objects shown or hidden.
  bool IsShowParticles() const override;
  void SetIsShowParticles(bool show) override;

  EntityType Type() const { return _entityType; }
  // Clears the icon's sprite.
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentDisabled() override;

 private:
  ImageOverride* _imageOverride = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::ParticleSystem* _tailEffect = nullptr;
  engine::ParticleSystem* _hitEffect = nullptr;
  EntityType _entityType = EntityType::None;
  engine::Vector2 _defaultSize;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::CurrencyFlyToHudEffect, "Game.Managers.CurrencyFlyToHudEffect")
