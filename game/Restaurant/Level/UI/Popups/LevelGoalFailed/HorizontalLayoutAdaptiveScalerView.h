#pragma once
// A template component for screens that are nearly square: when the screen's
// width divided by its height, in whole numbers, is exactly 1 (the width at
// least the height and below twice it), the horizontal layout moves to the
// adaptive point when the component is created; on wider screens it stays.
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class HorizontalLayoutGroup;
class Transform;
}  // namespace engine

namespace game {

class HorizontalLayoutAdaptiveScalerView : public BehaviourComponent {
 public:
  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

 private:
  engine::HorizontalLayoutGroup* _horizontalLayout = nullptr;
  engine::Transform* _adaptivePoint = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HorizontalLayoutAdaptiveScalerView, "Game.Restaurant.HorizontalLayoutAdaptiveScalerView")
