#pragma once
// The win popup of a food truck level: 1.5 s after the model is drawn its
// title drops in from above at five times its size, and once it has landed
// the food truck bar plays its move. Continue reports ContinueInput. The
// popup scales in and out as the level win popup does, without a fade.
//
// Template fields, beside the window view's: _titleText, _continueText,
// _continueBtn, _progressBar.
#include <memory>

#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelWinModel.h"
#include "Restaurant/Level/UI/FoodTruck/FoodTruckLevelWinWinInput.h"
#include "engine/Math/Vector3.h"
#include "engine/Tween/Ease.h"

namespace engine {
class Button;
class FieldList;
class Text;
class Transform;
}  // namespace engine

namespace game {

class FoodTruckProgressView;

class FoodTruckLevelWinPopupView
    : public BaseWindowViewWithModel<FoodTruckLevelWinModel, FoodTruckLevelWinWinInput> {
 public:
  static constexpr float kStartPosition = 3.0f;
  static constexpr float kTime = 0.48f;
  static constexpr float kStartScale = 5.0f;
  static constexpr float kStartScaleRewards = 1.5f;
  static constexpr engine::Ease kAnimationType = engine::Ease::OutBack;
  static constexpr float kTitleDelay = 1.5f;

  engine::Text* TitleText() const { return _titleText; }
  FoodTruckProgressView* ProgressBar() const { return _progressBar; }
  const engine::Vector3& StartTitlePosition() const { return _startTitlePosition; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(FoodTruckLevelWinModel* model) override;
  void OnApplyModel(FoodTruckLevelWinModel* model) override;
  std::unique_ptr<WindowPopupAnimator> CreateAnimator() override;

 private:
  void SetStartAnimation();
  void UpdateProgressBar();
  engine::Transform* ID() const { return GetTransform(); }

  engine::Text* _titleText = nullptr;
  engine::Text* _continueText = nullptr;
  engine::Button* _continueBtn = nullptr;
  FoodTruckProgressView* _progressBar = nullptr;
  engine::Vector3 _startTitlePosition;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FoodTruckLevelWinPopupView, "Game.Restaurant.FoodTruckLevelWinPopupView")
