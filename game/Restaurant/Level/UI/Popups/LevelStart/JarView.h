#pragma once
// One sub-level jar of the level start popup, drawn from its JarModel: the
// reward icons (one per prize sprite; a jar without rewards is hidden), and
// its state: the current sub-level's jar jumps, a won one is hidden, and the
// reward animation lifts the icons out of the jar. On a low-performance
// device nothing animates. Switching the view off puts the jar back where
// the template placed it.
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Level/UI/Popups/LevelStart/JarModel.h"
#include "Restaurant/Level/UI/Popups/LevelStart/JarRewardStruct.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace engine {
class FieldList;
class RectTransform;
}  // namespace engine

namespace game {

class JarView : public BehaviourWithModel<JarModel> {
 public:
  static constexpr float kOffsetY = 52;
  static constexpr float kOffsetX = 35;
  static constexpr float kImageMoveDuration = 0.5f;
  static constexpr float kImageScaleDuration = 0.3f;
  static constexpr float kScaleMaxUp = 1.2f;
  static constexpr float kJumpDuration = 1.5f;
  static constexpr float kJellyPower = 0.3f;
  static constexpr float kJumpDelay = 1.5f;
  static constexpr int kLoopCount = 2;
  static constexpr float kHeight = 30;
  static constexpr int kLoopInf = -1;

  engine::RectTransform* Jar() const { return _jarRectTransform; }
  const std::vector<JarRewardStruct>& Rewards() const { return _jarRewards; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(JarModel* model) override;

 private:
  void SetState(JarState state, const JarModel& model);
  void AnimateJumpingJar();
  void GetRewardAnimation(const JarModel& model);
  void SetJarActive(bool active);

  engine::RectTransform* _jarRectTransform = nullptr;
  std::vector<JarRewardStruct> _jarRewards;
  std::vector<engine::Vector3> _startPositions;
  engine::Vector2 _originRectPosition;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::JarView, "Game.Restaurant.JarView")
