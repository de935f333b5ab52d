#pragma once
// The raw garnish being cut: its timer and cutting objects show while the
// cut runs, the timer fills with the cut's progress, and the cut pieces (the
// tap targets) start hidden.
//
// Template fields: "GoTimer" (object), "GoInProgress" (objects),
// "ImgFillTimer" (image), "SprtCookedIngredient" (sprite renderers).
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Domain/Garnish3Model.h"

namespace engine {
class FieldList;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Garnish3View : public BehaviourWithModel<Garnish3Model> {
 public:
  engine::GameObject* GoTimer = nullptr;
  std::vector<engine::GameObject*> GoInProgress;
  engine::Image* ImgFillTimer = nullptr;
  std::vector<engine::SpriteRenderer*> SprtCookedIngredient;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnModelChanged(Garnish3Model* model) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::Garnish3View, "Game.Restaurant.Garnish3View")
