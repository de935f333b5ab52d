#pragma once
// One timed booster of the show-up list ("Popups/TemporaryBoosterShowUp/Element"):
// its icon "_img" and its duration "_txt".
#include "Main/Core/BehaviourWithModel.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpElementModel.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class ImageOverride;

class TemporaryBoosterShowUpElementView : public BehaviourWithModel<TemporaryBoosterShowUpElementModel> {
 public:
  engine::Text* DurationText() const { return _txt; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(TemporaryBoosterShowUpElementModel* model) override;

 private:
  ImageOverride* _img = nullptr;
  engine::Text* _txt = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TemporaryBoosterShowUpElementView, "Game.Restaurant.TemporaryBoosterShowUpElementView")
