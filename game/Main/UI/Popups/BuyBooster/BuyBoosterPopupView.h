#pragma once
// The buy-booster popup ("Popups/BuyBooster"): the booster's picture, name,
// description and count ("X3"), its price, the player's gems (a panel that
// leads to the bank) and the buy button; the bottom-right corner holds the
// booster deal's corner when one is offered.
//
// Template fields, beside the window view's: "_upgradeButton", "_gemsPanel"
// (buttons), "_image" (ImageOverride), "_txtTitle", "_txtPrice",
// "_txtCount", "_txtDescription", "_txtGems" (texts), "BottomRightCorner".
#include "Main/UI/Popups/BuyBooster/BuyBoosterInput.h"
#include "Main/UI/Popups/BuyBooster/BuyBoosterModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class ImageOverride;
class TextOverride;

class BuyBoosterPopupView : public BaseWindowViewWithModel<BuyBoosterModel, BuyBoosterInput> {
 public:
  static constexpr const char* kPatternCount = "X{0}";

  engine::Button* BuyButton() const { return _upgradeButton; }
  engine::Transform* BottomRightCorner() const { return _bottomRightCorner; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(BuyBoosterModel* model) override;

 private:
  engine::Button* _upgradeButton = nullptr;
  engine::Button* _gemsPanel = nullptr;
  ImageOverride* _image = nullptr;
  TextOverride* _txtTitle = nullptr;
  TextOverride* _txtPrice = nullptr;
  TextOverride* _txtCount = nullptr;
  TextOverride* _txtDescription = nullptr;
  TextOverride* _txtGems = nullptr;
  engine::Transform* _bottomRightCorner = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BuyBoosterPopupView, "Game.UI.BuyBoosterPopupView")
