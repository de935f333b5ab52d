#pragma once
// The two parents of every effect view, on the game view's object
// ("Controller") of the "Main" scene: its child "TransformFactory" for the
// world-space effects (particles and sprites of the level or the map), and
// "RectTransformFactory" of the root canvas for the UI effects (icons flying
// over the HUDs), with that object's canvas group. Both are found by their
// object names, since template references do not cross scene roots.
#include <string_view>

#include "Main/Core/BehaviourComponent.h"
#include "engine/Scene/Object.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace game {

class EffectsView : public BehaviourComponent {
 public:
  static constexpr std::string_view kTransformFactoryName = "TransformFactory";
  static constexpr std::string_view kRectTransformFactoryName = "RectTransformFactory";

  // Null when the scene lacks them.
  engine::Transform* TransformFactory();
  engine::Transform* RectTransformFactory();
  engine::CanvasGroup* RectTransformFactoryCanvasGroup();

  // Finds both parents; false when either is missing.
  bool Bind();

 protected:
  void Awake() override;

 private:
  engine::WeakRef<engine::Transform> _transformFactory;
  engine::WeakRef<engine::Transform> _rectTransformFactory;
  engine::WeakRef<engine::CanvasGroup> _rectTransformFactoryCanvasGroup;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::EffectsView, "Game.Managers.EffectsView")
