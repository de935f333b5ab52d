#pragma once
// The not-enough-coins popup ("Popups/NotEnoughCoins"): the player's coins,
// the gems asked for the rest, the coin picture of the current map, the
// title, description and the upgrade button.
//
// Template fields, beside the window view's: "_upgradeButton" (button),
// "_txtCoins", "_txtGems", "_txtTitle", "_txtDescription", "_txtButton"
// (texts), "_coinsImage" (ImageOverride).
#include "Main/UI/Popups/NotEnoughCoins/NotEnoughCoinsInput.h"
#include "Main/UI/Popups/NotEnoughCoins/NotEnoughCoinsModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class ImageOverride;
class TextOverride;

class NotEnoughCoinsPopupView : public BaseWindowViewWithModel<NotEnoughCoinsModel, NotEnoughCoinsInput> {
 public:
  engine::Button* UpgradeButton() const { return _upgradeButton; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(NotEnoughCoinsModel* model) override;

 private:
  engine::Button* _upgradeButton = nullptr;
  TextOverride* _txtCoins = nullptr;
  TextOverride* _txtGems = nullptr;
  TextOverride* _txtTitle = nullptr;
  TextOverride* _txtDescription = nullptr;
  TextOverride* _txtButton = nullptr;
  ImageOverride* _coinsImage = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NotEnoughCoinsPopupView, "Game.UI.NotEnoughCoinsPopupView")
