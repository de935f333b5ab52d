#pragma once
// A timed drink machine: its timer and working objects show while it runs,
// its idle objects while it does not, and the timer image fills with the
// progress (empty once the drink is made). Its fill renderer is only the
// machine's tap target and shows no stages.
//
// Template fields: "GoActiveItems", "GoInactiveItems" (objects), "GoTimer"
// (object), "ImgFillTimer" (image), "SrFillStage" (sprite renderer).
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Domain/DrinkMakerModel.h"

namespace engine {
class FieldList;
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct DrinkMakerContent;

class DrinkMakerWithTimerView : public BehaviourWithModel<DrinkMakerModel> {
 public:
  std::vector<engine::GameObject*> GoActiveItems;
  std::vector<engine::GameObject*> GoInactiveItems;
  engine::GameObject* GoTimer = nullptr;
  engine::Image* ImgFillTimer = nullptr;
  engine::SpriteRenderer* SrFillStage = nullptr;

  // The machine upgrade changes nothing on a timed machine.
  void ApplyContent(const DrinkMakerContent& content);

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(DrinkMakerModel* model) override;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DrinkMakerWithTimerView, "Game.Restaurant.DrinkMakerWithTimerView")
