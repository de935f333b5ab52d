#pragma once
// The purchase deal button of the left column ("Huds/PurchaseDeal"): the
// time left and "-{0}%" with the discount.
//
// Template fields: BaseLobbyHudView's, "_txtTime", "_txtDiscount".
#include "Main/Core/ModelBoundView.h"
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"
#include "Main/UI/Hud/Lobby/PurchaseDealHudModel.h"

namespace engine {
class Text;
}

namespace game {

class PurchaseDealHudView : public ModelBoundView<BaseLobbyHudView, PurchaseDealHudModel> {
 public:
  static constexpr const char* kDiscountFormat = "-{0}%";

  engine::Text* TimeText() const { return _txtTime; }
  engine::Text* DiscountText() const { return _txtDiscount; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(PurchaseDealHudModel* model) override;

 private:
  engine::Text* _txtTime = nullptr;
  engine::Text* _txtDiscount = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealHudView, "Game.UI.PurchaseDealHudView")
