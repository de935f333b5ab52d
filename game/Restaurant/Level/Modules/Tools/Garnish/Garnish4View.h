#pragma once
// A timed garnish that counts prepared portions: the portion picture (half
// for one, full for more) shows while any is prepared, the empty picture
// otherwise; the view itself, its timer and its working objects show while
// it prepares, its idle object while it does not.
//
// Template fields: "GoIdle", "GoTimer" (objects), "GoInProgress" (objects),
// "ImgFillTimer" (image), "SprtCookedIngredient" (sprite renderer),
// "GoEmptyIngredient" (object).
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Domain/Garnish4Model.h"

namespace engine {
class FieldList;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Garnish4View : public BehaviourWithModel<Garnish4Model> {
 public:
  engine::GameObject* GoIdle = nullptr;
  engine::GameObject* GoTimer = nullptr;
  std::vector<engine::GameObject*> GoInProgress;
  engine::Image* ImgFillTimer = nullptr;
  engine::SpriteRenderer* SprtCookedIngredient = nullptr;
  engine::GameObject* GoEmptyIngredient = nullptr;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnModelChanged(Garnish4Model* model) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::Garnish4View, "Game.Restaurant.Garnish4View")
