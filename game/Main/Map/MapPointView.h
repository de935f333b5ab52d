#pragma once
// One level point on the map, pre-placed in the map template: the level
// number, the star of the won sub-levels, the completion mark, the chest and
// its key counter, the reward marker (bobbing while a key waits on the main
// level) and the animations of the current point, of a chest ready to open
// and of the "find the key" highlight. The map module binds a model at every
// build and unbinds it when the points go.
//
// Every tween carries the view, its reward marker or its point transform as
// id and is killed when the view is disabled or disposed.
#include <memory>
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/OneListener.h"
#include "Main/Map/MapPointModel.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
class GameObject;
class Material;
class ParticleSystem;
class SpriteRenderer;
class Transform;
class WorldText;
}  // namespace engine

namespace game {

class CircleChestHintView;
class Text3DOverride;

class MapPointView : public BehaviourWithModel<MapPointModel>, public virtual IDisposable {
 public:
  static constexpr float kMaxScale = 1.2f;
  static constexpr float kDuration = 0.5f;
  static constexpr int kCountLoops = 2;
  static constexpr float kMaxScaleBeforeCollectChest = 1.3f;
  static constexpr float kDurationBeforeCollectChest = 0.7f;
  static constexpr float kDurationShakeBeforeCollectChest = 0.8f;
  static constexpr float kShakePowerBeforeCollectChest = 25.0f;
  static constexpr float kChestUpPosition = 0.3f;
  static constexpr int kVibratoBeforeCollectChest = 2;
  static constexpr float kRandomnessRotationBeforeCollectChest = 90.0f;
  static constexpr int kCountLoop = 2;
  static constexpr int kCountLoopInf = -1;
  static constexpr float kDurationRewards = 2.0f;
  static constexpr float kDurationFadeRewards = 1.0f;
  static constexpr float kMaxUpRewards = 0.1f;
  static constexpr float kMaxAlphaRewards = 0.4f;
  static constexpr float kIntervalGiftBox = 1.0f;
  static constexpr float kDurationGiftBox = 0.3f;
  static constexpr float kScaleMinX = 0.8f;
  static constexpr float kScaleMaxY = 1.1f;
  static constexpr float kDistanceUp = 0.35f;

  // The find-key highlight ended.
  OneListener<> COMPLETE_FIND_KEY_ANIMATION;

  engine::Transform* PointTransform() const { return _pointTransform; }
  // The hand that points at a full chest; null when the point has none.
  CircleChestHintView* ChestHint() const { return _chestHint; }
  // The reward marker's world position.
  engine::Vector3 RewardsPosition() const;

  void AnimateFindKey();
  // The chest-ready look; started once (nothing while it shows already).
  void TryToPlayAnimationBeforeComplete();
  void PlayStarEffect();
  void StartCurrentParticleEffect();
  void Dispose() override;

  // Observes the counter model too: its change refreshes the count text.
  void OnObjectChanged(Observable* observable) override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentDisabled() override;
  void OnApplyModel(MapPointModel* model) override;
  void OnModelChanged(MapPointModel* model) override;

 private:
  void SetRewards(bool isRewards);
  void SetCurrent(bool isCurrent);
  void KillTweens();
  void SetLevelMaterial(const std::shared_ptr<engine::Material>& material);

  engine::Color _maskColor = engine::Color::White();
  Text3DOverride* _levelNumberText = nullptr;
  engine::GameObject* _goLevelNumber = nullptr;
  engine::WorldText* _countToUnlockText = nullptr;
  std::vector<engine::GameObject*> _goStars;
  engine::GameObject* _goComplete = nullptr;
  engine::GameObject* _goRewards = nullptr;
  engine::SpriteRenderer* _goRewardsMask = nullptr;
  engine::GameObject* _goChest = nullptr;
  engine::ParticleSystem* _findParticle = nullptr;
  engine::GameObject* _goCurrentParticle = nullptr;
  engine::ParticleSystem* _currentEffectParticle = nullptr;
  engine::Transform* _pointTransform = nullptr;
  CircleChestHintView* _chestHint = nullptr;
  engine::GameObject* _particleBeforeCollect = nullptr;
  engine::GameObject* _particleAfterCollect = nullptr;
  engine::ParticleSystem* _starEffectParticle = nullptr;
  std::shared_ptr<engine::Material> _activeMaterial;
  std::shared_ptr<engine::Material> _currentMaterial;

  engine::Vector3 _rewardsStartPosition;
  std::shared_ptr<CountToUnlockMapPointModel> _observedCounter;
  bool _isChestReadyShown = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MapPointView, "Game.Map.MapPointView")
