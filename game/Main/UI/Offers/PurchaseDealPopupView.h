#pragma once
// The purchase-deal popup ("Popups/PurchaseDeal"): the deal's title and
// background, its gems and unlimited lives (shown only when it has some),
// two rows of reward icons, the countdown, the price (with the crossed-out
// price before the discount) and the buy button.
//
// Template fields, beside the window view's: "Factory" (the pool of reward
// icons), "HorizontalTopContent", "HorizontalBottomContent" (the rows),
// "_txtTitle", "_txtPrice", "_txtOldPrice", "_txtDiscount", "_txtTimer",
// "_txtGems", "_txtLives" (texts), "_buyButton", "_background"
// (ImageOverride), "_discountLabel", "_oldPrice", "_unlimitedLives".
#include "Main/UI/Offers/PurchaseDealPopupInputs.h"
#include "Main/UI/Offers/PurchaseDealPopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class HorizontalLayoutGroup;
}  // namespace engine

namespace game {

class ComponentPoolFactory;
class ImageOverride;
class TextOverride;

class PurchaseDealPopupView
    : public BaseWindowViewWithModel<PurchaseDealPopupModel, PurchaseDealPopupInputs> {
 public:
  ComponentPoolFactory* Factory() const { return _factory; }
  engine::HorizontalLayoutGroup* HorizontalTopContent() const { return _top; }
  engine::HorizontalLayoutGroup* HorizontalBottomContent() const { return _bottom; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(PurchaseDealPopupModel* model) override;

 private:
  ComponentPoolFactory* _factory = nullptr;
  engine::HorizontalLayoutGroup* _top = nullptr;
  engine::HorizontalLayoutGroup* _bottom = nullptr;
  TextOverride* _txtTitle = nullptr;
  TextOverride* _txtPrice = nullptr;
  TextOverride* _txtOldPrice = nullptr;
  TextOverride* _txtDiscount = nullptr;
  TextOverride* _txtTimer = nullptr;
  TextOverride* _txtGems = nullptr;
  TextOverride* _txtLives = nullptr;
  engine::Button* _buyButton = nullptr;
  ImageOverride* _background = nullptr;
  engine::GameObject* _discountLabel = nullptr;
  engine::GameObject* _oldPrice = nullptr;
  engine::GameObject* _unlimitedLives = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::PurchaseDealPopupView, "Game.UI.PurchaseDealPopupView")
