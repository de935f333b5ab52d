#pragma once
// The no-ads popup ("Popups/NoAds"): the plain no-ads product with its
// price, and the bundle with its gems, unlimited lives (shown only when it
// has some), reward icons, price and crossed-out price before the discount.
//
// Template fields, beside the window view's: "Factory" (the pool of reward
// icons, whose content is the icons' row), "_txtTitle",
// "_txtNotification", "_txtPurchaseNotification", "_txtNoAdsPrice",
// "_txtPrice", "_txtOldPrice", "_txtDiscount", "_txtGems", "_txtLives"
// (texts), "_discountLabel", "_unlimitedLives", "_oldPrice" (objects),
// "_buyNoAdsButton", "_buyPurchaseWithNoAdsButton" (buttons).
#include "Main/UI/Offers/NoAdsPopupInputs.h"
#include "Main/UI/Offers/NoAdsPopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
}  // namespace engine

namespace game {

class ComponentPoolFactory;
class TextOverride;

class NoAdsPopupView : public BaseWindowViewWithModel<NoAdsPopupModel, NoAdsPopupInputs> {
 public:
  ComponentPoolFactory* Factory() const { return _factory; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(NoAdsPopupModel* model) override;

 private:
  ComponentPoolFactory* _factory = nullptr;
  TextOverride* _txtTitle = nullptr;
  TextOverride* _txtNotification = nullptr;
  TextOverride* _txtPurchaseNotification = nullptr;
  TextOverride* _txtNoAdsPrice = nullptr;
  TextOverride* _txtPrice = nullptr;
  TextOverride* _txtOldPrice = nullptr;
  TextOverride* _txtDiscount = nullptr;
  TextOverride* _txtGems = nullptr;
  TextOverride* _txtLives = nullptr;
  engine::GameObject* _discountLabel = nullptr;
  engine::GameObject* _unlimitedLives = nullptr;
  engine::GameObject* _oldPrice = nullptr;
  engine::Button* _buyNoAdsButton = nullptr;
  engine::Button* _buyPurchaseWithNoAdsButton = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NoAdsPopupView, "Game.UI.NoAdsPopupView")
