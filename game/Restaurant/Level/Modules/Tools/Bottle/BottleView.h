#pragma once
// The bottle over a row of refilling glasses. At every new model state
// (binding, a serve) it plans a tour of the glasses whose refill has just
// begun (under 30 % made), in index order: each visit moves over the glass
// and tips the bottle upright, pours, then tips it back a third; after the
// last visit it goes home. Each visit takes a share of the longest refill
// left. Decoration only: the glass timers decide when a glass is full.
//
// Template fields: "_goPouring" (the stream), "_bottlePourPlaces" (the
// pouring spot over glass i), "_bottlePlace" (home).
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Level/Modules/Tools/Bottle/BottleModel.h"

namespace engine {
class FieldList;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BottleView : public BehaviourWithModel<BottleModel> {
 public:
  static constexpr float kStartRotation = 95;
  static constexpr float kDurationHomePlace = 0.2f;
  static constexpr float kDivider = 3;
  static constexpr float kFloatMaxFactor = 0.3f;

  // The time one glass visit of the current tour takes.
  float Duration() const { return _duration; }
  // The glass indices still to visit, in order.
  const std::vector<int>& Path() const { return _path; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(BottleModel* model) override;

 private:
  void Halt();
  void OnVisitEnded();
  void GoHome();

  engine::GameObject* _goPouring = nullptr;
  std::vector<engine::Transform*> _bottlePourPlaces;
  engine::Transform* _bottlePlace = nullptr;
  std::vector<int> _path;
  float _duration = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BottleView, "Game.Restaurant.BottleView")
