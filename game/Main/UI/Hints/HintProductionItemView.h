#pragma once
// A production item's bubble. Its groups show what the model has: the name
// when there is one, the timer when there is a production time, the product
// (count, energy and icon) when one is available, the lock when the item is
// locked. A disabled bubble drops its model.
#include "Main/Core/ModelBoundView.h"
#include "Main/UI/Hints/HintProductionModel.h"
#include "Main/UI/Hints/HintView.h"

namespace engine {
class FieldList;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ImageOverride;

class HintProductionItemView : public ModelBoundView<HintView, HintProductionModel> {
 public:
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(HintProductionModel* model) override;
  void OnComponentDisabled() override { SetModel(nullptr); }

 private:
  engine::Text* _nameText = nullptr;
  engine::Text* _timerText = nullptr;
  engine::Text* _energyText = nullptr;
  engine::Text* _productCountText = nullptr;
  engine::Text* _lockedLevelText = nullptr;
  engine::Text* _priceText = nullptr;
  engine::Text* _inventoryText = nullptr;
  ImageOverride* _productImage = nullptr;
  engine::GameObject* _nameGroup = nullptr;
  engine::GameObject* _timerGroup = nullptr;
  engine::GameObject* _productGroup = nullptr;
  engine::GameObject* _lockedGroup = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::HintProductionItemView, "Game.UI.Hints.HintProductionItemView")
