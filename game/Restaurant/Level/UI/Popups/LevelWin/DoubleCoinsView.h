#pragma once
// The double coins offer's button ("Popups/LevelWin/DoubleCoinsView"): a
// claim button "_btnClaim" with its label "_txtBtnClaim" and the coin icon
// "_coinIcon" the extra coins fly from. A tap raises CLICK while enabled.
#include "Main/Core/Event.h"
#include "Main/UI/BaseHudWithModel.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsModel.h"

namespace engine {
class Button;
class FieldList;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DoubleCoinsView : public BaseHudWithModel<DoubleCoinsModel> {
 public:
  Event<> CLICK;

  engine::Transform* GetTransformIcon() const { return _coinIcon; }
  engine::Button* ClaimButton() const { return _btnClaim; }
  engine::Text* ClaimText() const { return _txtBtnClaim; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(DoubleCoinsModel* model) override;

 private:
  engine::Text* _txtBtnClaim = nullptr;
  engine::Button* _btnClaim = nullptr;
  engine::Transform* _coinIcon = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DoubleCoinsView, "Game.Restaurant.DoubleCoinsView")
