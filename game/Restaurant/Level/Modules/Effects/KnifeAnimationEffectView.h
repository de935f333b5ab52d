#pragma once
// A knife cutting for ever while the view is enabled: it strokes to
// `_knifeEnd` (local position and angles, the short way round) in `_speed`
// seconds with the default ease, then back to `_knifeStart`, and so on. The
// strokes are tweens with the knife's transform as id, so they pause with
// the level; disabling the view kills them where they stand. A stroke of no
// time would never end, so a speed of zero or less keeps the knife still.
//
// Template fields: "_knife", "_knifeStart", "_knifeEnd" (transforms),
// "_speed" (seconds per stroke).
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class KnifeAnimationEffectView : public BehaviourComponent {
 public:
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  void StrokeTo(bool toEnd);

  engine::Transform* _knife = nullptr;
  engine::Transform* _knifeStart = nullptr;
  engine::Transform* _knifeEnd = nullptr;
  float _speed = 0.15f;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::KnifeAnimationEffectView, "Game.Restaurant.KnifeAnimationEffectView")
