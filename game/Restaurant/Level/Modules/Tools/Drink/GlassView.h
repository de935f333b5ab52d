#pragma once
// A glass with a round timer: the timer shows while the model runs and
// fills with its progress (also without stage sprites); the glass follows
// BaseGlassView's stages. A disabled glass hides its timer.
//
// Template fields: BaseGlassView's, "GoTimer" (object), "ImgFillTimer" (image).
#include "Restaurant/Level/Modules/Tools/Drink/BaseGlassView.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class GlassView : public BaseGlassView {
 public:
  engine::GameObject* GoTimer = nullptr;
  engine::Image* ImgFillTimer = nullptr;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(DrinkMakerModel* model) override;
  void OnComponentDisabled() override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::GlassView, "Game.Restaurant.GlassView")
