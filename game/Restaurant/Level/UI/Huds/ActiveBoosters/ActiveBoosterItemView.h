#pragma once
// One button of the active boosters HUD: hidden while its booster is locked
// at this level, the stock as a number, and the buy-more mark when the
// stock is 0. A tap raises ITEM_CLICK with the model.
//
// Template fields: "_btnItem" (button), "_txtCount" (text), "_goTextCount",
// "_goAdd" (objects), "_type" (the button's BoosterType).
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Main/Managers/BoosterManager/BoosterType.h"
#include "Restaurant/Level/UI/Huds/ActiveBoosters/ActiveBoosterItemModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ActiveBoosterItemView : public BehaviourWithModel<ActiveBoosterItemModel> {
 public:
  Event<ActiveBoosterItemModel*> ITEM_CLICK;

  BoosterType Type() const { return _type; }
  engine::Button* ItemButton() const { return _btnItem; }
  engine::Text* CountText() const { return _txtCount; }
  engine::GameObject* AddMark() const { return _goAdd; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(ActiveBoosterItemModel* model) override;

 private:
  engine::Button* _btnItem = nullptr;
  engine::Text* _txtCount = nullptr;
  engine::GameObject* _goTextCount = nullptr;
  engine::GameObject* _goAdd = nullptr;
  BoosterType _type = BoosterType::None;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ActiveBoosterItemView, "Game.Restaurant.ActiveBoosterItemView")
