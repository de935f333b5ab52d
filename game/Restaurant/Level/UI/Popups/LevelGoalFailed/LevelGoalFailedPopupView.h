#pragma once
// The goal-failed offers' view ("Popups/LevelGoalFailed"), drawn from its
// LevelGoalFailedPopupModel: the title with the failed condition's icon, the
// reason, the booster that saves the level with its use button (while one is
// owned) or its buy button with the gems price, the ad layout (the booster
// and the booster an ad wins, side by side) and the watch button, the gems
// bar, the container of the live-op cloud hint and the corner of the booster
// deal. Inputs: LevelGoalFailedInput.
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedInput.h"
#include "Restaurant/Level/UI/Popups/LevelGoalFailed/LevelGoalFailedPopupModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class CurrencyView;
class ImageOverride;

class LevelGoalFailedPopupView
    : public BaseWindowViewWithModel<LevelGoalFailedPopupModel, LevelGoalFailedInput> {
 public:
  engine::Transform* CloudHintContainer() const;
  engine::Button* ApplyButton() const { return _applyBtn; }
  engine::Button* BuyButton() const { return _btnBuy; }
  engine::Button* GemsButton() const { return _gemsBtn; }
  engine::Button* WatchButton() const { return _watchBtn; }
  engine::Transform* BoosterIconTransform() const;
  engine::Transform* BottomRightCorner() const { return _bottomRightCorner; }
  // The open offer's failure (None without a model); the play bot reads it.
  game::FailedType FailedType() const;

  engine::Text* PriceText() const { return _txtPrice; }
  engine::Text* TitleText() const { return _txtTitle; }
  engine::Text* ReasonText() const { return _txtReason; }
  engine::Text* AdsBoosterCountText() const { return _adsBoosterCountTxt; }
  engine::Text* DefaultBoosterText() const { return _txtCountDefaultWithADS; }
  engine::Text* AdsBoosterText() const { return _txtCountADSWithADS; }
  engine::GameObject* HolderADS() const { return _holderADS; }
  ImageOverride* BoosterADSImage() const { return _boosterADSImageWithADS; }
  CurrencyView* Currency() const { return _currencyView; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(LevelGoalFailedPopupModel* model) override;

 private:
  engine::Button* _btnBuy = nullptr;
  engine::Button* _applyBtn = nullptr;
  engine::Button* _gemsBtn = nullptr;
  engine::Button* _watchBtn = nullptr;
  engine::Text* _applyText = nullptr;
  engine::Text* _txtPrice = nullptr;
  engine::Text* _txtTitle = nullptr;
  engine::Text* _txtReason = nullptr;
  engine::Text* _txtUse = nullptr;
  engine::Text* _txtCountDefaultWithADS = nullptr;
  engine::Text* _txtCountADSWithADS = nullptr;
  engine::Text* _txtButtonWatch = nullptr;
  engine::Text* _adsBoosterCountTxt = nullptr;
  ImageOverride* _titleImage = nullptr;
  ImageOverride* _boosterDefaultImageWithADS = nullptr;
  ImageOverride* _boosterADSImageWithADS = nullptr;
  CurrencyView* _currencyView = nullptr;
  engine::Transform* _cloudHintContainer = nullptr;
  engine::GameObject* _holderADS = nullptr;
  engine::Transform* _bottomRightCorner = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LevelGoalFailedPopupView, "Game.Restaurant.LevelGoalFailedPopupView")
