#pragma once
// A drink machine: its working objects show while it runs, its idle objects
// while it does not, and its fill renderer climbs through the stage sprites
// while it runs (leaving stage 0 at once) and falls back to stage 0 when
// the drink is made.
//
// Template fields: "GoActiveItems", "GoInactiveItems" (objects),
// "SrFillStage" (sprite renderer), "_sprtFillStages" (sprites).
#include <memory>
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"

namespace engine {
class FieldList;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct DrinkMakerContent;

class DrinkMakerView : public BehaviourWithModel<DrinkMakerModel> {
 public:
  std::vector<engine::GameObject*> GoActiveItems;
  std::vector<engine::GameObject*> GoInactiveItems;
  engine::SpriteRenderer* SrFillStage = nullptr;

  // The machine upgrade's pictures: the content's fill renderer only when
  // the view has none, its stage sprites always.
  void ApplyContent(const DrinkMakerContent& content);
  const std::vector<std::shared_ptr<engine::Sprite>>& FillStages() const { return _sprtFillStages; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(DrinkMakerModel* model) override;

 private:
  std::vector<std::shared_ptr<engine::Sprite>> _sprtFillStages;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerView, "Game.Restaurant.DrinkMakerView")
