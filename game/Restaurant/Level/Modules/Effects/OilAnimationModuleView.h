#pragma once
// The oil of pairs of pans: oil animation k belongs to the food views 2k and
// 2k+1.
//
// Template fields: "GoOilAnimations" (objects), "Foods" (cooker food views).
#include <vector>

#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class GameObject;
}  // namespace engine

namespace game {

class CookerFoodView;

class OilAnimationModuleView : public BehaviourComponent {
 public:
  std::vector<engine::GameObject*> GoOilAnimations;
  std::vector<CookerFoodView*> Foods;

  static void DeclareFields(engine::FieldList& f);
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::OilAnimationModuleView, "Game.Restaurant.OilAnimationModuleView")
