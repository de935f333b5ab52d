#pragma once
// A glass that fills with its model's progress: stage floor(p x (n - 1)) of
// its n stage sprites, so a finished (or idle) model shows the full glass
// and a model with neither time left nor make time shows the empty one.
// Without stage sprites it draws nothing.
//
// Template fields: "SrFillStage" (sprite renderer), "_sprtFillStages" (sprites).
#include <memory>
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"

namespace engine {
class FieldList;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct GlassContent;

class BaseGlassView : public BehaviourWithModel<DrinkMakerModel> {
 public:
  engine::SpriteRenderer* SrFillStage = nullptr;

  // The fill renderer's local x scale when the view was made.
  float Scale() const { return _scale; }
  // The glass upgrade's stage sprites.
  void ApplyContent(const GlassContent& content);
  const std::vector<std::shared_ptr<engine::Sprite>>& FillStages() const { return _sprtFillStages; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnModelChanged(DrinkMakerModel* model) override;
  // The fill share drawn: the progress, 0 when it is not a number.
  static float FillShare(const DrinkMakerModel& model);

  std::vector<std::shared_ptr<engine::Sprite>> _sprtFillStages;

 private:
  float _scale = 1;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseGlassView, "Game.Restaurant.BaseGlassView")
